#include "game/dialogs/login/ServerListTable.h"
#include "game/dialogs/login/SmUILoginServerList.h"
#include "game/dialogs/login/SmUILogin_SelServer.h"
#include "game/dialogs/login/tests/HttpDelivery.h"
#include "game/dialogs/login/tests/LoginFixture.h"
#include "game/dialogs/main/CSmUIGongGaoDlg.h"
#include "game/data/TextConvert.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/menus/GxMenuItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A server-list row: id, name (UTF-8 here, GBK on the wire), address, port, state.
std::string Line(int id, const std::string& name, const std::string& address, int port, int state) {
  return std::to_string(id) + "\tx\t" + UTF8ToGB18030(name) + "\tx\tx\t" + address + "\t" + std::to_string(port) +
         "\tx\t" + std::to_string(state) + "\r\n";
}

CExcelTextTable Table(const std::string& text) {
  CExcelTextTable table(1, 1);
  EXPECT_TRUE(ParseServerList(table, text));
  return table;
}

TEST(ServerListTable, DefaultPrefersTheFirstNewWorldOverEarlierOpenOnes) {
  struct SCase {
    const char* what;
    std::string text;
    int expected;
  } cases[] = {
      {"new after open",
       Line(1, "a", "1.1.1.1", 1, 3) + Line(2, "b", "1.1.1.2", 2, 30) + Line(3, "c", "1.1.1.3", 3, 30), 2},
      {"open only", Line(1, "a", "1.1.1.1", 1, 0) + Line(4, "d", "1.1.1.4", 4, 3), 4},
      {"none listed", Line(1, "a", "1.1.1.1", 1, 1) + Line(2, "b", "1.1.1.2", 2, 31), -1},
      {"comments and blank lines", "#id\tname\r\n\r\n" + Line(7, "g", "1.1.1.7", 7, 30), 7},
      {"empty", "", -1},
  };
  for (const SCase& c : cases) {
    EXPECT_EQ(FindDefaultServer(Table(c.text)).m_nId, c.expected) << c.what;
  }
}

TEST(ServerListTable, ListedServersCountOnlyStatesThreeAndThirty) {
  std::string text;
  for (int i = 0; i < 9; ++i) text += Line(10 + i, "s" + std::to_string(i), "10.0.0.1", 100 + i, i % 4 == 3 ? 5 : 3);
  const CExcelTextTable table = Table(text);  // ids 13 and 17 are in state 5
  EXPECT_EQ(CountListedServers(table), 7);
  EXPECT_EQ(GetListedServer(table, 0).m_nId, 10);
  EXPECT_EQ(GetListedServer(table, 3).m_nId, 14);
  EXPECT_EQ(GetListedServer(table, 6).m_nId, 18);
  EXPECT_EQ(GetListedServer(table, 7).m_nId, -1);
  EXPECT_EQ(GetListedServer(table, -1).m_nId, -1);
  EXPECT_EQ(FindListedServer(table, 13).m_nId, -1);
  EXPECT_EQ(UTF8ToGB18030("s5"), FindListedServer(table, 15).m_strName);
}

TEST(ServerListTable, AddressLookupIgnoresTheStateAndTakesTheFirstRowOfTheId) {
  const CExcelTextTable table =
      Table(Line(5, "closed", "192.168.0.5", 47181, 0) + Line(5, "again", "192.168.0.6", 1, 3) +
            Line(6, "wide", "192.168.0.7", 65536 + 80, 3));
  std::string address = "kept";
  uint16_t port = 9;
  EXPECT_FALSE(FindServerAddress(table, 4, address, port));
  EXPECT_EQ(address, "kept");
  EXPECT_EQ(port, 9);
  ASSERT_TRUE(FindServerAddress(table, 5, address, port));
  EXPECT_EQ(address, "192.168.0.5");
  EXPECT_EQ(port, 47181);
  ASSERT_TRUE(FindServerAddress(table, 6, address, port));
  EXPECT_EQ(port, 80);  // used as a 16-bit port
}

// A label of the server button that tells each text it is given.
class CButtonTextWatch : public CSmLabel {
 public:
  explicit CButtonTextWatch(std::function<void(const std::string&)> listener) : m_Listener(std::move(listener)) {}
  void setString(const char* text) override {
    CSmLabel::setString(text);
    m_Listener(text);
  }

 private:
  std::function<void(const std::string&)> m_Listener;
};

const char* LoginStateName(CSmUILogin::enum_login_state state) {
  switch (state) {
    case CSmUILogin::login_state_null: return "idle";
    case CSmUILogin::login_state_get_server_list: return "asking for the server list";
    default: return "other";
  }
}

// What the real login dialog shows during a fetch, in order: each show and
// hide of the waiting box, each message box and each text of the server
// button as it happens, and before each of them whatever else changed on the
// dialog since the last record: its login state, its version label, the rows
// of the visible server selection and its login connection closing.
class CFetchWatch {
 public:
  CFetchWatch(CSmUILogin& login, CSmUILogin_SelServer& selection) : m_Login(login), m_Selection(selection) {}

