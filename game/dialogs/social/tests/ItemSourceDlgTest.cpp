// The item-link picker: its grid of the bag, the quality frames, the link
// of a pick and the UI root's chat window's share of it, and a pick of an
// item that left the bag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CSmUIItemSourceDlg.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "game/ui/NodeLookup.h"
#include "gx/sprites/GxSprite.h"
#include "gx/menus/GxMenuItem.h"

namespace {

using dialog_test::Button;
using dialog_test::Image;
using dialog_test::List;
using dialog_test::Plain;
using dialog_test::SWnd;

// One grid row of icons, 72 wide and 80 apart, so column 2 spans 160 to 232. The names end in the
// column number, which is how Icon() and the tests find a button, its picture "image" and its
// quality frame "image_q".
std::vector<SWnd> PickerLayout() {
  std::vector<SWnd> icons;
  for (int j = 0; j < CSmUIItemSourceDlg::kColumns; ++j) {
    const std::string n = std::to_string(j);
    icons.push_back(Button("btn_icon_" + n, 80 * j, 0, 80 * j + 72, 72,
                           {Image("image_bg" + n, 0, 0, 72, 72), Image("image" + n, 0, 0, 72, 72, "set:T image:red"),
                            Image("image_q" + n, 0, 0, 72, 72)}));
  }
  return {Plain("item_source", 200, 100, 700, 500, {List("ScrollView", 0, 0, 480, 400, Plain("row", 0, 0, 480, 80, icons))})};
}

// The two imagesets of the quality frames over the test picture.
void WriteFrameImagesets(const TempFolder& folder) {
  const std::string dir = "Images/ui_datafiles/imagesets/";
  // Six frame pictures, four in one set and two in the other. All of them show the same corner of
  // the test picture, since the tests check whether a frame is visible and not which one it is.
  const std::pair<const char*, std::vector<const char*>> sets[] = {
      {"NewCommon_01", {"bt_PinZhi_ding", "bt_PinZhi_bing", "bt_PinZhi_yi", "bt_PinZhi_jia"}},
      {"Map_icon", {"pic_pinzhi_cheng", "pic_pinzhi_jin"}},
  };
  for (const auto& [set, images] : sets) {
    std::string xml = "<?xml version=\"1.0\" ?><Imageset Name=\"" + std::string(set) + "\" Imagefile=\"t.png\">";
    for (const char* image : images) {
      xml += "<Image Name=\"" + std::string(image) + "\" XPos=\"0\" YPos=\"0\" Width=\"36\" Height=\"36\"/>";
    }
    folder.write(dir + set + ".imageset", xml + "</Imageset>");
  }
  // The index has to name t.imageset along with the two sets written above, and its count of 3
  // must match the entries.
  folder.write(dir + "imagesets.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>ImageSetsNumber</key><string>3</string><key>ImageSet0</key><string>t.imageset</string>"
               "<key>ImageSet1</key><string>NewCommon_01.imageset</string>"
               "<key>ImageSet2</key><string>Map_icon.imageset</string></dict></plist>");
}

// The item id is ten times the type, so the two cannot be mistaken for each other: a link to type
// 5 must say 5, and one that took the item id would say 50. Items of one type also share their
// item id.
SGLItemInfo BagItem(uint32_t type, uint8_t quality, const std::string& name) {
  SGLItemInfo item;
  item.m_ItemID = type * 10ULL;
  item.m_ExcelID = type;
  item.m_Quality = quality;
  item.m_strName = name;
  item.m_Icon = 1;
  item.m_Panel = kItemPanel_Bag;
  return item;
}

class ItemSourceDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the imagesets and the item picture are written before LoadImagesets, and
    // both layouts before the root builds the dialogs from them. The chat dialog is built too
    // because it receives the picked links.
    ASSERT_TRUE(m_Stage.IsOpen());
    dialogkit::WriteImageset(m_Stage.Resources());
    WriteFrameImagesets(m_Stage.Resources());
    dialogkit::WritePicture(m_Stage.Resources(), "Images/god_res/item_icon/item_001.png", 100, 100,
                            std::vector<unsigned char>(100 * 100 * 4, 255));
    ASSERT_TRUE(m_Stage.LoadImagesets());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_ItemSourceDlg.layout", PickerLayout());
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_chat_dlg.layout", chatwnd::ChatLayout());
    m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), m_Stage.Scene());
    m_pDlg = &(*m_pRoot)->m_UIItemSourceDlg;
    ASSERT_TRUE(m_pRoot->Build(*m_pDlg, 10));
    ASSERT_TRUE(m_pRoot->Build((*m_pRoot)->m_ChatTotalDlg));
  }
  void TearDown() override {
    // The root goes first, while the bag its grid shows is still filled. The bag belongs to the
    // global item center and would otherwise carry its items into the next test.
    m_pRoot.reset();
    Bag().clear();
  }
  // The names of the links the root's chat window took, in order.
  std::vector<std::string> Links() const {
    std::vector<std::string> names;
    for (const SItemLinkInfo& link : (*m_pRoot)->m_ChatTotalDlg.GetItemLinks()) names.push_back(link.m_strName);
    return names;
  }
  static std::vector<SGLItemInfo>& Bag() { return GetItemCenter()->GetItemList(kItemPanel_Bag, 0); }
  CSmUIXMLScrollBase* Grid() { return m_pDlg->GetScrollWindow("ScrollView"); }
  gx::GxMenuItem* Icon(unsigned row, int column) {
    // Null when the grid has no such row, so callers check the result before they use it.
    CSmUIXMLBase* window = dialogkit::CellWindow(Grid(), row);
    return window != nullptr ? window->GetMenuItem("btn_icon_" + std::to_string(column)) : nullptr;
  }
  void Pick(unsigned row, int column) {
    gx::GxMenuItem* icon = Icon(row, column);
    // A failed ASSERT leaves only this helper; the test that called Pick goes on with its next
    // line.
    ASSERT_NE(icon, nullptr);
    m_pDlg->menuCallback(icon);
  }

  dialogkit::CDialogStage m_Stage;
  // The root whose chat window the picks of open type 0 go to.
  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  CSmUIItemSourceDlg* m_pDlg = nullptr;
};

