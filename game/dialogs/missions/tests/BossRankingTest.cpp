// The world boss fight panel and ranking: rows of the leading list and of
// the ranking, the share formats, the single rows, the empty ranking, the
// fold and unfold, whole 64-bit damage, and the ten rows every list reloads.
#include "game/dialogs/missions/CSmUIBossInner.h"
#include "game/dialogs/missions/CSmUIBossResult.h"
#include "game/dialogs/missions/tests/BossFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/ScreenFitting.h"
#include "gx/menus/GxMenuItem.h"

#include <cstdint>

namespace bosstest {
namespace {

// Both dialogs are built and hidden before each test, so a dialog found visible later was shown by
// the data it was given.
class BossRankingTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    m_pInner = m_Stage.Add<CSmUIBossInner>(8);
    // A failed assertion here ends SetUp and keeps gtest from running the test body, so no test
    // works with a half-built dialog.
    ASSERT_TRUE(m_pInner->BuildDlg());
    m_pInner->setPosition(gx::GxPoint(0, 0));
    m_pInner->setVisible(false);
    m_pResult = m_Stage.Add<CSmUIBossResult>(16);
    ASSERT_TRUE(m_pResult->BuildDlg());
    m_pResult->setVisible(false);
    m_Log.clear();
  }
  static PlayerHitBossFrontList Front(std::vector<PlayerHitBossInfo> hits) {
    PlayerHitBossFrontList list;
    list.m_List = std::move(hits);
    return list;
  }
  // The base entry stays as constructed, which the ranking treats as absent.
  static SHitBossSortInfo Sort(std::vector<PlayerHitBossInfo> hits, PlayerHitBossInfo self) {
    SHitBossSortInfo sort;
    sort.m_Self = std::move(self);
    sort.m_Sort.m_List = std::move(hits);
    return sort;
  }
  // The four texts of a panel row.
  std::vector<std::string> PanelRow(unsigned row) {
    CSmUIXMLBase* window = Row(m_pInner, row);
    return {LabelOf(window, "lab_txt1"), LabelOf(window, "lab_txt2"), LabelOf(window, "lab_txt3"),
            LabelOf(window, "lab_txt4")};
  }
  CSmUIXMLScrollBase* ResultList() { return m_pResult->GetScrollWindow("ScrollItems"); }

  CSmUIBossInner* m_pInner = nullptr;
  CSmUIBossResult* m_pResult = nullptr;
};

TEST_F(BossRankingTest, ALeadingListOfThreeFillsThreeRowsOfTenWithAlternatingBackgrounds) {
  // 3000000000 is beyond a signed 32-bit integer, whose top is 2147483647, so a narrowed damage
  // would print differently.
  m_pInner->SetFrontList(Front({Hit(1, "甲", 3000000000LL, 10.01f), Hit(2, "乙", 20, 5.0f), Hit(3, "丙", 1, 0.5f)}));
  EXPECT_TRUE(m_pInner->isVisible());
  EXPECT_EQ(m_pInner->GetScrollWindow("ScrollItems")->GetCellCount(), 10);
  // The panel keeps two decimals above ten as well, where the ranking drops to one.
  EXPECT_EQ(PanelRow(0), (std::vector<std::string>{"1.", "甲", "3000000000", "10.01%"}));
  EXPECT_EQ(PanelRow(2), (std::vector<std::string>{"3.", "丙", "1", "0.50%"}));
  for (unsigned row = 3; row < 10; ++row) {
    // A row without a cell window is passed over; the count above still requires ten cells.
    if (CSmUIXMLBase* window = Row(m_pInner, row)) {
      EXPECT_EQ(PanelRow(row), (std::vector<std::string>{"", "", "", ""})) << row;
    }
  }
  EXPECT_TRUE(Shown(Row(m_pInner, 0), "txt_bg_2"));
  EXPECT_FALSE(Shown(Row(m_pInner, 0), "txt_bg_1"));
  EXPECT_TRUE(Shown(Row(m_pInner, 1), "txt_bg_1"));
  EXPECT_FALSE(Shown(Row(m_pInner, 1), "txt_bg_2"));
}

TEST_F(BossRankingTest, RowsPastTenAreNeverShown) {
  m_pInner->SetFrontList(Front(Hits(12)));
  EXPECT_EQ(m_pInner->GetScrollWindow("ScrollItems")->GetCellCount(), 10);
  // A row index past ten, as a list of more cells would hand it, stays blank.
  CSmUIXMLBase* window = Row(m_pInner, 0);
  ASSERT_NE(window, nullptr);
  // This window showed p1 until now, so blank texts mean that the old ones were wiped.
  m_pInner->OnScrollWndScroll(window, 10);
  EXPECT_EQ(PanelRow(0), (std::vector<std::string>{"", "", "", ""}));
  m_pResult->SetSortInfo(Sort(Hits(12), Hit(0, "me", 1, 1.0f)));
  window = Row(m_pResult, 0);
  ASSERT_NE(window, nullptr);
  // Index 11 is p12, an entry that exists, so the blank comes from the limit of ten and not from
  // the end of the list.
  m_pResult->OnScrollWndScroll(window, 11);
  EXPECT_EQ(LabelOf(window, "lab_wenben2"), "");
}

