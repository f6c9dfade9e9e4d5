// The login dialog against the loopback login server: the kit's sign-in
// result, the login conversation, the character list, entering the game
// server, the reply codes and the roads that must not leave the player
// behind the loading screen.

#include "game/dialogs/login/VnSDKBridge.h"
#include "game/dialogs/login/tests/LoginFixture.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/ReadMsg.h"

namespace {

using namespace logintest;

// Keeps the ids in the order given and drops the payloads, so a test can compare a whole
// conversation with one list; a missing, extra or swapped request then fails the comparison.
std::vector<uint16_t> Ids(const std::vector<nettest::SClientMsg>& messages) {
  std::vector<uint16_t> ids;
  for (const auto& m : messages) {
    ids.push_back(m.id);
  }
  return ids;
}

struct LoginDialog : LoginTest {
  // The kit reports a signed-in account, as its delegate hears it.
  void KitSignsIn(const std::string& account, const std::string& token) {
    // The callback is called directly on a local delegate, so no kit page is needed. What it
    // changes is read afterwards through the login dialog, the message box and the server's
    // record.
    VnSDKImplement kit;
    kit.velnorSDK_LoginBack(true, "pass-1", account, token, nullptr);
  }
  bool ListShown() {
    // The list depends on replies that come over a socket, so its visibility is polled for instead
    // of being checked once.
    return PollUntil([&] { return list->isVisible(); });
  }
};

TEST_F(LoginDialog, KitSignInListsTheCharactersAndEntersTheGameServer) {
  // The server has to exist before the list is filled, because its port goes into the listed entry
  // that the sign-in connects to.
  nettest::CLoginTestServer server(Script());
  ListServer(server.Port());
  KitSignsIn("orlyx", "orlyx");
  // Checked before any polling: the sign-in call itself moves the state and raises the waiting
  // flag, without needing a reply first.
  EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_LS_Login);
  EXPECT_TRUE(game.m_bWaiting);
  ASSERT_TRUE(ListShown());
  EXPECT_FALSE(login->isVisible());
  EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_LS_Listcharacter);
  // Index 1 is the second character. It is the one OnSelectPos1 picks below, which is why the
  // events name "Old" and the enter position ends as 1.
  EXPECT_EQ(list->GetCharacterInfo().m_Characters[1].m_strName, "Old");

  list->OnSelectPos1();
  list->OnEnterGame();
  ASSERT_TRUE(PollUntil([&] { return Loading().GetProgress() == 25; }));
  NoteProgress();
  auto conn = gameServer.AcceptGame();
  ASSERT_NE(conn, nullptr);
  ASSERT_TRUE(conn->WaitMessages(1));
  S_C_GS_EnterGame entered;
  const auto& payload = conn->Messages()[0].payload;
  EXPECT_EQ(conn->Messages()[0].id, NMSG_C_GS_EnterGame);
  // A failed read stops the test here, so the two values are not compared on a record that was
  // never filled.
  ASSERT_TRUE(ReadFromSerializeBufferEx(entered, payload.data(), payload.size(), "enter", __FILE__, __LINE__));
  // The login reply's values (77, 88) go back crossed over.
  EXPECT_EQ(entered.m_ValueA, 88u);
  EXPECT_EQ(entered.m_ValueB, 77u);
  EXPECT_EQ(Ids(server.Requests()), (std::vector<uint16_t>{60008, 60016, 60003, 60004}));
  EXPECT_EQ(login->GetEnterPos(), 1);
  // A successful entry closes the login connection, whereas a refused one keeps it open for
  // another choice.
  EXPECT_TRUE(login->GetLoginNet().IsNetCut());
  EXPECT_EQ(events, (Events{"loading shown", "progress 10", "player Old", "progress 25"}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(LoginDialog, LoginResultsShowTheirTexts) {
  // Several results share a text: 10 with 15, and 13 with 504. Result 7 has no text of its own and
  // gets the general one with its number in brackets.
  const struct {
    uint16_t result;
    const char* text;
  } cases[] = {
      {2, "登录失败！超过最大尝试次数。"},
      {10, "登录失败！用户名或密码不对。"},
      {11, "登录失败！验证码不对。"},
      {12, "登录失败！服务器未准备好（服务器维护中... ...）。"},
      {13, "登录失败！账号未激活或被封停。"},
      {14, "登录失败！服务器客户端版本不匹配。"},
      {15, "登录失败！用户名或密码不对。"},
      {504, "登录失败！账号未激活或被封停。"},
      {605, "登录失败！防沉迷不允许登录。"},
      {7, "登录失败！错误码(7)"},
  };
  for (const auto& c : cases) {
    // Each round runs its own server with its own scripted failure, so the server list must be
    // filled again with the new port.
    nettest::SLoginScript script = Script();
    script.signInFailure = c.result;
    nettest::CLoginTestServer server(script);
    ListServer(server.Port());
    // The previous round's connection is dropped and its message cleared before signing in; the
    // comparison below expects exactly one message.
    login->DisconnectLoginServer();
    ClearMessages();
    KitSignsIn("orlyx", "wrong");
    ASSERT_TRUE(PollForMessage()) << c.result;
    EXPECT_EQ(messages, std::vector<std::string>{c.text}) << c.result;
    EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_null);
    // A wrong name or password opens the account selection as well.
    EXPECT_EQ(accounts->isVisible(), c.result == 10 || c.result == 15) << c.result;
    // Result 10 opens the account selection and 11 must not. Left open, it would still be visible
    // in the round for 11 and fail that check.
    accounts->setVisible(false);
  }
}

TEST_F(LoginDialog, AlreadyLoggedInRetriesFiveTimesThenTells) {
  nettest::SLoginScript script = Script();
  script.signInFailure = 199;
  nettest::CLoginTestServer server(script);
  ListServer(server.Port());
  KitSignsIn("orlyx", "wrong");
  // Starts at one for the sign-in above; each retry adds one, so five retries make six in total.
  int signIns = 1;
  for (int retry = 0; retry < CSmUILogin::kTryLoginTimes; ++retry) {
    // The counter runs down: with five tries the loop waits for 4, 3, 2, 1 and finally 0. No
    // message may appear while it does.
    ASSERT_TRUE(PollUntil([&] { return login->GetTryLoginTimes() == CSmUILogin::kTryLoginTimes - retry - 1; }));
    EXPECT_TRUE(messages.empty());
    // The retry waits for its delay: the scheduler is stepped past it.
    Elapse(CSmUILogin::kRetryDelay + 0.1f);
    ++signIns;
  }
  ASSERT_TRUE(PollForMessage());
  EXPECT_EQ(messages, std::vector<std::string>{"登录失败！该帐号已经登录。"});
  int sent = 0;
  // The comparison yields 0 or 1, so the sum is the number of 60016 requests, the ones sent once
  // per sign-in attempt.
  for (uint16_t id : Ids(server.Requests())) sent += id == 60016;
  EXPECT_EQ(sent, signIns);
}

TEST_F(LoginDialog, StartNeedsAServerListAndAServer) {
  login->OnStart();
  EXPECT_EQ(messages, std::vector<std::string>{"网络不好，再好的游戏也进不去! 请重新登录！"});
  ServerListReply("1\tx\tOff\tx\tx\t127.0.0.1\t1\tx\t9\r");  // nothing listed
  // Removes the first refusal's message, so the next comparison sees only what the second OnStart
  // reports.
  ClearMessages();
  login->OnStart();
  EXPECT_EQ(messages, std::vector<std::string>{"服务器未开启，请到官网查询详细信息！"});
  EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_null);
}

