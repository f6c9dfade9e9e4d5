// The fashion-refining page: values, costs and modes, results, presses and
// the requests it sends.
#include "game/dialogs/role/SmUIRoleSubWndFoster.h"

#include <gtest/gtest.h>

#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/FosterRecords.h"
#include "gx/sprites/GxProgressTimer.h"

namespace roletest {
namespace {

using nettest::CTagged;

// Runs the refining page inside a complete role window, with two companions and known costs set
// before the window is made. Tests reach the page by opening it, pressing its buttons or handing
// it a server result, then read its texts, fonts and button states. The mode chosen by an icon
// button decides the cost shown, whether refining is allowed, and the mode sent with requests. The
// last test records the messages that presses send over the game connection.
class RoleSubWndFosterTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    // The own hero (table id 22) stands second; the window shows the first.
    AddBuddy(GetMyBuddyMng(), 11, "Ah", 5);
    SActBuddyInfo& hero = AddBuddy(GetMyBuddyMng(), 22, "Hero", 9);
    // These are the values and divisors of the five attributes: the first gives 30/60, a half-full
    // bar, and the third 5/0, a full one.
    hero.m_Foster.m_First = {30, 0, 5, 0, 0};
    hero.m_Foster.m_Second = {60, 0, 0, 0, 0};
    m_State.m_HeroID = 22;
    // The parameters are global, so they are written anew before each test.
    gFormulaPara_Orlyx.m_FosterParams = {5, 0, 5};  // 5 ingots, 5 honour a refining
    m_pWnd = NewWindow();
    m_pPage = &m_pWnd->GetFosterPage();
  }
  gx::GxMenuItem* Button(const char* name) { return m_pPage->GetButton(name); }
  void PressButton(const char* name) { Press(m_pPage, Button(name)); }
  // The colour of a cost or result is which bitmap font it uses, so the font file name is
  // compared, by its characters.
  bool Green(gx::GxLabelBMFont* label) { return std::string(label->getFntFile()) == CUIRoleSubWndFoster::kGreenFont; }
  bool Red(gx::GxLabelBMFont* label) { return std::string(label->getFntFile()) == CUIRoleSubWndFoster::kRedFont; }

  CSmUIRoleWnd* m_pWnd = nullptr;
  CUIRoleSubWndFoster* m_pPage = nullptr;
};

TEST_F(RoleSubWndFosterTest, ShowingThePageDrawsTheOwnHerosValuesAndHidesTheWaitingBox) {
  m_Players.m_Own.m_CharInfo.m_XiuZhen = 80;
  m_pWnd->ShowFosterPage();
  // Only the log lines about the waiting box are compared; opening the page may log other calls.
  EXPECT_EQ(Lines(m_Log, "waiting"), (Log{"waiting hidden"}));
  EXPECT_EQ(TextOf(m_pPage->GetAttrText(0)), "30/60");
  EXPECT_EQ(TextOf(m_pPage->GetAttrText(2)), "5/0");
  EXPECT_EQ(m_pPage->GetAttrBar(0)->getPercentage(), 50);
  EXPECT_EQ(m_pPage->GetAttrBar(1)->getPercentage(), 0) << "0 of 0";
  EXPECT_EQ(m_pPage->GetAttrBar(2)->getPercentage(), 100) << "5 of 0";
  EXPECT_EQ(TextOf(m_pPage->GetHonourText()), "80");
  EXPECT_TRUE(Button("bt_peiyang")->isVisible());
  EXPECT_FALSE(Button("bt_baocun")->isVisible());
}

TEST_F(RoleSubWndFosterTest, TheCostFollowsTheModeAndTheRefineButtonTheHonourAndIngots) {
  // One honour short of 50, the cost of modes 1 and 3. Their cost is therefore red and refining is
  // off, even with 40 ingots.
  m_Players.m_Own.m_CharInfo.m_XiuZhen = 49;
  const struct {
    const char* icon;
    long long ingots;
    int mode;
    const char* cost;
    bool red;
    bool enabled;
  } cases[] = {{"pic_gemicon2", 0, 1, "50", true, false}, {"pic_gemicon0", 0, 0, "5", false, true},
               {"pic_gemicon1", 4, 2, "5", false, false}, {"pic_gemicon1", 5, 2, "5", false, true},
               {"pic_gemicon3", 40, 3, "50", true, false}};
  // The colour follows honour alone, the button honour and ingots together: mode 2 with 4 ingots
  // shows a green 5 but stays disabled until the fifth ingot, while mode 0 is enabled with none.
  for (const auto& c : cases) {
    m_Players.m_Own.m_CharInfo.m_Currency.m_llPoint = c.ingots;
    PressButton(c.icon);
    EXPECT_EQ(m_pPage->GetMode(), c.mode);
    EXPECT_EQ(TextOf(m_pPage->GetCostText()), c.cost) << c.mode;
    EXPECT_EQ(Red(m_pPage->GetCostText()), c.red) << c.mode;
    EXPECT_EQ(Green(m_pPage->GetCostText()), !c.red) << c.mode;
    EXPECT_EQ(Button("bt_peiyang")->isEnabled(), c.enabled) << c.mode << " " << c.ingots;
    EXPECT_FALSE(Button(c.icon)->isEnabled()) << "the selected look";
  }
  // Ten careful refinings with enough honour still want 50 ingots.
  m_Players.m_Own.m_CharInfo.m_XiuZhen = 100;
  // The 40 ingots of the last row still stand, so with honour at 100 they alone keep the button
  // off.
  PressButton("pic_gemicon3");
  EXPECT_FALSE(Button("bt_peiyang")->isEnabled());
}

