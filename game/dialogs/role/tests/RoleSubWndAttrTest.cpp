// The role page: bars, fight power and attribute lines.
#include "game/dialogs/role/CUIRoleSubWndAttr.h"

#include <gtest/gtest.h>

#include "game/dialogs/role/tests/RoleFixture.h"
#include "gx/sprites/GxProgressTimer.h"

namespace roletest {
namespace {

// Feeds hand-filled buddy and player records to a built attribute page and reads back what it
// draws. Tests write the records, call RefreshAttr with both, then compare bars, labels and
// attribute lines with the expected numbers. The player record belongs to the fixture, while the
// buddy is a plain member of the test. The same refresh also stops the drag and sets the tabs, so
// the later tests look at the page before and after it.
class RoleSubWndAttrTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    m_pPage = m_Stage.Add<CUIRoleSubWndAttr>(2);
    // A failed build is a fatal failure in SetUp, so gtest skips the test body instead of running
    // it on a half-made page.
    ASSERT_TRUE(m_pPage->BuildDlg());
    m_pPage->setVisible(true);
  }
  std::string Line(int page, const char* label) {
    // The lookup goes through the page's own window because both pages reuse label names: lab_zi
    // reads 105 on page 0 and 111 on page 1.
    return TextOf(m_pPage->GetAttrPages().GetSubWndByIndex(page)->GetWindow("wnd_attr")->GetLabel(label));
  }

  CUIRoleSubWndAttr* m_pPage = nullptr;
  SActBuddyInfo m_Buddy;
  // Bound to the fixture's own player, so a write through it changes that record, not a copy.
  SActPlayerInfo& m_Player = m_Players.m_Own;
};

TEST_F(RoleSubWndAttrTest, BarsStandAgainstTheirDivisorsAndAreNeverNaN) {
  const struct {
    int life;
    int honour;
    long long exp, next;
    float lifeBar, honourBar, expBar;
    const char *lifeText, *honourText, *expText;
  } cases[] = {
      {1500, 0, 250, 1000, 100, 0, 25, "1500/1500", "0/0", "250/1000"},
      {0, 37, 0, 0, 0, 100, 0, "0/0", "37/37", "0/0"},
      {-5, -2, 9, 0, 100, 0, 100, "-5/-5", "-2/-2", "9/0"},
      {1, 1, 5000000000LL, 10000000000LL, 100, 100, 50, "1/1", "1/1", "5000000000/10000000000"},
  };
  // Life is its own divisor, so -5 of -5 still fills the bar, while honour -2 leaves its bar
  // empty. Experience 9 of 0 is full and 0 of 0 empty. The last row needs 64 bits: 5000000000 of
  // 10000000000 is 50.
  for (const auto& c : cases) {
    m_Buddy.m_Attr.m_Attr[0] = c.life;
    m_Buddy.m_Exp = c.exp;
    m_Buddy.m_MaxExp = c.next;
    m_Player.m_CharInfo.m_XiuZhen = c.honour;
    m_pPage->RefreshAttr(&m_Buddy, &m_Player);
    EXPECT_EQ(m_pPage->GetHpBar()->getPercentage(), c.lifeBar) << c.lifeText;
    EXPECT_EQ(m_pPage->GetHonourBar()->getPercentage(), c.honourBar) << c.honourText;
    EXPECT_EQ(m_pPage->GetExpBar()->getPercentage(), c.expBar) << c.expText;
    EXPECT_EQ(TextOf(m_pPage->GetLabel("lab_shengming")), c.lifeText);
    EXPECT_EQ(TextOf(m_pPage->GetLabel("lab_xiuzhen")), c.honourText);
    EXPECT_EQ(TextOf(m_pPage->GetLabel("lab_jingyan")), c.expText);
  }
}

