// The home's reward viewer: one row per reward kind, later amounts over
// earlier ones, the first name kept, and the kinds' icons.
#include <gtest/gtest.h>

#include <tuple>

#include "game/dialogs/shops/CSmUIHomeRewardViewer.h"
#include "game/dialogs/shops/tests/ShopsFixture.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/GUIImage.h"
#include "game/ui/SmGUIImageset.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"

namespace shopstest {
namespace {

// Items keep the order and the repeats of the list given, so one answer can hold the same kind
// twice.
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
  // Reads the viewer's row data instead of its labels, joined in row order as kind, name and
  // amount, so one string checks content and order at once: kind 3 named gem with 5 gives "3 gem
  // 5". No rows give an empty string.
  std::string Rows() const {
    std::string rows;
    for (const SSmRewardItemInfo& row : m_pViewer->GetRows()) {
      rows += (rows.empty() ? "" : ", ") + std::to_string(row.m_nKind) + " " + row.m_Name + " " +
              std::to_string(row.m_nAmount);
    }
    return rows;
  }
  // Takes the cell from the list window, not from the row data. The tests assert that the result
  // is not null before they touch its widgets.
  CSmUIXMLBase* Row(unsigned row) { return dialogkit::CellWindow(m_pViewer->GetScrollWindow("scroll_list"), row); }

