// Every record of the scene, field-combat, skill, generic and centre families
// goes through the send templates to the loopback server (requests) or through
// the read template (server messages) and comes back byte for byte.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/BulletinRecords.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/CommonTipsRecords.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/GmRecords.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/PayOrderRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/SkillRequestRecords.h"
#include "game/protocol/TeamTerraceRecords.h"
#include "game/protocol/VoiceChatRecords.h"
#include "game/protocol/WorldBossRecords.h"
#include "game/protocol/tests/ConnectedClient.h"
#include "game/protocol/tests/TaggedBytes.h"

namespace {

using prototest::Bytes;

// Make picks the send template by direction and gives the two From values none. On the loopback
// server ToGame and ToCentre requests arrive on the same connection, while ToLogin has its own.
enum class EDir { ToGame, ToCentre, ToLogin, FromGame, FromCentre };

// Hides the record's type behind two callables, so that records of many types fit in one vector.
// send is empty for server messages, and calling it then would throw std::bad_function_call;
// reread is set for each case.
struct SCase {
  std::string name;
  uint16_t id;
  EDir dir;
  Bytes bytes;                                       // the record as written
  std::function<bool()> send;                        // requests only
  std::function<bool(const Bytes&, Bytes&)> reread;  // read template, then write again
};

// Turns a record into a case. The expected bytes are taken first, straight from the record and
// without any transport, so the sent payload and the bytes written after reading are both judged
// against the same reference. For a From direction send stays null.
template <class T>
SCase Make(const char* name, uint16_t id, EDir dir, T record) {
  SCase c{name, id, dir, prototest::Write(record), nullptr, nullptr};
  // The callables outlive this call, so they need a record of their own: a reference to the
  // parameter would dangle. Through the pointer the lambda also gets a modifiable record, which a
  // plain by-value capture would not give it.
  auto shared = std::make_shared<T>(record);
  if (dir == EDir::ToGame) {
    c.send = [shared, id] { return SendMsgClientToGameServer(id, *shared, false); };
  } else if (dir == EDir::ToCentre) {
    c.send = [shared, id] { return SendMsgClientToCenterServer(ENUM_NMSG_C_CS_TYPE{id}, *shared, false); };
  } else if (dir == EDir::ToLogin) {
    c.send = [shared, id] { return SendMsgClientToLoginServer(ENUM_NMSG_C_LS_TYPE{id}, *shared, false); };
  }
  // name is captured as a bare pointer, which holds because the callers pass string literals.
  c.reread = [name](const Bytes& payload, Bytes& again) {
    // Reading into a fresh record matters: a field that the reader skips stays at its default, and
    // when the case had set another value the bytes written again differ. A field left at its
    // default in the case cannot show such a loss.
    T read;
    if (!ReadFromSerializeBufferEx(read, payload.data(), payload.size(), name, __FILE__, __LINE__)) {
      return false;
    }
    again = prototest::Write(read);
    return true;
  };
  return c;
}

// Puts one value through each of five Add calls, so a message that loses or swaps a kind no longer
// matches. 1LL << 40 does not fit in 32 bits and would show a cut to that width.
SSimpleComMsg Simple() {
  SSimpleComMsg msg;
  msg.AddInt(3);
  msg.AddULong(40);
  msg.AddFloat(2.5f);
  msg.AddString("code");
  msg.AddLongLong(1LL << 40);
  return msg;
}

// Builds one record per request, each with at least one value set by hand, so that a value lost on
// the way can show up in the bytes.
std::vector<SCase> Requests() {
  SCC2GS_GSObjectCmd objCmd;
  SDefaultCommand cmd;
  cmd.m_nCmd = kObjCmd_TalkToNpc;
  cmd.m_ActObjID = 7;
  cmd.SetParamWord(0, 99);
  // Packing has to come after the three values are set, since objCmd, and not cmd, is what gets
  // sent.
  objCmd.PackCommand(cmd);
  SCC2GS_EnterRoomReturn enterRet;
  enterRet.m_RoomKind = 2;
  enterRet.m_SceneID = SCENE_ID(3, 1);
  S_C_GS_ClientSceneLoadOK loaded;
  loaded.m_Phase = 1;
  S_C_GS_GoMap goMap;
  goMap.m_SceneID = SCENE_ID(4, 0);
  SNewSync_Move move;
  move.m_TargetX = 3;
  SNewSync_UseSkill useSkill;
  useSkill.m_SkillID = 5;
  SNewSync_Damage damage;
  damage.m_HPChange = -9;
  SCC2GS_TxpReLive relive;
  relive.m_Mode = 1;
  SCC2GS_LearnSkill learn;
  learn.m_SkillID = 1;
  SCC2GS_PracticeSkill practice;
  practice.m_SkillID = 2;
  SCC2GS_Puton_skill puton;
  puton.m_Slot = 3;
  SCC2GS_GMCmd gm;
  gm.m_strCmd = "..gm x";
  S_C_GS_GetVoiceChatData askVoice;
  askVoice.m_VoiceID = 8;
  SCC2CS_ChanelChat chat;
  chat.m_strText = "voice";
  chat.m_bVoice = true;
  chat.m_Voice.assign(700, 0x5A);  // a big message
  chat.m_Accessory.m_Links[0].m_Type = 7;
  chat.m_Accessory.m_Links[0].m_strText2 = "l";
  SActActiveGMRightInfo rights;
  rights.m_strText = "k";
  SCC2CS_QueryRoleCreditBoardInfo query;
  query.m_Board = 2;
  SCC2CS_CreditBoardFight fight;
  fight.m_RoleID = 11;
  SCC2CS_RequestTeamTerraceInfo_ZhaoMu terrace;
  terrace.m_DungeonID = 6;
  SSimpleComMsg token;
  token.AddString("account");
  token.AddString("token");
  // The position in this list has no meaning of its own: the test sends and stores the cases in
  // one pass, so a new row may go anywhere.
  return {
      Make("EnterRoomReturn", NMSG_C_GS_SCENE_EnterRoomReturn, EDir::ToGame, enterRet),
      Make("ObjectCmd", NMSG_C_GS_SCENE_ObjectCmd, EDir::ToGame, objCmd),
      Make("ClientSceneLoadOK", NMSG_C_GS_SCENE_ClientSceneLoadOK, EDir::ToGame, loaded),
      Make("GoMap", NMSG_C_GS_SCENE_GoMap, EDir::ToGame, goMap),
      Make("SyncMove", NMSG_C_GS_SYNC_Move, EDir::ToGame, move),
      Make("SyncUseSkill", NMSG_C_GS_SYNC_UseSkill, EDir::ToGame, useSkill),
      Make("SyncDamage", NMSG_C_GS_SYNC_Damage, EDir::ToGame, damage),
      Make("TxpReLive", NMSG_C_GS_RELIVE_TxpReLive, EDir::ToGame, relive),
      Make("LearnSkill", NMSG_C_GS_SKILL_LearnSkill, EDir::ToGame, learn),
      Make("PracticeSkill", NMSG_C_GS_SKILL_PracticeSkill, EDir::ToGame, practice),
      Make("PutonSkill", NMSG_C_GS_SKILL_PutonSkill, EDir::ToGame, puton),
      Make("KillReport", NMSG_C_GS_SYNC_KillReport, EDir::ToGame, Simple()),
      Make("GiftCode", NMSG_C_GS_GIFT_Code, EDir::ToGame, Simple()),
      Make("GMCmd", NMSG_C_GS_GM_GMCmd, EDir::ToGame, gm),
      Make("GetVoiceChatData", NMSG_C_GS_CHAT_GetVoiceChatData, EDir::ToGame, askVoice),
      Make("ChanelChat", NMSG_C_CS_CHAT_ChanelChat, EDir::ToCentre, chat),
      Make("ActiveGMRight", NMSG_C_CS_GM_ActiveGMRight, EDir::ToCentre, rights),
      Make("QueryRoleCreditBoardInfo", NMSG_C_CS_BOARD_QueryRoleCreditBoardInfo, EDir::ToCentre, query),
      Make("CreditBoardFightResult", NMSG_C_CS_BOARD_CreditBoardFightResult, EDir::ToCentre, fight),
      Make("CreditBoardChallenge", NMSG_C_CS_BOARD_CreditBoardChallenge, EDir::ToCentre, fight),
      Make("RequestTeamTerraceInfo", NMSG_C_CS_TEAM_RequestTeamTerraceInfo_ZhaoMu, EDir::ToCentre, terrace),
      Make("QueryPayResult", NMSG_C_CS_QueryGetPoint, EDir::ToCentre, Simple()),
      Make("AccountToken", NMSG_C_LS_KitSignIn, EDir::ToLogin, token),
  };
}

std::vector<SCase> ServerMessages() {
  SGS2CC_GSActiveObj active;
  active.m_ObjID = 1;
  // The create info comes back through a general pointer, and the cast holds only as long as the
  // kind asked for is the one that yields a soldier. It is filled in before the list below,
  // because Make takes active by value and whatever is set later would be missing from the case.
  auto* soldier = static_cast<SGSCreateInfoSoldier*>(active.NewCreateInfo(eObjKind_Player));
  soldier->m_strName = "P";
  soldier->m_Skills.resize(2);
  SObjUpdatePropMsgInfo prop;
  prop.m_PropData.Write("abc", 3);
  SGS2CC_GSDisableActiveObj disable;
  disable.m_ObjID = 2;
  SGS2CC_GSDestroyObj destroy;
  destroy.m_ObjID = 3;
  SReceiveCommandMsgInfo command;
  command.m_CmdCode = 4;
  // The length is given apart from the text, so the bytes go in as raw data, without the literal's
  // closing zero.
  command.m_CmdData.Write("\x01\x85", 2);
  SGS2CC_EnterRoom room;
  room.m_BirthX = 5;
  SNewSync_Move move;
  move.m_ObjID = 6;
  SNewSync_UseSkill useSkill;
  useSkill.m_Dir = 2;
  SRefreshNewNpcObj npc;
  npc.m_MonsterID = 7;
  SRefreshNewPlayer player;
  player.m_GlobalID = 42;
  player.m_PlayerData.m_UpdateType = eBuddyInfo_Exp;
  player.m_PlayerData.m_ExcelID = 20;
  player.m_PlayerData.m_Exp = 50;
  SRefreshObjState state;
  state.m_State = 1;
  SRefreshNewObjAttr attr;
  attr.m_Value = 8;
  SRefreshNewActivitySync activities;
  activities.m_Activities = {{1, 0}, {9, 0}};
  PlayerHitBossInfo line;
  line.m_llDamage = 10;
  PlayerHitBossFrontList front;
  front.m_List = {line};
  SHitBossSortInfo sort;
  sort.m_Sort.m_List = {line, line};
  SGS2CC_TxpReliveR reliveR;
  reliveR.m_Result = 2;
  SCompensateExp exp;
  exp.m_dAmount = 1.5;
  S_GS_C_DynamicSceneShowRule rule;
  rule.m_RuleKind = 4;
  S_GS_C_Chg_Ectype_Ping_State ping;
  SSkillDataInfo_SwardSoul skill;
  skill.m_Flag.SetFlag(0);
  skill.m_fCoolDownLeft = 3;
  SGS2CC_LearnSkillRT learnRt;
  learnRt.m_Result = 0;
  SGS2CC_PracticeSkillRT practiceRt;
  practiceRt.m_Result = 1;
  SGS2CC_Puton_rt putonRt;
  putonRt.m_SlotSkills[0] = 1;
  SCommonTipsInfo tip;
  // Values in the second text slot and the third number slot, not in the first ones, make a shift
  // between slots visible.
  tip.m_TextParams[1] = "x";
  tip.m_NumParams[2] = 3;
  SGS2CCCBulletinListInfo bulletins;
  bulletins.m_List.resize(2);
  bulletins.m_List[0].m_Kind = 1;
  bulletins.m_List[1].m_Kind = 3;
  SGS2CC_SystemMsg system;
  system.m_strText = "s";
  system.m_Accessory.m_Links[2].m_Type = 8;
  SGS2CC_ConsoleMsg console;
  console.m_strText = "c";
  SGS2CC_ActiveGmRightReturn gmLevel;
  gmLevel.m_GmLevel = 2;
  S_GS_C_GetVoiceChatData voice;
  voice.m_Voice.assign(900, 0x11);
  // The same chat record arrives from both the game and the centre server, under a different id
  // from each.
  SCS2CC_ChanelChat chat;
  chat.m_Info.m_strText = "t";
  SCS2CC_QueryRoleCreditBoardInfoRet board;
  // The lists differ in length, so mixing up the two or reading both with one count changes the
  // bytes.
  board.m_List1.resize(2);
  board.m_List2.resize(1);
  board.m_List2[0].m_BoardValueNum = 1;
  SCS2CC_ReturnTeamTerraceInfo_ZhaoMu terrace;
  terrace.m_List.resize(3);
  SCS2C_PayWo_Request_OrderNumRt order;
  order.m_strText2 = "o";
  std::vector<SCase> cases = {
      Make("ActiveObj", NMSG_GS_C_SCENE_ActiveObj, EDir::FromGame, active),
      Make("UpdateObjProp", NMSG_GS_C_SCENE_UpdateObjProp, EDir::FromGame, prop),
      Make("UpdateObjPropIgnored", NMSG_GS_C_SCENE_UpdateObjPropIgnored, EDir::FromGame, prop),
      Make("DisableActiveObj", NMSG_GS_C_SCENE_DisableActiveObj, EDir::FromGame, disable),
      Make("DestroyObj", NMSG_GS_C_SCENE_DestroyObj, EDir::FromGame, destroy),
      Make("ReceiveCommand", NMSG_GS_C_SCENE_ReceiveCommand, EDir::FromGame, command),
      Make("EnterRoom", NMSG_GS_C_SCENE_EnterRoom, EDir::FromGame, room),
      Make("SyncMove", NMSG_GS_C_SYNC_Move, EDir::FromGame, move),
      Make("SyncUseSkill", NMSG_GS_C_SYNC_UseSkill, EDir::FromGame, useSkill),
      Make("NewNpcObj", NMSG_GS_C_SYNC_NewNpcObj, EDir::FromGame, npc),
      Make("NewPlayer", NMSG_GS_C_SYNC_NewPlayer, EDir::FromGame, player),
      Make("NewPlayerAttr", NMSG_GS_C_SYNC_NewPlayerAttr, EDir::FromGame, player),
      Make("ObjState", NMSG_GS_C_SYNC_ObjState, EDir::FromGame, state),
      Make("ObjAttr", NMSG_GS_C_SYNC_ObjAttr, EDir::FromGame, attr),
      Make("NewActivitySync", NMSG_GS_C_ACTIVITY_NewActivitySync, EDir::FromGame, activities),
      Make("SelfHitBossInfo", NMSG_GS_C_BOSS_SelfHitBossInfo, EDir::FromGame, line),
      Make("HitBossFrontList", NMSG_GS_C_BOSS_HitBossFrontList, EDir::FromGame, front),
      Make("HitBossSortInfo", NMSG_GS_C_BOSS_HitBossSortInfo, EDir::FromGame, sort),
      Make("TxpReliveR", NMSG_GS_C_RELIVE_TxpReliveR, EDir::FromGame, reliveR),
      Make("CompensateExp", NMSG_GS_C_COMMON_CompensateExp, EDir::FromGame, exp),
      Make("DynamicSceneShowRule", NMSG_GS_C_SCENE_DynamicSceneShowRule, EDir::FromGame, rule),
      Make("ChgEctypePingState", NMSG_GS_C_SCENE_ChgEctypePingState, EDir::FromGame, ping),
      Make("SkillData", NMSG_GS_C_SKILL_SkillData, EDir::FromGame, skill),
      Make("LearnSkillRT", NMSG_GS_C_SKILL_LearnSkillRT, EDir::FromGame, learnRt),
      Make("PracticeSkillRT", NMSG_GS_C_SKILL_PracticeSkillRT, EDir::FromGame, practiceRt),
      Make("PutonRT", NMSG_GS_C_SKILL_PutonRT, EDir::FromGame, putonRt),
      Make("CommonTips", NMSG_GS_C_COMMON_CommonTips, EDir::FromGame, tip),
      Make("CommonTipsEx", NMSG_GS_C_COMMON_CommonTipsEx, EDir::FromGame, tip),
      Make("FixTimeBulletinList", NMSG_GS_C_BULLETIN_FixTimeBulletinList, EDir::FromGame, bulletins),
      Make("SystemMsg", NMSG_GS_C_COMMON_SystemMsg, EDir::FromGame, system),
      Make("ConsoleMsg", NMSG_GS_C_CHAT_ConsoleMsg, EDir::FromGame, console),
      Make("ActiveGmRightReturn", NMSG_GS_C_GM_ActiveGmRightReturn, EDir::FromGame, gmLevel),
      Make("GetVoiceChatData", NMSG_GS_C_CHAT_GetVoiceChatData, EDir::FromGame, voice),
      Make("ChanelChatGame", NMSG_GS_C_CHAT_ChanelChat, EDir::FromGame, chat),
      Make("ChanelChat", NMSG_CS_C_CHAT_ChanelChat, EDir::FromCentre, chat),
      Make("QueryRoleCreditBoardInfoRet", NMSG_CS_C_BOARD_QueryRoleCreditBoardInfoRet, EDir::FromCentre, board),
      Make("ReturnTeamTerraceInfo", NMSG_CS_C_TEAM_ReturnTeamTerraceInfo_ZhaoMu, EDir::FromCentre, terrace),
      Make("PayOrderNumRt", NMSG_CS_C_PAY_OrderNumRt, EDir::FromCentre, order),
  };
  // These ids share one payload shape, so the same five values are written under each, and the id
  // check in the test is what tells them apart. A braced list in a range-for needs elements of a
  // single type, so an id of another type does not compile here.
  for (uint16_t id : {NMSG_GS_C_COMMON_SimpleMsg, NMSG_GS_C_BATTLE_Speed, NMSG_GS_C_VIP_DayCounter,
                      NMSG_GS_C_VIP_KeyCounter, NMSG_GS_C_MISSION_ExtraRunPrice, NMSG_GS_C_MINGGE_SoulData,
                      NMSG_GS_C_MINGGE_SummonMask, NMSG_GS_C_MINGGE_OpenSlots, NMSG_GS_C_MINGGE_SummonResult,
                      NMSG_GS_C_MINGGE_DevourResult, NMSG_GS_C_FULI_ClearRewardFlag, NMSG_GS_C_COMMON_ServerMsg,
                      NMSG_GS_C_ACTIVITY_RemoveDynamicActivity, NMSG_GS_C_BUDDY_SelfHeroFlag,
                      NMSG_GS_C_SYNC_EnterSyncBattleMode, NMSG_GS_C_SYNC_DisappearPlayer, NMSG_GS_C_SYNC_DisappearNpc,
                      NMSG_GS_C_SYNC_PlayerRelive, NMSG_GS_C_SYNC_NewDropPack, NMSG_GS_C_SYNC_DisappearDropPack,
                      NMSG_GS_C_COMMON_CenterMessageEffect, NMSG_GS_C_BOSS_ActivityStarted,
                      NMSG_GS_C_BOSS_ActivityStopped}) {
    cases.push_back(Make("SimpleComMsg", id, EDir::FromGame, Simple()));
  }
  return cases;
}

using RecordTransportTest = ConnectedClient;

// Sends all requests first, then waits, then compares. The cases are split by connection, since
// the messages are collected separately for each, and within a list message i has to belong to
// case i.
TEST_F(RecordTransportTest, RequestsGoOutAndReadBack) {
  std::vector<SCase> gameCases;
  std::vector<SCase> loginCases;
  // The temporary vector lives until the loop ends, and the cases kept for later are copied out of
  // it. The copies share the record through their callables.
  for (SCase& c : Requests()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.send());
    (c.dir == EDir::ToLogin ? loginCases : gameCases).push_back(c);
  }
  // The simple requests named by their senders travel on the right server too.
  for (uint16_t id : {NMSG_C_GS_BATTLE_SpeedAck, NMSG_C_GS_SETTING_HideOtherPlayers, NMSG_C_GS_SCENE_LeaveCopy,
                      NMSG_C_GS_MISSION_BuyExtraRun, NMSG_C_GS_MINGGE_Summon, NMSG_C_GS_MINGGE_Devour,
                      NMSG_C_GS_MINGGE_LightLevel4, NMSG_C_GS_MINGGE_BatchSummon,
                      NMSG_C_GS_ACTIVITY_AskDynamicActivity, NMSG_C_GS_BOSS_Enter, NMSG_C_GS_BOSS_AskRanking,
                      NMSG_C_GS_SCENE_PickUpDropPack}) {
    SCase c = Make("SimpleComMsg", id, EDir::ToGame, Simple());
    ASSERT_TRUE(c.send()) << id;
    gameCases.push_back(c);
  }
  // Both lists must be full before they are compared, because check demands equal counts and a
  // message still on its way would fail it.
  ASSERT_TRUE(gameConn->WaitMessages(gameCases.size()));
  ASSERT_TRUE(loginConn->WaitMessages(loginCases.size()));
  // An ASSERT inside the lambda leaves the lambda and not the test, so a failure on the game list
  // still lets the login list be checked.
  const auto check = [](const std::vector<SCase>& cases, const std::vector<nettest::SClientMsg>& sent) {
    ASSERT_EQ(sent.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
      SCOPED_TRACE(cases[i].name);
      EXPECT_EQ(sent[i].id, cases[i].id);
      EXPECT_EQ(sent[i].payload, cases[i].bytes);
      Bytes again;
      ASSERT_TRUE(cases[i].reread(sent[i].payload, again));
      EXPECT_EQ(again, cases[i].bytes);
    }
  };
  check(gameCases, gameConn->Messages());
  check(loginCases, loginConn->Messages());
}

// Runs without the fixture, as nothing is sent: each case feeds its own written bytes to the read
// template. That shows that reading and writing agree, but it does not pin the layout, since no
// bytes are spelled out here.
TEST(RecordTransport, ServerMessagesReadBackWhole) {
  for (const SCase& c : ServerMessages()) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.id));
    // The list holds just the two From directions, so whatever is not FromGame is held against the
    // centre ids. A new id has to be accepted by the check of its server as well as read back.
    EXPECT_TRUE(c.dir == EDir::FromGame ? IsValidNMsg_GS_C(c.id) : IsValidNMsg_CS_C(c.id));
    Bytes again;
    // An unreadable record ends the whole loop, while differing bytes are reported and the loop
    // goes on.
    ASSERT_TRUE(c.reread(c.bytes, again));
    EXPECT_EQ(again, c.bytes);
  }
}

}  // namespace
