// The game layer's part of the main screen: shown with each built map
// outside map 10, told whether the scene is a copy, its experience bar
// redrawn for the game state, and its stick driven by the own player's
// frame.
#include <vector>

#include "game/net/tests/support/TaggedWriter.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameStateHooks.h"

namespace {

using namespace shelltest;

struct MainScreenSeams : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    WriteSceneTable(m_Bundle, {{1, "town.tmx"}, {CSmScene::kSoloMap, "town.tmx"}});
  }
  // The room of the map entered, its scene built and ready.
  void EnterReady(uint16_t map) {
    nettest::CTagged room;
    room.UChar(1).ULong(map).ULong(0xFFFFFFFF).Float(320).Float(200).Float(0);
    const nettest::Bytes bytes = room.Get();
    m_pGame->OnEnterRoom(bytes.data(), static_cast<uint32_t>(bytes.size()));
    for (int frame = 0; frame < 20 && (!m_pGame->UpdateMapLoading() || m_pGame->IsMapLoading()); ++frame) {
    }
    m_pGame->GetScene()->OnBuildFinished();
  }
};

TEST_F(MainScreenSeams, TheMainScreenShowsWithABuiltMapOutsideMapTen) {
  Connect();
  EnterReady(1);
  EXPECT_EQ(m_MainScreenShows, (std::vector<bool>{true}));
  EXPECT_EQ(m_NoticeBarShows, (std::vector<bool>{true}));
  EXPECT_EQ(ui.m_EctypeModes, (std::vector<bool>{false}));
  m_MainScreenShows.clear();
  m_NoticeBarShows.clear();
  EnterReady(CSmScene::kSoloMap);
  EXPECT_TRUE(m_MainScreenShows.empty());
  EXPECT_EQ(m_NoticeBarShows, (std::vector<bool>{false})) << "no notice bars in map 10";
}

TEST_F(MainScreenSeams, FieldCombatKeepsTheNoticeBarsUp) {
  m_pGame->ShowFieldCombatScreen();
  EXPECT_EQ(m_MainScreenShows, (std::vector<bool>{false}));
  EXPECT_EQ(m_NoticeBarShows, (std::vector<bool>{true}));
}

TEST_F(MainScreenSeams, ACompanionsLevelUpGoesToTheLevelUpDialog) {
  SBuddyLvUpShowInfo info;
  info.m_Info.m_ExcelID = 12;
  info.m_OldLevel = 4;
  info.m_NewLevel = 5;
  const CSmUILevelUp& levelUp = m_pGame->GetUIRoot().m_UILevelUp;
  ASSERT_FALSE(levelUp.HasQueued());
  GetGameStateHooks().AddBuddyLvUpShowInfo(info);
  EXPECT_TRUE(levelUp.HasQueued()) << "queued until the dialog shows it";
}

TEST_F(MainScreenSeams, TheGameStateRedrawsTheExperienceBarAndTheOwnFrameDrivesTheStick) {
  GetGameStateHooks().RefreshExpBar();
  EXPECT_EQ(ui.m_nExpBars, 1);
  CSmBattleUnit* unit = new CSmBattleUnit();
  GetBattleUnitHooks().UpdatePlayerControls(*unit, 1.0f / 60);
  EXPECT_EQ(ui.m_nStickMoves, 1);
  unit->release();
}

}  // namespace
