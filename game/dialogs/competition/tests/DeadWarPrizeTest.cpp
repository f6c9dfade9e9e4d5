// The dead war's star prize of five gates.
#include "game/dialogs/competition/CSmUIPrizeDlg.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/NodeLookup.h"

namespace {

using namespace competitiontest;

// Hands prizes straight to the dialog, without a server message, and reads the text and the rows
// back.
class DeadWarPrizeTest : public CompetitionTest {
 protected:
  void SetUp() override {
    CompetitionTest::SetUp();
    WriteDeadWarLayouts(m_Stage.Resources());
    m_pPrize = NewDialog<CSmUIPrizeDlg>();
  }
  // The item carries its name in GB18030 while the test's literals and the label texts are UTF-8,
  // hence the conversion.
  static SGLItemInfo Item(const char* name, uint8_t count) {
    SGLItemInfo item;
    item.m_strName = UTF8ToGB18030(name);
    item.m_StackCount = count;
    return item;
  }
  static S_GS_C_DeadWar_5GuanPrize Prize(uint16_t stars, uint16_t last, std::vector<SGLItemInfo> items) {
    S_GS_C_DeadWar_5GuanPrize prize;
    prize.m_Stars = stars;
    prize.m_LastStars = last;
    prize.m_Items = std::move(items);
    return prize;
  }
  CSmUIXMLScrollBase* List() { return m_pPrize->GetScrollWindow("scroll_list"); }
  std::string Count(unsigned row) {
    CSmUIXMLBase* cell = Row(List(), row);
    auto* count = cell != nullptr ? dynamic_cast<CSmLabel*>(getChildByName(cell->GetImage("image_grid"), "label_num"))
                                  : nullptr;
    return count == nullptr ? "<none>" : count->isVisible() ? count->getString() : "<hidden>";
  }

  CSmUIPrizeDlg* m_pPrize = nullptr;
};

// Without a last time the shorter text; with one the difference, negative
// when the last time was better.
TEST_F(DeadWarPrizeTest, TheTextTellsTheStarsAndTheDifferenceToTheLastTime) {
  // Both counts are unsigned 16-bit, so the difference must be taken as a signed number: 4 - 7 has
  // to read -3, not 65533. A last count of 0 stands for no last time.
  const struct {
    uint16_t stars, last;
    const char* text;
  } cases[] = {{9, 0, "五关内得到9星，获得如下奖励："},
               {9, 6, "五关内得到9星，超过上次3星，获得如下奖励："},
               {4, 7, "五关内得到4星，超过上次-3星，获得如下奖励："}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    ASSERT_TRUE(m_pPrize->ShowDlg(Prize(c.stars, c.last, {})));
    EXPECT_TRUE(m_pPrize->isVisible());
    EXPECT_EQ(TextOf(m_pPrize->GetLabel("label_info")), c.text);
  }
}

// A row a prize item: its name, its count only above 1.
TEST_F(DeadWarPrizeTest, EachItemIsARowWithItsCountAboveOne) {
  m_pPrize->ShowDlg(Prize(9, 0, {Item("金创药", 3), Item("玄铁剑", 1)}));
  // Row 1 is asserted first because the lines below use rows 0 and 1 without a check; the null row
  // 2 at the end then fixes the number at two.
  ASSERT_NE(Row(List(), 1), nullptr);
  EXPECT_EQ(TextOf(Row(List(), 0)->GetLabel("label_name")), "金创药");
  EXPECT_EQ(Count(0), "3");
  EXPECT_EQ(TextOf(Row(List(), 1)->GetLabel("label_name")), "玄铁剑");
  EXPECT_EQ(Count(1), "<hidden>");
  EXPECT_EQ(Row(List(), 2), nullptr);
}

// An empty prize leaves an empty list under the text; the close hides it.
TEST_F(DeadWarPrizeTest, AnEmptyPrizeShowsTheTextAloneAndTheCloseHidesIt) {
  // The list is filled first, so that the empty prize after it has a row to remove.
  m_pPrize->ShowDlg(Prize(9, 0, {Item("金创药", 3)}));
  m_pPrize->ShowDlg(Prize(2, 0, {}));
  EXPECT_TRUE(m_pPrize->GetItems().empty());
  EXPECT_EQ(Row(List(), 0), nullptr);
  Press(m_pPrize, m_pPrize->GetMenuItem("close_bt"));
  EXPECT_FALSE(m_pPrize->isVisible());
}

}  // namespace
