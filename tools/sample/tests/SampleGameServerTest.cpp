// The sample world's game server: the key the sample login server hands out
// enters the login script's first character into the first map.

#include <gtest/gtest.h>

#include "game/data/TextConvert.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SendMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

TEST(SampleGameServer, TheLoginKeyEntersTheFirstCharacterIntoTheFirstMap) {
  const nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::CGameTestServer server(SampleGameScript(login));
  CGameConnection game;
  ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.Port()));

  S_C_GS_EnterGame enter;
  enter.m_ValueA = login.keyA;
  enter.m_ValueB = login.keyB;
  const auto& k = login.gameKey;
  enter.m_Guid.m_Part1 = static_cast<uint32_t>(k[0] | k[1] << 8 | k[2] << 16) | static_cast<uint32_t>(k[3]) << 24;
  enter.m_Guid.m_Part2 = static_cast<uint16_t>(k[4] | k[5] << 8);
  enter.m_Guid.m_Part3 = static_cast<uint16_t>(k[6] | k[7] << 8);
  std::copy(k.begin() + 8, k.end(), enter.m_Guid.m_Part4.begin());
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_EnterGame, enter, false));

  NFX30::LPackList got;
  ASSERT_TRUE(nettest::WaitRecv(game.GetNet(), 3, got));
  std::vector<uint16_t> ids;
  for (const auto& packet : got) ids.push_back(packet->GetMPack()->GetMsgID());
  EXPECT_EQ(ids, (std::vector<uint16_t>{35153, 35154, 35158}));
  const auto player = ReadReply<SActPlayerInfo>(*got.front());
  EXPECT_EQ(GB18030ToUTF8(player.m_CharInfo.m_strName), "云中鹤");
  EXPECT_EQ(player.GetGID(), login.accounts.front().characters.front().globalID);
  const auto room = ReadReply<SGS2CC_EnterRoom>(*got.back());
  EXPECT_EQ(room.m_SceneID.m_MapID, sample::kFirstMap);

  // Once the map is built, the own figure and the second character's stand on it.
  S_C_GS_ClientSceneLoadOK loaded;
  loaded.m_SceneID = room.m_SceneID;
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_SCENE_ClientSceneLoadOK, loaded, false));
  got.clear();
  ASSERT_TRUE(nettest::WaitRecv(game.GetNet(), 2, got));
  std::vector<uint32_t> gids;
  for (const auto& packet : got) {
    if (packet->GetMPack()->GetMsgID() != NMSG_GS_C_SCENE_ActiveObj) continue;  // what the figures say after
    const auto active = ReadReply<SGS2CC_GSActiveObj>(*packet);
    ASSERT_NE(active.GetInfoSoldier(), nullptr);
    EXPECT_EQ(active.m_ObjKind, eObjKind_Player);
    gids.push_back(active.GetInfoSoldier()->m_GID);
  }
  EXPECT_EQ(gids, (std::vector<uint32_t>{5001, 5002}));
  const auto self = ReadReply<SGS2CC_GSActiveObj>(*got.front());
  EXPECT_EQ(self.m_ObjID, kSampleSelfObject);
  EXPECT_FLOAT_EQ(self.GetInfoSoldier()->m_PosX, 3.75f);  // the middle of the 7.5 units wide map
}

}  // namespace
