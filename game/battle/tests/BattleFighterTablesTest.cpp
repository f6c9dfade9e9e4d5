// The fighter tables during a playback: leavers dropped before a bout's
// line-up, hit points changed by damage events, and the blood ratio.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/tests/BattleTestFixture.h"

namespace {

using namespace battlefixture;

std::vector<std::string> CardHeads(const std::vector<STempFightInfo>& fighters) {
  std::vector<std::string> heads;
  for (const STempFightInfo& fighter : fighters) heads.push_back(fighter.m_strCardHead);
  return heads;
}

// The card heads serve as names: the fighters are otherwise built alike, so the heads show who is
// left and in what order.
SGodBattleNew_Begin NamedLineUp(std::vector<std::string> side0, std::vector<std::string> side1) {
  SGodBattleNew_Begin begin;
  for (const std::string& head : side0) begin.m_Side0.push_back(Fighter(1000, head));
  for (const std::string& head : side1) begin.m_Side1.push_back(Fighter(1000, head));
  return begin;
}

class BattleFighterTablesTest : public BattlePlaybackTest {
 protected:
  // Plays the list up to and with its first event of the type.
  void PlayUntil(uint8_t type) {
    // Gives up after 400 frames of 0.05 s, 20 s of playback. An event already in m_Played ends the
    // search at once, so a test that waits for a second event of the same type must clear the list
    // first.
    for (int frame = 0; frame < 400; ++frame) {
      for (const SBattlePresentEvent& event : m_Hooks.m_Played) {
        if (event.m_Type == type) return;
      }
      m_Mng.Update(0.05f);
    }
    ADD_FAILURE() << "no event of type " << int(type);
  }
};

TEST_F(BattleFighterTablesTest, LeaversOfABoutAreDroppedBeforeTheNextLineUp) {
  struct Case {
    const char* what;
    std::vector<uint8_t> side0Leavers;
    std::vector<uint8_t> side1Leavers;
    std::vector<std::string> side0;
    std::vector<std::string> side1;
  };
  // Leaver numbers are positions in the line-up before anyone is dropped. {0, 1} therefore empties
  // the side of x and y; dropping 0 first and then looking for 1 in the shortened list would keep
  // y.
  const Case cases[] = {
      {"index 0 of side 0 shifts the rest left", {0}, {}, {"b", "c"}, {"x", "y"}},
      {"both sides", {1}, {0, 1}, {"a", "c"}, {}},
      {"numbers past the tables drop nothing", {3, 255}, {2}, {"a", "b", "c"}, {"x", "y"}},
      {"a leaver listed twice leaves once", {2, 2}, {}, {"a", "b"}, {"x", "y"}},
  };
  for (const Case& c : cases) {
    SGodBattle_BattleInTotal battle;
    battle.m_Bouts[1] = Bout({}, c.side0Leavers, c.side1Leavers);
    battle.m_Bouts[2] = Bout({});
    Start(NamedLineUp({"a", "b", "c"}, {"x", "y"}), battle);
    m_Hooks.m_Played.clear();
    RunFor(3.0f);  // the opening line-up keeps every fighter
    EXPECT_EQ(CardHeads(m_Mng.GetFighters(0)), (std::vector<std::string>{"a", "b", "c"})) << c.what;
    PlayUntil(eBattleEvent_BoutLineUp);
    PlayUntil(eBattleEvent_LineUpPause);
    // An earlier line-up event would end the next wait immediately; without it the wait runs on to
    // the line-up of bout 2, which m_C confirms.
    m_Hooks.m_Played.clear();
    PlayUntil(eBattleEvent_BoutLineUp);
    ASSERT_EQ(m_Hooks.m_Played.back().m_C, 2) << c.what;
    EXPECT_EQ(CardHeads(m_Mng.GetFighters(0)), c.side0) << c.what;
    EXPECT_EQ(CardHeads(m_Mng.GetFighters(1)), c.side1) << c.what;
    // The same manager plays the next case, so what is left of this battle's events must go first.
    m_Mng.ClearEvents();
    m_Mng.Update(0.05f);
  }
}

TEST_F(BattleFighterTablesTest, TheThirdBoutSetUpDropsTheSecondBoutsLeavers) {
  SGodBattle_BattleInTotal battle;
  // Position 0 of side 0 is a, who leaves after bout 1; position 1 of side 1 is y, who leaves
  // after bout 2. By the third bout's set-up both are gone.
  battle.m_Bouts[1] = Bout({}, {0});
  battle.m_Bouts[2] = Bout({}, {}, {1});
  battle.m_ThirdBoutFollows = 1;
  Start(NamedLineUp({"a", "b"}, {"x", "y", "z"}), battle);
  PlayUntil(eBattleEvent_ThirdBoutSetUp);
  EXPECT_EQ(CardHeads(m_Mng.GetFighters(0)), (std::vector<std::string>{"b"}));
  EXPECT_EQ(CardHeads(m_Mng.GetFighters(1)), (std::vector<std::string>{"x", "z"}));
  // Bouts other than 2 and 3 have no leavers.
  for (uint8_t bout : {0, 1, 4, 255}) m_Mng.ApplyKicks(bout);
  EXPECT_EQ(m_Mng.GetFighters(1).size(), 2u);
}

TEST_F(BattleFighterTablesTest, DamageStaysBetweenZeroAndTheMaximumAndOnlyForFightersInTheTables) {
  struct Case {
    const char* what;
    SGodBattle_HitOnce_New action;
    int32_t side1Slot0;  // hit points after the hit
    int32_t side1Slot1;
  };
  // The fighters start at 100 of 100. The lowest damage tests the arithmetic: 100 - INT32_MIN is
  // 2147483748, which does not fit in 32 signed bits, yet the result must stop at 100.
  const Case cases[] = {
      {"250 on 100", Action(0, 0, kLunge, {Target(0, 250)}), 0, 100},
      {"a heal stops at the maximum", Action(0, 0, kLunge, {Target(1, -500)}), 100, 100},
      {"the lowest damage", Action(0, 0, kLunge, {Target(0, INT32_MIN)}), 100, 100},
      {"slot 255", Action(0, 0, kLunge, {Target(255, 40)}), 100, 100},
      {"slot past the table", Action(0, 0, kLunge, {Target(2, 40)}), 100, 100},
      {"an attacker side other than 0 and 1 hits side 0", Action(7, 0, kLunge, {Target(0, 40)}), 100, 100},
  };
  for (const Case& c : cases) {
    SGodBattle_BattleInTotal battle;
    battle.m_Bouts[1] = Bout({{c.action}});
    // Side 1 has two fighters, so slot 2 is the first one past its table.
    Start(LineUp(1, 2, 100), battle);
    RunFor(5.0f);
    EXPECT_EQ(m_Mng.GetFighters(1)[0].m_CurHP, c.side1Slot0) << c.what;
    EXPECT_EQ(m_Mng.GetFighters(1)[1].m_CurHP, c.side1Slot1) << c.what;
  }
  // The heal on a fighter below its maximum.
  SGodBattle_BattleInTotal battle;
  // Two rounds: 60 damage leaves 40 of 100, then the heal of 20 brings 60, which is below the
  // maximum and so is not cut.
  battle.m_Bouts[1] = Bout({{Action(0, 0, kLunge, {Target(0, 60)})}, {Action(0, 0, kLunge, {Target(0, -20)})}});
  Start(LineUp(1, 1, 100), battle);
  RunFor(8.0f);
  EXPECT_EQ(m_Mng.GetFighters(1)[0].m_CurHP, 60);
  EXPECT_EQ(m_Mng.GetFighters(0)[0].m_CurHP, 100);
}

TEST_F(BattleFighterTablesTest, FightersAreFoundOnlyOnTheirSidesAndTheirBloodRatioIsANumber) {
  Start(LineUp(2, 1, 0), SGodBattle_BattleInTotal());
  ASSERT_NE(m_Mng.GetFighter(0, 1), nullptr);
  // Side 256 would become 0 if it were narrowed to a byte, and would then find a fighter of side
  // 0.
  for (auto [side, index] : {std::pair{0, 2}, {1, 1}, {2, 0}, {-1, 0}, {0, -1}, {256, 0}}) {
    EXPECT_EQ(m_Mng.GetFighter(side, index), nullptr) << side << " " << index;
  }
  // These fighters were built with 0 hit points. A plain division would give 0 / 0, a NaN, which
  // compares equal to nothing and would fail here.
  EXPECT_EQ(m_Mng.GetFighter(0, 0)->BloodRatio(), 0.0f);
  STempFightInfo fighter;
  fighter.m_MaxHP = 400;
  fighter.m_CurHP = 100;
  EXPECT_EQ(fighter.BloodRatio(), 0.25f);
  fighter.m_MaxHP = -5;
  // A maximum below zero also counts as empty, where dividing would give 100 / -5 = -20.
  EXPECT_EQ(fighter.BloodRatio(), 0.0f);
}

}  // namespace
