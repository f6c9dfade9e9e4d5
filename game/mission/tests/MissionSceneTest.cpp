// The mission scene's states: areas, stages, the time rating and the
// results it reports.
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/battle/tests/TipResources.h"
#include "game/data/CAtEffectMng.h"
#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/mission/tests/MissionStage.h"
#include "game/scene/tests/EffectFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace missiontest;

constexpr uint16_t kMissionResult = 30211;
constexpr uint16_t kPvpResult = 40203;

nettest::Bytes MissionResult(uint32_t mission, uint8_t rating) {
  return nettest::CTagged().ULong(mission).UChar(rating).UChar(0).Get();
}

class MissionSceneTest : public MissionStage {};

// Without monsters each area ends at its first full tick: the table walks
// the states by stage, the area quotas and the player's place.
TEST_F(MissionSceneTest, TheMissionStepsByAreaStageAndPlace) {
  struct Case {
    const char* name;
    int mission;
    int stage;
    int state;
    float x;
    int wantState;
    bool canStop;
    float left;  // the move rectangle in points, 0 unchecked
    float right;
  };
  const Case cases[] = {
      {"area 1 empty", 101, 1, 1, 3, 2, false, 38, 17 * 128},
      {"past x 10", 101, 1, 2, 10.5f, 3, false, 7 * 128, 17 * 128},
      {"short of x 10", 101, 1, 2, 9.5f, 2, false, 38, 17 * 128},
      {"last area, a stage left", 101, 1, 3, 12, 6, false, 0, 0},
      {"last area of the last stage", 101, 2, 3, 12, 3, true, 0, 0},
      {"area 2 quota 0", 102, 1, 1, 3, 1, true, 0, 0},
      {"area 2 of three", 103, 1, 3, 12, 4, false, 0, 0},
      {"past x 17", 103, 1, 4, 17.5f, 5, false, 14 * 128, 24 * 128},
      {"area 3 after the last area", 101, 1, 5, 20, 5, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.mission);
    Tick();  // the first tick spawns nothing
    m_pMission->SetMissionState(c.stage, c.state, 0);
    m_pMission->GetSelfPlayer()->SetMapPos(gx::GxPoint(c.x, 1), false);
    Tick();
    EXPECT_EQ(m_pMission->GetMissionState(), c.wantState);
    EXPECT_EQ(m_pMission->CanStopMission(), c.canStop);
    if (c.left > 0) {
      EXPECT_FLOAT_EQ(m_pMission->GetPlayerMoveRect().getMinX(), c.left);
      EXPECT_FLOAT_EQ(m_pMission->GetPlayerMoveRect().getMaxX(), c.right);
    }
  }
}

// The effects on a node, by id.
std::vector<int> EffectsOn(gx::GxNode* node) {
  std::vector<int> ids;
  if (node->getChildren() == nullptr) return ids;
  for (gx::GxObject* child : *node->getChildren())
    if (auto* effect = dynamic_cast<CAtEffectPlayer*>(child)) ids.push_back(effect->GetEffectID());
  return ids;
}

// The exit of a cleared stage, shown two seconds after the clearing, starts
// the next stage in area 1 with the player at birth point 1 and hides; any
// transfer point plays the transfer effect on the player, and one that is
// not the exit leaves the stage as it is.
TEST_F(MissionSceneTest, TheExitStartsTheNextStageAtBirthPointOne) {
  SEffectPlistCtrl part;
  part.m_nPlistID = 1;
  WriteEffects(m_Bundle, {{1, "spark.plist"}}, {{CSmMissionScene::kTransferEffect, {part}}});
  m_pStore = std::make_unique<CAtEffectMng>();
  ASSERT_TRUE(m_pStore->Load());
  Enter(101);
  CSmNpc* exit = CSmNpc::create();
  exit->setTag(90);
  exit->SetPersonType(PERSON_TYPE_GOOD_NPC);
  exit->SetTransPoint(CSmNpc::kExitTransferPoint);
  exit->setVisible(false);  // as the map builds it
  m_pMission->GetPersonLayer()->addChild(exit);
  CSmPerson* self = m_pMission->GetSelfPlayer();
  self->SetMapPos(gx::GxPoint(20, 2), false);
  m_pMission->SetMissionState(1, 6, 0);
  Frames(1);
  EXPECT_FALSE(exit->isVisible());
  Frames(25, 0.1);
  ASSERT_TRUE(exit->isVisible());
  m_pMission->OnChuanSongDian(exit);
  EXPECT_EQ(m_pMission->GetStage(), 2);
  EXPECT_EQ(m_pMission->GetMissionState(), 1);
  EXPECT_EQ(At(self->GetMapPos()), "(3, 1)");
  EXPECT_FALSE(exit->isVisible());
  EXPECT_EQ(EffectsOn(self), std::vector<int>{CSmMissionScene::kTransferEffect});

  CSmNpc* door = CSmNpc::create();
  door->SetPersonType(PERSON_TYPE_GOOD_NPC);
  door->SetTransPoint(1);
  m_pMission->GetPersonLayer()->addChild(door);
  m_pMission->OnChuanSongDian(door);
  EXPECT_EQ(m_pMission->GetStage(), 2);
  EXPECT_TRUE(door->isVisible());
  EXPECT_EQ(EffectsOn(self).size(), 2u);
}

