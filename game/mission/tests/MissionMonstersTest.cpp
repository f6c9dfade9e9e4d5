// The monsters of a monster mission: the mission file's rows as wave
// entries, their spawning by quota and birth point, follow-ups, bosses and
// summons.
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmNpcSummon.h"
#include "game/mission/tests/MissionStage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace missiontest;

class MissionMonstersTest : public MissionStage {
 protected:
  // The wave indexes of the entries in order.
  std::vector<uint32_t> Indexes() {
    std::vector<uint32_t> out;
    for (const auto& [index, entry] : m_pMission->GetWaves()) out.push_back(index);
    return out;
  }
  CSmBattleUnit* MonsterOf(uint32_t index) {
    for (gx::GxObject* object : *m_pMission->GetPersonLayer()->getChildren()) {
      auto* unit = dynamic_cast<CSmBattleUnit*>(object);
      if (unit && unit->IsMonster() && unit->GetRefreshExcelID() == index) return unit;
    }
    return nullptr;
  }
  // The monster of the entry falls as hit resolution lets it fall.
  void Kill(uint32_t index) {
    if (CSmBattleUnit* unit = MonsterOf(index)) unit->SetRoleBigState(BIG_STATE_DEAD);
    m_pMission->OnWaveMonsterDead(index);
  }
};

// Rows of mission 101's keys expand by their count and counted count, a long
// row whole; a row of other keys is left out; a repeated key keeps the later
// row; a row asking for more monsters than memory holds is left out, with a
// log line.
TEST_F(MissionMonstersTest, RowsExpandByTheirCounts) {
  WriteMissionFile({Placement(1, 3, {{20, "1"}, {9, "9"}}), Placement(2, 2, {{38, "9"}}), Placement(3, 4, {}),
                    Placement(3, 1, {{7, "44"}}), Placement(4, 101, {}), Placement(5, 1, {{6, "4000000000"}})});
  testing::internal::CaptureStdout();
  Enter(101);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("row <5> asks for 4000000000 monsters"), std::string::npos);
  auto& waves = m_pMission->GetWaves();
  ASSERT_EQ(waves.size(), 3u + 1u + 101u);
  EXPECT_EQ(waves.rbegin()->second.m_nID, 4u);
  const std::vector<bool> counted = {true, false, false};
  for (uint32_t i = 0; i < 3; ++i) {
    const SMonsterSceneEx& entry = waves.at(i + 1);
    EXPECT_EQ(entry.m_nID, 1u);
    EXPECT_EQ(entry.m_nNumber, i);
    EXPECT_EQ(entry.m_bCounted, counted[i]);
    EXPECT_EQ(entry.m_byLevel, 3);
  }
  EXPECT_EQ(waves.at(4).m_nID, 3u);
  EXPECT_EQ(waves.at(4).m_nCol7, 44);
}

// A mission keeps one figure loaded for each shape its rows' monsters take
// (a monster without an attribute row takes none) and the three effects
// every mission fights with, until the scene is reset.
TEST_F(MissionMonstersTest, TheMissionKeepsItsFiguresAndEffectsLoadedUntilTheSceneIsReset) {
  SEffectPlistCtrl part;
  part.m_nPlistID = 1;
  WriteEffects(m_Bundle, {{1, "spark.plist"}}, {{36, {part}}, {44, {part}}, {56, {part}}});
  m_pStore = std::make_unique<CAtEffectMng>();
  ASSERT_TRUE(m_pStore->Load());
  // The bandit and the chief share shape 31; monster 502 takes shape 32.
  Load(GetMonsterAttrTable(), "MonsterAttr.txt",
       {TableRow(17, {{0, "500"}, {1, "9"}, {2, "bandit"}, {5, "3"}, {12, "31"}}),
        TableRow(17, {{0, "501"}, {1, "9"}, {2, "chief"}, {5, "3"}, {12, "31"}}),
        TableRow(17, {{0, "502"}, {1, "8"}, {5, "3"}, {12, "32"}})});
  WriteMissionFile({Placement(1, 2, {}), Placement(2, 1, {{1, std::to_string(kBossMonster)}}),
                    Placement(3, 1, {{1, std::to_string(kUnbuiltMonster)}}), Placement(4, 1, {{1, "999"}})});
  Enter(101);
  std::vector<uint32_t> shapes;
  for (const auto& [shape, figure] : m_pMission->GetPreloadFigures()) {
    EXPECT_NE(figure, nullptr);
    shapes.push_back(shape);
  }
  EXPECT_EQ(shapes, (std::vector<uint32_t>{31, 32}));
  std::vector<std::pair<int, int>> effects;
  for (const auto& [id, effect] : m_pMission->GetPreloadEffects()) effects.emplace_back(id, effect->GetEffectID());
  EXPECT_EQ(effects, (std::vector<std::pair<int, int>>{{36, 36}, {44, 44}, {56, 56}}));
  // Held here too, each is let go by the cache when the scene is reset; an
  // effect player is let go by the scheduler of its update too.
  CAtAttackPlayer* figure = m_pMission->GetPreloadFigures().at(31);
  CAtEffectPlayer* effect = m_pMission->GetPreloadEffects().at(44);
  figure->retain();
  effect->retain();
  const unsigned figureHeld = figure->retainCount();
  const unsigned effectHeld = effect->retainCount();
  m_pMission->ResetScene();
  EXPECT_TRUE(m_pMission->GetPreloadFigures().empty());
  EXPECT_TRUE(m_pMission->GetPreloadEffects().empty());
  EXPECT_EQ(figure->retainCount(), figureHeld - 1);
  EXPECT_EQ(effect->retainCount(), effectHeld - 2);
  EXPECT_FALSE(effect->IsPlay());
  figure->release();
  effect->release();
}

