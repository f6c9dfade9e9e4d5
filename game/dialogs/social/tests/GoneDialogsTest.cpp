// The chat and mail systems outlive the dialogs they show through (a UI
// root built again, a test stage ended): a dialog destroyed while installed,
// or the UI root whose dialogs the chat manager shows through, leaves them
// showing through nothing, and their resets and messages reach no freed
// dialog (under AddressSanitizer a use would fail the test).
#include <gtest/gtest.h>

#include <memory>

#include "game/data/CAtEffectMng.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CChatTotalDlg.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/CMailDlg.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/social/tests/ChatStageFiles.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/net/tests/support/MessagePump.h"
#include "game/protocol/MailRecords.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

bool g_bWatchedDialogGone = false;

// The dialog, saying when it is destroyed.
template <class T>
class CWatched : public T {
 public:
  ~CWatched() override { g_bWatchedDialogGone = true; }
};

class GoneDialogsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    ASSERT_TRUE(chatwnd::WriteChatStageFiles(m_Stage, "ui_chat_dlg.layout", chatwnd::ChatLayout(), m_pEffects));
    m_Chat.Reset();
    m_Chat.SetMeasurer(&m_Measurer);
    m_Mail.Reset();
  }
  void TearDown() override {
    m_Chat.Reset();
    m_Chat.SetMeasurer(nullptr);
    m_Mail.SetDialogs(nullptr, nullptr);
    m_Mail.Reset();
  }

 public:
  gx::GxNode* InstallMailDialog() {
    auto* mail = m_Stage.Add<CWatched<CMailDlg>>(2);
    m_Mail.SetDialogs(mail, nullptr);
    return mail;
  }
  gx::GxNode* InstallMailMainScreen() {
    auto* main = m_Stage.Add<CWatched<CSmUIMain>>(1);
    m_Mail.SetDialogs(nullptr, main);
    return main;
  }

  void AddWorldLine() {
    chattest::AddLine(m_Chat, chattest::ChatLine(6, 9, "A", "hello"));
    m_Chat.FlushRefresh();
  }
  // What the game layer does with both systems on a new game connection and
  // after: a reset, a world line, a notice, the mail counts.
  void UseTheSystems() {
    m_Chat.Reset();
    AddWorldLine();
    SCS2CC_ChanelChat notice = chattest::ChatLine(6, 0, "", "notice");
    m_Chat.AddSystemNotice(notice, false, {255, 255, 255});
    SMail_MailNum counts;
    counts.m_MailNum = counts.m_TotalNum = counts.m_UnreadNum = 1;
    m_Mail.OnNetMessage(NMSG_GS_C_MailNum, nettest::CHeaderedMessage(NMSG_GS_C_MailNum, wire::Write(counts)).Header());
    m_Mail.Reset();
  }

  dialogkit::CDialogStage m_Stage;
  std::unique_ptr<CAtEffectMng> m_pEffects;
  chattest::CFixedChatMeasurer m_Measurer;
  CClientChat& m_Chat = *GetClientChatSystem();
  CClientMail& m_Mail = GetClientMailSystem();
};

struct SGoneDialog {
  const char* m_pName;
  gx::GxNode* (GoneDialogsTest::*m_Install)();
};

TEST_F(GoneDialogsTest, ASystemLetsGoOfADialogDestroyedWhileInstalled) {
  const SGoneDialog cases[] = {
      {"the mail dialog", &GoneDialogsTest::InstallMailDialog},
      {"the mail's main screen", &GoneDialogsTest::InstallMailMainScreen},
  };
  for (const SGoneDialog& gone : cases) {
    SCOPED_TRACE(gone.m_pName);
    gx::GxNode* dialog = (this->*gone.m_Install)();
    g_bWatchedDialogGone = false;
    dialog->removeFromParentAndCleanup(true);
    m_Stage.Stage().frame();  // the frame's pool lets go of what the build made
    ASSERT_TRUE(g_bWatchedDialogGone);
    UseTheSystems();
    EXPECT_EQ(m_Chat.GetChatCount(CClientChat::kWorld), 1);
    EXPECT_EQ(m_Mail.GetMailNum(), 0u);
  }
}

// The chat manager shows through the root's chat window and main screen;
// after the root went, its refreshes, resets and lines reach neither.
TEST_F(GoneDialogsTest, TheChatManagerOutlivesTheUIRoot) {
  auto root = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), m_Stage.Scene());
  CSmUIBase& ui = **root;
  ui.addChild(&ui.m_UIMain, 1);
  ui.addChild(&ui.m_ChatTotalDlg, 2);
  ASSERT_TRUE(ui.m_ChatTotalDlg.BuildDlg());
  AddWorldLine();
  ui.m_ChatTotalDlg.ShowDlg(true);
  EXPECT_FALSE(ui.m_ChatTotalDlg.GetLineControls().empty());
  root.reset();
  ASSERT_EQ(GetUI(), nullptr);
  chattest::AddLine(m_Chat, chattest::ChatLine(6, 9, "A", "later"));
  m_Stage.Stage().frame();  // its refresh
  UseTheSystems();
  EXPECT_EQ(m_Chat.GetChatCount(CClientChat::kWorld), 1);
}

}  // namespace
