// The game layer's part of the main screen: shown with each built map
// outside map 10, told whether the scene is a copy, its experience bar
// redrawn for the game state, and its stick driven by the own player's
// frame.
#include <string>
#include <vector>

#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/CreateInfoRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameStateHooks.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/tests/LayoutXml.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/input/GxTouch.h"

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
  // The root's main screen built from a layout of its instance buttons, its
  // experience count and its stick's area.
  CSmUIMain& BuildMain() {
    using dialog_test::Button;
    dialogkit::WriteLayout(
        m_Bundle, "ui_Main.layout",
        {dialog_test::Plain("main", 0, 0, 960, 640,
                            {Button("bt_leave_ectype", 0, 0, 50, 50), Button("bt_skip_gif", 50, 0, 100, 50),
                             Button("bt_zhuizong", 100, 0, 150, 50), Button("bt_ZhuShou", 150, 0, 200, 50),
                             dialog_test::Digits("lab_number", 200, 0, 300, 50),
                             Button("bt_control_direction", 0, 340, 250, 640)})});
    m_Bundle.write("Images/ui_datafiles/fonts/Orlyx_ArialBlack_Red.fnt", dialog_test::BitmapFont());
    dialogkit::WriteImageset(m_Bundle);
    EXPECT_TRUE(GetImagesetMng()->LoadImagesets());
    CSmUIBase& root = m_pGame->GetUIRoot();
    CSmUIMain& main = root.m_UIMain;
    if (main.getParent() == nullptr) root.addChild(&main, 0);
    EXPECT_TRUE(main.BuildDlg());
    m_MainScreenShows.clear();
    return main;
  }
  static bool Shown(CSmUIMain& main, const char* name) { return main.Find(name)->isVisible(); }
};

TEST_F(MainScreenSeams, TheMainScreenShowsWithABuiltMapOutsideMapTen) {
  CSmUIMain& main = BuildMain();
  // As an instance leaves them: the leave and skip buttons up, the task and
  // helper buttons down.
  for (const char* name : {"bt_leave_ectype", "bt_skip_gif"}) main.Find(name)->setVisible(true);
  for (const char* name : {"bt_zhuizong", "bt_ZhuShou"}) main.Find(name)->setVisible(false);
  Connect();
  EnterReady(1);
  EXPECT_EQ(m_MainScreenShows, (std::vector<bool>{true}));
  EXPECT_EQ(m_NoticeBarShows, (std::vector<bool>{true}));
  // Not an instance: the task and helper buttons instead.
  EXPECT_FALSE(Shown(main, "bt_leave_ectype"));
  EXPECT_FALSE(Shown(main, "bt_skip_gif"));
  EXPECT_TRUE(Shown(main, "bt_zhuizong"));
  EXPECT_TRUE(Shown(main, "bt_ZhuShou"));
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

// A level change merged into a record of the own companions queues its
// line by itself; one merged into an inspected player's companion does not.
TEST_F(MainScreenSeams, AnOwnCompanionsMergedLevelChangeReachesTheLevelUpDialog) {
  const CSmUILevelUp& levelUp = m_pGame->GetUIRoot().m_UILevelUp;
  for (bool own : {false, true}) {
    CSmBuddyMng* mng = own ? GetMyBuddyMng() : GetCheckBuddyMng();
    ASSERT_NE(mng, nullptr);
    SActBuddyInfo held;
    held.m_ExcelID = 12;
    held.m_Level = 4;
    mng->GetBuddyInfoList().push_back(held);
    SActBuddyInfo received = held;
    received.m_UpdateType = eBuddyInfo_Level;
    received.m_Level = 5;
    mng->GetBuddyInfoList().back().UpdateFrom(received);
    EXPECT_EQ(levelUp.HasQueued(), own) << (own ? "own" : "inspected");
    EXPECT_EQ(mng->GetBuddyInfoList().back().m_Level, 5);
    mng->GetBuddyInfoList().clear();
  }
}

TEST_F(MainScreenSeams, TheGameStateRedrawsTheExperienceBarAndTheOwnFrameDrivesTheStick) {
  // A town with a person layer over the whole map.
  WriteTileMap(m_Bundle, "town.tmx", 40, 20,
               {{{{"PlayerLayer", "true"}},
                 {{{{"x", "0"}, {"y", "0"}, {"width", "1280"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
  CSmUIMain& main = BuildMain();
  Connect();
  EnterReady(1);
  // The own player's first companion and its fighting power.
  CSmBuddyMng* buddies = GetMyBuddyMng();
  ASSERT_NE(buddies, nullptr);
  SActBuddyInfo buddy;
  buddy.m_ExcelID = 3;
  buddy.m_Exp = 25;
  buddy.m_MaxExp = 100;
  buddies->GetBuddyInfoList().push_back(buddy);
  SGodLineupSInfo& lineup = buddies->GetLineupInfoW();
  lineup.m_IDs[lineup.m_Count++] = buddy.m_ExcelID;
  m_pGame->GetPlayerInfo()->m_CharInfo.m_CreditBoard.m_Value4 = 4321;
  GetGameStateHooks().RefreshExpBar();
  auto* count = dynamic_cast<gx::GxLabelBMFont*>(main.Find("lab_number"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(std::string(count->getString()), "4321");

  // The own figure on the map; a finger on the stick walks it in the own
  // frame.
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 5001;
  SGS2CC_GSActiveObj own;
  own.m_ObjID = 900;
  own.NewCreateInfo(eObjKind_Player);
  own.GetInfoSoldier()->m_GID = 5001;
  Dispatch(35171, RecordBytes(own));
  auto* self = dynamic_cast<CSmBattleUnit*>(m_pGame->GetScene()->GetSelfPlayer());
  ASSERT_NE(self, nullptr);
  CSmBattleUnit* unit = new CSmBattleUnit();
  GetBattleUnitHooks().UpdatePlayerControls(*unit, 1.0f / 60);
  EXPECT_FALSE(self->IsMoving()) << "no finger on the stick";
  gx::GxTouch touch;
  touch.setTouchInfo(0, 200, 500);
  main.OnStickBegan(&touch);
  ASSERT_TRUE(main.IsStickTouching());
  GetBattleUnitHooks().UpdatePlayerControls(*unit, 1.0f / 60);
  EXPECT_TRUE(self->IsMoving());
  unit->release();
}

}  // namespace
