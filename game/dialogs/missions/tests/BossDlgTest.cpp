// The world boss list: the opening from the table, the details of the
// selected row, the go and ranking requests, the re-entry countdown on the
// engine clock and the running set's selection and mark.
#include "game/dialogs/missions/CSmUIBoss.h"

#include <memory>
#include "game/dialogs/missions/tests/BossFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/MainScreenWatch.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/data/CAtEffectMng.h"
#include "game/protocol/FormulaPara.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/EffectFiles.h"
#include "gx/menus/GxMenuItem.h"

namespace bosstest {
namespace {

wire::Bytes ActivityBytes(uint32_t id) {
  wire::Bytes bytes = wire::U8(0x10);  // only the list of unsigned longs travels
  for (const wire::Bytes& part : {wire::U8(1), wire::U32(id)}) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

class BossDlgTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    m_pDlg = m_Stage.Add<CSmUIBoss>(16);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->setVisible(false);
    // The UI root's main screen, whose boss mark the list sets, and its large
    // full-screen background, logged (its top bar, which the list hides, is
    // logged by the root's making).
    CSmUIBase& ui = MakeRoot();
    m_pMain = std::make_unique<dialogkit::CMainScreenWatch>(m_Stage.Resources(), ui);
    dialogkit::WatchShows(ui.m_UICommonFullBgDlg,
                          [this](bool shown) { m_Log.push_back(shown ? "full background" : "full background hidden"); });
    m_Stage.Stepper().Start();
    m_Log.clear();
  }
  void TearDown() override {
    m_pMain.reset();
    BossTest::TearDown();
  }
  CSmUIXMLBase* Panel() { return m_pDlg->GetWindow("fram_right"); }
  void Press(const std::string& name) {
    gx::GxMenuItem* button = Panel()->GetMenuItem(name);
    ASSERT_NE(button, nullptr) << name;
    m_pDlg->menuCallback(button);
  }
  // Goes to the selected boss and enters its scene with a wait of seconds.
  void EnterWithWait(int seconds) {
    Press("bt_qianwang");
    gFormulaPara_Orlyx.m_Ints[2] = seconds;
    m_pDlg->StartWaitTime();
  }
  void Touch(unsigned row) {
    CSmTableView* table = m_pDlg->GetScrollWindow("ScrollItems")->GetTableView();
    m_pDlg->tableCellTouched(table, table->cellAtIndex(row));
  }

  CSmUIBoss* m_pDlg = nullptr;
  std::unique_ptr<dialogkit::CMainScreenWatch> m_pMain;
};

TEST_F(BossDlgTest, OpeningFillsTheListAndTheSelectedRowsDetails) {
  WriteBossTable({{1, 930, 30}, {2, 2030, 45}});
  m_pDlg->ShowDlg();
  ASSERT_TRUE(m_pDlg->isVisible());
  EXPECT_EQ(m_pDlg->GetScrollWindow("ScrollItems")->GetCellCount(), 2);
  EXPECT_EQ(Lines(m_Log, "full"), (Log{"full background"}));
  // The background hides the bar (the bar ignores the checked show it asks
  // for first, under the background), then the list hides it.
  EXPECT_EQ(Lines(m_Log, "bar"), (Log{"bar hidden", "bar hidden"}));
  EXPECT_EQ(LabelOf(Panel(), "lab_siwang"), "首领1");
  EXPECT_EQ(LabelOf(Panel(), "lab_wenzi"), "描述1");
  EXPECT_EQ(LabelOf(Panel(), "lab_jiangli"), "奖励1");
  EXPECT_EQ(LabelOf(Panel(), "lab_zi0"), "活动时间：");
  EXPECT_EQ(LabelOf(Panel(), "lab_zi1"), "等级要求：");
  EXPECT_EQ(LabelOf(Panel(), "lab_zi4"), "活动奖励：");
  EXPECT_EQ(LabelOf(Panel(), "lab_shijian"), "09:30");
  EXPECT_EQ(LabelOf(Panel(), "lab_dengji"), "30级");
  EXPECT_TRUE(Shown(Row(m_pDlg, 0), "lin_2"));
  EXPECT_FALSE(Shown(Row(m_pDlg, 0), "lin_1"));
  EXPECT_TRUE(Shown(Row(m_pDlg, 1), "lin_1"));
  EXPECT_FALSE(Shown(Row(m_pDlg, 1), "lin_2"));

  Touch(1);
  EXPECT_EQ(m_pDlg->GetSelectedRow(), 1u);
  EXPECT_EQ(LabelOf(Panel(), "lab_shijian"), "20:30");
  EXPECT_TRUE(Shown(Row(m_pDlg, 1), "lin_2"));
  EXPECT_TRUE(Shown(Row(m_pDlg, 0), "lin_1"));
  EXPECT_FALSE(Shown(Row(m_pDlg, 0), "lin_2"));
  Press("bt_chakan");
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("bt_close"));
  EXPECT_FALSE(m_pDlg->isVisible());
  // The background gives the bar back as it hides; so does the list.
  EXPECT_EQ(Lines(m_Log, "bar"), (Log{"bar hidden", "bar hidden", "bar shown checked", "bar shown checked"}));
  EXPECT_EQ(Lines(m_Log, "full"), (Log{"full background", "full background hidden"}));
  EXPECT_EQ(SentMsgs(), (std::vector<std::pair<uint16_t, wire::Bytes>>{{32183, ActivityBytes(2)}}));
}

