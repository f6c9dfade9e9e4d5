/*
 * Checks the helpers that fill labels, pick quality pictures, place nodes, attach effects and
 * change the pictures of built dialogs. The text tests pass GBK bytes to the setters and read the
 * UTF-8 result back from label doubles, so nothing is rendered. The placement and effect tests
 * work on bare nodes outside a scene and empty the autorelease pool themselves. The last two build
 * a dialog from layout data through the fixture, then find the helpers' sprites by tag and compare
 * scales with sizes from the test imageset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/tests/DialogHooksDoubles.h"
#include "game/ui/ItemQuality.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuItemImage.h"
#include "game/ui/NodeEffect.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/tests/DialogFixture.h"
#include "game/ui/tests/XYPairs.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/menus/GxMenuItem.h"

namespace {

using namespace dialog_test;


// Labels that keep the text they are given instead of rendering it.
struct CKeptTTF : gx::GxLabelTTF {
  void setString(const char* text) override { m_Text = text; }
  // Starts as "unset" so that a setter writing an empty text can be told from one that never
  // reached the label.
  std::string m_Text = "unset";
};
struct CKeptBMFont : gx::GxLabelBMFont {
  void setString(const char* text) override { m_Text = text; }
  std::string m_Text = "unset";
};

// Counts copies, not bytes: n copies of a two-byte GBK character take 2n bytes, while the same
// character in UTF-8 takes 3n.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(LabelText, LongGbkTextIsCutOnACharacterAndConvertedWhole) {
  const std::string gbk = Repeat("\xD6\xD0", 6000);  // 中 in GBK: 12,000 bytes
  CKeptTTF label;
  SetLabelText(&label, "%s", gbk.c_str());
  // The limit is odd, so the cut falls after 4,999 whole characters and one lead byte; that stray
  // byte must not show up in the result.
  EXPECT_EQ(label.m_Text, Repeat("中", 4999));  // 9,998 bytes fit in 9,999
  label.m_Text.clear();
  SetTTFLabelText(&label, "x%s", gbk.c_str());
  EXPECT_EQ(label.m_Text, "x" + Repeat("中", 4999));  // the split last character is dropped
  // Here the format itself holds GBK bytes, so it has to be converted as well as the arguments.
  SetLabelText(&label, "%d\xBC\xB6", 3);
  EXPECT_EQ(label.m_Text, "3级");
  SetLabelText(nullptr, "%d", 1);  // nothing happens
}

TEST(LabelText, BitmapFontTextsStopAt255Bytes) {
  CKeptBMFont label;
  SetLabelBMFontText(&label, "%s", std::string(300, '7').c_str());
  EXPECT_EQ(label.m_Text, std::string(255, '7'));
  // The one-byte "a" shifts the pairs so that the limit falls between characters: 1 + 127 × 2 =
  // 255.
  SetLabelBMFontText(&label, "%s", ("a" + Repeat("\xD6\xD0", 200)).c_str());
  EXPECT_EQ(label.m_Text, "a" + Repeat("中", 127));
}

TEST(LabelText, TextThatDoesNotConvertLeavesTheLabelEmpty) {
  CKeptTTF label;
  SetLabelText(&label, "%s", "\x81\x20");  // a lead byte without its partner
  EXPECT_EQ(label.m_Text, "");
}

// Qualities 0 and 1 share one look, and 7, past the last listed quality, falls back to it. An
// effect of -1 means none, the same value that makes ResetNodeEffect remove an effect.
TEST(ItemQuality, ColoursFramesAndEffects) {
  struct SCase {
    unsigned char quality;
    gx::_gxColor3B colour;
    const char* frame;
    int effect;
  };
  const SCase cases[] = {
      {0, {158, 185, 183}, "set:NewCommon_01 image:bt_PinZhi_ding", -1},
      {1, {158, 185, 183}, "set:NewCommon_01 image:bt_PinZhi_ding", -1},
      {2, {0, 224, 42}, "set:NewCommon_01 image:bt_PinZhi_bing", -1},
      {3, {0, 222, 255}, "set:NewCommon_01 image:bt_PinZhi_yi", -1},
      {4, {232, 1, 242}, "set:NewCommon_01 image:bt_PinZhi_jia", 95},
      {5, {255, 128, 0}, "set:Map_icon image:pic_pinzhi_cheng", 94},
      {6, {255, 255, 38}, "set:Map_icon image:pic_pinzhi_jin", 94},
      {7, {158, 185, 183}, "set:NewCommon_01 image:bt_PinZhi_ding", -1},
  };
  for (const SCase& c : cases) {
    // The cast makes the trace print a number; an unsigned char would be printed as a character.
    SCOPED_TRACE(int(c.quality));
    const gx::_gxColor3B colour = GetQualityColor(c.quality);
    EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({c.colour.r, c.colour.g, c.colour.b}));
    EXPECT_EQ(GetQualityFrameImage(c.quality), c.frame);
    EXPECT_EQ(GetQualityEffectId(c.quality), c.effect);
  }
  EXPECT_EQ(GetLineupFrameImage(0), "set:NewCommon_01 image:pic_item");
  EXPECT_EQ(GetLineupFrameImage(1), "set:NewCommon_01 image:pic_lineup_red");
  EXPECT_EQ(GetLineupFrameImage(2), "set:NewCommon_01 image:pic_lineup_yellow");
  // Unlike the quality lookups, an unknown lineup value gives an empty address instead of a
  // default frame.
  EXPECT_EQ(GetLineupFrameImage(3), "");
}

TEST(NodePlacement, ScalesAboutTheCentreAndAddsPositionsUpToTheAncestor) {
  gx::GxNode* top = gx::GxNode::create();
  gx::GxNode* middle = gx::GxNode::create();
  gx::GxNode* node = gx::GxNode::create();
  top->setPosition(gx::GxPoint(1000, 1000));
  middle->setPosition(gx::GxPoint(100, 200));
  middle->setScale(3);  // not applied
  node->setPosition(gx::GxPoint(10, 20));
  node->setContentSize(gx::GxSize(40, 60));
  top->addChild(middle);
  middle->addChild(node);
  // Sums the positions of node and middle (10 + 100, 20 + 200) and leaves out the ancestor's own;
  // with nullptr the walk goes on through top and adds its 1000.
  EXPECT_EQ(XY(GetPosInAncestor(node, top)), XY(gx::GxPoint(110, 220)));
  EXPECT_EQ(XY(GetPosInAncestor(node, nullptr)), XY(gx::GxPoint(1110, 1220)));
  // Adds half the content size, 20 and 30, to the position above.
  EXPECT_EQ(XY(GetCenterPosInAncestor(node, top)), XY(gx::GxPoint(130, 250)));
  ScaleNodeFromCenter(node, 2);
  // Growth is split evenly between both sides: 10 - 40 × (2 - 1) / 2 = -10 and 20 - 60 × (2 - 1) /
  // 2 = -10.
  EXPECT_EQ(XY(node->getPosition()), XY(gx::GxPoint(-10, -10)));
  EXPECT_EQ(Scale(node), (std::vector<float>{2, 2}));
  ScaleNodeFromCenter(node, 0.5f);
  // The shift is counted from scale 1, not from the current 2: -10 + 40 × 0.5 / 2 = 0 and -10 + 60
  // × 0.5 / 2 = 5. Repeated calls therefore add up their shifts.
  EXPECT_EQ(XY(node->getPosition()), XY(gx::GxPoint(0, 5)));
  // No stage frame runs here to empty the pool that holds the created nodes, so this must come
  // after their last use.
  gx::GxPoolManager::sharedPoolManager()->pop();
}

TEST(NodeEffect, PutsReplacesAndRemovesTheEffectByTag) {
  std::vector<int> made;
  CTestDialogEffects effects;
  effects.Install();
  effects.m_CreateEffect = [&](int id) {
    made.push_back(id);
    gx::GxNode* effect = gx::GxNode::create();
    // Naming the effect after its id shows which one sits under the shared tag.
    effect->setName(std::to_string(id));
    return effect;
  };
  gx::GxNode* node = gx::GxNode::create();
  node->setContentSize(gx::GxSize(80, 40));
  // A tag of -1 selects the default tag 101110; the effect lands in the middle of the 80 × 40
  // node.
  ResetNodeEffect(node, 95, 10, -1);
  gx::GxNode* first = node->getChildByTag(101110);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(XY(first->getPosition()), XY(gx::GxPoint(40, 20)));
  EXPECT_EQ(first->getZOrder(), 10);
  ResetNodeEffect(node, 94, 10, -1);
  EXPECT_EQ(node->getChildrenCount(), 1u);
  EXPECT_EQ(node->getChildByTag(101110)->getName(), "94");
  ResetNodeEffect(node, -1, 10, 101110);
  EXPECT_EQ(node->getChildrenCount(), 0u);
  // Removing with id -1 must not ask the hook for a new effect.
  EXPECT_EQ(made, (std::vector<int>{95, 94}));
  SetDialogEffectHooks(nullptr);
  ResetNodeEffect(node, 95, 10, 5);  // no effect player: nothing shown
  EXPECT_EQ(node->getChildrenCount(), 0u);
  gx::GxPoolManager::sharedPoolManager()->pop();
}

using LayoutOperationTest = DialogTest;

TEST_F(LayoutOperationTest, ButtonPicturesChangeAtTheSameShownSize) {
  CSmUIXMLBase* dialog = Build({Plain("main", 0, 0, 300, 200,
                                      {SWnd{kImageButton, "bt", 0, 0, 40, 40,
                                            {{"NormalImage", "set:T image:red"},
                                             {"PushedImage", "set:T image:green"},
                                             {"DisabledImage", "set:T image:blue"}}}})});
  auto* item = dynamic_cast<gx::GxMenuItemSprite*>(dialog->GetMenuItem("bt"));
  ASSERT_NE(item, nullptr);
  // Pictures are given in the order normal, selected, disabled; an empty address leaves that state
  // as it was, here green. State n keeps its picture as the child tagged 110 + n.
  EXPECT_TRUE(CSmUIXMLBase::SetMenuItemImage(item, "set:T image:icon", "", "set:T image:fire1"));
  gx::GxNode* normal = item->getNormalImage()->getChildByTag(110);
  gx::GxNode* selected = item->getSelectedImage()->getChildByTag(111);
  gx::GxNode* disabled = item->getDisabledImage()->getChildByTag(112);
  EXPECT_EQ(normal->getName(), "set:T image:icon");
  EXPECT_EQ(Scale(normal), (std::vector<float>{1, 1}));
  EXPECT_EQ(XY(normal->getAnchorPoint()), XY(gx::GxPoint(0, 0)));
  EXPECT_EQ(selected->getName(), "set:T image:green");
  EXPECT_EQ(disabled->getName(), "set:T image:fire1");
  // The shown size stays 40 × 40: "fire1" is 16 wide, so 40 / 16 = 2.5, while the 40-wide "icon"
  // needs 1.
  EXPECT_EQ(Scale(disabled), (std::vector<float>{2.5f, 2.5f}));
  // The same address again does nothing; a missing image or state fails.
  normal->setScale(7);
  EXPECT_TRUE(SetMenuItemStateImage(item, "set:T image:icon", 0));
  // The odd scale serves as a marker: setting the picture anew would have put it back to 1.
  EXPECT_EQ(Scale(normal), (std::vector<float>{7, 7}));
  EXPECT_FALSE(SetMenuItemStateImage(item, "set:T image:nothing", 0));
  // States run from 0 to 2.
  EXPECT_FALSE(SetMenuItemStateImage(item, "set:T image:red", 3));
  EXPECT_FALSE(SetMenuItemStateImage(nullptr, "set:T image:red", 0));
  EXPECT_EQ(normal->getName(), "set:T image:icon");
}

TEST_F(LayoutOperationTest, ResizingAFramedWindowStretchesItsFrame) {
  CSmUIXMLBase* dialog = Build({Plain("main", 0, 0, 300, 200, {}, {{"Image", "set:T image:white"}, {"Tooltip", "set:T image:frm"}})});
  dialog->SetWndSize(gx::GxSize(400, 300));
  gx::GxNode* root = dialog->GetRootWnd();
  EXPECT_EQ(root->getContentSize().width, 400);
  EXPECT_EQ(dialog->getContentSize().height, 300);
  // Tag 200 is the window's own 32 × 32 picture: 400 / 32 = 12.5 and 300 / 32 = 9.375.
  EXPECT_EQ(Scale(root->getChildByTag(200)), (std::vector<float>{12.5f, 9.375f}));
  struct SPiece {
    int tag;
    gx::GxPoint position;
    std::vector<float> scale;
  };
  // Corners are 20 × 20 and keep scale 1, so the middle spans 400 - 40 = 360 by 300 - 40 = 260.
  // Its 10-point tiles need scales 36 and 26, and edges stretch along their length alone.
  // Positions count from the bottom left, which puts the top row at 300 - 20 = 280.
  const SPiece pieces[] = {
      {201, {20, 20}, {36, 26}}, {202, {20, 280}, {36, 1}}, {203, {20, 0}, {36, 1}},  {204, {0, 20}, {1, 26}},
      {205, {380, 20}, {1, 26}}, {206, {0, 280}, {1, 1}},   {207, {380, 280}, {1, 1}}, {208, {0, 0}, {1, 1}},
      {209, {380, 0}, {1, 1}},
  };
  for (const SPiece& p : pieces) {
    SCOPED_TRACE(p.tag);
    EXPECT_EQ(XY(root->getChildByTag(p.tag)->getPosition()), XY(p.position));
    EXPECT_EQ(Scale(root->getChildByTag(p.tag)), p.scale);
  }
  // Without its bottom-left corner the frame stays; the picture still stretches.
  root->removeChild(root->getChildByTag(208), true);
  dialog->SetWndSize(gx::GxSize(200, 100));
  EXPECT_EQ(Scale(root->getChildByTag(200)), (std::vector<float>{6.25f, 3.125f}));
  // Still the place from the 400 × 300 size; a frame that followed would have this corner at (180,
  // 80).
  EXPECT_EQ(XY(root->getChildByTag(207)->getPosition()), XY(gx::GxPoint(380, 280)));
}

}  // namespace
