// The sample game server's answer to field-combat damage reports: the HP it
// decides for the figures it knows.
#include <gtest/gtest.h>

#include <vector>

#include "game/net/RecordBytes.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameHud.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

nettest::SClientMsg Report(uint32_t source, uint32_t target, int delta) {
  SNewSync_Damage damage;
  damage.m_SourceID = source;
  damage.m_TargetID = target;
  damage.m_HPChange = delta;
  const CMemoryBuffer bytes = WriteRecord(damage);
  return {NMSG_C_GS_SYNC_Damage, 0, 0, nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength()), {}, 0};
}

// The hero's life at the start: its own with its coat's.
constexpr int kStartLife = sample::kHeroLife + sample::kWornCoatLife;

TEST(SampleGameHit, EachReportOnTheOwnFigureIsAnsweredWithTheHpDecided) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const auto answer = [&script](const nettest::SClientMsg& msg) { return script.replies.at(msg.id)(script, msg); };
  struct Case {
    int delta;
    int hp;
  };
  // A loss never takes more than the HP left; a heal adds.
  const Case cases[] = {{-300, kStartLife - 300}, {100, kStartLife - 200}, {-5000, 0}, {-10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    const Messages messages = answer(Report(4001, kSampleSelfObject, c.delta));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, NMSG_GS_C_SYNC_ObjAttr);
    SRefreshNewObjAttr attr;
    ASSERT_TRUE(ReadFromSerializeBufferEx(attr, messages[0].second.data(), messages[0].second.size(), "hp", __FILE__,
                                          __LINE__));
    EXPECT_EQ(attr.m_ObjID, kSampleSelfObject);
    EXPECT_EQ(attr.m_AttrNum, 0);
    EXPECT_EQ(attr.m_Value, c.hp);
  }
  // A figure it does not know.
  EXPECT_TRUE(answer(Report(kSampleSelfObject, sample::kEncounterObject + 2, -50)).empty());
  nettest::SClientMsg broken = Report(4001, kSampleSelfObject, -1);
  broken.payload.resize(2);
  EXPECT_TRUE(answer(broken).empty());
}

// The HP a report of no change on the own figure is answered with.
int OwnHp(nettest::SGameScript& script) {
  const Messages messages = script.replies.at(NMSG_C_GS_SYNC_Damage)(script, Report(4001, kSampleSelfObject, 0));
  EXPECT_EQ(messages.size(), 1u);
  return messages.empty() ? -1 : ReadPayload<SRefreshNewObjAttr>(messages[0].second).m_Value;
}

// The built map's hero life: the role page's (the hero's record) and the
// own figure's full HP in field combat.
std::pair<int, int> BuiltLives(nettest::SGameScript& script) {
  std::pair<int, int> lives = {-1, -1};
  for (const auto& [id, payload] : nettest::BuiltMapMessages(script)) {
    if (id == NMSG_GS_C_Buddy1 && lives.first < 0) {
      lives.first = ReadPayload<S_GS_C_Buddy>(payload).m_Buddies.at(0).m_Attr.GetAttr(sample::kSampleLife);
    }
    if (id == NMSG_GS_C_SYNC_NewPlayerAttr) {
      lives.second = ReadPayload<SRefreshNewPlayer>(payload).m_PlayerData.m_Attr.GetAttr(0);
    }
  }
  return lives;
}

// The own figure's HP follows the hero's life the role page shows, worn gear
// included: what a built map sends and what the damage answers count from,
// before and after the coat is strengthened.
TEST(SampleGameHit, TheOwnHpIsTheHerosLifeWithWhatItWears) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  EXPECT_EQ(OwnHp(script), kStartLife);
  EXPECT_EQ(BuiltLives(script), std::make_pair(kStartLife, kStartLife));
  EXPECT_EQ(script.replies.at(NMSG_C_GS_SYNC_Damage)(script, Report(4001, kSampleSelfObject, -300)).size(), 1u);

  S_C_GS_RefineEquip refine;
  refine.m_ItemID = SampleWornItems(script)[2].m_ItemID;
  refine.m_Panel = 5;
  ASSERT_FALSE(script.replies.at(NMSG_C_GS_RefineEquip)(script, ClientRequest(NMSG_C_GS_RefineEquip, refine)).empty());
  const int raised = kStartLife + SampleWornItems(script)[2].m_AttrGrow[0];
  EXPECT_EQ(BuiltLives(script), std::make_pair(raised, raised));
  EXPECT_EQ(OwnHp(script), raised) << "a built map brings the own figure at its full HP";
}

