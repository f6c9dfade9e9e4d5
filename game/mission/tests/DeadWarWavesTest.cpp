// The dead-war modes: waves around a birth point, one monster at a random
// birth point, and the stone waves with their result.
#include "game/scene/figures/CSmNpc.h"
#include "game/mission/tests/MissionStage.h"

#include <gtest/gtest.h>

#include <list>

namespace {

using namespace missiontest;

constexpr uint16_t kDeadWarResult = 30223;
constexpr int kWaitDieState = 10;

class DeadWarWavesTest : public MissionStage {
 protected:
  // The dead war of the type entered with the own player's record of the
  // gates passed (group 1 chosen).
  void EnterDeadWar(uint8_t type, uint16_t gates = 0) {
    ASSERT_TRUE(m_pMission->Build(SCENE_ID(1, 0), 0, -1, 0));
    CSmPlayer* player = OwnPlayer();
    S_GS_C_DeadWar_SelGroup record;
    record.m_GatesPassed = gates;
    record.m_ChosenGroup = 1;
    player->SetDeadWarSelGroup(record);
    ASSERT_TRUE(m_pMission->Build(SCENE_ID(1, 0), 201, -1, type));
  }
  // Every monster of the running wave falls and leaves the list.
  void ClearWave() {
    const std::list<uint32_t> living = m_pMission->GetWaveMonsters();
    for (uint32_t id : living) m_pMission->OnDeadWarPersonDead(m_pMission->GetPersonByTag(id));
  }
  nettest::Bytes Result(bool win) { return nettest::CTagged().UChar(1).UChar(0).Bool(win).Get(); }
};

TEST_F(DeadWarWavesTest, TheGatesPassedChooseTheWaveGroup) {
  const std::pair<uint16_t, int> cases[] = {{0, 1}, {4, 1}, {5, 2}, {9, 2}, {24, 5}, {25, 6}, {400, 6}};
  EnterDeadWar(3);
  auto* player = dynamic_cast<CSmPlayer*>(m_pMission->GetSelfPlayer());
  for (const auto& [gates, group] : cases) {
    S_GS_C_DeadWar_SelGroup record;
    record.m_GatesPassed = gates;
    player->SetDeadWarSelGroup(record);
    m_pMission->ResetDeadWarWaves();
    EXPECT_EQ(m_pMission->GetDeadWarWaveGroup(), group) << gates;
  }
}

// A wave of 3, 6 or 9 stands in columns left, right and further left of the
// last birth point, three rows each; other counts stand on it.
TEST_F(DeadWarWavesTest, WavesStandInFormation) {
  const struct {
    int n;
    std::vector<std::string> at;
  } cases[] = {
      {3, {"(9.5, 4.5)", "(9.5, 4)", "(9.5, 3.5)"}},
      {6, {"(9.5, 4.5)", "(9.5, 4)", "(9.5, 3.5)", "(10.5, 4.5)", "(10.5, 4)", "(10.5, 3.5)"}},
      {9,
       {"(9.5, 4.5)", "(9.5, 4)", "(9.5, 3.5)", "(10.5, 4.5)", "(10.5, 4)", "(10.5, 3.5)", "(8.5, 4.5)", "(8.5, 4)",
        "(8.5, 3.5)"}},
      {4, {"(10, 4)", "(10, 4)", "(10, 4)", "(10, 4)"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> at;
    for (int i = 0; i < c.n; ++i) at.push_back(At(gx::GxPoint(10, 4) + CSmMissionScene::FormationOffset(i, c.n)));
    EXPECT_EQ(at, c.at) << c.n;
  }
}

// Type 3: the standing monster is the target; a wave of 3 comes at once,
// the next 3 ticks after the last one left, and none after the tenth.
TEST_F(DeadWarWavesTest, NormalDeadWarWavesFollowEachOtherTenTimes) {
  WriteMissionFile({Placement(1, 1, {{11, "4"}, {4, "7"}, {38, "1"}}), Placement(2, 1, {{38, "1"}}),
                    Placement(3, 1, {{38, "2"}})});
  EnterDeadWar(3);
  ASSERT_EQ(m_pMission->GetWaves().size(), 2u);
  Tick();
  const CSmPerson* target = m_pMission->GetPersonByTag(m_pMission->GetDeadWarTarget());
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(At(target->GetMapPos()), "(10, 4)");
  EXPECT_EQ(m_pMission->GetWaveMonsters().size(), 3u);
  EXPECT_EQ(m_pMission->GetWavesLeft(), 9);
  ClearWave();
  Tick(3);
  EXPECT_TRUE(m_pMission->GetWaveMonsters().empty());
  Tick();
  EXPECT_EQ(m_pMission->GetWaveMonsters().size(), 3u);
  for (int wave = 0; wave < 20; ++wave) {
    ClearWave();
    Tick(4);
  }
  EXPECT_EQ(m_pMission->GetWavesLeft(), 0);
  EXPECT_TRUE(m_pMission->GetWaveMonsters().empty());
}

// The target's death ends the waves and wins the dead war; the own
// player's loses it.
TEST_F(DeadWarWavesTest, TheTargetWinsAndTheOwnDeathLoses) {
  WriteMissionFile({Placement(1, 1, {{11, "4"}, {4, "7"}, {38, "1"}}), Placement(2, 1, {{38, "1"}})});
  EnterDeadWar(3);
  Tick();
  m_pMission->OnDeadWarPersonDead(m_pMission->GetPersonByTag(m_pMission->GetDeadWarTarget()));
  EXPECT_EQ(m_pMission->GetWavesLeft(), 0);
  EXPECT_TRUE(m_pMission->GetWaveMonsters().empty());
  EXPECT_EQ(Monsters(), 1);  // the target itself falls by its blow
  m_pMission->OnDeadWarPersonDead(m_pMission->GetSelfPlayer());
  EXPECT_EQ(Requests(2), (Sent{{kDeadWarResult, Result(true)}, {kDeadWarResult, Result(false)}}));
}

// Type 4 places its one entry; without entries it places nothing.
TEST_F(DeadWarWavesTest, BossDeadWarPlacesOneEntry) {
  WriteMissionFile({Placement(1, 1, {{4, "7"}})});
  EnterDeadWar(4);
  Tick(3);
  EXPECT_EQ(Monsters(), 1);
  EXPECT_NE(m_pMission->GetPersonByTag(m_pMission->GetDeadWarTarget()), nullptr);
  WriteMissionFile({});
  EnterDeadWar(4);
  Tick(3);
  EXPECT_EQ(Monsters(), 0);
}

// Type 5 with 9 spawned: 4 killed lose, 5 killed win; a monster whose AI
// waits to die leaves uncounted.
TEST_F(DeadWarWavesTest, StoneWavesAreWonByHalfTheKills) {
  WriteMissionFile({Placement(1, 9, {{4, "7"}})});
  const std::pair<int, bool> runs[] = {{4, false}, {5, true}};
  Sent want;
  for (const auto& [kills, win] : runs) {
    EnterDeadWar(5);
    Tick();
    ASSERT_EQ(m_pMission->GetStoneSpawns(), 9);
    EXPECT_EQ(m_pMission->GetWavesLeft(), 9);
    std::list<uint32_t> living = m_pMission->GetWaveMonsters();
    auto* waiting = dynamic_cast<CSmNpc*>(m_pMission->GetPersonByTag(living.back()));
    ASSERT_NE(waiting, nullptr);
    waiting->ChangeAIState(kWaitDieState);
    Tick();
    EXPECT_TRUE(waiting->IsInDeathState());
    EXPECT_EQ(m_pMission->GetWaveMonsters().size(), 8u);
    m_pMission->OnDeadWarPersonDead(waiting);
    EXPECT_EQ(m_pMission->GetStoneKills(), 0);
    for (int k = 0; k < kills; ++k) m_pMission->OnDeadWarPersonDead(m_pMission->GetPersonByTag(*std::next(living.begin(), k)));
    EXPECT_EQ(m_pMission->GetStoneKills(), kills);
    m_pMission->EndDeadWarWaves();
    Tick(2);
    want.emplace_back(kDeadWarResult, Result(win));
  }
  EXPECT_EQ(Requests(want.size()), want);
}

// A missing birth point stops the pass: those before it stand, and the
// pass does not count as a wave.
TEST_F(DeadWarWavesTest, AMissingBirthPointStopsThePass) {
  WriteMissionFile({Placement(1, 2, {{4, "7"}}), Placement(2, 1, {{4, "99"}}), Placement(3, 1, {{4, "7"}})});
  EnterDeadWar(5);
  Tick();
  EXPECT_EQ(m_pMission->GetStoneSpawns(), 2);
  EXPECT_EQ(m_pMission->GetWavesLeft(), 10);
}

}  // namespace
