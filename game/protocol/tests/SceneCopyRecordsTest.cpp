/*
 * Pins the bytes of the scene-copy request, three 16-bit values followed by three bytes, and then
 * sends one to a loopback game server to see that it arrives under its message id. The sending
 * test has to connect and accept before it sends, since the message goes out over that game
 * connection.
 */
#include <gtest/gtest.h>

#include "game/net/GameConnection.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/SceneCopyRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

TEST(SceneCopyRecords, ClearedRequestAndItsBytes) {
  SSceneCopyRequest request;
  request.m_MapID = 77;
  request.m_Byte3 = 9;
  request.Clear();
  // Clear is no plain zeroing: the third 16-bit value goes back to 0xFFFF.
  EXPECT_EQ(Write(request), Cat({U16(0), U16(0), U16(0xFFFF), U8(0), U8(0), U8(0)}));

  const auto read = ReadsBackTheSame<SSceneCopyRequest>(Cat({U16(1201), U16(2), U16(3), U8(4), U8(5), U8(6)}));
  EXPECT_EQ(read.m_MapID, 1201);
  EXPECT_EQ(read.m_Value3, 3);
  EXPECT_EQ(read.m_Byte3, 6);

  SSceneCopyRequest cut;
  // Four of the nine bytes: a read that runs out must report failure.
  EXPECT_FALSE(Read(cut, Cat({U16(1201), U16(2)})));
}

TEST(SceneCopyRecords, LeavingACopyGoesOutUnderItsId) {
  nettest::CLoopbackServer server;
  CGameConnection game;
  ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.GamePort()));
  std::unique_ptr<nettest::CServerConn> conn = server.AcceptGame();
  ASSERT_TRUE(conn);

  SSceneCopyRequest request;
  request.m_MapID = 3005;
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_SCENE_LeaveCopy, request, false));
  ASSERT_TRUE(conn->WaitMessages(1));
  const auto& received = conn->Messages();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].id, NMSG_C_GS_SCENE_LeaveCopy);
  SSceneCopyRequest back;
  ASSERT_TRUE(Read(back, received[0].payload));
  EXPECT_EQ(back.m_MapID, 3005);
  EXPECT_EQ(Write(back), Write(request));
}

}  // namespace