TEST_F(ItemSourceDlgTest, TheGridHasARowPerSixItems) {
  const struct {
    size_t items;
    int rows;
  } cases[] = {{0, 0}, {6, 1}, {7, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    Bag().clear();
    for (size_t i = 0; i < c.items; ++i) Bag().push_back(BagItem(static_cast<uint32_t>(i + 1), 1, "i"));
    // The dialog is not hidden between the cases, so this also shows that setVisible(true) counts
    // the grid anew when it is already visible.
    m_pDlg->setVisible(true);
    EXPECT_EQ(Grid()->GetCellCount(), c.rows);
  }
  // The last case leaves seven items: the second row shows its first icon and hides the other
  // five.
  EXPECT_TRUE(Icon(1, 0)->isVisible());
  for (int column = 1; column < CSmUIItemSourceDlg::kColumns; ++column) EXPECT_FALSE(Icon(1, column)->isVisible());
}

TEST_F(ItemSourceDlgTest, QualityFramesShowForGradesOneToSixOnly) {
  for (uint8_t quality = 0; quality < 6; ++quality) Bag().push_back(BagItem(quality + 1u, quality, "i"));
  for (uint8_t quality = 6; quality < 8; ++quality) Bag().push_back(BagItem(quality + 1u, quality, "i"));
  m_pDlg->setVisible(true);
  for (uint8_t quality = 0; quality < 8; ++quality) {
    // Items lie in the bag in order of quality, six to a row, so quality 7 is found in row 1,
    // column 1. Qualities 0 and 7 are the values just outside the framed range.
    gx::GxMenuItem* icon = Icon(quality / 6, quality % 6);
    ASSERT_NE(icon, nullptr);
    gx::GxNode* frame = getChildByName(icon, "image_q" + std::to_string(quality % 6));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->isVisible(), quality >= 1 && quality <= 6) << int(quality);
  }
  gx::GxSprite* icon = GetWindowSprite(getChildByName(Icon(0, 0), "image0"));
  ASSERT_NE(icon, nullptr);
  // The picture is 100 wide and drawn at 0.63, so 63 wide, to fit the 72-wide icon with an inset
  // of 7. The content size stays 100 because scaling does not change it.
  EXPECT_FLOAT_EQ(icon->getPosition().x, 7);
  EXPECT_FLOAT_EQ(icon->getPosition().y, 7);
  EXPECT_FLOAT_EQ(icon->getScaleX(), 0.63f);
  EXPECT_FLOAT_EQ(icon->getContentSize().width, 100);
}

