// The team invitation on the generated tree: four players standing on the
// first map fill its rows, the second one selected, drawn on a 960 × 640
// off-screen stage. With ORLYX_SAMPLE_DIALOGS_PNG naming a folder, the
// picture is written there (team_invite.png) to be looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/missions/CSmUITeamInvite.h"
#include "game/scene/CSmScene.h"
#include "game/scene/tests/ScenePlayers.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScene.h"
#include "tools/sample/tests/SampleDialogFixture.h"
#include "tools/sample/tree/SampleScene.h"

namespace {

class SampleTeamInviteDialogTest : public SampleDialogFixture {
 protected:
  void SetUp() override {
    SampleDialogFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pScene = new CSmScene();
    m_Stage.Scene()->addChild(m_pScene, -1);
    m_pScene->release();
    ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(sample::kFirstMap, 0), 0, 0));
  }
  void TearDown() override {
    if (m_pScene != nullptr) m_pScene->removeFromParentAndCleanup(true);
    SampleDialogFixture::TearDown();
  }
  void Stand(uint32_t gid, const std::string& name, int profession, uint16_t level) {
    StandPlayer(*m_pScene, static_cast<int>(gid), gid, name, profession, level);
  }

  CSmScene* m_pScene = nullptr;
};

TEST_F(SampleTeamInviteDialogTest, FourNearbyPlayersFillTheRowsWithTheSecondSelected) {
  Stand(7301, "柳如烟", 2, 35);
  Stand(5120, "云中鹤", 1, 42);
  Stand(6004, "花间月", 3, 28);
  Stand(8888, "剑无痕", 1, 19);
  auto* dialog = m_Stage.Add<CSmUITeamInvite>(8);
  ASSERT_TRUE(dialog->BuildDlg());
  dialog->setPosition(gx::GxPoint(0, 0));
  dialog->setVisible(false);
  dialog->CollectNearbyPlayers();
  dialog->setVisible(true);
  CSmTableView* table = dialog->GetScrollWindow("ScrollItems")->GetTableView();
  ASSERT_EQ(dialog->GetScrollWindow("ScrollItems")->GetCellCount(), 4);
  dialog->tableCellTouched(table, table->cellAtIndex(1));
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("team_invite.png");
  // The selected row's gold frame shows at its right end, the first row's not.
  const std::vector<int> selected = Pixel(720, 290);
  const std::vector<int> other = Pixel(720, 240);
  EXPECT_GT(selected[0], 200) << selected[0] << "," << selected[1] << "," << selected[2];
  EXPECT_LT(other[0], 180) << other[0] << "," << other[1] << "," << other[2];
  EXPECT_FALSE(dialog->GetMenuItem("bt_haoyou")->isEnabled());
}

}  // namespace