std::vector<uint16_t> HitAnswerIds(const Messages& messages) {
  std::vector<uint16_t> ids;
  for (const auto& message : messages) ids.push_back(message.first);
  return ids;
}

// The blow that takes the bandit or its chief to 0 brings its death and a
// pack, each kill's pack the next id; a later blow on the fallen brings only
// its HP; a pick-up takes the pack of its id away.
TEST(SampleGameHit, AKillingBlowBringsTheDeathAndAPackThatAPickUpTakesAway) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const auto answer = [&script](const nettest::SClientMsg& msg) { return script.replies.at(msg.id)(script, msg); };
  const std::vector<uint16_t> hp = {NMSG_GS_C_SYNC_ObjAttr};
  const std::vector<uint16_t> kill = {NMSG_GS_C_SYNC_ObjAttr, NMSG_GS_C_SYNC_ObjState, NMSG_GS_C_SYNC_NewDropPack};
  for (uint32_t monster : {sample::kEncounterObject, sample::kEncounterObject + 1}) {
    SCOPED_TRACE(monster);
    EXPECT_EQ(HitAnswerIds(answer(Report(kSampleSelfObject, monster, 1 - sample::kBanditHp))), hp);
    const Messages killed = answer(Report(kSampleSelfObject, monster, -100));
    ASSERT_EQ(HitAnswerIds(killed), kill);
    SRefreshObjState dead;
    ASSERT_TRUE(ReadFromSerializeBufferEx(dead, killed[1].second.data(), killed[1].second.size(), "dead", __FILE__,
                                          __LINE__));
    EXPECT_EQ(dead.m_ObjID, monster);
    SSimpleComMsg pack;
    uint32_t id = 0;
    ASSERT_TRUE(ReadFromSerializeBufferEx(pack, killed[2].second.data(), killed[2].second.size(), "pack", __FILE__,
                                          __LINE__));
    ASSERT_TRUE(pack.GetULong(1, id));
    EXPECT_EQ(id, sample::kDropPackObject + (monster - sample::kEncounterObject));
    EXPECT_EQ(HitAnswerIds(answer(Report(kSampleSelfObject, monster, -100))), hp);
  }
  SSimpleComMsg pick;
  pick.AddULong(sample::kDropPackObject + 1);
  const CMemoryBuffer bytes = WriteRecord(pick);
  const Messages gone = answer({NMSG_C_GS_SCENE_PickUpDropPack, 0, 0,
                                nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength()), {}, 0});
  ASSERT_EQ(HitAnswerIds(gone), (std::vector<uint16_t>{NMSG_GS_C_SYNC_DisappearDropPack}));
  SSimpleComMsg removed;
  uint32_t id = 0;
  ASSERT_TRUE(ReadFromSerializeBufferEx(removed, gone[0].second.data(), gone[0].second.size(), "gone", __FILE__,
                                        __LINE__));
  ASSERT_TRUE(removed.GetULong(1, id));
  EXPECT_EQ(id, sample::kDropPackObject + 1);
}

// The bandit's encounter started again places the bandit and its chief
// anew, with their full HP: they fall again, each time.
TEST(SampleGameHit, AnEncounterStartedAgainBringsTheBanditsAtFullHp) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const auto answer = [&script](const nettest::SClientMsg& msg) { return script.replies.at(msg.id)(script, msg); };
  SDefaultCommand talk;
  talk.m_nCmd = kObjCmd_TalkToNpc;
  talk.m_ActObjID = kSampleSelfObject;
  talk.SetParamWord(0, sample::kMapFigureObject + static_cast<uint32_t>(sample::kBanditFigure.m_nRefreshID));
  SCC2GS_GSObjectCmd command;
  ASSERT_TRUE(command.PackCommand(talk));
  const CMemoryBuffer bytes = WriteRecord(command);
  const nettest::SClientMsg encounter{NMSG_C_GS_SCENE_ObjectCmd, 0, 0,
                                      nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength()), {}, 0};
  const std::vector<uint16_t> kill = {NMSG_GS_C_SYNC_ObjAttr, NMSG_GS_C_SYNC_ObjState, NMSG_GS_C_SYNC_NewDropPack};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_FALSE(answer(encounter).empty());
    for (uint32_t monster : {sample::kEncounterObject, sample::kEncounterObject + 1}) {
      EXPECT_EQ(HitAnswerIds(answer(Report(kSampleSelfObject, monster, -sample::kBanditHp))), kill) << monster;
    }
  }
}

}  // namespace
