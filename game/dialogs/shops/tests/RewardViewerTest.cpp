// The home's reward viewer: one row per reward kind, later amounts over
// earlier ones, the first name kept, and the kinds' icons.
#include <gtest/gtest.h>

#include <tuple>

#include "game/dialogs/shops/CSmUIHomeRewardViewer.h"
#include "game/dialogs/shops/tests/ShopsFixture.h"
#include "game/ui/GUIImage.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"

namespace shopstest {
namespace {

SHomePetReward Reward(std::vector<std::tuple<uint8_t, uint32_t, std::string>> items) {
  SHomePetReward reward;
  for (auto& [kind, amount, name] : items) {
    SHomePetRewardItemInfo item;
    item.m_Kind = kind;
    item.m_Amount = amount;
    item.m_Name = name;
    reward.m_Items.push_back(item);
  }
  return reward;
}

class RewardViewerTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    m_pViewer = NewDialog<CSmUIHomeRewardViewer>(50);
  }
  std::string Rows() const {
    std::string rows;
    for (const SSmRewardItemInfo& row : m_pViewer->GetRows()) {
      rows += (rows.empty() ? "" : ", ") + std::to_string(row.m_nKind) + " " + row.m_Name + " " +
              std::to_string(row.m_nAmount);
    }
    return rows;
  }
  CSmUIXMLBase* Row(unsigned row) { return dialogkit::CellWindow(m_pViewer->GetScrollWindow("scroll_list"), row); }

  CSmUIHomeRewardViewer* m_pViewer = nullptr;
};

TEST_F(RewardViewerTest, RowsKeepTheirKindAndTakeTheLaterAmount) {
  const struct {
    std::vector<SHomePetReward> answers;
    std::string rows;
  } cases[] = {
      {{Reward({{0, 100, "silver"}, {3, 2, "gem"}}), Reward({{3, 5, "gems"}})}, "0 silver 100, 3 gem 5"},
      {{Reward({{1, 7, "ingot"}, {1, 9, "ingots"}})}, "0 silver 100, 3 gem 5, 1 ingot 9"},
      {{Reward({})}, "0 silver 100, 3 gem 5, 1 ingot 9"},
  };
  for (const auto& c : cases) {
    for (const SHomePetReward& answer : c.answers) m_pViewer->SetReward(answer);
    EXPECT_EQ(Rows(), c.rows);
  }
  CSmUIXMLBase* row = Row(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(TextOf(row->GetLabel("lab_baoshi_dengji")), "gem");
  EXPECT_EQ(TextOf(row->GetLabel("lab_baoshi_shuliang")), "5");
}

TEST_F(RewardViewerTest, KindsWithoutAnIconKeepTheLayoutsPicture) {
  EXPECT_EQ(CSmUIHomeRewardViewer::RewardIcon(0), "set:NewCommon_01 image:pic_money");
  EXPECT_EQ(CSmUIHomeRewardViewer::RewardIcon(4), "set:NewCommon_04 image:pic_shengxing");
  EXPECT_EQ(CSmUIHomeRewardViewer::RewardIcon(9), "");
  m_pViewer->SetReward(Reward({{9, 4294967295u, "odd"}}));
  CSmUIXMLBase* row = Row(0);
  ASSERT_NE(row, nullptr);
  gx::GxSprite* icon = GetWindowSprite(row->GetImage("pic_gemicon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getName(), "set:T image:red");
  // Amounts are shown as signed 32-bit numbers.
  EXPECT_EQ(TextOf(row->GetLabel("lab_baoshi_shuliang")), "-1");
  EXPECT_EQ(TextOf(row->GetLabel("lab_baoshi_dengji")), "odd");
}

TEST_F(RewardViewerTest, CloseHidesTheViewerAlone) {
  m_pViewer->setVisible(true);
  m_pViewer->menuCallback(m_pViewer->GetMenuItem("close"));
  EXPECT_FALSE(m_pViewer->isVisible());
  EXPECT_TRUE(m_Log.empty());
}

}  // namespace
}  // namespace shopstest
