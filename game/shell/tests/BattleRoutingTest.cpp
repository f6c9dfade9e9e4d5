// The battle playback's messages through the game layer's dispatcher, and a
// game server that answers a talk with a scripted battle.
#include <vector>

#include "game/battle/playback/BattleResultRecords.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/battle/tests/BattleWireBytes.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/ObjectCommand.h"
#include "game/protocol/SendMsg.h"
#include "game/shell/GameDispatchTable.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"

namespace {

using namespace shelltest;
using Bytes = std::vector<uint8_t>;

// Each side's fighters follow a count byte: 2 before the records of side 0, 1 before the one of
// side 1. The counts must match the records that follow, and the tests expect the same sizes from
// GetFighters(0) and GetFighters(1), so a fighter added here changes both.
Bytes BeginBytes() {
  using namespace battlewire;
  return Cat({U8(0), U8(2), FighterBytes("hero_a", "a", 850, 3), FighterBytes("hero_b", "b", 700, 1), U8(1),
              FighterBytes("foe", "c", 900, 2)});
}

// Takes its bytes by value, so the caller's payload stays whole, and drops one byte, the smallest
// cut that leaves a record incomplete. The input must not be empty, as pop_back on an empty vector
// is undefined.
Bytes Short(Bytes bytes) {
  bytes.pop_back();
  return bytes;
}

struct BattleRouting : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    events.clear();
  }
  // g_BattlePresentMng is global and outlives the fixture, so a battle left open here would reach
  // the next test. The running battle is ended first, and only then are its two records cleared.
  void TearDown() override {
    g_BattlePresentMng.ClearEvents();
    g_BattlePresentMng.FinishBattle();
    g_BattlePresentMng.m_FightBegin.Clear();
    g_BattlePresentMng.m_FightInTotal.Clear();
    // Begun with both records already cleared, so this battle brings no fighters from the test; it
    // is finished at once, before the stage goes down.
    g_BattlePresentMng.OnBattleBegin();
    g_BattlePresentMng.FinishBattle();
    GameLayerStage::TearDown();
  }
  // The root's build step of its battle screen, which also gives the
  // playback the screen's hooks.
  static constexpr int kBattleScreenStep = 39;
  // The battle screen of the layer's UI root shows its quick-end button.
  bool QuickEndShown() { return m_pGame->GetUIRoot().m_UIBattle.IsCanQuickEnd(); }
};

TEST_F(BattleRouting, TheBattleMessagesAreCasesOfTheirOwn) {
  // The route is looked up by id alone, without dispatching anything.
  for (uint16_t id : {35184, 35215, 35216}) {
    EXPECT_EQ(GetGameMessageRoute(id), EGameMessageRoute::eCase) << id;
  }
}

// The result hides the waiting box even while the course still plays.
TEST_F(BattleRouting, TheResultHidesTheWaitingBoxWhileTheCoursePlays) {
  EXPECT_TRUE(Dispatch(35215, BeginBytes()));
  EXPECT_TRUE(Dispatch(35216, battlewire::InTotalBytes()));
  // The test means something only while the course is playing, so it stops here if the two
  // messages did not start it.
  ASSERT_TRUE(g_BattlePresentMng.IsPlaying());
  events.clear();
  SGodBattle_Result result;
  result.m_Kind = eGodBattle_Stage;
  EXPECT_TRUE(Dispatch(35212, RecordBytes(result)));
  EXPECT_EQ(events, Events{"waiting hidden"});
  EXPECT_TRUE(g_BattlePresentMng.IsPlaying());
  // The result was stored in global data, which this fixture's TearDown does not reset.
  g_GameData.m_LastBattleResult.Clear();
}

