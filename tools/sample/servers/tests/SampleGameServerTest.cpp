// The sample world's game server: the key the sample login server hands out
// enters the character chosen at the login server (the login script's first
// before any) into the first map.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "game/data/TextConvert.h"
#include "game/net/GameConnection.h"
#include "game/net/LoginConnection.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/SkillDataRecords.h"
#include "game/protocol/SkillPutonSystem.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameRelive.h"
#include "tools/sample/servers/SampleGameTasks.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/servers/SampleWorld.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tests/SampleSkillList.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

TEST(SampleGameServer, TheLoginKeyEntersTheFirstCharacterIntoTheFirstMap) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::CGameTestServer server(SampleGameScript(login));
  CGameConnection game;
  ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.Port()));

  S_C_GS_EnterGame enter = EnterWithKey(login);
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_EnterGame, enter, false));

  NFX30::LPackList got;
  ASSERT_TRUE(nettest::WaitRecv(game.GetNet(), 3, got));
  std::vector<uint16_t> ids;
  for (const auto& packet : got) ids.push_back(packet->GetMPack()->GetMsgID());
  EXPECT_EQ(ids, (std::vector<uint16_t>{35153, 35154, 35158}));
  const auto player = ReadReply<SActPlayerInfo>(*got.front());
  EXPECT_EQ(GB18030ToUTF8(player.m_CharInfo.m_strName), "云中鹤");
  EXPECT_EQ(player.GetGID(), login.accounts.front().characters.front().globalID);
  // It holds the sample's ingots; the formula parameters price its revives.
  EXPECT_EQ(player.GetPoint(), sample::kSampleIngots);
  const auto formula = ReadReply<SFormulaPara_Orlyx>(**std::next(got.begin()));
  EXPECT_EQ(formula.m_ReliveFactor, sample::kReliveFactor);
  // Finishing the daily task at once, and all of the day's, has its price.
  EXPECT_EQ(formula.m_Int1, sample::kFinishDailyTaskIngots);
  EXPECT_EQ(formula.m_Int2, sample::kFinishAllDailyTasksIngots);
  const auto room = ReadReply<SGS2CC_EnterRoom>(*got.back());
  EXPECT_EQ(room.m_SceneID.m_MapID, sample::kFirstMap);

  // Once the map is built, the own figure and the second character's stand on
  // it, and the map's figures come alive: object ids for their refresh ids,
  // with their attribute rows.
  nettest::SGameScript entered = server.Script();
  const size_t built = nettest::FirstBuiltMapMessages(entered).size();
  S_C_GS_ClientSceneLoadOK loaded;
  loaded.m_SceneID = room.m_SceneID;
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_SCENE_ClientSceneLoadOK, loaded, false));
  got.clear();
  ASSERT_TRUE(nettest::WaitRecv(game.GetNet(), built, got));
  std::vector<uint32_t> gids;
  std::vector<std::vector<uint32_t>> figures;
  for (const auto& packet : got) {
    if (packet->GetMPack()->GetMsgID() != NMSG_GS_C_SCENE_ActiveObj) continue;  // what the figures say after
    const auto active = ReadReply<SGS2CC_GSActiveObj>(*packet);
    if (active.m_ObjKind == eObjKind_Player) {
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
    const auto refresh = static_cast<uint32_t>(figure.m_nRefreshID);
    expected.push_back({sample::kMapFigureObject + refresh, refresh, static_cast<uint32_t>(figure.m_nAttrID)});
  }
  EXPECT_EQ(figures, expected);
  // Then the character's skills: the three sample skills at level 1, the
  // first put on.
  const auto skillList = std::find_if(got.begin(), got.end(), [](const auto& packet) {
    return packet->GetMPack()->GetMsgID() == NMSG_GS_C_SKILL_SkillMng;
  });
  ASSERT_NE(skillList, got.end());
  const SSampleSkillList list = ReadSampleSkillList(nettest::PayloadOf(**skillList));
  ASSERT_TRUE(list.m_bRead);
  std::vector<uint32_t> skills;
  for (const SSkillDataInfo_SwardSoul& skill : list.m_Skills) {
    EXPECT_EQ(skill.m_SkillLevel, 1);
    EXPECT_EQ(skill.m_Stage, 1);
    skills.push_back(skill.m_SkillID);
  }
  EXPECT_EQ(skills, std::vector<uint32_t>(std::begin(sample::kSkills), std::end(sample::kSkills)));
  EXPECT_EQ(list.m_Puton.GetSkillOfSlot(0), static_cast<unsigned long>(sample::kSkills[0]));
  EXPECT_EQ(list.m_Puton.GetFirstEmptySlot(), 1);
  const auto self = ReadReply<SGS2CC_GSActiveObj>(*got.front());
  EXPECT_EQ(self.m_ObjID, kSampleSelfObject);
  EXPECT_FLOAT_EQ(self.GetInfoSoldier()->m_PosX, 3.75f);  // the middle of the 7.5 units wide map
}

