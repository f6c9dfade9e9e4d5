// The dead war's last-day bonus.
#include "game/dialogs/competition/CSmUIDeadWar_LastAttrAddDlg.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/protocol/SendMsg.h"

namespace {

using namespace competitiontest;

class DeadWarLastDayBonusTest : public CompetitionTest {
 protected:
  void SetUp() override {
    CompetitionTest::SetUp();
    WriteDeadWarLayouts(m_Stage.Resources());
    SFeatureDlgHooks& hooks = GetFeatureDlgHooks();
    hooks.m_HideDeadWarDlgs = [this] { m_Log.push_back("dead-war dialogs hidden"); };
    hooks.m_ShowDeadWarBgDlg = [this](bool show, bool delayed) {
      m_Log.push_back(std::string(show ? "backdrop shown" : "backdrop hidden") + (delayed ? " later" : ""));
    };
    m_pBonus = NewDialog<CSmUIDeadWar_LastAttrAddDlg>();
    S_GS_C_DeadWar_Ask_LastDay_AttrAdd offer;
    offer.m_Stars = 12;
    offer.m_Bonus = 7;
    m_Log.clear();
    m_pBonus->ShowDlg(offer);
  }

  CSmUIDeadWar_LastAttrAddDlg* m_pBonus = nullptr;
};

TEST_F(DeadWarLastDayBonusTest, ItShowsOverTheBackdropWithTheOnePercentageOnEveryLabel) {
  EXPECT_TRUE(m_pBonus->isVisible());
  EXPECT_EQ(m_Log, (Log{"dead-war dialogs hidden", "backdrop shown"}));
  EXPECT_EQ(TextOf(m_pBonus->GetLabel("label_text_star")), "12");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(TextOf(m_pBonus->GetLabel("label_text_add_" + std::to_string(i))), "7％") << i;
}

// Each attribute sends its number and lets the backdrop go after the delay;
// closing sends 0 and removes it at once.
TEST_F(DeadWarLastDayBonusTest, EachButtonSendsItsAttributeAndTheCloseSendsTheFirst) {
  const struct {
    const char* button;
    uint8_t sent;
    Log log;
  } cases[] = {{"bt_attr_xue", 0, {"waiting", "backdrop hidden later"}},
               {"bt_attr_WuGong", 1, {"waiting", "backdrop hidden later"}},
               {"bt_attr_WuFang", 2, {"waiting", "backdrop hidden later"}},
               {"bt_attr_FaGong", 3, {"waiting", "backdrop hidden later"}},
               {"bt_attr_FaFang", 4, {"waiting", "backdrop hidden later"}},
               {"close_bt", 0, {"waiting", "backdrop hidden later", "backdrop hidden"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
    ASSERT_TRUE(recorder.IsConnected());
    m_pBonus->setVisible(true);
    m_Log.clear();
    Press(m_pBonus, m_pBonus->GetMenuItem(c.button));
    EXPECT_FALSE(m_pBonus->isVisible());
    EXPECT_EQ(m_Log, c.log);
    const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_nId, 30225);
    EXPECT_EQ(sent[0].m_Payload, CTagged().UChar(c.sent).Get());
  }
}

}  // namespace