TEST_F(BossDlgTest, AnEmptyTableKeepsTheDialogHiddenAndTheRunningSetChangesNothing) {
  m_pDlg->ShowDlg();
  EXPECT_FALSE(m_pDlg->isVisible());
  SetRunning({1});
  m_pDlg->RefreshOpenActivity();
  EXPECT_TRUE(m_Log.empty());
  Press("bt_qianwang");
  Press("bt_chakan");
  EXPECT_TRUE(SentMsgs().empty());
}

TEST_F(BossDlgTest, GoAndViewSendTheSelectedActivityAsOneUnsignedLong) {
  WriteBossTable({{7, 1200, 10}, {0xFFFFFFF0u, 1300, 10}});
  m_pDlg->ShowDlg();
  Press("bt_qianwang");  // not running: the server decides
  Touch(1);
  Press("bt_chakan");
  EXPECT_EQ(SentMsgs(), (std::vector<std::pair<uint16_t, wire::Bytes>>{{32182, ActivityBytes(7)},
                                                                      {32183, ActivityBytes(0xFFFFFFF0u)}}));
  EXPECT_EQ(m_pDlg->GetLastGoID(), 7u);
}

// Each tick counts one second, however long the scheduler stalled.
TEST_F(BossDlgTest, TheWaitCountsOneSecondATickAndTheGoButtonReturnsAtZero) {
  WriteBossTable({{1, 930, 30}});
  m_pDlg->ShowDlg();
  EnterWithWait(125);
  m_pDlg->ShowDlg();
  EXPECT_FALSE(Shown(Panel(), "bt_qianwang"));
  EXPECT_TRUE(Shown(Panel(), "lab_LeftTimeCD"));
  EXPECT_EQ(LabelOf(Panel(), "lab_LeftTimeCD"), "02:05");
  m_Stage.Stepper().Step(1.0f);
  EXPECT_EQ(LabelOf(Panel(), "lab_LeftTimeCD"), "02:04");
  m_Stage.Clock().advance(100.0);
  m_Stage.Stepper().Step(1.0f);
  EXPECT_EQ(LabelOf(Panel(), "lab_LeftTimeCD"), "02:03");
  m_Stage.Stepper().Step(1.0f, 122);
  EXPECT_EQ(LabelOf(Panel(), "lab_LeftTimeCD"), "00:01");
  m_Stage.Stepper().Step(1.0f);
  EXPECT_TRUE(Shown(Panel(), "bt_qianwang")) << "back on the tick that reaches 0";
  EXPECT_FALSE(Shown(Panel(), "lab_LeftTimeCD"));
  EXPECT_FALSE(m_pDlg->HasWait(1));
}

// A wait of 0 (a negative one is 0) ends on the next tick; the go button
// comes back with the next fill of the panel.
TEST_F(BossDlgTest, ANegativeWaitShowsZeroAndEndsOnTheNextTick) {
  WriteBossTable({{1, 930, 30}});
  m_pDlg->ShowDlg();
  EnterWithWait(-5);
  m_pDlg->ShowDlg();
  EXPECT_EQ(LabelOf(Panel(), "lab_LeftTimeCD"), "00:00");
  m_Stage.Stepper().Step(1.0f);
  EXPECT_FALSE(m_pDlg->HasWait(1));
  m_pDlg->ShowDlg();
  EXPECT_TRUE(Shown(Panel(), "bt_qianwang"));
}