// One session with the sample login server: sign in, then the requests.
class CLoginSession {
 public:
  explicit CLoginSession(uint16_t port) {
    EXPECT_TRUE(m_Login.GetLoginNet().Connect("127.0.0.1", port));
    SSimpleComMsg signIn;
    signIn.AddString("orlyx");
    signIn.AddString("orlyx");
    SendMsgClientToLoginServer(NMSG_C_LS_KitSignIn, signIn, false);
    EXPECT_EQ(Next<SActLoginInfoReturn>().m_Result, 1);
  }
  template <class T>
  T Next() {
    NFX30::LPackList got;
    EXPECT_TRUE(nettest::WaitRecv(m_Login.GetLoginNet(), 1, got));
    return got.empty() ? T() : ReadReply<T>(*got.front());
  }
  SActCharacterInfoR List() {
    SActListCharacter ask;
    SendMsgClientToLoginServer(NMSG_C_LS_ListCharacter, ask, false);
    return Next<SActCharacterInfoR>();
  }

 private:
  CLoginConnection m_Login;
};

// A character created at the login server is listed in later sessions, and
// entering with it stands it on the map with the account's second character
// beside it; a deleted one is listed no more.
TEST(SampleGameServer, ACreatedCharacterEntersAndADeletedOneIsGone) {
  CSampleWorld world;
  ASSERT_TRUE(world.Ready());
  nettest::CLoginTestServer& loginServer = world.Login();
  nettest::CGameTestServer& gameServer = world.Game();
  {
    CLoginSession session(loginServer.Port());
    S_C_LS_CreateCharacter create;
    create.m_strName = UTF8ToGB18030("新来者");
    create.m_ChoiceB = 2;
    create.m_Class = 2;
    SendMsgClientToLoginServer(NMSG_C_LS_CreateCharacter, create, false);
    const auto created = session.Next<S_LS_C_CreateCharacter_Return>();
    ASSERT_EQ(created.m_Result, 1);
    EXPECT_EQ(created.m_SlotOrReason, 2);
  }
  SActCharacterInfoR list;
  {
    CLoginSession session(loginServer.Port());
    list = session.List();
    ASSERT_EQ(GB18030ToUTF8(list.m_Characters[2].m_strName), "新来者");
    S_C_LS_EnterGame enterLogin;
    enterLogin.m_Slot = 2;
    enterLogin.m_CharacterID = list.m_Characters[2].m_CharacterID;
    SendMsgClientToLoginServer(NMSG_C_LS_EnterGame, enterLogin, false);
    ASSERT_EQ(session.Next<SG2CEnterGameR>().m_Result, 1);
  }

  CGameConnection game;
  ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", gameServer.Port()));
  S_C_GS_EnterGame enter = EnterWithKey(loginServer.Script());
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_EnterGame, enter, false));
  NFX30::LPackList got;
  ASSERT_TRUE(nettest::WaitRecv(game.GetNet(), 3, got));
  const auto player = ReadReply<SActPlayerInfo>(*got.front());
  EXPECT_EQ(GB18030ToUTF8(player.m_CharInfo.m_strName), "新来者");
  EXPECT_EQ(player.GetGID(), list.m_Characters[2].m_GlobalID);
  S_C_GS_ClientSceneLoadOK loaded;
  loaded.m_SceneID = ReadReply<SGS2CC_EnterRoom>(*got.back()).m_SceneID;
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_SCENE_ClientSceneLoadOK, loaded, false));
  got.clear();
  ASSERT_TRUE(nettest::WaitRecv(game.GetNet(), 2, got));
  std::vector<SGS2CC_GSActiveObj> figures;
  for (const auto& packet : got) {
    if (packet->GetMPack()->GetMsgID() != NMSG_GS_C_SCENE_ActiveObj) continue;
    const auto active = ReadReply<SGS2CC_GSActiveObj>(*packet);
    if (active.m_ObjKind == eObjKind_Player) figures.push_back(active);  // the map's NPCs come after
  }
  ASSERT_EQ(figures.size(), 2u);
  ASSERT_NE(figures[0].GetInfoSoldier(), nullptr);
  EXPECT_EQ(figures[0].m_ObjID, kSampleSelfObject);
  EXPECT_EQ(figures[0].GetInfoSoldier()->m_GID, list.m_Characters[2].m_GlobalID);
  EXPECT_EQ(figures[0].GetInfoSoldier()->m_Profession, 2);
  ASSERT_NE(figures[1].GetInfoSoldier(), nullptr);
  EXPECT_EQ(figures[1].GetInfoSoldier()->m_GID, 5002u);

  {
    CLoginSession session(loginServer.Port());
    S_C_LS_DeleteCharacter remove;
    remove.m_Slot = 1;
    SendMsgClientToLoginServer(NMSG_C_LS_DeleteCharacter, remove, false);
    EXPECT_EQ(session.Next<S_LS_C_DeleteCharacter_Return>().m_Result, 1);
  }
  const SActCharacterInfoR after = CLoginSession(loginServer.Port()).List();
  EXPECT_TRUE(after.m_Characters[0].IsValid());
  EXPECT_FALSE(after.m_Characters[1].IsValid());
  EXPECT_EQ(GB18030ToUTF8(after.m_Characters[2].m_strName), "新来者");
}

