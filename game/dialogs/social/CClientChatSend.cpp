// What the chat manager sends: chat and voice lines, GM commands, voice clip
// requests; and how it plays the clips that come back.
#include <cstring>

#include "game/data/TextConvert.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CVoiceChatCache.h"
#include "game/dialogs/social/CChatTotalDlg.h"
#include "game/dialogs/social/SendText.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/GmRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/VoiceChatRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "gx/platform/GxLog.h"

namespace {

// Each prefix ends in a space, and DoGMCommand cuts one character short of its end, so the command
// keeps that space: "..gm ShowBB1" becomes " ShowBB1", the form RunLocalCommand compares with.
constexpr char kGMPrefix[] = "..gm ";
constexpr char kGMRightsPrefix[] = "..gm rights ";
constexpr char kGMCloseWindowPrefix[] = "..gmc ";

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The commands the client runs itself; false for any other.
bool RunLocalCommand(const std::string& command, CChatTotalDlg* window) {
  CBattleUnitHooks& mission = GetBattleUnitHooks();
  // With no mission running, the two mission commands still hide the window and count as handled,
  // so they are not sent on.
  const bool inMission = GetSceneHooks().GetMissionID() >= 0;
  if (command == " Mission0" || command == " Mission1") {
    if (inMission) {
      if (command == " Mission0") {
        mission.AbortMission();
      } else {
        mission.FinishMission();
      }
    }
    if (window != nullptr) window->ShowDlg(false);
    return true;
  }
  if (command == " ShowBB0" || command == " ShowBB1") {
    if (CSmScene* scene = GetScene()) {
      const bool show = command == " ShowBB1";
      scene->GetBattleBloodTip()->ShowPersonBoundBox(show);
      scene->GetBattleBloodTip()->ShowHitRange(show);
    }
    return true;
  }
  return false;
}

}  // namespace

void CClientChat::SendChat(int channel, const std::string& text) {
  // A GM channel text with none of the prefixes matches no branch of DoGMCommand: nothing is sent,
  // and it does not fall through to the chat.
  if (channel == kGM || StartsWith(text, kGMPrefix) || StartsWith(text, kGMCloseWindowPrefix)) {
    DoGMCommand(text);
    return;
  }
  SCC2CS_ChanelChat line;
  if (!FillOwnLine(line, channel)) return;
  line.m_strText = UTF8ToGB18030(text);
  SendMsgClientToCenterServer(NMSG_C_CS_CHAT_ChanelChat, line, false);
}

void CClientChat::SendVoice(int channel, const std::vector<uint8_t>& clip) {
  if (clip.empty()) return;
  SCC2CS_ChanelChat line;
  if (!FillVoiceLine(line, channel, clip, 0)) return;
  SendMsgClientToCenterServer(NMSG_C_CS_CHAT_ChanelChat, line, false);
  gx::GxLog("Send Voice Size: %d", static_cast<int>(clip.size()));
}

bool CClientChat::DoGMCommand(const std::string& text) {
  // Tested before the shorter "..gm ", with which a rights request also begins; in the other order
  // the key would go to the game server as a command.
  if (StartsWith(text, kGMRightsPrefix)) {
    SActActiveGMRightInfo request;
    const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
    request.m_PlayerID = player != nullptr ? player->GetGID() : request.m_PlayerID;
    // The rights key travels as typed.
    request.m_strText = text.substr(std::strlen(kGMRightsPrefix) - 1);
    request.m_Value = 0;
    SendMsgClientToCenterServer(NMSG_C_CS_GM_ActiveGMRight, request, false);
    // Set on asking, not on the answer, so IsGMRightAsked is already true while the reply is
    // pending.
    m_bGMRightAsked = 1;
  } else if (StartsWith(text, kGMPrefix)) {
    SendGMCommand(text.substr(std::strlen(kGMPrefix) - 1));
  } else if (StartsWith(text, kGMCloseWindowPrefix) && text.size() > std::strlen(kGMCloseWindowPrefix)) {
    // The prefix alone does nothing; "..gmc x" hides the window.
    if (CChatTotalDlg* window = Window()) window->ShowDlg(false);
  }
  return true;
}

// Every other command goes to the game server as typed, whatever rights
// were granted: the server decides what it runs.
void CClientChat::SendGMCommand(const std::string& command) {
  if (RunLocalCommand(command, Window())) return;
  // The match is case-sensitive and may lie anywhere in the command, so " AddTeam" is dropped
  // unsent.
  if (command.find("Team") != std::string::npos) return;
  SCC2GS_GMCmd cmd;
  cmd.m_strCmd = UTF8ToGB18030(command);
  SendMsgClientToGameServer(NMSG_C_GS_GM_GMCmd, cmd, false);
}

bool CClientChat::IsHaveVoiceData(uint32_t voiceID) const {
  return CVoiceChatCache::GetInstance()->IsHaveVoiceData(voiceID);
}

void CClientChat::RequestVoiceData(uint32_t voiceID) {
  S_C_GS_GetVoiceChatData request;
  request.m_VoiceID = voiceID;
  SendMsgClientToGameServer(NMSG_C_GS_CHAT_GetVoiceChatData, request, false);
}

void CClientChat::PlayVoice(uint32_t voiceID) {
  const uint8_t* data = nullptr;
  int length = 0;
  CChatTotalDlg* window = Window();
  // A clip that is not cached is not fetched from here; that takes RequestVoiceData, whose answer
  // plays through OnVoiceData.
  if (window != nullptr && CVoiceChatCache::GetInstance()->GetVoiceData(voiceID, data, length)) {
    window->PlayVoice(data, length);
  }
}

void CClientChat::OnVoiceData(uint32_t voiceID, const std::vector<uint8_t>& clip) {
  // Cached first, so the clip is kept for PlayVoice even when there is no window to play it now.
  CVoiceChatCache::GetInstance()->AddVoiceData(voiceID, clip);
  if (CChatTotalDlg* window = Window()) window->PlayVoice(clip.data(), static_cast<int>(clip.size()));
}
