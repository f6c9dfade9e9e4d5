// The dead war's bonus offer after a won gate.
#include "game/dialogs/competition/CSmUIDeadWar_WinAttrAddDlg.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/dialogs/tests/support/SchedulerStepper.h"
#include "game/protocol/SendMsg.h"
#include "gx/menus/GxMenuItem.h"

namespace {

using namespace competitiontest;

class DeadWarWinBonusTest : public CompetitionTest {
 protected:
  void SetUp() override {
    CompetitionTest::SetUp();
    WriteDeadWarLayouts(m_Stage.Resources());
    m_pBonus = NewDialog<CSmUIDeadWar_WinAttrAddDlg>();
    m_Stage.Stepper().Start();
  }
  void Run(float seconds) { m_Stage.Stepper().Step(0.05f, static_cast<int>(seconds * 20 + 0.5f)); }
  gx::GxMenuItem* Button(int position, int attr) {
    return m_pBonus->GetMenuItem("bt_pos" + std::to_string(position) + "_" + std::to_string(attr));
  }
  // Offers: defence for 2, life for 3, attack for 5; 3 stars to spend.
  static S_GS_C_DeadWar_Ask_Gate_AttrAdd Offer() {
    S_GS_C_DeadWar_Ask_Gate_AttrAdd offer;
    offer.m_Stars1 = 9;
    offer.m_StarsAvailable = 3;
    const int held[] = {5, 10, 15};
    for (int a = 0; a < 3; ++a) offer.m_CurrentBonuses[a] = held[a];
    const uint8_t kinds[] = {2, 0, 1};
    const uint16_t costs[] = {2, 3, 5};
    for (int p = 0; p < 3; ++p) {
      offer.m_OptionKinds[p] = kinds[p];
      offer.m_OptionCosts[p] = costs[p];
    }
    return offer;
  }

  CSmUIDeadWar_WinAttrAddDlg* m_pBonus = nullptr;
};

// A price up to the stars available is enabled, a higher one shown disabled;
// each position shows only the button of its offered attribute.
TEST_F(DeadWarWinBonusTest, EachOfferShowsItsAttributeEnabledWhileTheStarsPayIt) {
  ASSERT_TRUE(m_pBonus->ShowDlg(Offer()));
  Run(0.7f);
  EXPECT_TRUE(m_pBonus->isVisible());
  const struct {
    int position, attr;
    bool enabled;
  } shown[] = {{0, 2, true}, {1, 0, true}, {2, 1, false}};
  for (const auto& c : shown) {
    SCOPED_TRACE(c.position);
    for (int a = 0; a < 3; ++a) EXPECT_EQ(Shown(Button(c.position, a)), a == c.attr) << a;
    EXPECT_EQ(Button(c.position, c.attr)->isEnabled(), c.enabled);
  }
  EXPECT_EQ(TextOf(m_pBonus->GetLabel("lab_star_need_0")), "×2");
  EXPECT_EQ(TextOf(m_pBonus->GetLabel("lab_star_need_2")), "×5");
  EXPECT_EQ(TextOf(m_pBonus->GetLabel("lab_cur_add_1")), "10％");
  EXPECT_EQ(TextOf(m_pBonus->GetLabel("lab_zi1")), "9");
  EXPECT_EQ(TextOf(m_pBonus->GetLabel("lab_zi2")), "3");
}

// An attribute outside the three shows no button at its position.
TEST_F(DeadWarWinBonusTest, AnAttributeOutsideTheThreeShowsNoButton) {
  S_GS_C_DeadWar_Ask_Gate_AttrAdd offer = Offer();
  offer.m_OptionKinds[1] = 3;
  offer.m_OptionKinds[2] = 255;
  m_pBonus->ShowDlg(offer);
  for (int a = 0; a < 3; ++a) {
    EXPECT_FALSE(Shown(Button(1, a))) << a;
    EXPECT_FALSE(Shown(Button(2, a))) << a;
  }
  EXPECT_TRUE(Shown(Button(0, 2)));
}

// A choice sends its attribute behind the waiting box and the dialog leaves;
// closing takes offer 0's attribute, whatever its price, and hides at once.
TEST_F(DeadWarWinBonusTest, AChoiceOrTheCloseSendsOneAttribute) {
  const struct {
    const char* what;
    int position, attr;  // -1: the close button
    uint8_t sent;
    bool hiddenAtOnce;
  } cases[] = {{"attack", 1, 0, 0, false}, {"close", -1, -1, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
    ASSERT_TRUE(recorder.IsConnected());
    S_GS_C_DeadWar_Ask_Gate_AttrAdd offer = Offer();
    offer.m_OptionCosts[0] = 9;  // more than the stars available
    m_pBonus->ShowDlg(offer);
    Run(0.7f);
    m_Log.clear();
    Press(m_pBonus, c.position < 0 ? m_pBonus->GetMenuItem("close_bt") : Button(c.position, c.attr));
    EXPECT_EQ(m_Log, Log{"waiting"});
    EXPECT_EQ(m_pBonus->isVisible(), !c.hiddenAtOnce);
    Run(0.7f);
    EXPECT_FALSE(m_pBonus->isVisible());
    const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_nId, 30226);
    EXPECT_EQ(sent[0].m_Payload, CTagged().UChar(c.sent).Get());
  }
}

}  // namespace