// The object commands the server hears: a move is remembered; a talk with
// the bandit starts the encounter by the place the player last walked to; a
// talk with an NPC, or any other command, has no answer.
TEST(SampleGameServer, TheBanditsTalkStartsTheEncounterWhereThePlayerWalked) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::CGameTestServer server(SampleGameScript(login));
  CGameConnection game;
  ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.Port()));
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
  send(kObjCmd_Move, 6, 2);
  send(kObjCmd_TalkToNpc, sample::kMapFigureObject + sample::kHunterFigure.m_nRefreshID);
  send(32, bandit);
  send(kObjCmd_TalkToNpc, bandit);
  NFX30::LPackList got;
  ASSERT_TRUE(nettest::WaitRecv(game.GetNet(), 5, got));
  std::vector<uint16_t> ids;
  for (const auto& packet : got) ids.push_back(packet->GetMPack()->GetMsgID());
  EXPECT_EQ(ids, (std::vector<uint16_t>{NMSG_GS_C_SYNC_EnterSyncBattleMode, NMSG_GS_C_SCENE_DisableActiveObj,
                                        NMSG_GS_C_SYNC_NewNpcObj, NMSG_GS_C_SYNC_NewNpcObj,
                                        NMSG_GS_C_SCENE_ReceiveCommand}));
  // The chief gets the aura buffer (code 24).
  const auto aura = ReadReply<SReceiveCommandMsgInfo>(*got.back());
  EXPECT_EQ(aura.m_ObjID, sample::kEncounterObject + 1);
  EXPECT_EQ(aura.m_CmdCode, 24);
  CMemoryBuffer command(aura.m_CmdData);
  CSerializer in;
  in.BeginReading(command, true);
  SBattleUnitBuffer_SwordSoul buffer;
  buffer.Serialize(in);
  EXPECT_FALSE(in.IsFailed());
  EXPECT_EQ(buffer.m_BufferID, static_cast<uint32_t>(sample::kAuraBuffer));
  auto it = got.begin();
  EXPECT_EQ(ReadReply<SGS2CC_GSDisableActiveObj>(**++it).m_ObjID, bandit);
  const auto first = ReadReply<SRefreshNewNpcObj>(**++it);
  const auto second = ReadReply<SRefreshNewNpcObj>(**++it);
  EXPECT_EQ(std::vector<uint32_t>({first.m_ObjID, first.m_MonsterID, second.m_ObjID, second.m_MonsterID}),
            std::vector<uint32_t>({sample::kEncounterObject, static_cast<uint32_t>(sample::kMonsters[0]),
                                   sample::kEncounterObject + 1, static_cast<uint32_t>(sample::kMonsters[1])}));
  // Left of where the player walked to, (6, 2): the bandit a little higher,
  // the chief more than a map unit lower.
  EXPECT_NEAR(first.m_PosX, 4.2f, 1e-4);
  EXPECT_NEAR(second.m_PosX, 4.2f, 1e-4);
  EXPECT_NEAR(first.m_PosY, 2.3f, 1e-4);
  EXPECT_NEAR(second.m_PosY, 0.9f, 1e-4);
}

}  // namespace