TEST_F(RoleSubWndAttrTest, TheFightPowerPartsNeverGoBelowZero) {
  SCreditBoardInfo& power = m_Player.m_CharInfo.m_CreditBoard;
  const struct {
    uint32_t total, third, fourth;
    const char* rest;
  } cases[] = {{900, 300, 700, "0"}, {2000, 300, 700, "1000"}};
  for (const auto& c : cases) {
    power.m_Value4 = c.total;
    // Only the two middle values are taken from the total: 2000 - 300 - 700 leaves 1000, with the
    // outer ones ignored. For 900 the unsigned difference would wrap, hence the expected 0.
    power.m_Values5To8 = {1, c.third, c.fourth, 1};
    m_pPage->RefreshAttr(&m_Buddy, &m_Player);
    EXPECT_EQ(TextOf(m_pPage->GetLabelBMFont("lab_zi10")), std::to_string(c.total));
    EXPECT_EQ(TextOf(m_pPage->GetLabel("lab_zi11")), c.rest);
    EXPECT_EQ(TextOf(m_pPage->GetLabel("lab_zi12")), std::to_string(c.fourth));
    EXPECT_EQ(TextOf(m_pPage->GetLabel("lab_zi13")), std::to_string(c.third));
  }
}

TEST_F(RoleSubWndAttrTest, BothPagesShowTheirAttributesAndANullBuddyChangesNothing) {
  // The value gives away the id it was read from: 111 can only be attribute 11.
  for (int id = 0; id < 26; ++id) m_Buddy.m_Attr.m_Attr[id] = 100 + id;
  m_pPage->RefreshAttr(&m_Buddy, &m_Player);
  EXPECT_EQ(Line(0, "lab_zi1"), "100");   // life
  EXPECT_EQ(Line(0, "lab_zi"), "105");    // critical
  EXPECT_EQ(Line(0, "lab_zi10"), "106");  // toughness
  EXPECT_EQ(Line(1, "lab_zi"), "111");
  EXPECT_EQ(Line(1, "lab_zi10"), "122");
  // The record now differs from the screen, so a refresh that drew anything would replace the 100.
  m_Buddy.m_Attr.m_Attr[0] = 1;
  m_pPage->RefreshAttr(nullptr, &m_Player);
  EXPECT_EQ(Line(0, "lab_zi1"), "100");
}

// Building leaves the pages draggable and the tabs as the layout has them;
// the first refresh stops the drag and sets the tabs after the page shown.
TEST_F(RoleSubWndAttrTest, OnlyARefreshStopsTheDragAndSetsTheTabs) {
  EXPECT_TRUE(m_pPage->GetAttrPages().isTouchEnabled());
  EXPECT_TRUE(m_pPage->GetMenuItem("bt_jichu")->isEnabled());
  EXPECT_TRUE(m_pPage->GetMenuItem("bt_yuansu")->isEnabled());
  m_pPage->RefreshAttr(nullptr, &m_Player);
  EXPECT_TRUE(m_pPage->GetAttrPages().isTouchEnabled()) << "a null buddy changes nothing";
  m_pPage->RefreshAttr(&m_Buddy, &m_Player);
  EXPECT_FALSE(m_pPage->GetAttrPages().isTouchEnabled());
  EXPECT_FALSE(m_pPage->GetMenuItem("bt_jichu")->isEnabled());
  EXPECT_TRUE(m_pPage->GetMenuItem("bt_yuansu")->isEnabled());
}

TEST_F(RoleSubWndAttrTest, TheElementTabOnlySaysItIsNotOpenYet) {
  MakeRoot();  // whose message box tells the player
  m_pPage->RefreshAttr(&m_Buddy, &m_Player);
  EXPECT_EQ(m_pPage->GetAttrPages().GetCurShowIndex(), 0);
  EXPECT_FALSE(m_pPage->GetMenuItem("bt_jichu")->isEnabled());
  EXPECT_TRUE(m_pPage->GetMenuItem("bt_yuansu")->isEnabled());
  Press(m_pPage, m_pPage->GetMenuItem("bt_yuansu"));
  // The whole log is compared, so a further logged call would fail the test too.
  EXPECT_EQ(m_Log, (Log{"message 此功能尚未开启！"}));
  EXPECT_EQ(m_pPage->GetAttrPages().GetCurShowIndex(), 0);
  Press(m_pPage, m_pPage->GetMenuItem("bt_jichu"));
  EXPECT_FALSE(m_pPage->GetMenuItem("bt_jichu")->isEnabled());
}

}  // namespace
}  // namespace roletest
