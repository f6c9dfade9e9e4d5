// The world map: the map ids its layout gives, the figure on the current
// map's button, and the walk to a chosen map before the server is asked.
#include "game/dialogs/main/CSmUIMapDlg.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/main/tests/TaskFixture.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/MapFiles.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScene.h"

namespace maintest {
namespace {

using tasktest::Log;

void ExpectAt(gx::GxNode* node, gx::GxNode* button) {
  EXPECT_FLOAT_EQ(node->getPositionX(), button->getPositionX());
  EXPECT_FLOAT_EQ(node->getPositionY(), button->getPositionY());
}

// A map button at x with the map id in its sign (none for an empty id).
SWnd MapButton(int index, int x, const std::string& mapId) {
  SWnd button = Button("map_bt_" + std::to_string(index), x, 200, x + 120, 260);
  if (!mapId.empty()) {
    button.children.push_back(
        SWnd{"WindowsLook/Titlebar", "map_id_" + std::to_string(index), 0, 0, 1, 1, {{"Text", mapId}}});
  }
  return button;
}

class MapDlgTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    WriteSceneTable(m_Stage.Resources(), {{1, "town.tmx"}, {2, "field.tmx"}, {9, "far.tmx"}});
    // Each map with the figures' layer, where the own figure stands.
    for (const char* map : {"town.tmx", "field.tmx", "far.tmx"}) {
      WriteTileMap(m_Stage.Resources(), map, 40, 20,
                   {{{{"PlayerLayer", "true"}},
                     {{{{"x", "0"}, {"y", "0"}, {"width", "1280"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    }
    // The maps' tileset picture, as the client reads a ".png" request.
    const gx::test::Bytes pvr = gx::test::pvrFile(0x12, 64, 32, gx::test::Bytes(64 * 32 * 4, 200), 0xFF000000u);
    m_Stage.Resources().write(kMapFolder + "small.pvr", std::string(pvr.begin(), pvr.end()));
    WriteLayout("ui_map_dlg.layout",
                {Plain("main_dlg", 80, 40, 880, 600,
                       {MapButton(0, 40, "1"), MapButton(1, 500, "2"), MapButton(2, 300, "3"), MapButton(3, 600, "4"),
                        MapButton(4, 100, ""), Button("close_bt", 760, 0, 800, 40)})});
    m_pDlg = m_Stage.Add<CSmUIMapDlg>(10);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->setVisible(false);
    m_Hooks.WatchTopBar(m_Stage.Resources(), *m_Root);
    m_pScene = new CSmScene();
    m_Stage.Scene()->addChild(m_pScene, -1);
    m_pScene->release();
    // The root's large full-screen background, in the log.
    dialogkit::WatchShows(m_Root->m_UICommonFullBgDlg,
                          [this](bool shown) { m_Hooks.Add(shown ? "map background shown" : "map background hidden"); });
  }
  void TearDown() override { m_pScene->removeFromParentAndCleanup(true); }

  // The scene on the map, with the own figure standing on it.
  void EnterMap(uint16_t mapId) {
    ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(mapId, 0), 0, 0));
    CSmPlayer* self = CSmPlayer::create();
    self->setTag(501);
    m_pScene->AttachSelfPlayer(self, -1);
  }
  void Choose(int index) { m_pDlg->menuCallback(m_pDlg->GetMapButton(index)); }

  // The UI root whose background the map takes and whose top bar it hides.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  tasktest::CTaskHooks m_Hooks;
  CSmUIMapDlg* m_pDlg = nullptr;
  CSmScene* m_pScene = nullptr;
};

TEST_F(MapDlgTest, TheLayoutGivesEachButtonItsMapId) {
  const int ids[] = {1, 2, 3, 4, 0};
  for (int i = 0; i < CSmUIMapDlg::kMapButtons; ++i) EXPECT_EQ(m_pDlg->GetMapID(i), ids[i]) << i;
  EXPECT_EQ(m_pDlg->FindMapIndex(3), 2);
  EXPECT_EQ(m_pDlg->FindMapIndex(0), 4);
  EXPECT_EQ(m_pDlg->FindMapIndex(7), -1);
}

TEST_F(MapDlgTest, ShowingSwitchesTheBackgroundAndTheBarOnlyOnAChange) {
  m_pDlg->setVisible(false);
  EXPECT_TRUE(m_Hooks.m_Log.empty());
  m_pDlg->setVisible(true);
  m_pDlg->setVisible(true);
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("close_bt"));
  // The background hides the bar as it shows (the bar ignores the checked
  // show it asks for first, under the background), then the map hides it;
  // each gives it back as it hides.
  EXPECT_EQ(m_Hooks.m_Log, (Log{"map background shown", "bar hidden", "bar hidden", "map background hidden",
                                "bar shown checked", "bar shown checked"}));
  EXPECT_FALSE(m_pDlg->isVisible());
}

TEST_F(MapDlgTest, TheFigureStandsOnTheCurrentMapsButton) {
  EnterMap(2);
  m_pDlg->setVisible(true);
  m_pDlg->RefreshMap();
  CSmPlayer* avatar = m_pDlg->GetAvatar();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(m_pDlg->GetRootWnd()->getChildByTag(CSmUIMapDlg::kAvatarTag), avatar);
  ExpectAt(avatar, m_pDlg->GetMapButton(1));
  EXPECT_FLOAT_EQ(avatar->getScale(), 0.75f);
  m_pDlg->RefreshMap();
  EXPECT_EQ(m_pDlg->GetAvatar(), avatar);  // made once
}

TEST_F(MapDlgTest, TheCurrentMapsButtonDoesNothing) {
  EnterMap(2);
  m_pDlg->setVisible(true);
  m_pDlg->RefreshMap();
  m_Hooks.m_Log.clear();
  Choose(1);
  Step(2.5f / 30, 30);
  EXPECT_TRUE(m_Hooks.m_Log.empty());
  EXPECT_TRUE(m_pDlg->isVisible());
}

TEST_F(MapDlgTest, OffTheMapTheChosenMapIsAskedForAtOnce) {
  EnterMap(9);
  m_pDlg->setVisible(true);
  m_pDlg->RefreshMap();
  EXPECT_EQ(m_pDlg->GetAvatar(), nullptr);
  m_Hooks.m_Log.clear();
  Choose(2);
  EXPECT_EQ(m_Hooks.m_Log, (Log{"change map 3", "map background hidden", "bar shown checked", "bar shown checked"}));
  EXPECT_FALSE(m_pDlg->isVisible());
  // A button without an id asks for map 0.
  m_Hooks.m_Log.clear();
  Choose(4);
  EXPECT_EQ(m_Hooks.m_Log.front(), "change map 0");
}

TEST_F(MapDlgTest, TheFigureWalksToTheButtonBeforeTheMapIsAskedFor) {
  EnterMap(2);
  m_pDlg->setVisible(true);
  m_pDlg->RefreshMap();
  m_Hooks.m_Log.clear();
  Choose(0);  // left of the current button: faces left
  EXPECT_EQ(m_pDlg->GetAvatar()->GetPersonDir(), 0);
  Step(1.0f / 30, 30);
  EXPECT_TRUE(m_Hooks.m_Log.empty());
  // A second choice while walking replaces the first: one request, for it.
  Choose(3);
  EXPECT_EQ(m_pDlg->GetAvatar()->GetPersonDir(), 1);
  Step(2.5f / 30, 30);
  EXPECT_EQ(m_Hooks.m_Log, (Log{"change map 4", "map background hidden", "bar shown checked", "bar shown checked"}));
  ExpectAt(m_pDlg->GetAvatar(), m_pDlg->GetMapButton(3));
  EXPECT_EQ(m_pDlg->GetTargetMap(), 4);
}

// The walk goes on while the dialog is closed and opened again: the map is
// asked for when it ends.
TEST_F(MapDlgTest, TheWalkGoesOnThroughAClosingAndAReopening) {
  EnterMap(2);
  m_pDlg->setVisible(true);
  m_pDlg->RefreshMap();
  Choose(0);
  Step(1.0f / 30, 30);
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("close_bt"));
  m_pDlg->setVisible(true);
  m_pDlg->RefreshMap();
  m_Hooks.m_Log.clear();
  Step(1.5f / 30, 30);
  EXPECT_EQ(m_Hooks.m_Log, (Log{"change map 1", "map background hidden", "bar shown checked", "bar shown checked"}));
  ExpectAt(m_pDlg->GetAvatar(), m_pDlg->GetMapButton(0));
}

}  // namespace
}  // namespace maintest