// Chapter 10005 takes the mission's own file by its number.
TEST_F(MissionMonstersTest, ChapterTenThousandFiveReadsItsOwnFile) {
  WriteMissionFile({Placement(1, 2, {{39, "10005"}})}, "Mission_7.txt");
  WriteMissionFile({Placement(1, 5, {{39, "10005"}})});
  Enter(104);
  EXPECT_EQ(m_pMission->GetWaves().size(), 2u);
}

// With a quota of 3 and 5 edge monsters, three stand at once; the next
// comes when one falls.
TEST_F(MissionMonstersTest, TheQuotaLimitsTheMonstersAlive) {
  Load(GetMissionSelTable(), "MissionSel.txt", {Mission(105, {3, 2, -1}, 5)});
  WriteMissionFile({Placement(1, 5, {{9, "9"}, {32, "1"}, {33, "1"}})});
  Enter(105);
  Tick(3);
  EXPECT_EQ(Monsters(), 3);
  const CSmBattleUnit* first = MonsterOf(1);
  ASSERT_NE(first, nullptr);
  EXPECT_GE(first->GetMapPos().x, 0);
  EXPECT_LE(first->GetMapPos().x, 0.5f);  // the left edge of area 1
  EXPECT_EQ(first->GetPersonDir(), 1);
  Kill(1);
  Tick();
  EXPECT_EQ(Monsters(), 3);
  EXPECT_NE(MonsterOf(4), nullptr);
}

// Birth-point monsters come at once at their point facing left; one whose
// birth point is missing never comes.
TEST_F(MissionMonstersTest, BirthPointMonstersStandAtTheirPoint) {
  WriteMissionFile({Placement(1, 1, {{9, "8"}, {4, "7"}}), Placement(2, 1, {{9, "8"}, {4, "99"}})});
  Enter(101);
  Tick(3);
  const CSmBattleUnit* monster = MonsterOf(1);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(At(monster->GetMapPos()), "(10, 4)");
  EXPECT_EQ(monster->GetPersonDir(), 0);
  EXPECT_EQ(m_pMission->GetWaves().at(2).m_bySpawned, 0);
  EXPECT_EQ(MonsterOf(2), nullptr);
}

// A fallen monster's follow-up of kind 11 counts as alive without a figure;
// the follow-up wave comes at the fallen one's place.
TEST_F(MissionMonstersTest, AFollowUpCountsAsAlive) {
  WriteMissionFile({Placement(1, 1, {{9, "8"}, {4, "7"}, {22, "2"}}), Placement(2, 1, {{9, "11"}})});
  Enter(101);
  Tick(2);
  Kill(1);
  EXPECT_EQ(m_pMission->GetWaves().at(2).m_bySpawned, 1);
  Tick();
  EXPECT_EQ(m_pMission->GetMissionState(), 1);  // the area is not empty
  EXPECT_TRUE(m_pMission->SpawnFollowWave(1, 6, 2, 1));
  ASSERT_NE(MonsterOf(2), nullptr);
  EXPECT_EQ(At(MonsterOf(2)->GetMapPos()), "(6, 2)");
  EXPECT_FALSE(m_pMission->SpawnFollowWave(2, 6, 2, 1));
}