  // Forgets what was seen; later changes count from what the dialog shows now.
  void Start() {
    m_Seen.clear();
    m_State = State();
    m_Version = Version();
    m_Rows = Rows();
    m_bOpen = !m_Login.GetLoginNet().IsNetCut();
  }
  void See(const std::string& what) {
    Settle();
    m_Seen.push_back(what);
  }
  // Writes what changed since the last record.
  void Settle() {
    Note("state ", State(), m_State);
    Note("version ", Version(), m_Version);
    Note("rows ", Rows(), m_Rows);
    const bool open = !m_Login.GetLoginNet().IsNetCut();
    if (m_bOpen && !open) m_Seen.push_back("connection closed");
    m_bOpen = open;
  }

  std::vector<std::string> m_Seen;

 private:
  std::string State() const { return LoginStateName(m_Login.GetLoginState()); }
  std::string Version() const {
    CSmLabel* label = m_Login.GetLabel("lab_ver");
    return label ? label->getString() : "";
  }
  std::string Rows() const {
    CSmUIXMLScrollBase* list = m_Selection.GetScrollWindow("scroll_list");
    return std::to_string(list ? list->GetCellCount() : -1);
  }
  void Note(const char* what, const std::string& now, std::string& last) {
    if (now != last) m_Seen.push_back(what + now);
    last = now;
  }

  CSmUILogin& m_Login;
  CSmUILogin_SelServer& m_Selection;
  std::string m_State, m_Version, m_Rows;
  bool m_bOpen = false;
};

// The real login dialog's server list against the loopback web server, with
// the server selection dialog shown and the notice dialog beside it.
class ServerListFetch : public logintest::LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    m_Road.WriteConfig(m_Folder, "/serverlist.txt", "/version.txt", "/pkg/", "/notice.txt");
    m_Folder.write("Images/Ver.tx_", "7");
    m_Road.m_Server.Put("/notice.txt", {200, kNotice});
    WriteLayout("ui_selserver_dlg.layout",
                {dialog_test::Plain("selserver_dlg", 0, 0, 960, 640,
                       {dialog_test::SWnd{dialog_test::kPlain, "scroll_list", 60, 220, 900, 620, {{"InheritsAlpha", "False"}},
                             {dialog_test::Plain("server_row", 0, 0, 840, 80,
                                    {logintest::Button("bt_server_11", 0, 10), logintest::Button("bt_server_21", 290, 10),
                                     logintest::Button("bt_server_31", 580, 10)})}}})});
    m_pSelection = Add(new CSmUILogin_SelServer);
    ASSERT_TRUE(m_pSelection->BuildDlg());
    m_pSelection->ShowDlg(true);
    m_pNotice = Add(new CSmUIGongGaoDlg);
    m_pNotice->setVisible(false);
    m_pWatch = std::make_unique<CFetchWatch>(*login, *m_pSelection);
    game.m_OnWaiting = [this](bool show) { m_pWatch->See(show ? "waiting shown" : "waiting hidden"); };
    // The root's message box, heard in the watch's order as well.
    box = std::make_unique<dialogkit::CMessageBoxWatch>(m_Folder, **root, [this](const std::string& text, bool) {
      m_pWatch->See("box " + text);
      messages.push_back(text);
    });
    // The server button's first state shows the texts it is given.
    gx::GxNode* state = login->GetWindow("login_frame_0")->GetMenuItem("bt_server_0")->getChildByTag(1);
    ASSERT_NE(state, nullptr);
    if (gx::GxNode* shown = state->getChildByTag(100)) state->removeChild(shown, true);
    auto* label = new CButtonTextWatch([this](const std::string& text) { m_pWatch->See("button " + text); });
    label->init();
    state->addChild(label, 0, 100);
    label->release();
    OpenLoginConnection();
    m_pWatch->Start();
  }
  // The login connection open, so that closing it shows.
  void OpenLoginConnection() { ASSERT_TRUE(login->GetLoginNet().Connect("127.0.0.1", gameServer.GamePort())); }
  // Requests the list and pumps until its reply was handled.
  void Fetch() {
    m_pWatch->Start();
    List().RequestServerList();
    logintest::CHttpRoad::PumpUntil([this] { return login->GetLoginState() == CSmUILogin::login_state_null; });
    m_pWatch->Settle();
  }
  int NoticeRequests() const {
    int count = 0;
    for (const auto& seen : m_Road.m_Server.Requests()) count += seen.path == "/notice.txt" ? 1 : 0;
    return count;
  }
  CSmUILoginServerList& List() { return login->GetServerList(); }
  std::vector<std::string>& Seen() { return m_pWatch->m_Seen; }

  static constexpr const char* kNotice = "<title>\r\nhello\r\n<body>\r\nworld\r\n";
  logintest::CHttpRoad m_Road;
  CSmUILogin_SelServer* m_pSelection = nullptr;
  CSmUIGongGaoDlg* m_pNotice = nullptr;
  std::unique_ptr<CFetchWatch> m_pWatch;
};

