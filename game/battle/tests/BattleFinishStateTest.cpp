// What the playback keeps across the end of battles: the losses in a row,
// the elite and activity flags with the activity id, and the leaving of the
// view after a result of an unknown kind.
#include <gtest/gtest.h>

#include "game/battle/tests/BattleTestFixture.h"

namespace {

// The recording hooks, also keeping the activities asked for.
class CActivityHooks : public CRecordingHooks {
 public:
  void RequestActivityInfo(int activityId) override { m_Calls.push_back("activity " + std::to_string(activityId)); }
};

class BattleFinishStateTest : public testing::Test {
 protected:
  void SetUp() override {
    m_Hooks.m_pMng = &m_Mng;
    m_Mng.SetHooks(&m_Hooks);
  }
  void Finish(uint8_t kind, uint8_t won) {
    SGodBattle_Result result;
    result.m_Kind = kind;
    result.m_Won = won;
    m_Mng.OnBattleResult(result);
  }

  SBattlePresentMng m_Mng;
  CActivityHooks m_Hooks;
};

TEST_F(BattleFinishStateTest, SecondLossInARowIsRepeatedAndAWinClearsIt) {
  struct SCase {
    uint8_t m_Won;
    int m_Count;
    bool m_bRepeated;
  };
  const SCase cases[] = {{0, 1, false}, {0, 2, true}, {0, 3, true}, {1, 0, false}, {0, 1, false}};
  for (const SCase& c : cases) {
    Finish(eGodBattle_Arena, c.m_Won);
    EXPECT_EQ(m_Mng.GetLoseCount(), c.m_Count);
    EXPECT_EQ(m_Mng.IsRepeatedLoss(), c.m_bRepeated);
  }
}

TEST_F(BattleFinishStateTest, ResultOfAnUnknownKindLeavesTheView) {
  for (uint8_t kind : {uint8_t{0}, uint8_t{6}, uint8_t{255}}) {
    m_Hooks.m_Calls.clear();
    Finish(kind, 1);
    EXPECT_EQ(m_Hooks.m_Calls,
              (std::vector<std::string>{"hide waiting", "finished " + std::to_string(kind), "left"}));
  }
  for (uint8_t kind = eGodBattle_Stage; kind <= eGodBattle_Story; ++kind) {
    m_Hooks.m_Calls.clear();
    Finish(kind, 1);
    EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"hide waiting", "finished " + std::to_string(kind)}));
  }
}

TEST_F(BattleFinishStateTest, LeavingAsksForTheEliteAndActivityStagesAndClearsTheirFlags) {
  // An elite battle: its activity is asked for, and the flag goes.
  m_Mng.SetJingYingOpen();
  m_Mng.ExitBattleShow(false);
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"left", "activity 10002"}));
  EXPECT_EQ(m_Mng.IsJingYingOpen(), 0);

  // An activity battle without an activity id keeps its flag for the next.
  m_Hooks.m_Calls.clear();
  m_Mng.SetActivityOpen();
  m_Mng.ExitBattleShow(true);
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"left returning"}));
  EXPECT_EQ(m_Mng.IsActivityOpen(), 1);

  // With its id the flag goes; a lost battle asks for nothing, a won one for
  // that activity.
  m_Mng.SetActivityID(7);
  Finish(eGodBattle_Stage, 0);
  m_Hooks.m_Calls.clear();
  m_Mng.ExitBattleShow(false);
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"left"}));
  EXPECT_EQ(m_Mng.IsActivityOpen(), 0);

  m_Mng.SetActivityOpen();
  Finish(eGodBattle_Stage, 1);
  m_Hooks.m_Calls.clear();
  m_Mng.ExitBattleShow(false);
  EXPECT_EQ(m_Hooks.m_Calls, (std::vector<std::string>{"left", "activity 7"}));
  EXPECT_TRUE(m_Mng.IsCommonMission());
}

}  // namespace