// A boss's fall takes every other monster with it, each counted once, when
// no other active boss entry is spawned; a follow-up they name counts as
// alive. A spawned boss lost its active flag as it spawned: only an active
// one (the boss follow-up, active from its row) keeps the others standing.
TEST_F(MissionMonstersTest, TheLastBossEndsTheOthers) {
  WriteMissionFile({Placement(1, 2, {{1, "501"}, {9, "8"}, {4, "7"}, {18, "2"}}),
                    Placement(2, 2, {{9, "8"}, {4, "1"}, {22, "5"}}), Placement(3, 1, {{9, "11"}, {18, "2"}})});
  Enter(101);
  Tick(2);
  ASSERT_EQ(Monsters(), 4);
  Kill(3);  // its follow-up, boss entry 5, counts as alive
  ASSERT_EQ(m_pMission->GetWaves().at(5).m_bySpawned, 1);
  Kill(1);
  EXPECT_EQ(Monsters(), 2);
  EXPECT_EQ(m_pMission->GetBattleShowTip()->GetKillCount(), 0);
  Kill(5);  // boss 2 still stands, spawned but no longer active
  EXPECT_EQ(Monsters(), 0);
  EXPECT_EQ(m_pMission->GetBattleShowTip()->GetKillCount(), 2);
  for (uint32_t index : {2u, 4u}) EXPECT_EQ(m_pMission->GetWaves().at(index).m_bySpawned, 0);
  EXPECT_EQ(m_pMission->GetWaves().at(5).m_bySpawned, 1);
}

// A monster without fighting data stays on the map without them and the log
// says which.
TEST_F(MissionMonstersTest, AMonsterWithoutFightingDataIsLogged) {
  WriteMissionFile({Placement(1, 1, {{1, "502"}, {9, "8"}, {4, "7"}})});
  Enter(101);
  testing::internal::CaptureStdout();
  Tick();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("__BuildTempObjDataByMonsterID 加载怪出错502"), std::string::npos);
  const CSmBattleUnit* monster = MonsterOf(1);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->GetMaxHP(), 0);
}

// The summons of a mission stand at birth point 2 facing right; without that
// point none is returned.
TEST_F(MissionMonstersTest, SummonsStandAtBirthPointTwo) {
  Enter(101);
  CSmNpcSummon* summon = m_pMission->CreateSummon(kMonster, 1, true);
  ASSERT_NE(summon, nullptr);
  EXPECT_EQ(At(summon->GetMapPos()), "(5, 1)");
  EXPECT_EQ(summon->GetSummonState(), 5);
  EXPECT_EQ(summon->GetPersonDir(), 1);
  Load(GetExcelBirthPointTable(), "BirthPoint.txt", {TableRow(3, {{0, "1"}, {1, "3"}, {2, "1"}})});
  EXPECT_EQ(m_pMission->CreateSummon(kMonster, 1, true), nullptr);
  EXPECT_NE(m_pMission->CreateSummon(kMonster, 1, false), nullptr);
}

// The own player's big hero is the monster that its big-hero skill's effect
// summons: it comes at birth point 2 in its entry state. Without a big-hero
// skill none comes.
TEST_F(MissionMonstersTest, TheBigHeroComesAtBirthPointTwo) {
  Load(GetSkillEffectTable(), "EffectData.txt",
       {TableRow(45, {{0, "950"}, {24, "5"}, {27, std::to_string(kMonster)}})});
  Load(GetSkillLgcInfoDataTable(), "SkillData.txt", {TableRow(44, {{0, "9010"}, {34, "950"}})});
  Load(GetSkillTemplateTable(), "SkillTemplate.txt", {TableRow(39, {{0, "901"}, {27, "9010"}})});
  Enter(101);
  auto* self = dynamic_cast<CSmPlayer*>(m_pMission->GetSelfPlayer());
  ASSERT_NE(self, nullptr);
  const auto summons = [this] {
    std::vector<CSmNpcSummon*> out;
    for (gx::GxObject* object : *m_pMission->GetPersonLayer()->getChildren()) {
      if (auto* summon = dynamic_cast<CSmNpcSummon*>(object)) out.push_back(summon);
    }
    return out;
  };
  m_pMission->SummonBigHero();
  EXPECT_TRUE(summons().empty());
  self->SetBigHeroSkillID(901);
  self->SetBigHeroSkillLevel(1);
  m_pMission->SummonBigHero();
  const std::vector<CSmNpcSummon*> heroes = summons();
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0]->GetAttrExcelID(), static_cast<uint32_t>(kMonster));
  EXPECT_EQ(At(heroes[0]->GetMapPos()), "(5, 1)");
  EXPECT_EQ(heroes[0]->GetSummonState(), 6);
}

}  // namespace
