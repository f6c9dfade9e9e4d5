/*
 * Checks the event list the manager builds from a battle, before any of it is played. Each test
 * starts a battle and compares types, times and arguments with a table written by hand. Times add
 * up: banner, opening pause by number of fighters, then the steps of each action and what its
 * targets do. Tests of a single action skip the three opening events and look only at what the
 * action adds.
 */
#include <gtest/gtest.h>

#include "game/battle/tests/BattleTestFixture.h"

namespace {

using namespace battlefixture;

// An event as the tests compare it: type, time and the arguments its type sets.
struct SExpected {
  uint8_t type;
  float time;
  std::vector<int32_t> args;  // a, b, c, d as far as given
};

void ExpectEvents(const std::vector<SBattlePresentEvent>& events, size_t from, float base,
                  const std::vector<SExpected>& expected) {
  // The subtraction is unsigned: with fewer than `from` events it wraps to a huge number and still
  // fails here, before the loop can read past the list.
  ASSERT_EQ(events.size() - from, expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const SBattlePresentEvent& e = events[from + i];
    const SExpected& x = expected[i];
    EXPECT_EQ(e.m_Type, x.type) << "event " << i;
    // An expected time of 0 is taken as it stands, without the base, because some events carry
    // time 0 wherever they are in the list. The tolerance absorbs the rounding of summed floats.
    EXPECT_NEAR(e.m_fTime, x.time == 0.0f ? 0.0f : base + x.time, 1e-4) << "event " << i;
    const int32_t got[] = {e.m_A, e.m_B, e.m_C, e.m_D};
    // Only the arguments listed are compared, four at most; an empty list leaves them unchecked.
    for (size_t k = 0; k < x.args.size(); ++k) EXPECT_EQ(got[k], x.args[k]) << "event " << i << " arg " << k;
  }
}

class BattleTimelineTest : public BattlePlaybackTest {
 protected:
  // A one-bout battle of one action between single fighters; its events
  // follow the three opening events and start at 2.9 s.
  void StartOneAction(SGodBattle_HitOnce_New action) {
    SGodBattle_BattleInTotal battle;
    battle.m_Bouts[1] = Bout({{std::move(action)}});
    Start(LineUp(1, 1), std::move(battle));
  }
  static constexpr float kActionsStart = 2.9f;  // banner 2.2 + pause 0.7
};

TEST_F(BattleTimelineTest, OneBoutBattle) {
  SGodBattle_BattleInTotal battle;
  battle.m_Bouts[1] = Bout({{Action(0, 1, kLunge, {Target(2, 50, {2, 3})})}});
  // The larger side sets the pause, one step of 0.3 s for each fighter after the first. Actions
  // start at 2.2 + 2.2 = 4.4 s and the lunge lands 0.6 s later. The target's last event follows at
  // 5.3 s, and 0.75 s after it the battle ends at 6.05 s.
  Start(LineUp(6, 4), std::move(battle));
  // Opening pause for 6 and 4 fighters: 5 × 0.3 + 0.7 = 2.2 s.
  ExpectEvents(m_Mng.GetEvents(), 0, 0.0f,
               {{19, 0.0f, {1}},
                {18, 2.2f, {1, 0, 0}},
                {20, 4.4f, {}},
                {12, 0.0f, {1, 0, kLunge}},
                {4, 5.0f, {1, 0, kLunge}},
                {9, 5.0f, {2, 1, 0}},
                {8, 5.0f, {2, 1, 50}},
                {10, 5.0f, {2, 1, kLunge}},
                {7, 5.0f, {2, 1, 1}},
                {11, 5.3f, {2, 1}},
                {25, 6.05f, {}}});
  EXPECT_TRUE(m_Mng.GetKickData().empty());
  EXPECT_TRUE(m_Mng.IsPlaying());
  EXPECT_EQ(m_Mng.GetNextEvent(), 0);
  EXPECT_EQ(m_Hooks.m_Calls,
            (std::vector<std::string>{"show screen", "present started", "music bg_battle.mp3 loop"}));
}

TEST_F(BattleTimelineTest, TwoBoutsThenTheThirdBoutSetUp) {
  SGodBattle_BattleInTotal battle;
  battle.m_Bouts[1] = Bout({}, {0});
  battle.m_Bouts[2] = Bout({}, {}, {1, 2});
  battle.m_ThirdBoutFollows = 1;
  Start(LineUp(3, 3), std::move(battle));
  // Three fighters give a pause of 2 * 0.3 + 0.7 = 1.3 s, so bout 2 begins at 2.2 + 1.3 = 3.5 s.
  // Its pause is the same, since the larger side still has three: 5.7 + 1.3 = 7.0 s. The third
  // banner takes 2.2 s up to the set-up.
  ExpectEvents(m_Mng.GetEvents(), 0, 0.0f,
               {{19, 0.0f, {1}},
                {18, 2.2f, {1, 0, 0}},
                {20, 3.5f, {}},
                {19, 3.5f, {2}},
                {18, 5.7f, {2, 0, 2}},
                {20, 7.0f, {}},  // side 0 keeps 2, side 1 all 3
                {19, 7.0f, {3}},
                {22, 9.2f, {}},
                {25, 10.7f, {}}});  // after the 1.5 s third-bout show
  ASSERT_EQ(m_Mng.GetKickData().size(), 2u);
  // Leavers named in bout 1 are stored under key 2, the bout they are missing from; those of bout
  // 2 go under key 3.
  EXPECT_EQ(m_Mng.GetKickData().at(2).m_Side0Leavers, std::vector<uint8_t>{0});
  EXPECT_EQ(m_Mng.GetKickData().at(3).m_Side1Leavers, (std::vector<uint8_t>{1, 2}));
}

TEST_F(BattleTimelineTest, ThreeBoutsPlayTheThirdWithoutBannerOrSetUp) {
  SGodBattle_BattleInTotal battle;
  battle.m_Bouts[1] = Bout({});
  battle.m_Bouts[2] = Bout({});
  // The third bout is already in the course, so the set-up is left out even though
  // m_ThirdBoutFollows is 1. Its action has no presentation row and adds nothing either.
  battle.m_Bouts[3] = Bout({{Action(1, 0, kNoRow, {Target(0, 10)})}});
  battle.m_ThirdBoutFollows = 1;
  Start(LineUp(1, 1), std::move(battle));
  std::vector<uint8_t> types;
  for (const auto& e : m_Mng.GetEvents()) types.push_back(e.m_Type);
  EXPECT_EQ(types, (std::vector<uint8_t>{19, 18, 20, 19, 18, 20, 25}));
}

TEST_F(BattleTimelineTest, AttackKindsBuildTheirEvents) {
  struct Case {
    const char* what;
    SGodBattle_HitOnce_New action;
    std::vector<SExpected> events;
  };
  const float t = kActionsStart;
  // Times count from the start of the action. A charge winds up for 0.05 s, hits 0.2 s later and
  // ends 0.3 s after that, at 0.55; in place it has no wind-up and ends at 0.5. The dodged
  // projectile leaves at 0.6 and arrives 0.4 s later, and the dodge replaces the three hit events.
  // An action without a row takes no time, so the end comes at once and its 500 damage is never
  // shown.
  const std::vector<Case> cases = {
      {"charge with wind-up", Action(0, 2, kCharge, {Target(1, 30)}),
       {{0, t, {2, 0, kCharge}}, {1, t + 0.05f, {2, 0, kCharge, 0}}, {9, t + 0.25f, {1, 1, 0}},
        {8, t + 0.25f, {1, 1, 30}}, {10, t + 0.25f, {1, 1, kCharge}}, {25, t + 0.55f, {}}}},
      {"charge in place", Action(1, 2, kCharge, {Target(0, 30, {4})}, {1}),
       {{1, t, {2, 1, kCharge, 1}}, {9, t + 0.2f, {0, 0, 1}}, {8, t + 0.2f, {0, 0, 30}},
        {10, t + 0.2f, {0, 0, kCharge}}, {25, t + 0.5f, {}}}},
      {"line skill throws a killed target off", Action(0, 0, kLineSkill, {Target(3, 90, {2, 3})}),
       {{14, t, {0, 0, kLineSkill}}, {17, t + 1.8f, {3, 1}}, {25, t + 3.8f, {}}}},
      {"chant with caption", Action(0, 0, kChantCaption, {}),
       {{12, 0.0f, {0, 0, kChantCaption}}, {13, 0.0f, {0, 0, kChantCaption}}, {25, t + 0.6f, {}}}},
      {"big skill over an area", Action(0, 0, kBigArea, {}),
       {{12, 0.0f, {}}, {15, t + 0.6f, {0, 0, kBigArea}}, {16, t + 1.9f, {0, 0, kBigArea}}, {25, t + 2.4f, {}}}},
      {"area without a duration", Action(0, 0, kAreaDefault, {}),
       {{12, 0.0f, {}}, {16, t + 0.6f, {}}, {25, t + 0.8f, {}}}},
      {"dodged projectile", Action(0, 4, kLungeProjectile, {Target(5, 70, {0, 3})}),
       {{12, 0.0f, {}}, {4, t + 0.6f, {4, 0}}, {6, t + 0.6f, {0, 4, 5, kLungeProjectile}},
        {7, t + 1.0f, {5, 1, 0}}, {25, t + 1.75f, {}}}},
      {"no presentation row", Action(0, 0, kNoRow, {Target(0, 500)}), {{25, t, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOneAction(c.action);
    // Starting the next case replaces the event list, so index 3 is the action's first event each
    // time.
    ExpectEvents(m_Mng.GetEvents(), 3, 0.0f, c.events);
  }
}

TEST_F(BattleTimelineTest, TargetsOfOneActionAreHitTogetherInTimeOrder) {
  StartOneAction(Action(1, 0, kLungeProjectile, {Target(0, 10), Target(1, 20, {2})}));
  const float t = kActionsStart + 0.6f;
  // Both projectiles leave and land together instead of one after the other. At equal times the
  // first target's events come before the second's, and only the flagged second target adds event
  // 11.
  ExpectEvents(m_Mng.GetEvents(), 3, 0.0f,
               {{12, 0.0f, {}},
                {4, t, {0, 1}},
                {6, t, {1, 0, 0}},
                {6, t, {1, 0, 1}},
                {9, t + 0.4f, {0, 0}},
                {8, t + 0.4f, {0, 0, 10}},
                {10, t + 0.4f, {0, 0}},
                {9, t + 0.4f, {1, 0}},
                {8, t + 0.4f, {1, 0, 20}},
                {10, t + 0.4f, {1, 0}},
                {11, t + 0.7f, {1, 0}},
                {25, t + 1.45f, {}}});  // the longer target: 0.4 + 0.3 + 0.75
}

}  // namespace