TEST_F(RoleSubWndFosterTest, AResultShowsGreenAboveZeroAndRedOtherwise) {
  S_GS_C_RoleFosterAttr result;
  result.m_Attributes[0] = 3;
  result.m_Attributes[1] = 0;
  result.m_Attributes[2] = -2;
  result.m_BuddyTableID = 99;  // no companion of the own manager
  // The unknown id must leave the page as it was, so the refine button is still there instead of
  // the save and discard pair.
  m_pPage->OnFosterResult(result);
  EXPECT_EQ(TextOf(m_pPage->GetResultText(0)), "");
  EXPECT_TRUE(Button("bt_peiyang")->isVisible());
  result.m_BuddyTableID = 22;
  m_pPage->OnFosterResult(result);
  EXPECT_EQ(TextOf(m_pPage->GetResultText(0)), "3");
  EXPECT_TRUE(Green(m_pPage->GetResultText(0)));
  EXPECT_TRUE(Red(m_pPage->GetResultText(1)));
  EXPECT_TRUE(Red(m_pPage->GetResultText(2)));
  EXPECT_FALSE(Button("bt_peiyang")->isVisible());
  EXPECT_TRUE(Button("bt_baocun")->isVisible());
  EXPECT_TRUE(Button("bt_fangqi")->isVisible());
  // Discarding clears the results and brings the refine button back, ready for another try.
  PressButton("bt_fangqi");
  EXPECT_EQ(TextOf(m_pPage->GetResultText(0)), "");
  EXPECT_TRUE(Button("bt_peiyang")->isVisible());
}

TEST_F(RoleSubWndFosterTest, PressesAcceptedTwoSecondsApartSendTheRefiningAndSaveTheShownCompanion) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  m_pWnd->SetAttrIndex(0);  // the window shows companion 11, not the hero
  PressButton("pic_gemicon1");
  // Presses at s + 0.9 and s + 1.0 lie in two seconds one apart.
  const std::int64_t now = m_Stage.Clock().nowMicroseconds();
  // Moves to 0.9 s into the next second. From 12.3 s it adds 0.7 + 0.9 and lands on 13.9, so the
  // presses fall at 13.9, 14.0 and 15.0. Whole seconds are compared, so the one in second 14 is
  // ignored and the one in 15 accepted.
  m_Stage.Clock().advanceMicroseconds(1000000 - now % 1000000 + 900000);
  PressButton("bt_peiyang");
  m_Stage.Clock().advance(0.1);
  PressButton("bt_peiyang");  // the next second: ignored
  m_Stage.Clock().advance(1.0);
  PressButton("bt_peiyang");  // two seconds on
  PressButton("bt_fangqi");   // discarding sends nothing
  PressButton("bt_baocun");
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(3);
  // Fatal, because the indexing below needs three entries. A message from the ignored press or the
  // discard would come before the save and push it out of third place.
  ASSERT_EQ(sent.size(), 3u);
  // The UChar is mode 2, chosen with pic_gemicon1; the ULong is 0 here, where the save carries the
  // companion id.
  const CTagged::Bytes refine = CTagged().ULong(0).UChar(2);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_RoleFoster);
  EXPECT_EQ(sent[0].m_Payload, refine);
  EXPECT_EQ(sent[1].m_nId, NMSG_C_GS_RoleFoster);
  EXPECT_EQ(sent[2].m_nId, NMSG_C_GS_RoleFosterSave);
  EXPECT_EQ(sent[2].m_Payload, CTagged().ULong(11).UChar(2).Get())
      << "the companion the window shows, in the mode still chosen";
  // Closes the connection while the recorder still exists.
  m_Game.m_Connection.GetNet().Disconnect();
}

}  // namespace
}  // namespace roletest
