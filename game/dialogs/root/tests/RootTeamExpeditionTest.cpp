// The UI root's team expedition: both dialogs built and hidden in their
// step, the activity window's way in shows the selection and asks for the
// chapter, the team system reaches the room and the selection, closing all
// dialogs hides the room, whose invite button opens the invitation and whose
// emoticon button opens the picker for its own input.
#include <gtest/gtest.h>

#include <memory>

#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/missions/tests/TeamEyptFixture.h"
#include "game/dialogs/missions/tests/TeamInviteLayout.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/ui/CSmEditBox.h"
#include "game/dialogs/root/CSmUIBase.h"

namespace {

using namespace missiontest;

class RootTeamExpeditionTest : public TeamEyptTest {
 protected:
  void SetUp() override {
    TeamEyptTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_DuoRenFuBen3.layout", TeamInviteLayout());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_expression_sel_dlg.layout", chatwnd::PickerLayout());
    m_pUI = std::make_unique<CSmUIBase>();
    // On the running scene, as in the game: edit boxes are made on entering.
    m_Stage.Scene()->addChild(m_pUI.get(), 1);
    m_pUI->BuildStep(51);
    m_pUI->BuildStep(72);
    Sent();
    m_Log.clear();
  }
  void TearDown() override {
    if (m_pUI) DropUI();
    TeamEyptTest::TearDown();
  }
  void DropUI() {
    m_pUI->removeFromParentAndCleanup(true);
    // The dialogs' touch handlers wait in this frame's pool until it ends.
    m_Stage.Stage().frame();
    m_pUI.reset();
  }

  std::unique_ptr<CSmUIBase> m_pUI;
};

TEST_F(RootTeamExpeditionTest, TheActivityWindowOpensTheSelectionOnTheExpeditionChapter) {
  ASSERT_TRUE(m_pUI->m_UITeamEyptSel.IsBuild());
  ASSERT_TRUE(m_pUI->m_UIEyptCreate.IsBuild());
  EXPECT_FALSE(m_pUI->m_UITeamEyptSel.isVisible());
  EXPECT_FALSE(m_pUI->m_UIEyptCreate.isVisible());
  GetFeatureDlgHooks().m_OpenTeamEypt(10009);
  EXPECT_TRUE(m_pUI->m_UITeamEyptSel.isVisible());
  EXPECT_EQ(SentMsgs(), (std::vector<std::pair<uint16_t, wire::Bytes>>{{30214, ZhangBytes(10009, true)}}));
  EXPECT_EQ(Lines(m_Log, "waiting"), Log{"waiting shown"});
}

TEST_F(RootTeamExpeditionTest, TheTeamSystemReachesTheRoomAndTheSelection) {
  CTeamDialogOps& ops = GetTeamClientSystem()->GetDialogOps();
  m_pUI->m_UITeamEyptSel.setVisible(true);
  EXPECT_TRUE(ops.IsDungeonSelVisible());
  SCS2CC_ReturnTeamTerraceInfo_ZhaoMu list;
  list.m_List = {Recruiting(501, "a", 1)};
  ops.SetTerraceList(list);
  EXPECT_EQ(m_pUI->m_UITeamEyptSel.GetTerraceInfo(0)->m_ID, 501u);

  SGodMissionInfo mission = Stage(12, 0);
  ops.SetMissionInfo(mission);
  EXPECT_FALSE(ops.IsRoomVisible());
  ops.ShowRoom();
  EXPECT_TRUE(m_pUI->m_UIEyptCreate.isVisible());
  EXPECT_EQ(m_pUI->m_UIEyptCreate.GetMissionInfo().m_MissionID, 12u);
  STeamRoomReadyReturn ready;
  ready.m_Result = 1;
  ops.OnReadyResult(ready);
  EXPECT_TRUE(m_pUI->m_UIEyptCreate.IsReady());
  ops.LeaveRoom();
  EXPECT_FALSE(m_pUI->m_UIEyptCreate.isVisible());
  EXPECT_FALSE(m_pUI->m_UIEyptCreate.IsReady());

  ops.ShowRoom();
  GetFeatureDlgHooks().m_ShowEyptCreate(false);
  EXPECT_FALSE(m_pUI->m_UIEyptCreate.isVisible());
  DropUI();
  EXPECT_FALSE(GetFeatureDlgHooks().m_OpenTeamEypt);
  EXPECT_NE(&GetTeamClientSystem()->GetDialogOps(), &ops);
}

TEST_F(RootTeamExpeditionTest, TheRoomInvitesAndTakesItsEmoticonsFromThePicker) {
  CSmUIEyptCreate& room = m_pUI->m_UIEyptCreate;
  ASSERT_TRUE(m_pUI->m_UITeamInvite.IsBuild());
  room.setVisible(true);
  PressOn(&room, "bt_yaoqing");
  EXPECT_TRUE(m_pUI->m_UITeamInvite.isVisible());

  CSmUIExpressionSelectDlg& picker = m_pUI->m_UIExpressionSelectDlg;
  ASSERT_TRUE(picker.IsBuild());
  ASSERT_NE(room.GetChat().GetInput(), nullptr);
  room.GetChat().GetInput()->SetText("go");
  PressOn(&room, "bt_biaoqing");
  EXPECT_TRUE(picker.isVisible());
  EXPECT_EQ(picker.GetTarget(), CSmUIExpressionSelectDlg::kTeamRoom);
  CSmUIXMLBase* faces = dialogkit::CellWindow(picker.GetScrollWindow("ScrollView"), 0);
  ASSERT_NE(faces, nullptr);
  picker.OnIconClicked(faces->GetMenuItem("btn_icon_2"));
  EXPECT_STREQ(room.GetChat().GetInput()->GetText(), "go/2>");
  EXPECT_FALSE(picker.isVisible());
}

}  // namespace
