#pragma once

// The chat window's tests: a dialog stage with the window's layout, the
// emoticon images, effects 177 and 204, the UI root (watching its common
// background and tip line) with its window built, the one the process's
// chat manager shows through, a measurer of fixed widths, the own player, a
// fake voice device and a send recorder on the game connection.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/CAtEffectMng.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/social/CChatTotalDlg.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CVoiceChatCache.h"
#include "game/dialogs/social/ChatVoiceDevice.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/social/tests/ChatStageFiles.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/social/tests/SilentVoiceDevice.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/net/GameConnection.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/CSmTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/menus/GxMenuItem.h"

namespace chatwnd {

using Log = std::vector<std::string>;

constexpr uint32_t kOwnGID = 4242;

// Every single-byte character 10 points wide (or m_fNarrow), every
// multi-byte one 20.
class CTenPointMeasurer : public CChatTextMeasurer {
 public:
  std::vector<SChatWord> MeasureWords(const std::string& text) override {
    std::vector<SChatWord> words;
    for (gx::GxTextRecord& record : gx::gxSplitPlainText(text)) {
      const float width = record.kind >= 2 ? 20.0f : m_fNarrow * static_cast<float>(record.text.size());
      words.push_back({std::move(record.text), width});
    }
    return words;
  }

  float m_fNarrow = 10.0f;
};

class CFakeVoiceDevice : public CSilentVoiceDevice {
 public:
  explicit CFakeVoiceDevice(Log& log) : m_Log(log) {}
  void InitVoiceRecord() override { m_Log.push_back("init"); }
  void StartVoiceRecord() override { m_Log.push_back("record"); }
  int32_t StopVoiceRecord() override { return m_nLength; }
  void GetVoiceRecordAmr(std::vector<uint8_t>& amr) override { amr = m_Clip; }
  void StopVoicePlay() override { m_Log.push_back("stop play"); }
  void PlayVoiceAmr(const uint8_t*, int32_t length) override { m_Log.push_back("play " + std::to_string(length)); }

  int32_t m_nLength = 0;
  std::vector<uint8_t> m_Clip;

 private:
  Log& m_Log;
};


class ChatWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    ASSERT_TRUE(m_Recorder.IsConnected());
    ASSERT_TRUE(WriteChatStageFiles(m_Stage, "ui_chat_dlg.layout", ChatLayout(), m_pEffects));
    m_Player.m_Record.m_CharInfo.m_GlobalID = kOwnGID;
    m_Player.m_Record.m_CharInfo.m_strName = UTF8ToGB18030("侠客");
    SetSceneHooks(&m_Player);
    SetChatVoiceDevice(&m_Device);
    CVoiceChatCache::Release();
    m_Chat.Reset();
    m_Chat.SetMeasurer(&m_RowMeasurer);
    // The chat manager shows through the UI root's window.
    m_pRoot = std::make_unique<dialogkit::CBackdropRoot>(m_Stage);
    m_pDialog = &(*m_pRoot)->m_ChatTotalDlg;
    (*m_pRoot)->addChild(m_pDialog, 2);
    m_pDialog->SetMeasurer(&m_Measurer);
    ASSERT_TRUE(m_pDialog->BuildDlg());
    m_pDialog->setVisible(false);
    m_Log.clear();
  }
  void TearDown() override {
    m_Chat.Reset();
    m_pRoot.reset();
    m_Chat.SetMeasurer(nullptr);
    CVoiceChatCache::Release();
    SetChatVoiceDevice(nullptr);
    SetSceneHooks(nullptr);
    m_Connection.GetNet().Disconnect();
  }

  // A world line from A as received, and the window refreshed.
  void AddWorldLine(const std::string& text, uint32_t sender = 9, const std::string& name = "A") {
    chattest::AddLine(m_Chat, chattest::ChatLine(6, sender, name, text));
    m_Chat.FlushRefresh();
  }
  void AddVoiceLine(const std::string& name, uint32_t voiceID, double ms) {
    SCS2CC_ChanelChat record = chattest::ChatLine(6, 9, name, "voice");
    record.m_Info.m_nVoice = 1;
    record.m_Info.m_VoiceID = voiceID;
    record.m_Info.m_dVoiceTime = ms;
    m_Chat.AddChat(record);
    m_Chat.FlushRefresh();
  }
  // The cell window that shows row index, or null.
  CSmUIXMLBase* Cell(unsigned index) { return dialogkit::CellWindow(m_pDialog->GetChatList(), index); }
  // The line node a cell shows, or null.
  gx::GxNode* LineNode(unsigned index) {
    CSmUIXMLBase* cell = Cell(index);
    CSmUIXMLBase* root = cell != nullptr ? cell->GetWindow("DynimicRoot") : nullptr;
    if (root == nullptr || root->getChildrenCount() == 0) return nullptr;
    return static_cast<gx::GxNode*>(root->getChildren()->objectAtIndex(0));
  }
  // What a line node draws, in order: "text@x" for labels, "[text]@x" for
  // link items, "face@x" for emoticons.
  static std::vector<std::string> Drawn(gx::GxNode* node) {
    std::vector<std::string> drawn;
    if (node == nullptr || node->getChildren() == nullptr) return drawn;
    for (gx::GxObject* child : *node->getChildren()) {
      auto* item = dynamic_cast<gx::GxMenuItem*>(child);
      auto* label = dynamic_cast<gx::GxLabelTTF*>(child);
      const auto* at = static_cast<gx::GxNode*>(child);
      const std::string x = "@" + std::to_string(static_cast<int>(at->getPosition().x));
      if (item != nullptr) {
        auto* inner = dynamic_cast<gx::GxLabelTTF*>(static_cast<gx::GxNode*>(item->getChildren()->objectAtIndex(0)));
        drawn.push_back("link " + std::string(inner->getString()) + x);
      } else if (label != nullptr) {
        drawn.push_back(std::string(label->getString()) + x);
      } else {
        drawn.push_back("face" + x);
      }
    }
    return drawn;
  }

  dialogkit::CDialogStage m_Stage;
  CClientChat& m_Chat = *GetClientChatSystem();
  chattest::CFixedChatMeasurer m_RowMeasurer;
  CTenPointMeasurer m_Measurer;
  Log m_Log;
  CFakeVoiceDevice m_Device{m_Log};
  chattest::COwnPlayer m_Player;
  std::unique_ptr<CAtEffectMng> m_pEffects;
  CGameConnection m_Connection;
  dialogkit::CSendRecorder m_Recorder{m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame};
  std::unique_ptr<dialogkit::CBackdropRoot> m_pRoot;  // with the common background and tip line
  CChatTotalDlg* m_pDialog = nullptr;
};

}  // namespace chatwnd