TEST_F(LoginDialog, UnreachableLoginServerShows7000) {
  ListServer(nettest::UnusedPort());
  KitSignsIn("orlyx", "orlyx");
  // No polling is needed: the failed connection is reported before the sign-in call returns.
  EXPECT_EQ(messages, std::vector<std::string>{"服务器人数已经达到最大上线！错误码(7000)"});
  EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_null);
}

// A refused entry hides the loading screen and leaves the player signed in
// at the character list, the login connection open for another choice.
TEST_F(LoginDialog, EnterResultsShowTheirTextsAndKeepThePlayerAtTheCharacterList) {
  const struct {
    uint16_t result;
    const char* text;
  } cases[] = {
      {301, "进入游戏失败！出生场景没有找到。"}, {302, "进入游戏失败！游戏服务器未开启。"},
      {303, "进入游戏失败！游戏服务器无法进入。"}, {304, "进入游戏失败！游戏服务器满。"},
      {305, "进入游戏失败！游戏场景满了。"},     {306, "进入游戏失败！中心服务器满了。"},
      {307, "进入游戏失败！超时了。"},           {9, "进入游戏失败！错误码(9)"},
  };
  nettest::CLoginTestServer server(Script());
  ListServer(server.Port());
  KitSignsIn("orlyx", "orlyx");
  ASSERT_TRUE(ListShown());
  for (const auto& c : cases) {
    // The refusal is built here and handed straight to the handler, so one signed-in session
    // serves every row of the table.
    SG2CEnterGameR reply;
    reply.m_Result = c.result;
    ClearMessages();
    list->OnSelectPos1();
    list->OnEnterGame();
    // Drops the events of choosing and entering; what remains is only what the handler does with
    // the refusal.
    events.clear();
    login->OnEnterGameReturn(reply);
    EXPECT_EQ(messages, std::vector<std::string>{c.text});
    EXPECT_EQ(events, Events{"loading hidden"}) << c.result;
    EXPECT_TRUE(list->isVisible()) << c.result;
    EXPECT_FALSE(login->isVisible()) << c.result;
    EXPECT_FALSE(login->GetLoginNet().IsNetCut()) << c.result;
    EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_null);
  }
}