// Every leading list reloads the ten rows, changed or not.
TEST_F(BossRankingTest, EveryListReloadsTheTenRows) {
  m_pInner->SetFrontList(Front(Hits(3)));
  // Rows 0 and 1 have entries, row 5 lies past the three. The same list is then sent again, so a
  // mark would survive if a row were skipped as unchanged.
  for (unsigned row : {0u, 1u, 5u}) SetLabelText(Row(m_pInner, row)->GetLabel("lab_txt2"), "%s", "mark");
  m_pInner->SetFrontList(Front(Hits(3)));
  EXPECT_EQ(m_pInner->GetScrollWindow("ScrollItems")->GetCellCount(), 10);
  EXPECT_NE(LabelOf(Row(m_pInner, 0), "lab_txt2"), "mark");
  EXPECT_NE(LabelOf(Row(m_pInner, 1), "lab_txt2"), "mark");
  EXPECT_EQ(LabelOf(Row(m_pInner, 5), "lab_txt2"), "");
}

TEST_F(BossRankingTest, TheOwnEntryPrintsRankDamageWholeAndShare) {
  m_pInner->SetSelfInfo(Hit(4, "me", 3000000000LL, 12.5f));
  // Unlike SetFrontList, the own entry does not bring up a hidden panel.
  EXPECT_FALSE(m_pInner->isVisible());
  EXPECT_EQ(LabelOf(m_pInner, "lab_zi1"), "我的排名:");
  EXPECT_EQ(LabelOf(m_pInner, "lab_zi2"), "4");
  EXPECT_EQ(LabelOf(m_pInner, "lab_zi3"), "伤害:");
  EXPECT_EQ(LabelOf(m_pInner, "lab_zi4"), "3000000000 ( 12.50 %)");
}

TEST_F(BossRankingTest, FoldingMovesAtOnceAndUnfoldingMovesBackStoppedByAFold) {
  const float backWidth = m_pInner->FindWnd("boss_di")->getContentSize().width;
  EXPECT_EQ(m_pInner->GetFoldedX(), static_cast<int>(m_pInner->GetOpenX() - backWidth + 35.0f));
  EXPECT_FALSE(Shown(m_pInner, "bt_niu"));
  EXPECT_FALSE(Shown(m_pInner, "lab_dianji"));
  // The second press finds the panel already folded and must not push it further left. No step
  // runs before the position is read, so the fold has to be immediate.
  for (int press = 0; press < 2; ++press) {
    m_pInner->menuCallback(m_pInner->GetMenuItem("bt_zuo"));
    EXPECT_EQ(static_cast<int>(m_pInner->getPosition().x), m_pInner->GetFoldedX()) << press;
  }
  EXPECT_TRUE(Shown(m_pInner, "bt_niu"));
  EXPECT_TRUE(Shown(m_pInner, "lab_dianji"));
  EXPECT_FALSE(Shown(m_pInner, "bt_zuo"));
  m_pInner->menuCallback(m_pInner->GetMenuItem("bt_niu"));
  EXPECT_TRUE(Shown(m_pInner, "bt_zuo"));
  // Unfolding is a timed move that needs the stepper; after one step the panel must lie strictly
  // between both ends.
  m_Stage.Stepper().Start();
  m_Stage.Stepper().Step(0.1f);
  const float halfway = m_pInner->getPosition().x;
  EXPECT_GT(halfway, m_pInner->GetFoldedX());
  EXPECT_LT(halfway, m_pInner->GetOpenX());
  // Folding in mid-move has to cancel the move. If it went on, the steps below would carry the
  // panel to the open x, as the same steps do at the end of the test.
  m_pInner->menuCallback(m_pInner->GetMenuItem("bt_zuo"));
  m_Stage.Stepper().Step(0.1f, 3);
  EXPECT_EQ(static_cast<int>(m_pInner->getPosition().x), m_pInner->GetFoldedX()) << "the fold stopped the move";
  m_pInner->menuCallback(m_pInner->GetMenuItem("bt_niu"));
  m_Stage.Stepper().Step(0.1f, 3);
  EXPECT_EQ(static_cast<int>(m_pInner->getPosition().x), m_pInner->GetOpenX());
}

