// The UI root's team expedition: both dialogs built and hidden in their
// step, the activity window's way in shows the selection and asks for the
// chapter, the team system reaches the room and the selection, and closing
// all dialogs hides the room.
#include <gtest/gtest.h>

#include <memory>

#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/missions/tests/TeamEyptFixture.h"
#include "game/ui/root/CSmUIBase.h"

namespace {

using namespace missiontest;

class RootTeamExpeditionTest : public TeamEyptTest {
 protected:
  void SetUp() override {
    TeamEyptTest::SetUp();
    m_pUI = std::make_unique<CSmUIBase>();
    m_pUI->BuildStep(51);
    Sent();
    // The log is emptied after the building step, so the exact comparison with "waiting shown"
    // covers just what the test itself sets off.
    m_Log.clear();
  }
  void TearDown() override {
    // The root is destroyed before the base fixture undoes its own setup, the reverse of the order
    // in SetUp, because its destruction still touches the shared hooks and the team system.
    m_pUI.reset();
    TeamEyptTest::TearDown();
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
  // Opening sends exactly one message, 30214, built for the chapter number handed to the hook.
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
  // Setting the mission leaves the room hidden; ShowRoom then opens it with mission 12 already in
  // place.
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
  // Leaving drops the ready state as well as hiding the room.
  EXPECT_FALSE(m_pUI->m_UIEyptCreate.IsReady());

  ops.ShowRoom();
  GetFeatureDlgHooks().m_ShowEyptCreate(false);
  EXPECT_FALSE(m_pUI->m_UIEyptCreate.isVisible());
  // Destroying the root must empty the hook and give the team system other ops, or both would lead
  // to a dead object. From here on ops serves only for its address; nothing is called through it.
  m_pUI.reset();
  EXPECT_FALSE(GetFeatureDlgHooks().m_OpenTeamEypt);
  EXPECT_NE(&GetTeamClientSystem()->GetDialogOps(), &ops);
}

}  // namespace
