// The dead war's last-day bonus.
#include "game/dialogs/competition/CSmUIDeadWar_BgDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_LastAttrAddDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_ViewDlg.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/dialogs/tests/support/SchedulerStepper.h"
#include "game/protocol/SendMsg.h"

namespace {

using namespace competitiontest;

// The last-day bonus of the UI root, offered over the root's overview, with
// its backdrop.
class DeadWarLastDayBonusTest : public CompetitionTest {
 protected:
  DeadWarLastDayBonusTest() : CompetitionTest(true) {}
  void SetUp() override {
    CompetitionTest::SetUp();
    WriteDeadWarLayouts(m_Stage.Resources());
    m_pBonus = RootDialog(&CSmUIBase::m_UIDeadWar_LastAttrAddDlg);
    m_pView = RootDialog(&CSmUIBase::m_UIDeadWar_ViewDlg);
    m_pBackdrop = RootDialog(&CSmUIBase::m_UIDeadWar_BgDlg);
    m_Stage.Stepper().Start();
    m_pView->setVisible(true);
    S_GS_C_DeadWar_Ask_LastDay_AttrAdd offer;
    offer.m_Stars = 12;
    offer.m_Bonus = 7;
    m_Log.clear();
    m_pBonus->ShowDlg(offer);
  }

  CSmUIDeadWar_LastAttrAddDlg* m_pBonus = nullptr;
  CSmUIDeadWar_ViewDlg* m_pView = nullptr;
  CSmUIDeadWar_BgDlg* m_pBackdrop = nullptr;
};

// The other dead-war dialogs go first, the bonus among them: it shows after.
TEST_F(DeadWarLastDayBonusTest, ItShowsOverTheBackdropWithTheOnePercentageOnEveryLabel) {
  EXPECT_TRUE(m_pBonus->isVisible());
  EXPECT_FALSE(m_pView->isVisible());
  EXPECT_TRUE(m_pBackdrop->isVisible());
  EXPECT_TRUE(m_Log.empty());
  EXPECT_EQ(TextOf(m_pBonus->GetLabel("label_text_star")), "12");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(TextOf(m_pBonus->GetLabel("label_text_add_" + std::to_string(i))), "7％") << i;
}

// Each attribute sends its number and lets the backdrop go after the delay;
// closing sends 0 and removes it at once.
TEST_F(DeadWarLastDayBonusTest, EachButtonSendsItsAttributeAndTheCloseSendsTheFirst) {
  const struct {
    const char* button;
    uint8_t sent;
    bool backdropAtOnce;  // hidden at once, else after its delay
  } cases[] = {{"bt_attr_xue", 0, false},   {"bt_attr_WuGong", 1, false}, {"bt_attr_WuFang", 2, false},
               {"bt_attr_FaGong", 3, false}, {"bt_attr_FaFang", 4, false}, {"close_bt", 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
    ASSERT_TRUE(recorder.IsConnected());
    m_pBonus->setVisible(true);
    m_pBackdrop->ShowDlg(true, false);
    m_Log.clear();
    Press(m_pBonus, m_pBonus->GetMenuItem(c.button));
    EXPECT_FALSE(m_pBonus->isVisible());
    EXPECT_EQ(m_Log, Log{"waiting"});
    EXPECT_EQ(m_pBackdrop->isVisible(), !c.backdropAtOnce);
    m_Stage.Stepper().Step(1.0f, CSmUIDeadWar_BgDlg::kHideTicks);
    EXPECT_FALSE(m_pBackdrop->isVisible()) << "after the delay";
    const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_nId, 30225);
    EXPECT_EQ(sent[0].m_Payload, CTagged().UChar(c.sent).Get());
  }
}

}  // namespace
