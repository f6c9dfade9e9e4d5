// The monthly card's day list: the cells by the days begun and received,
// the labels, an answer with the card closed and the close button.
#include <gtest/gtest.h>

#include <string>

#include "game/dialogs/shops/CSmUIKeepingDlg.h"
#include "game/dialogs/shops/tests/ShopsFixture.h"
#include "game/protocol/KeepingRecords.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace shopstest {
namespace {

// An open card on the day given; the days in `received` had their ingots.
SGS2CC_Keeping_Open Open(int days, std::initializer_list<int> received) {
  SGS2CC_Keeping_Open open;
  open.m_Keeping.m_bOpen = 1;
  open.m_Keeping.m_Days = static_cast<uint8_t>(days);
  for (uint8_t& state : open.m_Keeping.m_DayState) state = 0;
  for (int day : received) open.m_Keeping.m_DayState[day] = 1;
  return open;
}

class KeepingTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    MakeRoot();  // whose monthly-card dialog keeps the card
    m_pDlg = m_Stage.Add<CSmUIKeepingDlg>(18);
    m_pDlg->setVisible(false);
  }
  // The card the monthly-card dialog keeps: its ingots a day.
  void KeepCard(uint32_t perDay) {
    SGS2CC_Keeping_Init card;
    card.m_HasCard = 1;
    card.m_YuanBao = perDay;
    (*m_pRoot)->m_UIDoKeepingDlg.SetKeepingInit(card);
  }
  std::string Label(const char* name) {
    gx::GxLabelBMFont* label = m_pDlg->GetLabelBMFont(name);
    return label != nullptr ? label->getString() : "<none>";
  }
  // A cell's marks: "T" today, "+" received, "-" not received.
  std::string Cell(int i) {
    const std::string n = std::to_string(i);
    CSmUIXMLBase* cell = m_pDlg->GetWindow("wnd_chd_" + n);
    if (cell == nullptr) return "<none>";
    std::string marks;
    if (Shown(cell->FindWnd("pic_sel_" + n))) marks += "T";
    if (Shown(cell->FindWnd("pic_have_" + n))) marks += "+";
    if (Shown(cell->FindWnd("pic_no_" + n))) marks += "-";
    return marks;
  }

  CSmUIKeepingDlg* m_pDlg = nullptr;
};

TEST_F(KeepingTest, TheCellsShowTheDaysBegunTheirIngotsAndToday) {
  const struct {
    int days;
    std::initializer_list<int> received;
    std::string first, middle, last;  // cells 0, 4 and 29
    const char* dayText;
  } cases[] = {
      {0, {0, 4}, "", "", "", "0"},
      {5, {0, 29}, "+", "T-", "", "5"},
      {30, {4}, "-", "+", "T-", "30"},
      {31, {29}, "-", "-", "+", "31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    KeepCard(100);
    m_pDlg->ShowKeeping(Open(c.days, c.received));
    ASSERT_TRUE(m_pDlg->isVisible());
    EXPECT_EQ(Cell(0), c.first);
    EXPECT_EQ(Cell(4), c.middle);
    EXPECT_EQ(Cell(29), c.last);
    EXPECT_EQ(Label("lbl_day"), c.dayText);
    EXPECT_EQ(Label("lbl_yuanbao"), "100");
    int today = 0;
    for (int i = 0; i < SGodKeeping::kDayCount; ++i) today += Cell(i).find('T') != std::string::npos;
    EXPECT_EQ(today, c.days >= 1 && c.days <= 30 ? 1 : 0);
  }
}

TEST_F(KeepingTest, AnAnswerWithTheCardClosedKeepsTheList) {
  SGS2CC_Keeping_Open closed;
  KeepCard(100);
  m_pDlg->ShowKeeping(closed);
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_FALSE(m_pDlg->IsBuild()) << "nothing built before an open card";
  m_pDlg->ShowKeeping(Open(3, {0}));
  KeepCard(250);
  m_pDlg->ShowKeeping(closed);
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_EQ(Label("lbl_yuanbao"), "100");
  EXPECT_EQ(Cell(2), "T-");
}

TEST_F(KeepingTest, TheCloseButtonHidesTheList) {
  m_pDlg->ShowKeeping(Open(1, {}));
  gx::GxMenuItem* close = m_pDlg->GetMenuItem("close_bt");
  ASSERT_NE(close, nullptr);
  close->activate(nullptr);
  EXPECT_FALSE(m_pDlg->isVisible());
}

}  // namespace
}  // namespace shopstest
