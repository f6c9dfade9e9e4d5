/*
 * Handles server messages that open the play session, show tips, answer a revive request and drive
 * the opening story. Tips are text table entries whose placeholders are filled from the record
 * before they go to the notice bar. For the story, OnSimpleMsg stores the step number in
 * m_nNewGutStep, lets ShowStoryStep prepare the screen, and then sends the next step, enters the
 * new-hand mission, or waits a moment before sending.
 */
#include <cctype>
#include <string>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/CTextTable.h"
#include "game/data/CommonFunctions.h"
#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/battle/CBattleRelive.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/social/TeamNotices.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/CommonTipsRecords.h"
#include "game/protocol/CookPillRecords.h"
#include "game/protocol/DynamicActivityRecords.h"
#include "game/protocol/EventLogRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmScene.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DeviceIdentitySource.h"
#include "game/state/GameData.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"

namespace {

// Applied for by OnFormulaPara in this order, one message for each panel.
constexpr uint8_t kOpeningPanels[] = {5, 0, 22, 23};
constexpr uint8_t kVipPackages = 2;
constexpr int kCommonTipsNotice = 2;
constexpr float kStoryStepDelay = 1.1f;
// Held as UTF-8: the tip takes it as it is, while the message box is given a GB18030 conversion.
const char kIngotShort[] = "元宝不足！";

// Replaces every "&name<key>" whose digit run is the key's whole, so that
// "&name1" never fills "&name10"; the search goes on behind the inserted text.
void ReplaceNamePlaceholder(std::string& text, int key, const std::string& value) {
  const std::string pattern = "&name" + std::to_string(key);
  for (size_t at = text.find(pattern); at != std::string::npos;) {
    const size_t behind = at + pattern.size();
    // The cast matters because the text holds multi-byte characters: a negative char passed to
    // isdigit is undefined behaviour.
    if (behind < text.size() && std::isdigit(static_cast<unsigned char>(text[behind]))) {
      at = text.find(pattern, at + 1);
      continue;
    }
    text.replace(at, pattern.size(), value);
    // Going on behind the value also ends the loop when a value contains its own placeholder, such
    // as "&name1" inserted for key 1.
    at = text.find(pattern, at + value.size());
  }
}

}  // namespace

// With the text "&name1 gave &name2 x&003", text parameter 1 = "Li", text id parameter 2 naming
// "Sword" and number 3 = 15, the result is "Li gave Sword x15". If a key stands in both the text
// and the text id parameters, the plain text wins, since its placeholder is already gone when the
// second pass runs.
std::string FormatCommonTips(const SCommonTipsInfo& tips) {
  std::string text = GetTextByID(tips.m_TextID);
  // Three passes in turn, each in ascending key order; a later pass also fills
  // a placeholder that an earlier one inserted.
  for (const auto& [key, value] : tips.m_TextParams) {
    ReplaceNamePlaceholder(text, key, value);
  }
  for (const auto& [key, textID] : tips.m_TextIDParams) {
    ReplaceNamePlaceholder(text, key, GetTextByID(textID));
  }
  // A number placeholder is an ampersand and three digits: "&007", "&042", "&150".
  for (const auto& [key, number] : tips.m_NumParams) {
    StringReplace(text, FormatToString("&%03d", key), std::to_string(number));
  }
  return text;
}

// Sends the device's identity and then the session's opening requests one after another, without
// waiting for a reply in between.
void CSmGameLayer::OnFormulaPara() {
  S_C_GS_ClientInfo info;
  CDeviceIdentitySource& device = GetDeviceIdentitySource();
  info.m_strDeviceID = device.GetDeviceId();
  info.m_strIP = device.GetIpAddress();
  info.m_strMac = device.GetMacAddress();
  SendMsgClientToGameServer(NMSG_C_GS_ClientInfo, info, false);
  for (uint8_t panel : kOpeningPanels) {
    SCC2GS_ApplyPanelItem apply;
    apply.m_Panel = panel;
    SendMsgClientToGameServer(NMSG_C_GS_ApplyPanelItem, apply, false);
  }
  SCookPillCmd cookPill;
  cookPill.m_Command = 1;
  SendMsgClientToGameServer(NMSG_C_GS_CookPill, cookPill, false);
  // Show flag 0: the reply is kept, the arena's log is not rebuilt.
  SPlayerEventLogCmd eventLog;
  eventLog.m_Command = 1;
  eventLog.m_ShowFlag = 0;
  SendMsgClientToGameServer(NMSG_C_GS_PlayerEventLog, eventLog, false);
  // The bulletin stays closed for a newly created character and inside the new-hand mission, where
  // it would cover the opening story. The scene's copy number is what identifies that mission.
  if (!m_PlayerInfo.m_CharInfo.IsNewCreate() && m_pScene->GetSceneID().m_CopyNumber != kNewHandMissionID) {
    GetUIRoot().m_UIGongGaoDlg.ShowDlg(true);
  }
  // The team system learns the own player and tells its notices.
  CClientTeam* team = GetTeamClientSystem();
  team->SetSelfInfo(m_PlayerInfo.GetGID(), m_PlayerInfo.m_CharInfo.m_strName);
  team->SetNotifyCallBackFun(&OnTeamNotice);
  SCC2GS_RequestPackageInclude package;
  package.m_Kind = kVipPackages;
  SendMsgClientToGameServer(NMSG_C_GS_RequestPackageInclude, package, false);
  GetUIRoot().m_UIDayTaskDlg.RequestDayTask();
}