TEST_F(BossRankingTest, RankingSharesTakeTwoDecimalsUpToTenAndOneAbove) {
  // 10.0 itself still takes two decimals; 10.01 already takes one and loses its last digit. The
  // float nearest to 55.55 lies just below it, so rounding to one decimal gives 55.5, not 55.6.
  const struct {
    float share;
    const char* text;
  } cases[] = {{10.0f, "10.00%"}, {10.01f, "10.0%"}, {0.0f, "0.00%"}, {55.55f, "55.5%"}};
  std::vector<PlayerHitBossInfo> hits;
  for (const auto& c : cases) hits.push_back(Hit(static_cast<int>(hits.size()) + 1, "p", 3000000000LL, c.share));
  m_pResult->SetSortInfo(Sort(hits, Hit(0, "me", 1, 1.0f)));
  ASSERT_TRUE(m_pResult->isVisible());
  for (size_t i = 0; i < std::size(cases); ++i) {
    CSmUIXMLBase* row = Row(m_pResult, static_cast<unsigned>(i));
    EXPECT_EQ(LabelOf(row, "lab_wenben5"), cases[i].text) << i;
    EXPECT_EQ(LabelOf(row, "lab_wenben4"), "3000000000") << i;
    EXPECT_EQ(LabelOf(row, "lab_wenben3"), "30") << i;
    EXPECT_TRUE(Shown(row, "pic_yuan1"));
    EXPECT_FALSE(Shown(row, "pic_yuan2"));
  }
  EXPECT_EQ(LabelOf(Row(m_pResult, 4), "lab_wenben1"), "");
  EXPECT_FALSE(Shown(Row(m_pResult, 4), "pic_yuan1"));
}

TEST_F(BossRankingTest, SingleRowsAreBlankForRankZeroAndForAnAbsentEntry) {
  PlayerHitBossInfo self = Hit(3, "me", 77, 2.0f);
  // Byte 2 selects the second icon, which in the row with suffix "2" is named pic_yuan22.
  self.m_Byte = 2;
  m_pResult->SetSortInfo(Sort(Hits(3), self));
  CSmUIXMLBase* first = ResultList()->GetWindow("scroll_wnd_chd_12");
  CSmUIXMLBase* base = ResultList()->GetWindow("scroll_wnd_chd_11");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(LabelOf(first, "lab_wenben12"), "3");
  EXPECT_EQ(LabelOf(first, "lab_wenben22"), "me");
  EXPECT_EQ(LabelOf(first, "lab_wenben42"), "77");
  EXPECT_TRUE(Shown(first, "pic_yuan22"));
  EXPECT_FALSE(Shown(first, "pic_yuan12"));
  EXPECT_EQ(LabelOf(base, "lab_wenben21"), "") << "the base entry's id is 0xFFFFFFFF";
  EXPECT_FALSE(Shown(base, "pic_yuan11"));
  // Rank 0 alone blanks the row, though name, id and damage are present. The pointer first is used
  // again without a new lookup, so the single rows have to outlive a reload.
  m_pResult->SetSortInfo(Sort(Hits(3), Hit(0, "me", 77, 2.0f)));
  EXPECT_EQ(LabelOf(first, "lab_wenben12"), "");
  EXPECT_EQ(LabelOf(first, "lab_wenben22"), "");
  EXPECT_FALSE(Shown(first, "pic_yuan22"));
}

TEST_F(BossRankingTest, AnEmptyRankingShowsTheTipAndKeepsTheOldOne) {
  CSmUIBase& ui = MakeRoot();
  m_pResult->SetSortInfo(Sort(Hits(2), Hit(1, "me", 1, 1.0f)));
  // Hidden by hand, so that the check below can tell that an empty ranking does not show the
  // dialog.
  m_pResult->setVisible(false);
  EXPECT_EQ(dialogkit::TipLine(ui), "");
  // The own entry is named differently, so finding "me" afterwards means that it was kept along
  // with the old list.
  m_pResult->SetSortInfo(Sort({}, Hit(1, "other", 1, 1.0f)));
  EXPECT_EQ(dialogkit::TipLine(ui), "暂无该世界BOSS排行数据");
  EXPECT_FALSE(m_pResult->isVisible());
  EXPECT_EQ(LabelOf(Row(m_pResult, 1), "lab_wenben2"), "p2");
  EXPECT_EQ(LabelOf(ResultList()->GetWindow("scroll_wnd_chd_12"), "lab_wenben22"), "me");
  m_pResult->menuCallback(m_pResult->GetMenuItem("bt_close"));
  EXPECT_FALSE(m_pResult->isVisible());
}

}  // namespace
}  // namespace bosstest