// The own figure goes into a mission and out of it bare: its buffers with
// their effects and the skill it was intoning stay behind. Into a mission it
// keeps the HP it had; back from one it stands again at full HP, even fallen.
TEST_F(MissionSceneTest, TheOwnFigureChangesMapsBareAndLeavesAMissionRevived) {
  const uint32_t buffer = CSmMissionScene::kPvpBuffers[0];
  Load(GetSkillEffectTable(), "EffectData.txt",
       {TableRow(45, {{0, std::to_string(buffer)}, {4, "1"}, {9, "-1"}, {24, "200"}})});
  Load(GetSkillEffectShapeTable(), "EffectDataShape.txt",
       {TableRow(26, {{0, "1"}, {7, std::to_string(kEffect)}, {8, "-1"}, {9, "-1"}, {10, "-1"}, {17, "-1"},
                      {21, "-1"}})});
  struct Case {
    const char* name;
    int mission;
    int left;
    int hp;  // before, of 100
    bool fallen;
    int wantHp;
  };
  const Case cases[] = {
      {"into a mission", 101, -1, 40, false, 40},
      {"back from a mission", 0, 101, 0, true, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_pMission->Build(SCENE_ID(1, 0), 0, -1, 0));
    CSmPlayer* self = OwnPlayer();
    self->SetMaxHP(100);
    self->AddBufferByID(buffer);
    ASSERT_EQ(EffectsOn(self).size(), 1u);
    self->SetHp(c.hp);
    if (c.fallen) self->SetRoleBigState(BIG_STATE_DEAD);
    CGLSkillData_SwardSoul skill(SSkillDataInfo_SwardSoul{}, nullptr);
    ASSERT_EQ(self->GetSkillDataMng(), &Mng());
    Mng().SetCurrentIntonateSkill(&skill);
    ASSERT_TRUE(m_pMission->Build(SCENE_ID(1, 0), c.mission, c.left, 0));
    ASSERT_EQ(m_pMission->GetSelfPlayer(), self);
    EXPECT_TRUE(self->GetBufferList().empty());
    EXPECT_TRUE(self->GetBufferEffects().empty());
    EXPECT_TRUE(EffectsOn(self).empty());
    EXPECT_EQ(Mng().GetCurIntonateSkill(), nullptr);
    EXPECT_EQ(self->GetHP(), c.wantHp);
    EXPECT_EQ(self->GetRoleBigState(), BIG_STATE_NORMAL);
  }
}

// A run of 59, 100 and 130 s against 60 is rated 3, 2 and 1, each sent once.
TEST_F(MissionSceneTest, TheResultIsRatedByTheEngineClock) {
  const std::pair<double, uint8_t> runs[] = {{59, 3}, {100, 2}, {130, 1}};
  Sent want;
  for (const auto& [seconds, rating] : runs) {
    Enter(101);
    m_pStage->clock().advance(seconds);
    m_pMission->FinishMission();
    m_pMission->FinishMission();
    want.emplace_back(kMissionResult, MissionResult(101, rating));
  }
  EXPECT_EQ(Requests(want.size()), want);
}

// Nothing more happens: the server's answer leads on.
TEST_F(MissionSceneTest, AnAbortSendsResultZeroOnceAndNothingMore) {
  Enter(101);
  m_Mission.m_Calls.clear();
  m_pMission->AbortMission();
  m_pMission->AbortMission();
  EXPECT_EQ(m_pMission->GetMissionState(), 7);
  EXPECT_EQ(Requests(1), (Sent{{kMissionResult, MissionResult(101, 0)}}));
  EXPECT_TRUE(m_Mission.m_Calls.empty());
}

