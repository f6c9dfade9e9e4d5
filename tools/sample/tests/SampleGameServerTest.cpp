// The sample world's game server: the key the sample login server hands out
// enters the login script's first character into the first map.

#include <gtest/gtest.h>

#include "game/data/TextConvert.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

// Takes the payload out of a received packet and decodes it as T. A failed read is only recorded,
// so the caller still gets a record and goes on.
template <class T>
T Read(const NFX30::LPack& packet) {
  T record;
  const nettest::Bytes payload = nettest::PayloadOf(packet);
  EXPECT_TRUE(ReadFromSerializeBufferEx(record, payload.data(), payload.size(), "reply", __FILE__, __LINE__));
  return record;
}

// Runs the entry over a real loopback connection: the key gets the player and the room, and the
// reported scene load then brings the figures.
TEST(SampleGameServer, TheLoginKeyEntersTheFirstCharacterIntoTheFirstMap) {
  const nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::CGameTestServer server(SampleGameScript(login));
  CGameConnection game;
  ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.Port()));

  S_C_GS_EnterGame enter;
  enter.m_ValueA = login.keyA;
  enter.m_ValueB = login.keyB;
  const auto& k = login.gameKey;
  // Rebuilds the GUID's fields from the key's bytes, lowest byte first: 01 02 03 04 becomes
  // 0x04030201. The fourth byte is cast before its shift, since a value of 0x80 or more shifted by
  // 24 would not fit a signed int. The bytes from index 8 on are copied in order.
  enter.m_Guid.m_Part1 = static_cast<uint32_t>(k[0] | k[1] << 8 | k[2] << 16) | static_cast<uint32_t>(k[3]) << 24;
  enter.m_Guid.m_Part2 = static_cast<uint16_t>(k[4] | k[5] << 8);
  enter.m_Guid.m_Part3 = static_cast<uint16_t>(k[6] | k[7] << 8);
  std::copy(k.begin() + 8, k.end(), enter.m_Guid.m_Part4.begin());
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_EnterGame, enter, false));

  NFX30::LPackList got;
  ASSERT_TRUE(nettest::WaitRecv(game.GetNet(), 3, got));
  std::vector<uint16_t> ids;
  for (const auto& packet : got) ids.push_back(packet->GetMPack()->GetMsgID());
  // The order matters too, because the player record is read from the front of the list and the
  // room from its back.
  EXPECT_EQ(ids, (std::vector<uint16_t>{35153, 35154, 35158}));
  const auto player = Read<SActPlayerInfo>(*got.front());
  EXPECT_EQ(GB18030ToUTF8(player.m_CharInfo.m_strName), "云中鹤");
  EXPECT_EQ(player.GetGID(), login.accounts.front().characters.front().globalID);
  const auto room = Read<SGS2CC_EnterRoom>(*got.back());
  EXPECT_EQ(room.m_SceneID.m_MapID, sample::kFirstMap);

  // Once the map is built, the own figure and the second character's stand on
  // it, and the map's figures come alive: object ids for their refresh ids,
  // with their attribute rows.
  S_C_GS_ClientSceneLoadOK loaded;
  // The scene id goes back just as the room message gave it.
  loaded.m_SceneID = room.m_SceneID;
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_SCENE_ClientSceneLoadOK, loaded, false));
  // Without the clear, the entry messages would stay in front, and got.front() below would no
  // longer be the player's own figure.
  got.clear();
  // The figures, then the role window's world (SampleGameRole.h).
  ASSERT_TRUE(nettest::WaitRecv(game.GetNet(), 2 + std::size(sample::kMapFigures) + 5, got));
  std::vector<uint32_t> gids;
  std::vector<std::vector<uint32_t>> figures;
  for (const auto& packet : got) {
    if (packet->GetMPack()->GetMsgID() != NMSG_GS_C_SCENE_ActiveObj) continue;
    const auto active = Read<SGS2CC_GSActiveObj>(*packet);
    if (active.m_ObjKind == eObjKind_Player) {
      // The soldier part is asserted before it is used, since a null pointer here would crash the
      // test instead of failing it.
      ASSERT_NE(active.GetInfoSoldier(), nullptr);
      gids.push_back(active.GetInfoSoldier()->m_GID);
    } else {
      EXPECT_EQ(active.m_ObjKind, eObjKind_Npc);
      ASSERT_NE(active.GetInfoNpc(), nullptr);
      figures.push_back({active.m_ObjID, active.m_SecondID, active.GetInfoNpc()->m_AttrExcelID});
    }
  }
  EXPECT_EQ(gids, (std::vector<uint32_t>{5001, 5002}));
  std::vector<std::vector<uint32_t>> expected;
  for (const sample::SMapFigure& figure : sample::kMapFigures) {
    // A figure's object id is kMapFigureObject plus its refresh id, and the bandit's test below
    // addresses figures by the same sum.
    const auto refresh = static_cast<uint32_t>(figure.m_nRefreshID);
    expected.push_back({sample::kMapFigureObject + refresh, refresh, static_cast<uint32_t>(figure.m_nAttrID)});
  }
  EXPECT_EQ(figures, expected);
  const auto self = Read<SGS2CC_GSActiveObj>(*got.front());
  EXPECT_EQ(self.m_ObjID, kSampleSelfObject);
  EXPECT_FLOAT_EQ(self.GetInfoSoldier()->m_PosX, 3.75f);  // the middle of the 7.5 units wide map
}