TEST_F(LoginDialog, GameServerThatCannotBeReachedOffersRetryAndBack) {
  SG2CEnterGameR reply;
  // Result 1 is not refused: the dialog goes on to connect to the address and port in the reply,
  // and that connection fails.
  reply.m_Result = 1;
  // The address is held in network byte order: on a little-endian machine the bytes in memory are
  // 7F 00 00 01.
  reply.m_ServerAddress = 0x0100007F;  // 127.0.0.1
  reply.m_ServerPort = nettest::UnusedPort();
  // Hidden first, so that its being visible at the end shows that Cancel brought it back.
  login->ShowDlg(false);
  login->OnEnterGameReturn(reply);
  ASSERT_EQ(messages, std::vector<std::string>{"进入游戏失败！游戏服务器无法连接，是否重试？"});
  // Cancel is pressed only if the box has buttons, since && stops at the first false. The retry
  // choice is not pressed here.
  ASSERT_TRUE(box->HasButtons() && box->Cancel());
  EXPECT_TRUE(login->isVisible());
  EXPECT_EQ(events, Events{"loading hidden"});
  EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_null);
}

TEST_F(LoginDialog, LostConnectionReentersTheRememberedSlot) {
  nettest::SLoginScript script = Script();
  script.checkCodeAccount = "orlyx";
  nettest::CLoginTestServer server(script);
  ListServer(server.Port());
  // The slot and the reconnect flag are set before connecting, because they decide that the
  // character list is skipped and slot 1 is entered at once.
  login->SetEnterPos(1);
  login->SetReConn(true);
  login->ConnectLoginServer(false);
  ASSERT_TRUE(PollUntil([&] { return !login->IsReConn(); }));
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_LS_EnterGame);
  // The server may record the last request after the client has changed state, so the count is
  // awaited before the exact comparison. Unlike a fresh sign-in, there is no 60016 here.
  ASSERT_TRUE(PollUntil([&] { return server.Requests().size() >= 3; }));
  EXPECT_EQ(Ids(server.Requests()), (std::vector<uint16_t>{60008, 60003, 60004}));
}

TEST_F(LoginDialog, ReconnectWithoutCharactersGoesBackToLogin) {
  nettest::SLoginScript script = Script();
  script.accounts[0].characters.clear();
  script.checkCodeAccount = "orlyx";
  nettest::CLoginTestServer server(script);
  ListServer(server.Port());
  SActCharacterInfoR empty;  // the server's answer when no list can be made
  login->ShowDlg(false);
  login->SetReConn(true);
  // The empty list is passed directly to the handler, so the outcome does not wait on the network.
  login->OnReConnCharacterList(empty);
  EXPECT_EQ(messages, std::vector<std::string>{"登录失败！列角色失败。"});
  EXPECT_FALSE(login->IsReConn());
  EXPECT_TRUE(login->isVisible());
  EXPECT_EQ(events, Events{"loading hidden"});
}

// The servers stopped: a lost connection cannot reach the login server. The
// player is back at the login dialog with the box over it (the lost game's
// main screen and top bar gone), no longer reconnecting, and signs in once
// the login server runs again.
TEST_F(LoginDialog, ReconnectToAStoppedLoginServerGoesBackToLogin) {
  ListServer(nettest::UnusedPort());
  login->ShowDlg(false);
  (*root)->m_UIMain.setVisible(true);
  (*root)->m_UIMainUp.setVisible(true);
  login->SetEnterPos(1);
  login->SetReConn(true);
  login->ConnectLoginServer(false);
  EXPECT_EQ(messages, std::vector<std::string>{"服务器人数已经达到最大上线！错误码(7000)"});
  EXPECT_FALSE(login->IsReConn());
  EXPECT_TRUE(login->isVisible());
  EXPECT_EQ(events, Events{"loading hidden"});
  EXPECT_FALSE((*root)->m_UIMain.isVisible());
  EXPECT_FALSE((*root)->m_UIMainUp.isVisible());
  EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_null);

  // The second half proves that nothing of the failed reconnect lingers: the list is shown and
  // 60016 is sent, while 60004 is absent because no character is entered by itself.
  nettest::CLoginTestServer server(Script());
  ListServer(server.Port());
  KitSignsIn("orlyx", "orlyx");
  ASSERT_TRUE(ListShown());
  EXPECT_FALSE(login->isVisible());
  EXPECT_EQ(Ids(server.Requests()), (std::vector<uint16_t>{60008, 60016, 60003}));
}

TEST_F(LoginDialog, FailedKitSignInOnlyResumesTheFrameLoop) {
  // Stopped first, so the loop found running below must have been resumed by the callback.
  gx::GxDirector::sharedDirector()->stopAnimation();
  VnSDKImplement kit;
  kit.velnorSDK_LoginBack(false, "", "", "", nullptr);
  // isAnimating is asked of the display link director, hence the cast; a director of another type
  // gives null and ends the test at the next line.
  auto* director = dynamic_cast<gx::GxDisplayLinkDirector*>(gx::GxDirector::sharedDirector());
  ASSERT_NE(director, nullptr);
  EXPECT_TRUE(director->isAnimating());
  EXPECT_EQ(login->GetLoginState(), CSmUILogin::login_state_null);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