// PVP: the opponent's figures come on the first tick only; an abort sends
// result 0 to the board, a finished fight 1.
TEST_F(MissionSceneTest, APvpFightPlacesTheLineUpOnceAndReportsToTheBoard) {
  std::vector<std::string> buffers;
  for (uint32_t id : CSmMissionScene::kPvpBuffers)
    buffers.push_back(TableRow(45, {{0, std::to_string(id)}, {4, "1"}, {9, "-1"}, {24, "200"}}));
  Load(GetSkillEffectTable(), "EffectData.txt", buffers);
  Load(GetSkillEffectShapeTable(), "EffectDataShape.txt",
       {TableRow(26, {{0, "1"}, {7, "-1"}, {8, "-1"}, {9, "-1"}, {10, "-1"}, {17, "-1"}, {21, "-1"}})});
  m_Mission.m_LineUp.resize(2);
  m_Mission.m_LineUp[0].m_ExcelID = 31;
  m_Mission.m_LineUp[1].m_ExcelID = 32;
  Enter(3000, CSmMissionScene::kPvpMission);
  auto* self = dynamic_cast<CSmBattleUnit*>(m_pMission->GetSelfPlayer());
  self->SetMaxHP(100);
  self->SetHp(100);
  Tick(3);
  // The own player wears each buffer once, however many ticks pass.
  for (uint32_t id : CSmMissionScene::kPvpBuffers) EXPECT_EQ(self->CountBuffer(id), 1) << id;
  ASSERT_EQ(m_pMission->GetPlayerMap().size(), 2u);
  for (uint32_t id : m_pMission->GetPlayerMap()) {
    CSmPerson* opponent = m_pMission->GetPersonByTag(id);
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->GetGodCamp(), 2);
    EXPECT_EQ(At(opponent->GetMapPos()), "(7, 1.5)");
    EXPECT_EQ(dynamic_cast<CSmBattleUnit*>(opponent)->CountBuffer(CSmMissionScene::kPvpBuffers[0]), 1);
  }
  EXPECT_FLOAT_EQ(m_pMission->GetPlayerMoveRect().getMaxX(), 11 * 128);
  m_pMission->AbortMission();
  Enter(3000, CSmMissionScene::kPvpMission);
  m_pMission->FinishMission();
  EXPECT_EQ(Requests(2), (Sent{{kPvpResult, nettest::CTagged().ULong(4242).UChar(0).Get()},
                               {kPvpResult, nettest::CTagged().ULong(4242).UChar(1).Get()}}));
}

// After a PVP fight the exit kind's dialog opens once the map is ready.
TEST_F(MissionSceneTest, ThePvpExitDialogOpensOnce) {
  Enter(3000, CSmMissionScene::kPvpMission);
  m_pMission->SetExitEcyptType(2);
  m_Mission.m_Calls.clear();
  m_pMission->ResetSceneDialogs();
  m_pMission->ResetSceneDialogs();
  EXPECT_EQ(std::count(m_Mission.m_Calls.begin(), m_Mission.m_Calls.end(), "exit 2"), 1);
  EXPECT_EQ(m_pMission->GetExitEcyptType(), CSmMissionScene::kNoExit);
}

// A ready map starts the mission (banner, kill counter of the row's value)
// and then tells the game layer.
TEST_F(MissionSceneTest, AReadyMapStartsTheMissionAndReportsTheScene) {
  Enter(101);
  m_Mission.m_Calls.clear();
  m_pMission->OnBuildFinished();
  EXPECT_TRUE(m_pMission->GetBattleShowTip()->IsStartBannerPlaying());
  EXPECT_EQ(m_pMission->GetBattleShowTip()->GetKillCount(), 0);
  EXPECT_NE(std::find(m_Mission.m_Calls.begin(), m_Mission.m_Calls.end(), "built"), m_Mission.m_Calls.end());
}

// The battle tips reach the mission: its countdown running out ends the
// mission without a result; its kill goal reached lets the mission stop.
TEST_F(MissionSceneTest, TheTipsCountdownAbortsAndTheirKillGoalLetsTheMissionStop) {
  WriteTipResources(m_Bundle);
  Load(GetMissionSelTable(), "MissionSelGoals.txt",
       {Mission(101, {2, 2, -1}, 5), Mission(105, {2, 2, -1}, 5, "1", 2, 1)});
  Enter(105);
  m_pMission->OnBuildFinished();
  for (int i = 0; i < 3; ++i) m_pMission->UpdateFrame(0.25f);
  EXPECT_NE(m_pMission->GetMissionState(), 7);
  for (int i = 0; i < 3; ++i) m_pMission->UpdateFrame(0.25f);
  EXPECT_EQ(m_pMission->GetMissionState(), 7);
  EXPECT_EQ(Requests(1), (Sent{{kMissionResult, MissionResult(105, 0)}}));

  Enter(101);
  m_pMission->OnBuildFinished();
  CSmBattleShowTip* tip = m_pMission->GetBattleShowTip();
  for (int i = 0; i < 8; ++i) tip->AddKill();
  EXPECT_FALSE(m_pMission->CanStopMission());
  tip->AddKill();
  EXPECT_TRUE(m_pMission->CanStopMission());
}

}  // namespace
