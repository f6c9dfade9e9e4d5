#include "game/shell/NetPoll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/net/HttpAsync.h"
#include "game/net/LoginConnection.h"
#include "game/net/ArchiveNet.h"
#include "game/net/PacketUnite.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/shell/tests/ShellFixture.h"

namespace {

using namespace shelltest;
using nettest::Bytes;
using nettest::LPack;
using nettest::MPack;

Bytes LoginInfo() {
  SActLoginInfoReturn info;
  info.m_Result = 1;
  return BytesOf(info);
}

// The login dialog's reply to a sign-in: the character list is asked for.
constexpr const char* kListing = "login state listing characters";

struct Poll : LoginShellTest {
  // The login dialog's connection, registered for GetLoginConnection.
  CLoginConnection* loginConnection = GetLoginConnection();
  CSmNet& LoginNet() { return screens.Login().GetLoginNet(); }
};

TEST_F(Poll, LoginRepliesGoBeforeGameMessagesOfTheSameFrame) {
  ASSERT_TRUE(nettest::Receive(game.GetNet(), LPack({MPack(35001, {}), MPack(35002, {})})));
  ASSERT_TRUE(nettest::Receive(LoginNet(), LPack({MPack(61002, LoginInfo())})));
  Frames(1);
  EXPECT_EQ(events, (Events{kListing, "game 35001", "game 35002"}));
  Frames(3);
  EXPECT_EQ(events.size(), 3u);
}

// A reply is routed by its id, whichever connection it came on: the login
// reply on the game connection reaches the login dialog, the game message on
// the login connection the game layer.
TEST_F(Poll, RepliesAreRoutedByIdWhicheverConnectionCarriesThem) {
  ASSERT_TRUE(nettest::Receive(game.GetNet(), LPack({MPack(61002, LoginInfo()), MPack(35001, {})})));
  ASSERT_TRUE(nettest::Receive(LoginNet(), LPack({MPack(35002, {})})));
  Frames(1);
  EXPECT_EQ(events, (Events{"game 35002", kListing, "game 35001"}));
}

TEST_F(Poll, NothingIsDispatchedWhileAMapPreloads) {
  game.m_PreloadFrames = 2;
  ASSERT_TRUE(nettest::Receive(game.GetNet(), LPack({MPack(35001, {})})));
  ASSERT_TRUE(nettest::Receive(LoginNet(), LPack({MPack(61002, LoginInfo())})));
  Frames(2);
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_EQ(events, (Events{kListing, "game 35001"}));
}

TEST_F(Poll, APreloadStartedByAMessageHoldsTheRestOfTheBatch) {
  game.m_PreloadOn = 35010;
  ASSERT_TRUE(nettest::Receive(game.GetNet(), LPack({MPack(35001, {}), MPack(35010, {}), MPack(35020, {})})));
  Frames(1);
  EXPECT_EQ(events, (Events{"game 35001", "game 35010"}));
  ASSERT_TRUE(nettest::Receive(game.GetNet(), LPack({MPack(35030, {})})));
  Frames(2);  // the map loads over two frames
  EXPECT_EQ(events.size(), 2u);
  Frames(1);
  EXPECT_EQ(events, (Events{"game 35001", "game 35010", "game 35020", "game 35030"}));
}

TEST_F(Poll, WithoutALoginDialogOnlyTheGameConnectionIsPolled) {
  ASSERT_TRUE(nettest::Receive(LoginNet(), LPack({MPack(61002, LoginInfo())})));
  ASSERT_TRUE(nettest::Receive(game.GetNet(), LPack({MPack(35001, {})})));
  {
    // No login connection for one frame.
    SetLoginConnection(nullptr);
    Frames(1);
    SetLoginConnection(loginConnection);
  }
  EXPECT_EQ(events, Events{"game 35001"});
  Frames(1);
  EXPECT_EQ(events, (Events{"game 35001", kListing}));
}

// A united packet as the game server writes it: entries of id, length, bytes.
Bytes United(const std::vector<std::pair<uint16_t, Bytes>>& entries) {
  nettest::CTagged inner;
  for (const auto& [id, bytes] : entries) {
    inner.UShort(id).UShort(static_cast<uint16_t>(bytes.size())).Block(bytes);
  }
  const Bytes body = inner.Get();
  return nettest::CTagged().UShort(static_cast<uint16_t>(entries.size())).UShort(static_cast<uint16_t>(body.size()))
      .Block(body).Get();
}

TEST_F(Poll, UnitedPacketsDispatchInThreePasses) {
  // The dispatcher's part: a received united packet is read and handed back.
  game.m_OnDispatch = [this](uint16_t id, const uint8_t* payload, uint32_t length, const NFX30::MPackHeader& header) {
    if (id == NMSG_GS_C_COMMON_PacketUnite) {
      CMemoryBuffer buffer(payload, length);
      CSerializer ar;
      ar.BeginReading(buffer, true);
      SPacketUniteSystem record;
      record.Serialize(ar);
      ASSERT_FALSE(ar.IsFailed());
      poll.OnPacketUnite(record, header);
    }
  };
  const Bytes nested = United({{35173, {7}}, {35171, {8}}});
  const Bytes united = United({{35173, {1}}, {35004, {2, 3}}, {35171, {}}, {35173, {4}}, {35170, nested}, {35171, {5}}});
  ASSERT_TRUE(nettest::Receive(game.GetNet(), LPack({MPack(35170, united)})));
  Frames(1);
  EXPECT_EQ(events, (Events{"game 35170", "game 35171", "game 35171", "game 35004", "game 35170", "game 35171",
                            "game 35173", "game 35173", "game 35173"}));
  const std::vector<Bytes> payloads{united, {}, {5}, {2, 3}, nested, {8}, {7}, {1}, {4}};
  EXPECT_EQ(game.m_Payloads, payloads);
  // Each inner message has a header of its own: its id and length, the united
  // message's type and words.
  const NFX30::MPackHeader& outer = game.m_Headers[0];
  for (size_t i = 1; i < game.m_Headers.size(); ++i) {
    const NFX30::MPackHeader& h = game.m_Headers[i];
    EXPECT_EQ(h.GetMPackLength(), game.m_Payloads[i].size());
    EXPECT_EQ(h.GetType(), outer.GetType());
    EXPECT_EQ(h.GetWord(), outer.GetWord());
    EXPECT_EQ(h.GetReserved(), outer.GetReserved());
  }
  EXPECT_EQ(game.m_Headers[3].GetMsgID(), 35004);
}

TEST(PacketUniteOrder, ActiveFirstLeavingLast) {
  EXPECT_EQ(GetPacketUniteOrder(35171), 0);
  EXPECT_EQ(GetPacketUniteOrder(35173), 2);
  for (uint16_t id : {35170, 35172, 35174, 35001, 45001}) {
    EXPECT_EQ(GetPacketUniteOrder(id), 1) << id;
  }
}

TEST_F(Poll, AGameConnectionNeverOpenedIsNoCut) {
  Frames(5);
  EXPECT_TRUE(events.empty());
}

TEST_F(Poll, ACutIsHandledOnceAfterWhatCameBeforeIt) {
  nettest::CLoopbackServer server;
  // The login dialog's chosen world, whose login server it connects to again.
  _HttpAsyncStruct list;
  list.m_strResponse = "1\tx\tOrlyx\tx\tx\t127.0.0.1\t" + std::to_string(server.LoginPort()) + "\tx\t3\r";
  screens.Login().OnServerListReturn(nullptr, &list);
  ASSERT_EQ(screens.Login().GetServerID(), 1);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    screens.Login().SetReConn(0);
    screens.Login().SetLoginState(CSmUILogin::login_state_null);
    screens.Login().GetLoginNet().Disconnect();
    screens.Reset();
    events.clear();
    // Entered the game server, no room yet: the server sends and hangs up.
    ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.GamePort()));
    auto conn = server.AcceptGame();
    ASSERT_NE(conn, nullptr);
    ASSERT_TRUE(conn->Write(LPack({MPack(35001, {}), MPack(35002, {})})));
    conn->Close();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(PollUntil("login connection open"));
    Frames(5);
    const std::string log = testing::internal::GetCapturedStdout();
    // The game connection opening and its cut are the test's own doing.
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const std::string& e) { return e.rfind("game connection", 0) == 0; }),
                 events.end());
    // The loading screen over closed dialogs; then the login dialog logs in
    // again: it resets its state (hiding the waiting box) and connects to its
    // world's login server, which it asks for a check code.
    EXPECT_EQ(events, (Events{"game 35001", "game 35002", "loading 5", "close dialogs",
                              "waiting hidden", "logging in again", "waiting hidden", "login state signing in",
                              "login connection open"}));
    // A handled cut writes no line of its own.
    EXPECT_EQ(log.find("OnNetCut"), std::string::npos);
    auto login = server.AcceptLogin();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(login->WaitMessages(1));
    EXPECT_EQ(login->Messages()[0].id, NMSG_C_LS_CheckCode);
  }
}

TEST_F(Poll, ACutWithoutALoginDialogIsLogged) {
  router.SetLoginDialog(nullptr);
  nettest::CLoopbackServer server;
  ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.GamePort()));
  auto conn = server.AcceptGame();
  ASSERT_NE(conn, nullptr);
  conn->Abort();
  testing::internal::CaptureStdout();
  ASSERT_TRUE(PollUntil("waiting hidden"));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("OnNetCut: no login dialog to log in again"),
            std::string::npos);
}

}  // namespace
