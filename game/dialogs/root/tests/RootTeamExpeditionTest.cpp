// The UI root's team expedition: both dialogs built and hidden in their
// step, the team system reaches the room and the selection, closing all
// dialogs hides the room, whose invite button opens the invitation and whose
// emoticon button opens the picker for its own input.
#include <gtest/gtest.h>

#include "game/dialogs/missions/tests/TeamEyptFixture.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/ui/CSmEditBox.h"
#include "game/dialogs/root/CSmUIBase.h"

namespace {

using namespace missiontest;

// The fixture's UI root, on the running scene as in the game (edit boxes
// are made on entering), with the emoticon picker's step built too.
class RootTeamExpeditionTest : public TeamEyptTest {
 protected:
  void SetUp() override {
    TeamEyptTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_expression_sel_dlg.layout", chatwnd::PickerLayout());
    m_pUI->BuildStep(72);
    Sent();
    m_Log.clear();
  }
  void DropUI() {
    m_pRoot.reset();
    m_pUI = nullptr;
  }
};

// The team system's messages reach the root's selection and room, which the
// top bar's close hides; once the root is gone they reach nothing.
TEST_F(RootTeamExpeditionTest, TheTeamSystemReachesTheRoomAndTheSelection) {
  ASSERT_TRUE(m_pUI->m_UITeamEyptSel.IsBuild());
  ASSERT_TRUE(m_pUI->m_UIEyptCreate.IsBuild());
  EXPECT_FALSE(m_pUI->m_UITeamEyptSel.isVisible());
  EXPECT_FALSE(m_pUI->m_UIEyptCreate.isVisible());
  Deliver(NMSG_CS_C_TEAM_ReturnTeamTerraceInfo_ZhaoMu, Terraces({Recruiting(501, "a", 1)}));
  EXPECT_EQ(m_pUI->m_UITeamEyptSel.GetTerraceInfo(0)->m_ID, 501u) << "kept while hidden";
  m_pUI->m_UITeamEyptSel.setVisible(true);
  Deliver(NMSG_CS_C_TEAM_ReturnTeamTerraceInfo_ZhaoMu, Terraces({Recruiting(502, "b", 1)}));
  EXPECT_EQ(m_pUI->m_UITeamEyptSel.GetTerraceInfo(0)->m_ID, 502u);
  EXPECT_EQ(TextIn(CellOf(&m_pUI->m_UITeamEyptSel, 0), "lab_wenben1"), "b") << "the shown list redrawn";

  Deliver(NMSG_GS_C_GodMissionInfo, Stage(12, 0));
  EXPECT_TRUE(m_pUI->m_UIEyptCreate.isVisible());
  EXPECT_EQ(m_pUI->m_UIEyptCreate.GetMissionInfo().m_MissionID, 12u);
  EXPECT_EQ(TextIn(&m_pUI->m_UIEyptCreate, "lab_mingzi"), "stage 12");
  STeamRoomReadyReturn ready;
  ready.m_Result = 1;
  Deliver(NMSG_GS_C_TeamRoomReadyRet, ready);
  EXPECT_TRUE(m_pUI->m_UIEyptCreate.IsReady());

  m_pUI->m_UIMainUp.CloseAllDlgs();
  EXPECT_FALSE(m_pUI->m_UIEyptCreate.isVisible());
  DropUI();
  Deliver(NMSG_GS_C_GodMissionInfo, Stage(13, 0));
  Deliver(NMSG_GS_C_TeamRoomReadyRet, ready);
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