// The root's dead-war group dialog allows no quick fight: the battle screen's
// quick-end button stays hidden, a second battle as the first.
TEST_F(BattleRouting, TheFightersOpenTheBattleAndTheCoursePlaysIt) {
  for (int battle = 0; battle < 2; ++battle) {
    SCOPED_TRACE(battle);
    ASSERT_FALSE(m_pGame->GetUIRoot().m_UIDeadWar_SelGroupDlg.IsCanQuickFight());
    events.clear();
    EXPECT_TRUE(Dispatch(35215, BeginBytes()));
    EXPECT_EQ(events, Events{"waiting hidden"});
    EXPECT_FALSE(QuickEndShown());
    ASSERT_EQ(g_BattlePresentMng.GetFighters(0).size(), 2u);
    EXPECT_EQ(g_BattlePresentMng.GetFighters(0)[1].m_strCardHead, "hero_b");
    EXPECT_EQ(g_BattlePresentMng.GetFighters(1).size(), 1u);
    // The fighters alone start nothing; the playback runs only once the course (35216) has
    // arrived. In the second round this also shows that the first battle's playback does not carry
    // over.
    EXPECT_FALSE(g_BattlePresentMng.IsPlaying());
    EXPECT_TRUE(Dispatch(35216, battlewire::InTotalBytes()));
    EXPECT_TRUE(g_BattlePresentMng.IsPlaying());
    EXPECT_EQ(g_BattlePresentMng.m_FightInTotal.m_Bouts.size(), 2u);
    // With the queued events dropped, the 0.1 update runs on an empty queue, and the second round
    // starts without leftovers of the first.
    g_BattlePresentMng.ClearEvents();
    g_BattlePresentMng.Update(0.1f);
  }
}

// The fighters take the waiting box down before the battle screen opens
// over it.
TEST_F(BattleRouting, TheWaitingBoxGoesBeforeTheBattleScreenOpens) {
  CSmUIBase& root = m_pGame->GetUIRoot();
  m_pGame->GetScreens().BuildUIRootStep(kBattleScreenStep);
  Watch(root.m_UIBattle, "battle screen shown", nullptr);
  // Drops whatever building and watching the screen logged, so the two entries compared below come
  // from the message alone.
  events.clear();
  EXPECT_TRUE(Dispatch(35215, BeginBytes()));
  EXPECT_EQ(events, (Events{"waiting hidden", "battle screen shown"}));
}

TEST_F(BattleRouting, MessagesCutShortAreDroppedAndARobberyResultIsReadOnly) {
  // A whole message first puts two fighters on side 0; the cut ones that follow must leave exactly
  // these in place.
  EXPECT_TRUE(Dispatch(35215, BeginBytes()));
  events.clear();
  // Dispatch still returns true for a cut message: the id counts as handled although its content
  // is dropped, and not even the waiting box is hidden.
  EXPECT_TRUE(Dispatch(35215, Short(BeginBytes())));
  EXPECT_TRUE(Dispatch(35216, Short(battlewire::InTotalBytes())));
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(QuickEndShown());
  EXPECT_EQ(g_BattlePresentMng.GetFighters(0).size(), 2u);
  EXPECT_FALSE(g_BattlePresentMng.IsPlaying());

  SLootResultCmd loot;
  loot.m_List = {1, 2};
  // Whole, one byte short and empty: the three forms look the same from outside, as none of them
  // logs an event.
  for (const Bytes& bytes : {RecordBytes(loot), Short(RecordBytes(loot)), Bytes{}}) {
    EXPECT_TRUE(Dispatch(35184, bytes));
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(BattleRouting, AGameServerAnswersATalkWithABattleThatPlays) {
  nettest::SGameScript script;
  // The script answers by request id. The fighters must come before the course, the order in which
  // the playback takes them.
  script.replies[NMSG_C_GS_SCENE_ObjectCmd] = [](nettest::SGameScript&, const nettest::SClientMsg&) {
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{{35215, BeginBytes()},
                                                            {35216, battlewire::InTotalBytes()}};
  };
  nettest::CGameTestServer game(script);
  ASSERT_TRUE(m_pGame->GetNet().Connect("127.0.0.1", game.Port()));
  SCC2GS_GSObjectCmd talk;
  SDefaultCommand command;
  command.m_nCmd = kObjCmd_TalkToNpc;
  command.m_ActObjID = 7;
  command.SetParamWord(0, 70001);
  talk.PackCommand(command);
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_SCENE_ObjectCmd, talk, false));
  // The replies come over a real local connection, so the test polls until the second one has
  // started the playback; the checks below rely on both having been handled.
  ASSERT_TRUE(PollUntil([] { return g_BattlePresentMng.IsPlaying(); }));
  EXPECT_EQ(g_BattlePresentMng.GetFighters(0).size(), 2u);
  EXPECT_TRUE(Has("waiting hidden"));
  const std::vector<nettest::SClientMsg> requests = game.Requests();
  // One request in all: up to this point, receiving and starting the battle has sent nothing back
  // to the server.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].id, NMSG_C_GS_SCENE_ObjectCmd);
}

}  // namespace