void CSmGameLayer::OnCommonTips(const SCommonTipsInfo& tips) {
  m_Screens.AddSystemNotice(FormatCommonTips(tips), kCommonTipsNotice);
}

void CSmGameLayer::OnServerMsg(const SSimpleComMsg& msg) {
  int kind = -1;
  msg.GetInt(1, kind);
}

void CSmGameLayer::OnDynamicActivityRefresh(const SDynamicActivityToClientGroup& group) {
  g_GameData.ApplyDynamicActivityGroup(group);
}

void CSmGameLayer::OnDynamicActivityCoff() { m_Screens.ShowFactorBadges(g_GameData.m_sPlayerDynamicActivityCoff); }

// Result 2 leads to ReliveSelf whatever the mode. With any other result, mode 0 opens a box whose
// OK runs ReliveCancel, and mode 1 only shows a tip and leaves the state alone. The wait ends
// first in each case.
void CSmGameLayer::OnTxpRelive(const SGS2CC_TxpReliveR& answer) {
  ShowWaiting(false);
  if (answer.m_Mode == 0 && answer.m_Result != 2) {
    // The refusal's OK ends the mission or restarts the team battle.
    ShowMsgBox(UTF8ToGB18030(kIngotShort), false, [] { GetBattleRelive().ReliveCancel(); });
  } else if (answer.m_Mode == 1 && answer.m_Result != 2) {
    m_Screens.ShowTip(kIngotShort);
  } else {
    GetBattleRelive().ReliveSelf();
  }
}

// Does only the screen's side of a story step; the messages and the mission entry stay with
// OnSimpleMsg, which passes the same kind on.
void CSmGameLayer::ShowStoryStep(int kind) {
  CSmUIBase& root = GetUIRoot();
  CSmUIGutTalk& talk = root.m_UIGutTalk;
  switch (kind) {
    case 2:
      // Prepared while the camp choice goes out (OnSimpleMsg lets it go).
      talk.HoldHoleText();
      break;
    case 1:
      talk.setVisible(false);
      break;
    case 0:
      talk.HideSpeakers();
      CSmUIGutTalk::s_bMainAfterTalk = CSmUIGutTalk::s_bBarAfterTalk = false;
      root.m_UIMain.setVisible(false);
      root.m_UIMainUp.SetBarHidden(true, false);
      break;
    default:
      break;
  }
}

// Value 1 is the kind, and the place of the story step depends on it: value 2 for kind 2, value 3
// for kinds 1 and 0. For kind 0, value 2 is the tag of a person on the scene. The step must be
// stored before SendNewGutStepGoNext runs.
void CSmGameLayer::OnSimpleMsg(const SSimpleComMsg& msg) {
  int kind = -1;
  msg.GetInt(1, kind);
  switch (kind) {
    case 2: {
      msg.GetInt(2, m_nNewGutStep);
      ShowStoryStep(kind);
      S_C_GS_GodCamp_SelCamp camp;
      camp.m_Camp = 1;
      // The camp choice goes out before the next step is sent, and the held text is released only
      // after both.
      SendMsgClientToGameServer(NMSG_C_GS_GodCampSelCamp, camp, false);
      SendNewGutStepGoNext();
      ShowWaiting(true);
      GetUIRoot().m_UIGutTalk.ReleaseHoldHoleText();
      break;
    }
    case 1:
      msg.GetInt(3, m_nNewGutStep);
      GetCorrespondControlMng().SetStoryBusy(true);
      ShowStoryStep(kind);
      g_BattlePresentMng.SetStoryBattle();
      // Not forced, so a repeated message does nothing more in EnterMission while this mission is
      // running or already being entered.
      EnterMission(kNewHandMissionID, 0, false);
      break;
    case 0: {
      int person = -1;
      msg.GetInt(2, person);
      msg.GetInt(3, m_nNewGutStep);
      // The delayed step is sent, and the story marked busy, only if the person stands on the
      // scene. The screen is prepared for the dialogue either way.
      if (m_pScene->GetPersonByTag(static_cast<uint32_t>(person)) != nullptr) {
        GetCorrespondControlMng().SetStoryBusy(true);
        // The wait runs as an action on the layer, so the game goes on for 1.1 seconds before the
        // step is sent. The closing nullptr ends the variable argument list and must stay last.
        runAction(gx::GxSequence::create(gx::GxActionInterval::create(kStoryStepDelay),
                                         gx::GxCallFunc::create(this, gx::gxSelector(&CSmGameLayer::SendNewGutStepGoNext)),
                                         nullptr));
      }
      ShowStoryStep(kind);
      break;
    }
    default:
      break;
  }
}
