#include "game/dialogs/login/ServerListTable.h"
#include "game/dialogs/login/SmUILoginServerList.h"
#include "game/dialogs/login/tests/HttpDelivery.h"
#include "game/data/TextConvert.h"

#include <gtest/gtest.h>

#include <string>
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

// Records what the server list asks of the login dialog.
class CRecordingLogin : public CLoginServerListOps {
 public:
  void OnServerListRequested() override { m_Calls.push_back("requested"); }
  void HideWaiting() override { m_Calls.push_back("hide waiting"); }
  void ResetLoginState() override { m_Calls.push_back("reset"); }
  void OnServerListLoaded() override { m_Calls.push_back("loaded"); }
  void ShowMessageBox(const std::string& text) override { m_Calls.push_back("box " + GB18030ToUTF8(text)); }
  void DisconnectLoginServer() override { m_Calls.push_back("disconnect"); }
  void SetServerButtonText(const std::string& name) override { m_Calls.push_back("button " + GB18030ToUTF8(name)); }
  void SetVersionText(const std::string& text) override { m_Calls.push_back("version " + text); }
  void RefreshServerSelection() override { m_Calls.push_back("refresh"); }
  void SetNoticeText(const std::string& text) override { m_Notices.push_back(text); }
  void ShowLoginDialog() override { m_Calls.push_back("show login"); }

  std::vector<std::string> m_Calls;
  std::vector<std::string> m_Notices;
};

class ServerListFetch : public testing::Test {
 protected:
  void SetUp() override {
    m_Road.WriteConfig();
    m_Road.m_Resources.write("Images/Ver.tx_", "7");
    m_Road.m_Server.Put("/notice.txt", {200, "<title>\r\nhello\r\n"});
  }
  // Requests the list and pumps until its reply was handled.
  void Fetch() {
    m_Login.m_Calls.clear();
    m_List.RequestServerList();
    logintest::CHttpRoad::PumpUntil([this] {
      for (const std::string& call : m_Login.m_Calls)
        if (call == "loaded" || call == "reset") return true;
      return false;
    });
  }

  logintest::CHttpRoad m_Road;
  CRecordingLogin m_Login;
  CSmUILoginServerList m_List{m_Login};
};

TEST_F(ServerListFetch, AReplyFillsTheTableAndChoosesTheDefaultWorld) {
  m_Road.m_Server.Put("/serverlist.txt", {200, Line(1, "一服", "127.0.0.1", 47181, 3) + Line(2, "二服", "127.0.0.2", 47182, 30)});
  Fetch();
  EXPECT_EQ(m_Login.m_Calls, (std::vector<std::string>{"requested", "version Ver:0.6.23.7", "hide waiting", "refresh",
                                                        "disconnect", "button 二服", "loaded"}));
  EXPECT_EQ(m_List.GetServerID(), 2);
  EXPECT_EQ(m_List.GetServerListTable().GetMaxLn(), 2);
  EXPECT_EQ(gx::GxUserDefault::sharedUserDefault()->getIntegerForKey("ServerID", -1), 2);
  EXPECT_EQ(gx::GxUserDefault::sharedUserDefault()->getStringForKey("ServerName"), "二服");
  const auto requests = m_Road.m_Server.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.front().path.rfind("/serverlist.txt?Random=", 0), 0u) << requests.front().path;

  // A saved choice is kept when the list comes again.
  Fetch();
  EXPECT_EQ(m_Login.m_Calls.back(), "loaded");
  EXPECT_EQ(std::count(m_Login.m_Calls.begin(), m_Login.m_Calls.end(), "disconnect"), 0);
  EXPECT_EQ(m_Login.m_Notices.size(), 1u);  // the notice came with the first request only
}

TEST_F(ServerListFetch, FailuresResetTheStateWithTheirCodeAndKeepTheOldTable) {
  m_Road.m_Server.Put("/serverlist.txt", {200, Line(1, "一服", "127.0.0.1", 47181, 3)});
  Fetch();
  ASSERT_EQ(m_List.GetServerListTable().GetMaxLn(), 1);
  m_Road.m_Server.Put("/serverlist.txt", {404, "gone"});
  Fetch();
  EXPECT_EQ(m_Login.m_Calls.back(), "box 服务器人数已经达到最大上线！错误码(22)");
  EXPECT_EQ(m_Login.m_Calls[m_Login.m_Calls.size() - 2], "reset");
  EXPECT_EQ(m_List.GetServerListTable().GetMaxLn(), 1);
}

TEST_F(ServerListFetch, WithoutTheWorkerTheFetchEndsAtOnceAsOneWithoutReply) {
  StopHttpAsyncThread();
  m_List.RequestServerList();
  EXPECT_EQ(m_Login.m_Calls, (std::vector<std::string>{"requested", "version Ver:0.6.23.7", "hide waiting", "reset",
                                                        "box 服务器人数已经达到最大上线！错误码(3000)"}));
}

TEST_F(ServerListFetch, TheNoticeIsAskedOnceEvenWhenTheFirstListRequestFails) {
  m_Road.m_Server.Put("/notice.txt", {500, "down"});
  const auto noticeRequests = [this] {
    int count = 0;
    for (const auto& seen : m_Road.m_Server.Requests()) count += seen.path == "/notice.txt" ? 1 : 0;
    return count;
  };
  Fetch();
  Fetch();
  logintest::CHttpRoad::PumpUntil([&] { return noticeRequests() > 0; });
  for (int i = 0; i < 20; ++i) DispatchHttpResult();
  EXPECT_EQ(noticeRequests(), 1);
  EXPECT_TRUE(m_Login.m_Notices.empty());  // a failed notice shows nothing
}

TEST_F(ServerListFetch, ChoosingTheChosenWorldKeepsTheConnectionAndAnotherClosesIt) {
  m_List.SetServer(3, UTF8ToGB18030("三服"));
  m_Login.m_Calls.clear();
  m_List.SetServer(3, UTF8ToGB18030("三服"));
  EXPECT_EQ(m_Login.m_Calls, (std::vector<std::string>{"button 三服"}));
  m_List.SetServer(4, UTF8ToGB18030("四服"));
  EXPECT_EQ(m_Login.m_Calls, (std::vector<std::string>{"button 三服", "disconnect", "button 四服"}));
}

}  // namespace
