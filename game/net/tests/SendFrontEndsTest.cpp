/*
 * Checks the two free functions that send a message to the game server or the login server. Each
 * finds its connection through a registered owner object, so the tests go from no owner, through
 * owners that are not connected, to live connections on a loopback server.
 */
#include "game/net/SendFrontEnds.h"

#include <gtest/gtest.h>

#include "game/net/LoginConnection.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/LoopbackServer.h"

namespace {

using namespace nettest;

TEST(SendFrontEnds, RefuseWithoutTheirOwner) {
  // The test needs both registrations empty, so a connection object left alive elsewhere would
  // stop it here.
  ASSERT_EQ(GetGameConnection(), nullptr);
  ASSERT_EQ(GetLoginConnection(), nullptr);
  CMemoryBuffer buffer;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(_SendMsgClientToGameServer(30001, buffer));
  EXPECT_FALSE(_SendMsgClientToLoginServer(60001, buffer));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Gx: _SendMsgClientToGameServer failed! GetGame() null!\n"
            "Gx: _SendMsgClientToLoginServer failed! GetUILogin() null!\n");
}

// Construction registers an object and destruction clears it again, so the getters return null
// once the inner scope ends.
TEST(SendFrontEnds, OwnersRegisterForTheirLifetime) {
  {
    CGameConnection game;
    CLoginConnection login;
    EXPECT_EQ(GetGameConnection(), &game);
    EXPECT_EQ(GetLoginConnection(), &login);
  }
  EXPECT_EQ(GetGameConnection(), nullptr);
  EXPECT_EQ(GetLoginConnection(), nullptr);
}

// A missing owner is logged, but an owner without a connection is refused with no output.
TEST(SendFrontEnds, RefuseSilentlyWhileNotConnected) {
  CGameConnection game;
  CLoginConnection login;
  CMemoryBuffer buffer;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(_SendMsgClientToGameServer(30001, buffer));
  EXPECT_FALSE(_SendMsgClientToLoginServer(60001, buffer));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(SendFrontEnds, EachSendsOnItsOwnConnection) {
  CLoopbackServer server;
  CGameConnection game;
  CLoginConnection login;
  ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.GamePort()));
  ASSERT_TRUE(login.GetLoginNet().Connect("127.0.0.1", server.LoginPort()));
  auto gameConn = server.AcceptGame();
  auto loginConn = server.AcceptLogin();
  ASSERT_TRUE(gameConn && loginConn);

  CMemoryBuffer empty;
  const uint8_t bytes[3] = {1, 2, 3};
  CMemoryBuffer three(bytes, 3);
  EXPECT_TRUE(_SendMsgClientToGameServer(30001, empty));
  EXPECT_TRUE(_SendMsgClientToLoginServer(60003, three));
  ASSERT_TRUE(gameConn->WaitMessages(1));
  ASSERT_TRUE(loginConn->WaitMessages(1));
  EXPECT_EQ(gameConn->Messages()[0].id, 30001);
  // A message without payload still travels as one packet of 18 bytes.
  EXPECT_EQ(gameConn->Messages()[0].packetSizes, std::vector<size_t>{18});
  EXPECT_EQ(loginConn->Messages()[0].id, 60003);
  EXPECT_EQ(loginConn->Messages()[0].payload, (Bytes{1, 2, 3}));

  // A cut game connection drops requests without a log line.
  gameConn->Close();
  // The client must notice the cut first; a send made right after the close could still be
  // accepted locally.
  ASSERT_TRUE(WaitCut(game.GetNet()));
  testing::internal::CaptureStdout();
  EXPECT_FALSE(_SendMsgClientToGameServer(30001, three));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