  CSmUIHomeRewardViewer* m_pViewer = nullptr;
};

TEST_F(RewardViewerTest, RowsKeepTheirKindAndTakeTheLaterAmount) {
  // One viewer takes the cases in turn and is not cleared between them, so each expected string
  // also holds the rows of the cases before it. The first case raises kind 3 from 2 to 5 across
  // two answers and drops the name "gems"; the second repeats kind 1 within one answer, 7 then 9;
  // the third shows that an empty answer removes nothing.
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
  // Rows stand in order of first arrival, not of kind: row 1 is kind 3, and kind 1, which came
  // later, is row 2.
  CSmUIXMLBase* row = Row(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(TextOf(row->GetLabel("lab_baoshi_dengji")), "gem");
  EXPECT_EQ(TextOf(row->GetLabel("lab_baoshi_shuliang")), "5");
}

TEST_F(RewardViewerTest, KindsWithoutAnIconKeepTheLayoutsPicture) {
  EXPECT_EQ(CSmUIHomeRewardViewer::RewardIcon(0), "set:NewCommon_01 image:pic_money");
  EXPECT_EQ(CSmUIHomeRewardViewer::RewardIcon(4), "set:NewCommon_04 image:pic_shengxing");
  EXPECT_EQ(CSmUIHomeRewardViewer::RewardIcon(9), "");
  // 4294967295 is 2^32 - 1, whose bits read as -1 in a signed 32-bit number.
  m_pViewer->SetReward(Reward({{9, 4294967295u, "odd"}}));
  CSmUIXMLBase* row = Row(0);
  ASSERT_NE(row, nullptr);
  gx::GxSprite* icon = GetWindowSprite(row->GetImage("pic_gemicon"));
  ASSERT_NE(icon, nullptr);
  // This is the picture that RewardViewerLayout gives pic_gemicon.
  EXPECT_EQ(icon->getName(), "set:T image:red");
  // Amounts are shown as signed 32-bit numbers.
  EXPECT_EQ(TextOf(row->GetLabel("lab_baoshi_shuliang")), "-1");
  EXPECT_EQ(TextOf(row->GetLabel("lab_baoshi_dengji")), "odd");
}

// The icons of kinds 0 to 4 come from two imagesets of a picture of their own
// ("u.png"), each image at a place and size of its own.
TEST_F(RewardViewerTest, KindsZeroToFourShowTheirIconInsetByAPointAroundTheIconsMiddle) {
  const TempFolder& folder = m_Stage.Resources();
  // 64 by 64 pixels at four bytes each. Uniform content will do, as the test compares textures and
  // rectangles, not pixels.
  dialogkit::WritePicture(folder, "Images/ui_datafiles/imagesets/u.png", 64, 64,
                          std::vector<unsigned char>(64 * 64 * 4, 200));
  folder.write("Images/ui_datafiles/imagesets/c1.imageset",
               "<?xml version=\"1.0\" ?><Imageset Name=\"NewCommon_01\" Imagefile=\"u.png\">"
               "<Image Name=\"pic_money\" XPos=\"0\" YPos=\"0\" Width=\"20\" Height=\"24\"/>"
               "<Image Name=\"pic_Pointmoney\" XPos=\"20\" YPos=\"0\" Width=\"22\" Height=\"18\"/>"
               "</Imageset>");
  folder.write("Images/ui_datafiles/imagesets/c4.imageset",
               "<?xml version=\"1.0\" ?><Imageset Name=\"NewCommon_04\" Imagefile=\"u.png\">"
               "<Image Name=\"pic_fixtrue\" XPos=\"0\" YPos=\"30\" Width=\"16\" Height=\"16\"/>"
               "<Image Name=\"pic_gem\" XPos=\"32\" YPos=\"30\" Width=\"30\" Height=\"32\"/>"
               "<Image Name=\"pic_shengxing\" XPos=\"44\" YPos=\"4\" Width=\"12\" Height=\"10\"/>"
               "</Imageset>");
  // SetUp has already loaded the imagesets once, so the files must all be written before the
  // second LoadImagesets, and that must run before SetReward needs the icons.
  folder.write("Images/ui_datafiles/imagesets/imagesets.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>ImageSetsNumber</key><string>3</string>"
               "<key>ImageSet0</key><string>t.imageset</string>"
               "<key>ImageSet1</key><string>c1.imageset</string>"
               "<key>ImageSet2</key><string>c4.imageset</string></dict></plist>");
  ASSERT_TRUE(m_Stage.LoadImagesets());
  // One item of each kind in rising order makes the row number equal the kind, which lets the loop
  // use c.row for both Row and RewardIcon.
  m_pViewer->SetReward(Reward({{0, 1, "a"}, {1, 2, "b"}, {2, 3, "c"}, {3, 4, "d"}, {4, 5, "e"}}));
  const struct {
    unsigned row;
    // The origin moves by one and the size shrinks by two: pic_gem at 32, 30 with size 30 by 32
    // gives 33, 31, 28, 30.
    gx::GxRect inset;  // the image's rectangle, one point in from each side
  } cases[] = {
      {0, gx::GxRect(1, 1, 18, 22)}, {1, gx::GxRect(21, 1, 20, 16)}, {2, gx::GxRect(1, 31, 14, 14)},
      {3, gx::GxRect(33, 31, 28, 30)}, {4, gx::GxRect(45, 5, 10, 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.row));
    CSmUIXMLBase* row = Row(c.row);
    ASSERT_NE(row, nullptr);
    gx::GxSprite* icon = GetWindowSprite(row->GetImage("pic_gemicon"));
    ASSERT_NE(icon, nullptr);
    const SmGUIImage* image = GetImagesetMng()->GetImage(CSmUIHomeRewardViewer::RewardIcon(static_cast<int>(c.row)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(icon->getTexture(), image->m_pTexture);
    EXPECT_TRUE(icon->getTextureRect().equals(c.inset));
    EXPECT_TRUE(icon->getAnchorPoint().equals(gx::GxPoint(0.5f, 0.5f)));
    // The layout makes pic_gemicon 36 by 36, so 18, 18 is its middle; with the anchor at one half
    // the icon sits centred whatever its size.
    EXPECT_TRUE(icon->getPosition().equals(gx::GxPoint(18, 18)));
    EXPECT_EQ(icon->getScaleX(), 1.0f);
    EXPECT_EQ(icon->getScaleY(), 1.0f);
  }
}

TEST_F(RewardViewerTest, CloseHidesTheViewerAlone) {
  // NewDialog leaves the dialog hidden. Without this line the check after the press would hold
  // even if close did nothing.
  m_pViewer->setVisible(true);
  m_pViewer->menuCallback(m_pViewer->GetMenuItem("close"));
  EXPECT_FALSE(m_pViewer->isVisible());
  EXPECT_TRUE(m_Log.empty());
}

}  // namespace
}  // namespace shopstest
