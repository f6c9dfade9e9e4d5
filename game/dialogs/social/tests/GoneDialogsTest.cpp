// The chat and mail systems outlive the dialogs they show through (a UI
// root built again, a test stage ended): a dialog destroyed while installed
// leaves them showing through nothing, and their resets and messages reach
// no freed dialog (under AddressSanitizer a use would fail the test).
#include <gtest/gtest.h>

#include <memory>

#include "game/data/CAtEffectMng.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/social/CChatTotalDlg.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/CMailDlg.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/social/tests/ChatStageFiles.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/DialogStage.h"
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
    m_Chat.SetWindowOps(nullptr);
    m_Chat.SetMainScreenOps(nullptr);
    m_Chat.Reset();
    m_Chat.SetMeasurer(nullptr);
    m_Mail.SetDialogs(nullptr, nullptr);
    m_Mail.Reset();
  }

 public:
  // The chat window built, installed and showing a world line (its row
  // node cached).
  gx::GxNode* InstallChatWindow() {
    auto* window = m_Stage.Add<CWatched<CChatTotalDlg>>(2);
    EXPECT_TRUE(window->BuildDlg());
    m_Chat.SetWindowOps(window);
    AddWorldLine();
    window->ShowDlg(true);
    EXPECT_FALSE(window->GetLineControls().empty());
    return window;
  }
  gx::GxNode* InstallChatMainScreen() {
    auto* main = m_Stage.Add<CWatched<CSmUIMain>>(1);
    m_Chat.SetMainScreenOps(main);
    return main;
  }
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
      {"the chat window", &GoneDialogsTest::InstallChatWindow},
      {"the chat's main screen", &GoneDialogsTest::InstallChatMainScreen},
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

}  // namespace