TEST_F(ItemSourceDlgTest, APickLinksTheFirstItemOfItsTypeForTheChatAndHides) {
  Bag() = {BagItem(5, 3, "sword"), BagItem(5, 6, "other sword"), BagItem(8, 2, "ring")};
  m_pDlg->SetOpenType(CSmUIItemSourceDlg::kChatWindow);
  m_pDlg->Show();
  // The tap is on the second sword, of quality 6, yet the link describes the first one, of quality
  // 3. The pick is resolved by item type, and the first item of that type in the bag wins.
  Pick(0, 1);
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_EQ(Links(), std::vector<std::string>{"sword"});
  EXPECT_EQ(m_pDlg->GetLinkInfo().m_nQuality, 3);
  EXPECT_EQ(m_pDlg->GetLinkInfo().m_nItemID, 5);

  // Opened by another dialog: the record only.
  m_pDlg->SetOpenType(1);
  m_pDlg->Show();
  Pick(0, 2);
  EXPECT_FALSE(m_pDlg->isVisible());
  // Still the one link of the first pick: with another open type the pick changes GetLinkInfo()
  // but adds nothing to the chat window.
  EXPECT_EQ(Links().size(), 1u);
  EXPECT_EQ(m_pDlg->GetLinkInfo().m_strName, "ring");
}

// Goods frame and link by their quality byte too, not by the level byte
// their icons elsewhere read.
TEST_F(ItemSourceDlgTest, GoodsFrameAndLinkByTheirQualityByte) {
  const struct {
    uint8_t quality;
    bool framed;
  } cases[] = {{4, true}, {255, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.quality));
    SGLItemInfo potion = BagItem(30105, c.quality, "potion");
    potion.m_Kind = kItemKind_Goods;
    // The level differs from both qualities, so reading the wrong byte would show: level 2 would
    // give a frame to the item of quality 255, which must have none. The link still carries the
    // 255 unchanged.
    potion.m_Level = 2;
    Bag() = {potion};
    m_pDlg->SetOpenType(CSmUIItemSourceDlg::kChatWindow);
    m_pDlg->Show();
    EXPECT_EQ(getChildByName(Icon(0, 0), "image_q0")->isVisible(), c.framed);
    Pick(0, 0);
    EXPECT_EQ(m_pDlg->GetLinkInfo().m_strName, "potion");
    EXPECT_EQ(m_pDlg->GetLinkInfo().m_nQuality, c.quality);
  }
}

TEST_F(ItemSourceDlgTest, AnItemThatLeftTheBagHandsOnNoLinkAndTheGridIsCountedAgain) {
  Bag() = {BagItem(5, 3, "sword"), BagItem(8, 2, "ring")};
  m_pDlg->SetOpenType(CSmUIItemSourceDlg::kChatWindow);
  m_pDlg->Show();
  // This first pick leaves "sword" as the last link, which the failed pick below must not
  // overwrite. The pick also hides the dialog, so it has to be shown again.
  Pick(0, 0);
  m_pDlg->Show();
  // The bag changes while the grid still shows its old content, so the icon in column 1 stands for
  // a ring that no longer exists.
  Bag() = {BagItem(9, 1, "cap")};
  Pick(0, 1);  // the ring is gone
  EXPECT_EQ(Links(), std::vector<std::string>{"sword"});
  EXPECT_EQ(m_pDlg->GetLinkInfo().m_strName, "sword");
  // A pick that finds no item does not close the dialog as a successful one does. It only brings
  // the grid up to date: the cap takes column 0, and column 1 is hidden.
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_FALSE(Icon(0, 1)->isVisible()) << "the grid shows the bag as it is";
  // Asked directly for type 8, which the bag no longer holds, the link text is empty.
  EXPECT_EQ(m_pDlg->MakeLinkInfo(8), "");
}

}  // namespace