// The object commands the server hears: a move is remembered; a talk with
// the bandit starts the encounter by the place the player last walked to; a
// talk with an NPC, or any other command, has no answer.
TEST(SampleGameServer, TheBanditsTalkStartsTheEncounterWhereThePlayerWalked) {
  // No entry request is sent here: the server handles object commands on a fresh connection.
  nettest::CGameTestServer server(SampleGameScript(SampleLoginScript(SSamplePorts().m_nGame)));
  CGameConnection game;
  ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.Port()));
  // A move carries its two words as float coordinates, while any other command carries word0 as an
  // object id and ignores word1. The ASSERTs leave only this lambda, so after a failed send the
  // test goes on to the next one.
  const auto send = [](int code, uint32_t word0, uint32_t word1 = 0) {
    SDefaultCommand command;
    command.m_nCmd = code;
    command.m_ActObjID = kSampleSelfObject;
    if (code == kObjCmd_Move) {
      command.SetParamFloat(0, static_cast<float>(word0));
      command.SetParamFloat(1, static_cast<float>(word1));
    } else {
      command.SetParamWord(0, word0);
    }
    SCC2GS_GSObjectCmd message;
    ASSERT_TRUE(message.PackCommand(command));
    ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_SCENE_ObjectCmd, message, false));
  };
  const uint32_t bandit = sample::kMapFigureObject + sample::kBanditFigure.m_nRefreshID;
  // The move must come first, as it sets the place the encounter uses. The hunter's talk and
  // command 32 come before the bandit's talk, so an answer to either would show up ahead of the
  // encounter's messages and break the id check.
  send(kObjCmd_Move, 6, 2);
  send(kObjCmd_TalkToNpc, sample::kMapFigureObject + sample::kHunterFigure.m_nRefreshID);
  send(32, bandit);
  send(kObjCmd_TalkToNpc, bandit);
  NFX30::LPackList got;
  ASSERT_TRUE(nettest::WaitRecv(game.GetNet(), 4, got));
  std::vector<uint16_t> ids;
  for (const auto& packet : got) ids.push_back(packet->GetMPack()->GetMsgID());
  EXPECT_EQ(ids, (std::vector<uint16_t>{NMSG_GS_C_SYNC_EnterSyncBattleMode, NMSG_GS_C_SCENE_DisableActiveObj,
                                        NMSG_GS_C_SYNC_NewNpcObj, NMSG_GS_C_SYNC_NewNpcObj}));
  auto it = got.begin();
  // The iterator is advanced before each read, so the first message, the battle mode, is checked
  // by its id only.
  EXPECT_EQ(Read<SGS2CC_GSDisableActiveObj>(**++it).m_ObjID, bandit);
  const auto first = Read<SRefreshNewNpcObj>(**++it);
  const auto second = Read<SRefreshNewNpcObj>(**++it);
  // The monsters take consecutive object ids from kEncounterObject, in the order of kMonsters.
  EXPECT_EQ(std::vector<uint32_t>({first.m_ObjID, first.m_MonsterID, second.m_ObjID, second.m_MonsterID}),
            std::vector<uint32_t>({sample::kEncounterObject, static_cast<uint32_t>(sample::kMonsters[0]),
                                   sample::kEncounterObject + 1, static_cast<uint32_t>(sample::kMonsters[1])}));
  // Beside where the player walked to, (6, 2).
  EXPECT_NEAR(first.m_PosX, 5.1f, 1e-4);
  // Both monsters stand 0.9 below the player's x, 6 - 0.9 = 5.1. Their y differs: 2 + 0.3 = 2.3
  // for the first and 2 - 0.5 = 1.5 for the second. The tolerance absorbs float rounding.
  EXPECT_NEAR(second.m_PosX, 5.1f, 1e-4);
  EXPECT_NEAR(first.m_PosY, 2.3f, 1e-4);
  EXPECT_NEAR(second.m_PosY, 1.5f, 1e-4);
}

}  // namespace