TEST_F(ServerListFetch, AReplyFillsTheTableAndChoosesTheDefaultWorld) {
  m_Road.m_Server.Put("/serverlist.txt", {200, Line(1, "一服", "127.0.0.1", 47181, 3) + Line(2, "二服", "127.0.0.2", 47182, 30)});
  Fetch();
  EXPECT_EQ(Seen(), (std::vector<std::string>{"state asking for the server list", "waiting shown",
                                              "version Ver:0.6.23.7", "waiting hidden", "rows 1", "connection closed",
                                              "button 二服", "state idle"}));
  EXPECT_EQ(List().GetServerID(), 2);
  EXPECT_EQ(List().GetServerListTable().GetMaxLn(), 2);
  EXPECT_EQ(gx::GxUserDefault::sharedUserDefault()->getIntegerForKey("ServerID", -1), 2);
  EXPECT_EQ(gx::GxUserDefault::sharedUserDefault()->getStringForKey("ServerName"), "二服");
  const auto requests = m_Road.m_Server.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.front().path.rfind("/serverlist.txt?Random=", 0), 0u) << requests.front().path;

  // A saved choice is kept when the list comes again: the connection stays open.
  OpenLoginConnection();
  Fetch();
  EXPECT_EQ(Seen(), (std::vector<std::string>{"state asking for the server list", "waiting shown", "waiting hidden",
                                              "state idle"}));
  EXPECT_FALSE(login->GetLoginNet().IsNetCut());
  // The notice came with the first request only.
  EXPECT_EQ(NoticeRequests(), 1);
  logintest::CHttpRoad::PumpUntil([this] { return !m_pNotice->GetNotices().empty(); });
  ASSERT_EQ(m_pNotice->GetNotices().size(), 1u);
  EXPECT_EQ(m_pNotice->GetNotices()[0].m_strTitle, "hello");
}

TEST_F(ServerListFetch, FailuresResetTheStateWithTheirCodeAndKeepTheOldTable) {
  m_Road.m_Server.Put("/serverlist.txt", {200, Line(1, "一服", "127.0.0.1", 47181, 3)});
  Fetch();
  ASSERT_EQ(List().GetServerListTable().GetMaxLn(), 1);
  m_Road.m_Server.Put("/serverlist.txt", {404, "gone"});
  Fetch();
  ASSERT_GE(Seen().size(), 3u);
  // The state is reset (idle, then the waiting box hidden), then the code shows.
  EXPECT_EQ(std::vector<std::string>(Seen().end() - 3, Seen().end()),
            (std::vector<std::string>{"state idle", "waiting hidden", "box 服务器人数已经达到最大上线！错误码(22)"}));
  EXPECT_EQ(List().GetServerListTable().GetMaxLn(), 1);
}

TEST_F(ServerListFetch, WithoutTheWorkerTheFetchEndsAtOnceAsOneWithoutReply) {
  StopHttpAsyncThread();
  List().RequestServerList();
  EXPECT_EQ(Seen(), (std::vector<std::string>{"state asking for the server list", "waiting shown",
                                              "version Ver:0.6.23.7", "waiting hidden", "state idle",
                                              "waiting hidden", "box 服务器人数已经达到最大上线！错误码(3000)"}));
}

TEST_F(ServerListFetch, TheNoticeIsAskedOnceEvenWhenTheFirstListRequestFails) {
  // A notice text that would show, had the failed reply been taken.
  m_Road.m_Server.Put("/notice.txt", {500, kNotice});
  Fetch();
  Fetch();
  logintest::CHttpRoad::PumpUntil([&] { return NoticeRequests() > 0; });
  for (int i = 0; i < 20; ++i) DispatchHttpResult();
  EXPECT_EQ(NoticeRequests(), 1);
  EXPECT_TRUE(m_pNotice->GetNotices().empty());  // a failed notice shows nothing
}

TEST_F(ServerListFetch, ChoosingTheChosenWorldKeepsTheConnectionAndAnotherClosesIt) {
  List().SetServer(3, UTF8ToGB18030("三服"));
  OpenLoginConnection();
  m_pWatch->Start();
  List().SetServer(3, UTF8ToGB18030("三服"));
  m_pWatch->Settle();
  EXPECT_EQ(Seen(), (std::vector<std::string>{"button 三服"}));
  List().SetServer(4, UTF8ToGB18030("四服"));
  m_pWatch->Settle();
  EXPECT_EQ(Seen(), (std::vector<std::string>{"button 三服", "connection closed", "button 四服"}));
}

}  // namespace
