// What the login dialog hands to the dialogs beside it: the notice text to
// the notice dialog, a fresh server list to a visible server selection, and
// the server button's opening of that selection.

#include "game/dialogs/login/SmUILogin_SelServer.h"
#include "game/dialogs/login/tests/LoginFixture.h"
#include "game/dialogs/main/CSmUIGongGaoDlg.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/menus/GxMenuItem.h"

namespace {

using namespace logintest;

struct LoginWiring : LoginTest {
  CSmUIGongGaoDlg* notice = nullptr;
  CSmUILogin_SelServer* selection = nullptr;

  void SetUp() override {
    LoginTest::SetUp();
    std::vector<SWnd> tabs;
    for (int i = 0; i < CSmUIGongGaoDlg::kMaxNotices; ++i) tabs.push_back(Button("bt_gonggao_" + std::to_string(i), 0, 40 * i));
    WriteLayout("ui_GongGaoDlg.layout",
                {Plain("wnd_gonggao", 80, 40, 880, 600,
                       {Plain("wnd_left", 0, 0, 200, 560, tabs),
                        Plain("wnd_right", 200, 0, 800, 560,
                              {Text("label_title", 0, 0), Plain("wnd_cut", 0, 60, 600, 460, {Text("label_text", 0, 0)})}),
                        Button("close_bt", 760, 0)})});
    WriteLayout("ui_selserver_dlg.layout",
                {Plain("selserver_dlg", 0, 0, 960, 640,
                       {Button("bt_close", 820, 20),
                        Plain("lastserver_dlg", 60, 90, 900, 190,
                              {Button("bt_server_1", 0, 36), Button("bt_server_2", 290, 36), Button("bt_server_3", 580, 36)}),
                        SWnd{dialog_test::kPlain, "scroll_list", 60, 220, 900, 620, {{"InheritsAlpha", "False"}},
                             {Plain("server_row", 0, 0, 840, 80,
                                    {Button("bt_server_11", 0, 10), Button("bt_server_21", 290, 10),
                                     Button("bt_server_31", 580, 10)})}}})});
    notice = Add(new CSmUIGongGaoDlg);
    selection = Add(new CSmUILogin_SelServer);
    ASSERT_TRUE(notice->BuildDlg() && selection->BuildDlg());
    notice->setVisible(false);
    selection->setVisible(false);
  }

  void NoticeReply(int result, const std::string& text) {
    _HttpAsyncStruct reply;
    reply.m_nResult = result;
    reply.m_strResponse = text;
    login->OnNoticeReturn(nullptr, &reply);
  }
  // A server list of that many worlds, all listed.
  static std::string Worlds(int count) {
    std::string text;
    for (int id = 1; id <= count; ++id) text += std::to_string(id) + "\tx\tW\tx\tx\t127.0.0.1\t1\tx\t3\r";
    return text;
  }
  int SelectionRows() { return selection->GetScrollWindow("scroll_list")->GetCellCount(); }
};

TEST_F(LoginWiring, TheNoticeTextReachesTheNoticeDialog) {
  const std::string text = UTF8ToGB18030("<title>\r\n一\r\n<body>\r\n甲\r\n<title>\r\n二\r\n<body>\r\n乙\r\n");
  struct SCase {
    int result;
    std::string text;
    size_t notices;
  } cases[] = {
      {7, text, 0},  // a failed fetch is ignored
      {0, "", 0},    // so is an empty text
      {0, text, 2},
  };
  for (const SCase& c : cases) {
    NoticeReply(c.result, c.text);
    EXPECT_EQ(notice->GetNotices().size(), c.notices) << c.result;
    notice->ShowDlg(true);  // refused while the dialog holds no text
    EXPECT_EQ(notice->isVisible(), c.notices > 0) << c.result;
  }
  EXPECT_EQ(GB18030ToUTF8(notice->GetNotices()[1].m_strTitle), "二");
}

TEST_F(LoginWiring, TheServerButtonOpensTheSelectionThatANewListRefreshesWhileShown) {
  ServerListReply(Worlds(4));
  login->menuCallback(login->GetWindow("login_frame_0")->GetMenuItem("bt_server_0"));
  ASSERT_TRUE(selection->isVisible());
  EXPECT_EQ(SelectionRows(), 2);

  ServerListReply(Worlds(7));
  EXPECT_EQ(SelectionRows(), 3);

  selection->ShowDlg(false);
  ServerListReply(Worlds(10));
  EXPECT_EQ(SelectionRows(), 3);  // hidden: refreshed when it is opened next
}

}  // namespace
