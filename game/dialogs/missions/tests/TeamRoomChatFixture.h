#pragma once

// The team room chat's tests: the UI root's team room built on a page of
// the room's chat controls (the chat manager reloads the root's room), the
// emoticon images, effects 177 and 204, the process's chat manager (which
// plays clips through the root's chat window), the own player, a voice
// device that records a PCM file (encoded by the AMR encoder) and keeps the
// clips played, and a send recorder on the game connection.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/data/VoiceConverter.h"
#include "game/dialogs/missions/tests/TeamRoomChatPage.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CVoiceChatCache.h"
#include "game/dialogs/social/ChatVoiceDevice.h"
#include "game/dialogs/social/tests/ChatStageFiles.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/social/tests/SilentVoiceDevice.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/testing/FileBytes.h"

namespace teamchat {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kOwnGID = 4242;
constexpr uint8_t kTeamCode = 3;

// 16-bit mono PCM at 8000 Hz: a 440 Hz tone of that many seconds.
inline Bytes TonePcm(double seconds) {
  Bytes pcm;
  for (int i = 0; i < static_cast<int>(8000 * seconds); ++i) {
    const auto sample = static_cast<int16_t>(6000 * std::sin(2 * M_PI * 440 * i / 8000.0));
    pcm.push_back(static_cast<uint8_t>(sample & 0xFF));
    pcm.push_back(static_cast<uint8_t>((sample >> 8) & 0xFF));
  }
  return pcm;
}

// The recorder as the device has it: the recording is the PCM file's
// samples, encoded to AMR when asked for (or, for minutes, a clip made of
// encoded frames); its length is set by the test. Played clips are kept.
class CPcmFileVoiceDevice : public CSilentVoiceDevice {
 public:
  int32_t StopVoiceRecord() override { return m_nLength; }
  void PlayVoiceAmr(const uint8_t* bytes, int32_t length) override { m_Played.emplace_back(bytes, bytes + length); }
  void GetVoiceRecordAmr(std::vector<uint8_t>& amr) override {
    if (!m_LongClip.empty()) {
      amr = m_LongClip;
      return;
    }
    const std::string file = FileBytes(m_strPcmPath);
    const Bytes pcm(file.begin(), file.end());
    amr = pcm.empty() ? Bytes{} : VoiceConverter::pcmToAmr(pcm, 1, 16);
  }

  std::string m_strPcmPath;
  Bytes m_LongClip;
  int32_t m_nLength = 0;
  std::vector<Bytes> m_Played;  // the clips played, in order
};

class TeamRoomChatTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    ASSERT_TRUE(m_Recorder.IsConnected());
    ASSERT_TRUE(chatwnd::WriteChatStageFiles(m_Stage, kRoomLayoutName, RoomChatLayout(), m_pEffects));
    m_Player.m_Record.m_CharInfo.m_GlobalID = kOwnGID;
    m_Player.m_Record.m_CharInfo.m_strName = UTF8ToGB18030("侠客");
    SetSceneHooks(&m_Player);
    SetChatVoiceDevice(&m_Device);
    CVoiceChatCache::Release();
    m_Device.m_strPcmPath = m_Stage.Resources().path() + "/voice.pcm";
    m_pPage = &(*m_pRoot)->m_UIEyptCreate;
    ASSERT_TRUE(m_pRoot->Build(*m_pPage));
  }
  void TearDown() override {
    CVoiceChatCache::Release();
    SetChatVoiceDevice(nullptr);
    SetSceneHooks(nullptr);
    m_Connection.GetNet().Disconnect();
  }

  CTeamRoomChat& Chat() { return m_pPage->GetChat(); }
  // A team line from A as received, and the chat manager's refresh run.
  void AddTeamLine(const std::string& text) {
    chattest::AddLine(m_Chat.chat, chattest::ChatLine(kTeamCode, 9, "A", text));
    m_Chat.chat.FlushRefresh();
  }
  void AddVoiceLine(uint32_t voiceID, double ms) {
    SCS2CC_ChanelChat record = chattest::ChatLine(kTeamCode, 9, "A", "voice");
    record.m_Info.m_nVoice = 1;
    record.m_Info.m_VoiceID = voiceID;
    record.m_Info.m_dVoiceTime = ms;
    m_Chat.chat.AddChat(record);
    m_Chat.chat.FlushRefresh();
  }
  CSmUIXMLBase* Row(unsigned index) { return dialogkit::CellWindow(Chat().GetChatList(), index); }
  // What a row draws, in order: "text@x" for labels, "face@x" for emoticons.
  std::vector<std::string> Drawn(unsigned index) {
    std::vector<std::string> drawn;
    CSmUIXMLBase* row = Row(index);
    CSmUIXMLBase* root = row != nullptr ? row->GetWindow("DynimicRoot") : nullptr;
    if (root == nullptr || root->getChildren() == nullptr) return drawn;
    for (gx::GxObject* child : *root->getChildren()) {
      const auto* node = static_cast<gx::GxNode*>(child);
      const std::string x = "@" + std::to_string(static_cast<int>(node->getPosition().x));
      auto* label = dynamic_cast<gx::GxLabelTTF*>(child);
      drawn.push_back(label != nullptr ? std::string(label->getString()) + x : "face" + x);
    }
    return drawn;
  }
  // What was sent after the first sentSoFar messages: a closing team line
  // "end" goes out, and everything before it is returned.
  std::vector<dialogkit::SSentMsg> Sent() {
    m_Chat.chat.SendChat(CClientChat::kTeam, "end");
    const Bytes end = ChatBytes("end", false, 0, {});
    std::vector<dialogkit::SSentMsg> sent;
    for (size_t count = m_nSent + 1;; ++count) {
      sent = m_Recorder.WaitSent(count);
      if (sent.size() < count) {
        ADD_FAILURE() << "the closing line never arrived";
        return {};
      }
      if (sent.back().m_Payload == end) break;
    }
    const std::vector<dialogkit::SSentMsg> before(sent.begin() + static_cast<long>(m_nSent), sent.end() - 1);
    m_nSent = sent.size();
    return before;
  }
  // A team chat line of the own player as the centre server receives it.
  static Bytes ChatBytes(const std::string& gbText, bool voice, double ms, const Bytes& clip) {
    nettest::CTagged bytes;
    bytes.UChar(kTeamCode).Str(UTF8ToGB18030("侠客")).ULong(kOwnGID).Str("").ULong(0).ULong(0).Str(gbText);
    bytes.Bool(voice).Double(ms).ULong(0xFFFFFFFF).ULong(static_cast<uint32_t>(clip.size()));
    if (!clip.empty()) bytes.Block(clip);
    return bytes.Add(nettest::CTagged().ULong(0xFFFFFFFF).Str("").UChar(0).UChar(0).UChar(0));
  }

  // The team room's layout: the chat controls alone.
  static constexpr char kRoomLayoutName[] = "ui_DuoRenFuBen2.layout";

  dialogkit::CDialogStage m_Stage;
  // Made before the chat manager under test, which shows through the root's
  // (unbuilt) chat window and empties its lists while the root exists.
  std::unique_ptr<dialogkit::CTestRoot> m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), m_Stage.Scene());
  chattest::CChatUnderTest m_Chat;
  CPcmFileVoiceDevice m_Device;
  chattest::COwnPlayer m_Player;
  std::unique_ptr<CAtEffectMng> m_pEffects;
  CGameConnection m_Connection;
  dialogkit::CSendRecorder m_Recorder{m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame};
  CSmUIEyptCreate* m_pPage = nullptr;
  size_t m_nSent = 0;
};

}  // namespace teamchat