TEST_F(BossDlgTest, TwoWaitsCountApartAndOnlyTheSelectedOneShows) {
  WriteBossTable({{1, 930, 30}, {2, 2030, 30}});
  m_pDlg->ShowDlg();
  EnterWithWait(10);
  m_Stage.Stepper().Step(1.0f, 3);
  Touch(1);
  EnterWithWait(60);
  m_Stage.Stepper().Step(1.0f, 2);
  EXPECT_EQ(m_pDlg->GetLeftSeconds(1), 5u);
  EXPECT_EQ(m_pDlg->GetLeftSeconds(2), 58u);
  m_pDlg->ShowDlg();
  EXPECT_EQ(LabelOf(Panel(), "lab_LeftTimeCD"), "00:58");
  Touch(0);
  EXPECT_EQ(LabelOf(Panel(), "lab_LeftTimeCD"), "00:05");
  m_Stage.Stepper().Step(1.0f, 5);
  EXPECT_FALSE(m_pDlg->HasWait(1));
  EXPECT_TRUE(Shown(Panel(), "bt_qianwang"));
  EXPECT_EQ(m_pDlg->GetLeftSeconds(2), 53u);
}

TEST_F(BossDlgTest, ASceneRuleBeforeAnyGoKeepsItsWaitUnderNoActivity) {
  WriteBossTable({{1, 930, 30}});
  gFormulaPara_Orlyx.m_Ints[2] = 30;
  m_pDlg->StartWaitTime();
  EXPECT_TRUE(m_pDlg->HasWait(CSmUIBoss::kNoID));
  m_pDlg->ShowDlg();
  EXPECT_TRUE(Shown(Panel(), "bt_qianwang"));
}

TEST_F(BossDlgTest, TheFirstRunningActivityIsSelectedWithTheMarkAndGlows) {
  const TempFolder& folder = m_Stage.Resources();
  dialogkit::WriteSheet(folder, "Images/god_res/new_Effect/", "marker", 2, 16, "%s_%d.png");
  SEffectPlistCtrl part;
  part.m_nPlistID = 1;
  part.m_fLifeTime = -1;
  WriteEffects(folder, {{1, "marker.plist"}}, {{CSmUIBoss::kHintEffect, {part}}});
  CAtEffectMng effects;
  ASSERT_TRUE(effects.Load());
  WriteBossTable({{1, 930, 30}, {2, 2030, 30}, {3, 2100, 30}});
  m_pDlg->ShowDlg();
  EXPECT_EQ(m_pMain->Marks(), "");
  SetRunning({2, 3});
  m_pDlg->RefreshOpenActivity();
  EXPECT_EQ(m_pDlg->GetSelectedRow(), 1u);
  EXPECT_EQ(m_pMain->Marks(), "6");
  EXPECT_EQ(LabelOf(Panel(), "lab_shijian"), "20:30");
  EXPECT_TRUE(Shown(Row(m_pDlg, 1), "lin_2"));
  EXPECT_FALSE(Shown(Row(m_pDlg, 0), "lin_2"));
  ASSERT_NE(m_pDlg->GetHintEffect(), nullptr);
  EXPECT_EQ(m_pDlg->GetHintEffect()->getParent(), Panel()->GetMenuItem("bt_qianwang"));
  Press("bt_qianwang");
  EXPECT_EQ(m_pDlg->GetHintEffect(), nullptr) << "a go stops the glow";

  // Hidden, the selection still moves; nothing running clears the mark.
  m_pDlg->setVisible(false);
  m_pMain->ClearMarks();
  SetRunning({3});
  m_pDlg->RefreshOpenActivity();
  EXPECT_EQ(m_pDlg->GetSelectedRow(), 2u);
  EXPECT_EQ(m_pMain->Marks(), "6");
  SetRunning({});
  m_pDlg->RefreshOpenActivity();
  EXPECT_EQ(m_pDlg->GetSelectedRow(), 2u);
  EXPECT_EQ(m_pMain->Marks(), "");
}

}  // namespace
}  // namespace bosstest
