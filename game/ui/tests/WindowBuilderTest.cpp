/*
 * Builds dialogs from layout trees written in code and checks the nodes that come out: names,
 * kinds, tags, positions, sizes, z-orders and the pieces inside frames, bars and buttons. Several
 * tests share the tree of AllKinds; the others build a small one for a single rule. Layout
 * rectangles count y downwards from the top of the parent, nodes count it upwards from the bottom,
 * so an expected y is the parent's height less the rectangle's bottom. The font file that bitmap
 * texts need is written in SetUp, before a test calls Build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/gui/GxEditBox.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/WndKind.h"
#include "game/ui/tests/DialogFixture.h"
#include "game/ui/tests/XYPairs.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/menus/GxMenuItemFont.h"
#include "gx/sprites/GxSprite.h"

namespace {

using namespace dialog_test;


// Every window kind the builder knows, in one dialog.
std::vector<SWnd> AllKinds() {
  // The button and the image lie two windows below main, so that lookups on the dialog can be
  // shown to miss them and lookups on sub to find them.
  const SWnd panel = Plain("panel", 300, 20, 500, 220,
                           {Plain("sub", 0, 0, 100, 100,
                                  {SWnd{kImageButton, "bt_sub", 0, 0, 30, 30, {{"NormalImage", "set:T image:red"}}},
                                   SWnd{kImage, "PIC_head", 50, 0, 80, 30}})});
  // The property InheritsAlpha set to False turns a plain window into a scroll window. The first
  // child becomes its cell template and the second an ordinary child, so their order matters.
  const SWnd list{kPlain, "list", 20, 250, 220, 350, {{"InheritsAlpha", "False"}},
                  {Plain("cell", 0, 0, 200, 40), Plain("other", 0, 50, 10, 60)}};
  // Order matters here as well: main comes first and becomes the root window, although second is a
  // plain top window with the same tag. The last two entries are kinds that make no node at the
  // top level.
  return {
      Plain("main", 0, 0, 600, 400,
            {SWnd{kImage, "pic_icon", 10, 10, 74, 74, {{"Image", "set:T image:red"}}},
             SWnd{kImage, "pic_fire", 100, 10, 132, 42,
                  {{"Image", "set:T image:fire1"}, {"Tooltip", "begin:1 end:8 delay:100"}}},
             SWnd{kImage, "pic_empty", 140, 10, 150, 20},
             SWnd{kText, "lb_title", 100, 320, 300, 350,
                  {{"Text", "标题"}, {"Font", "2_Big"}, {"HorzFormatting", "HorzCentred"},
                   {"TextColours", "tl:FF00FF00 tr:FFFFFFFF bl:FFFFFFFF br:FFFFFFFF"}}},
             SWnd{kText, "lb_num", 0, 360, 100, 390,
                  {{"InheritsAlpha", "False"}, {"Tooltip", "num.fnt"}, {"HorzFormatting", "RightAligned"}}},
             SWnd{"WindowsLook/HorizontalScrollbar", "bar_hp", 200, 10, 320, 60,
                  {{"Tooltip", "set:T image:bar"}, {"Text", "hp"}}},
             SWnd{"WindowsLook/VerticalScrollbar", "bar_v", 330, 10, 350, 210, {{"Tooltip", "set:T image:vbar"}}},
             SWnd{kImageButton, "bt_ok", 100, 260, 140, 300,
                  {{"NormalImage", "set:T image:red"}, {"PushedImage", "set:T image:green"}, {"Text", "OK"},
                   {"Alpha", "10"}}},
             SWnd{kButton, "bt_go", 400, 300, 520, 350, {{"Tooltip", "set:T image:btn"}, {"Text", "Go"}}},
             SWnd{kButton, "bt_txt", 530, 300, 590, 350, {{"InheritsAlpha", "False"}, {"Text", "go"}, {"Font", "4_Small"}}},
             SWnd{"WindowsLook/Editbox", "ed_name", 10, 100, 210, 140,
                  {{"Text", "abc"}, {"Tooltip", "name here"}, {"Font", "5_Smallest"}}},
             SWnd{"WindowsLook/Titlebar", "sign", 0, 0, 1, 1, {{"Text", "shop_7"}}},
             panel, list},
            {{"Image", "set:T image:white"}, {"AlwaysOnTop", "True"}}),
      Plain("second", 0, 0, 10, 10, {}, {{"AlwaysOnTop", "True"}}),
      SWnd{"DefaultWindow", "nested_root", 0, 0, 10, 10},
      SWnd{kImageButton, "bt_top", 0, 0, 10, 10},
  };
}

class WindowBuilderTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // lb_num names this font, and a bitmap text whose font is missing is not built, so the file
    // has to exist before Build runs.
    m_Folder.write("Images/ui_datafiles/fonts/num.fnt", BitmapFont());
  }
};

TEST_F(WindowBuilderTest, BuildsEveryKindWithItsNameKindPositionAndSize) {
  CSmUIXMLBase* dialog = Build(AllKinds());
  ASSERT_TRUE(dialog->IsBuild());
  gx::GxNode* root = dialog->GetRootWnd();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getName(), "main");
  EXPECT_EQ(root->getTag(), 3000);
  EXPECT_EQ(root->getZOrder(), 20);  // always on top
  EXPECT_EQ(WH(dialog->getContentSize()), WH(gx::GxSize(600, 400)));
  // The root window reaches from 0 down to 400 on a screen 640 high, so its lower left corner is
  // at 640 - 400 = 240.
  EXPECT_EQ(XY(root->getPosition()), XY(gx::GxPoint(0, 240)));

  struct SCase {
    const char* name;
    int kind;
    gx::GxPoint position;
    gx::GxSize size;
  };
  // Positions follow from the root's height of 400: pic_icon ends at 74, giving y 326, and bar_v
  // ends at 210, giving 190. Texts come out 8 smaller than their rectangle both ways, so lb_title
  // shrinks from 200 × 30 to 192 × 22. The text holder sign has no size at all, although its
  // rectangle is 1 × 1.
  const SCase cases[] = {
      {"pic_icon", 4, {10, 326}, {64, 64}},   {"pic_fire", 4, {100, 358}, {32, 32}},
      {"pic_empty", 4, {140, 380}, {10, 10}}, {"lb_title", 7, {100, 50}, {192, 22}},
      {"lb_num", 8, {0, 10}, {92, 22}},       {"bar_hp", 5, {200, 340}, {120, 50}},
      {"bar_v", 6, {330, 190}, {20, 200}},    {"ed_name", 12, {10, 260}, {200, 40}},
      {"sign", 13, {0, 399}, {0, 0}},         {"panel", 2, {300, 180}, {200, 200}},
      {"list", 3, {20, 50}, {200, 100}},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    gx::GxNode* node = dialog->FindWnd(c.name);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(GetWndKind(node), c.kind);
    EXPECT_EQ(XY(node->getPosition()), XY(c.position));
    EXPECT_EQ(XY(node->getAnchorPoint()), XY(gx::GxPoint(0, 0)));
    EXPECT_EQ(WH(node->getContentSize()), WH(c.size));
    EXPECT_EQ(node->getZOrder(), 10);
  }
  // Buttons are items of the root window's menu, at their window rectangle.
  struct SButton {
    const char* name;
    int kind;
    gx::GxPoint position;
    gx::GxSize size;
  };
  // The same conversion as for windows: bt_ok ends at 300, giving y 100, and bt_go ends at 350,
  // giving y 50.
  const SButton buttons[] = {{"bt_ok", 9, {100, 100}, {40, 40}}, {"bt_go", 10, {400, 50}, {120, 50}}};
  for (const SButton& b : buttons) {
    SCOPED_TRACE(b.name);
    gx::GxMenuItem* item = dialog->GetMenuItem(b.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(GetWndKind(item), b.kind);
    EXPECT_EQ(XY(item->getPosition()), XY(b.position));
    EXPECT_EQ(WH(item->getContentSize()), WH(b.size));
  }
  // A button with InheritsAlpha set to False becomes a font item rather than one made of sprites.
  EXPECT_NE(dynamic_cast<gx::GxMenuItemFont*>(dialog->GetMenuItem("bt_txt")), nullptr);
  EXPECT_EQ(dialog->GetMenu(true)->getZOrder(), 40);
  // As the menu hangs on the root window, the item positions checked above are in the root's
  // coordinates.
  EXPECT_EQ(dialog->GetMenu(true)->getParent(), root);

  // The background picture, stretched to the window.
  auto* background = dynamic_cast<gx::GxSprite*>(root->getChildByTag(200));
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getName(), "set:T image:white");
  // Below zero, so the picture is drawn behind the root's child windows, which have z-order 10.
  EXPECT_EQ(background->getZOrder(), -5);
  EXPECT_EQ(Scale(background), (std::vector<float>{600.0f / 32, 400.0f / 32}));
  // The image window's sprite, stretched, tag 151.
  gx::GxNode* icon = dialog->GetImage("pic_icon")->getChildByTag(151);
  ASSERT_NE(icon, nullptr);
  // The picture is 32 × 32 and the window 64 × 64, hence a factor of 2 both ways.
  EXPECT_EQ(Scale(icon), (std::vector<float>{2, 2}));
  EXPECT_EQ(icon->getName(), "set:T image:red");
  // An image window without an Image property still stands, just without a sprite.
  EXPECT_EQ(dialog->GetImage("pic_empty")->getChildrenCount(), 0u);
  // Texts: font size, alignment, colour; bitmap font line width.
  CSmLabel* title = dialog->GetLabel("lb_title");
  ASSERT_NE(title, nullptr);
  // Size 34 belongs to the font name 2_Big, and alignment 1 is centred.
  EXPECT_EQ(title->getFontSize(), 34);
  EXPECT_EQ(title->getHorizontalAlignment(), 1);
  EXPECT_EQ(title->getVerticalAlignment(), 1);
  EXPECT_EQ(title->getTag(), 100);
  // The layout gives green for the top left corner and white for the other three. A red part of 0
  // shows that the label takes the top left colour.
  EXPECT_EQ(title->getColor().g, 255);
  EXPECT_EQ(title->getColor().r, 0);
  ASSERT_NE(dialog->GetLabelBMFont("lb_num"), nullptr);
  // Edit box settings and its showing with the dialog.
  CSmEditBox* edit = dialog->GetTextInput("ed_name");
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(edit->GetEdit(), nullptr);
  // The edit box takes its text from Text and its placeholder from Tooltip.
  EXPECT_STREQ(edit->GetEdit()->getText(), "abc");
  EXPECT_STREQ(edit->GetEdit()->getPlaceHolder(), "name here");
  // Hiding and showing the dialog must carry over to the edit box's own visible flag, not merely
  // to what is drawn.
  dialog->setVisible(false);
  EXPECT_FALSE(edit->isVisible());
  dialog->setVisible(true);
  EXPECT_TRUE(edit->isVisible());
  // The text holder, the nested windows, the typed lookups' kinds.
  EXPECT_EQ(GetSignLabel(root, "sign"), "shop_7");
  EXPECT_EQ(GetSignLabel(root, "lb_title"), "");
  // Typed lookups check the kind, so an image is not returned as a window. They also stay at their
  // own level: PIC_head and bt_sub are found from sub but not from the dialog.
  EXPECT_EQ(dialog->GetWindow("pic_icon"), nullptr);
  EXPECT_EQ(dialog->GetImage("PIC_head"), nullptr);
  CSmUIXMLBase* sub = dialog->GetWindow("panel")->GetWindow("sub");
  ASSERT_NE(sub, nullptr);
  EXPECT_NE(sub->GetImage("PIC_head"), nullptr);
  EXPECT_NE(sub->GetMenuItem("bt_sub"), nullptr);
  EXPECT_EQ(dialog->GetMenuItem("bt_sub"), nullptr);
  // The scroll window's first child is its cell template, not a node.
  gx::GxNode* list = dialog->FindWnd("list");
  EXPECT_EQ(getChildByName(list, "cell"), nullptr);
  EXPECT_NE(getChildByName(list, "other"), nullptr);
  // The second plain top window also has tag 3000; the first one added is the root.
  gx::GxNode* second = getChildByName(dialog, "second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->getTag(), 3000);
  // A root-kind window and a button directly under the dialog make nothing.
  EXPECT_EQ(getChildByName(dialog, "nested_root"), nullptr);
  EXPECT_EQ(getChildByName(dialog, "bt_top"), nullptr);
}

TEST_F(WindowBuilderTest, FontSizesAndAlignmentsFollowTheirNames) {
  struct SCase {
    const char* font;
    const char* horz;
    const char* vert;
    float size;
    int h;
    int v;
  };
  // The last row holds names the builder does not know. They fall back to size 30, left aligned
  // and vertically centred, the same as 3_Mid with empty formatting. The numbers 0, 1 and 2 mean
  // left, centre and right across, and top, centre and bottom down.
  const SCase cases[] = {
      {"1_Biggest", "LeftAligned", "TopAligned", 38, 0, 0},   {"2_Big", "HorzCentred", "BottomAligned", 34, 1, 2},
      {"3_Mid", "RightAligned", "VertCentred", 30, 2, 1},     {"4_Small", "WordWrapRightAligned", "", 26, 2, 1},
      {"5_Smallest", "", "", 22, 0, 1},                       {"Big", "Odd", "Odd", 30, 0, 1},
  };
  std::vector<SWnd> texts;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The index in the name ties each label to its row, which makes lb3 the wrapping text checked
    // at the end.
    texts.push_back(SWnd{kText, "lb" + std::to_string(i), 0, 0, 100, 30,
                         {{"Font", cases[i].font}, {"HorzFormatting", cases[i].horz}, {"VertFormatting", cases[i].vert}}});
  }
  CSmUIXMLBase* dialog = Build({Plain("main", 0, 0, 200, 200, texts)});
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].font);
    CSmLabel* label = dialog->GetLabel("lb" + std::to_string(i));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontSize(), cases[i].size);
    EXPECT_EQ(label->getHorizontalAlignment(), cases[i].h);
    EXPECT_EQ(label->getVerticalAlignment(), cases[i].v);
  }
  // A wrapping text keeps only its width as the box.
  EXPECT_EQ(WH(dialog->GetLabel("lb3")->getDimensions()), WH(gx::GxSize(92, 0)));
}

TEST_F(WindowBuilderTest, NinePartFrameStretchesEdgesAndCentre) {
  // For a 300 × 200 window with corners of 20, the space between them is 260 × 160. The 10 × 10
  // centre is therefore scaled by 26 and 16, the top and bottom edges by 26 across, and the left
  // and right ones by 16 upwards. The far corners start at 280 and 180.
  struct SPiece {
    int tag;
    const char* name;
    gx::GxPoint position;
    std::vector<float> scale;
  };
  // Corners 20 × 20, top and bottom edges 20 high, left and right 20 wide, centre 10 × 10.
  const SPiece full[] = {
      {201, "image_bg", {20, 20}, {26, 16}},        {202, "image_top", {20, 180}, {26, 1}},
      {203, "image_bottom", {20, 0}, {26, 1}},      {204, "image_left", {0, 20}, {1, 16}},
      {205, "image_right", {280, 20}, {1, 16}},     {206, "image_topleft", {0, 180}, {1, 1}},
      {207, "image_topright", {280, 180}, {1, 1}},  {208, "image_bottomleft", {0, 0}, {1, 1}},
      {209, "image_bottomright", {280, 0}, {1, 1}},
  };
  // Without left and right edges ("side": only mid, top and bottom).
  const SPiece sides[] = {
      {201, "image_bg", {0, 20}, {30, 16}}, {202, "image_top", {0, 180}, {30, 1}}, {203, "image_bottom", {0, 0}, {30, 1}}};
  CSmUIXMLBase* dialog =
      Build({Plain("main", 0, 0, 300, 200,
                   {Plain("framed", 0, 0, 300, 200, {}, {{"Tooltip", "set:T image:frm"}}),
                    Plain("sided", 0, 0, 300, 200, {}, {{"Tooltip", "set:T image:side"}}),
                    Plain("bare", 0, 0, 300, 200, {}, {{"Tooltip", "set:T image:none"}})})});
  // An ASSERT in here leaves just the lambda, so a piece missing from one window does not keep the
  // next window from being checked.
  auto check = [](gx::GxNode* window, const SPiece* pieces, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      SCOPED_TRACE(pieces[i].name);
      gx::GxNode* piece = window->getChildByTag(pieces[i].tag);
      ASSERT_NE(piece, nullptr);
      EXPECT_EQ(piece->getName(), pieces[i].name);
      EXPECT_EQ(XY(piece->getPosition()), XY(pieces[i].position));
      EXPECT_EQ(Scale(piece), pieces[i].scale);
    }
  };
  check(dialog->GetWindow("framed"), full, std::size(full));
  // The centre lies at -6 and the corners at -3, so the corners are drawn over the stretched
  // centre where they meet.
  EXPECT_EQ(dialog->GetWindow("framed")->getChildByTag(201)->getZOrder(), -6);
  EXPECT_EQ(dialog->GetWindow("framed")->getChildByTag(206)->getZOrder(), -3);
  // With no side edges the middle column takes the full width: 300 / 10 = 30 starting at x 0,
  // while the height between top and bottom stays 160 / 10 = 16.
  check(dialog->GetWindow("sided"), sides, std::size(sides));
  EXPECT_EQ(dialog->GetWindow("sided")->getChildByTag(204), nullptr);
  // No centre picture: no frame, the window still stands.
  ASSERT_NE(dialog->GetWindow("bare"), nullptr);
  EXPECT_EQ(dialog->GetWindow("bare")->getChildByTag(201), nullptr);
}

TEST_F(WindowBuilderTest, BarsPlaceTheirThreePieces) {
  CSmUIXMLBase* dialog = Build(AllKinds());
  CSmUIImageZoom* horizontal = dialog->GetImageZoom("bar_hp");
  ASSERT_NE(horizontal, nullptr);
  // A horizontal bar keeps its ends at their own width and stretches the middle: (120 - 2 × 20) /
  // 10 = 8, with the height scaled by 50 / 40 = 1.25. A vertical bar does the same upwards: (200 -
  // 2 × 10) / 5 = 36. It uses the same piece names, image_left being the bottom end at y 0 and
  // image_right the top end at 190.
  struct SPiece {
    const char* name;
    gx::GxPoint position;
    std::vector<float> scale;
    int zOrder;
  };
  // 120 × 50 with ends 20 × 40 and a middle 10 × 40.
  const SPiece horizontalPieces[] = {{"image_left", {0, 0}, {1, 1.25f}, -1},
                                     {"image_mid", {20, 0}, {8, 1.25f}, -2},
                                     {"image_right", {100, 0}, {1, 1.25f}, -1}};
  // 20 × 200 with ends 20 × 10 and a middle 20 × 5.
  const SPiece verticalPieces[] = {{"image_left", {0, 0}, {1, 1}, -1},
                                   {"image_mid", {0, 10}, {1, 36}, -2},
                                   {"image_right", {0, 190}, {1, 1}, -1}};
  for (const SPiece& p : horizontalPieces) {
    SCOPED_TRACE(p.name);
    gx::GxNode* piece = getChildByName(horizontal, p.name);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(XY(piece->getPosition()), XY(p.position));
    EXPECT_EQ(Scale(piece), p.scale);
    EXPECT_EQ(piece->getZOrder(), p.zOrder);
  }
  for (const SPiece& p : verticalPieces) {
    SCOPED_TRACE(p.name);
    gx::GxNode* piece = getChildByName(dialog->GetImageZoom("bar_v"), p.name);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(XY(piece->getPosition()), XY(p.position));
    EXPECT_EQ(Scale(piece), p.scale);
  }
  auto* label = dynamic_cast<CSmLabel*>(horizontal->getChildByTag(150));
  ASSERT_NE(label, nullptr);
  // The bar's text is 8 smaller than the bar both ways, like a text window: 120 × 50 becomes 112 ×
  // 42.
  EXPECT_EQ(WH(label->getContentSize()), WH(gx::GxSize(112, 42)));
}

// The Tooltip names pictures that do not exist. The pieces are left out, but the window and its
// text must survive.
TEST_F(WindowBuilderTest, BarWithoutPiecesStillStandsWithItsLabel) {
  CSmUIXMLBase* dialog = Build({Plain("main", 0, 0, 300, 200,
                                     {SWnd{"WindowsLook/HorizontalScrollbar", "bar", 0, 0, 100, 20,
                                           {{"Tooltip", "set:T image:nothing"}, {"Text", "50%"}}}})});
  CSmUIImageZoom* bar = dialog->GetImageZoom("bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(getChildByName(bar, "image_mid"), nullptr);
  EXPECT_NE(bar->getChildByTag(150), nullptr);
}

TEST_F(WindowBuilderTest, ButtonsHaveStateImagesLabelsAndTouchAreas) {
  CSmUIXMLBase* dialog = Build(AllKinds());
  auto* ok = dynamic_cast<gx::GxMenuItemSprite*>(dialog->GetMenuItem("bt_ok"));
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(ok->getSelectedImage(), nullptr);
  ASSERT_NE(ok->getDisabledImage(), nullptr);  // made for its text
  // Tags 110, 111 and 112 hold the picture of the normal, pushed and disabled state, and tag 100
  // the caption in each. The layout gives bt_ok no disabled picture, so that state carries the
  // caption alone.
  EXPECT_EQ(ok->getNormalImage()->getChildByTag(110)->getName(), "set:T image:red");
  EXPECT_EQ(ok->getSelectedImage()->getChildByTag(111)->getName(), "set:T image:green");
  EXPECT_EQ(ok->getDisabledImage()->getChildByTag(112), nullptr);
  auto* okLabel = dynamic_cast<CSmLabel*>(ok->getNormalImage()->getChildByTag(100));
  ASSERT_NE(okLabel, nullptr);
  EXPECT_EQ(WH(okLabel->getContentSize()), WH(gx::GxSize(32, 32)));
  // The enlarged touch area in the second menu, linked to the button.
  gx::GxNode* area = getChildByName(dialog->GetMenuBack(true), "bt_ok_alpha");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(dialog->GetMenuBack(true)->getZOrder(), 38);
  // An Alpha of 10 widens the button by 10 on each side: from (100, 100) and 40 × 40 to (90, 90)
  // and 60 × 60. Its menu lies at 38, just under the buttons' menu at 40.
  EXPECT_EQ(XY(area->getPosition()), XY(gx::GxPoint(90, 90)));
  EXPECT_EQ(WH(area->getContentSize()), WH(gx::GxSize(60, 60)));
  EXPECT_EQ(GetWndKind(area), 9);
  EXPECT_EQ(ok->getLinkedNode(), area);
  // The area is a separate item in another menu, so it has to follow the button through the link;
  // otherwise a hidden or disabled button could still be pressed through it.
  ok->setVisible(false);
  EXPECT_FALSE(area->isVisible());
  ok->setEnabled(false);
  EXPECT_FALSE(static_cast<gx::GxMenuItem*>(area)->isEnabled());

  // Kind 10: three pieces a state, no pushed pieces, disabled ones present.
  auto* go = dynamic_cast<gx::GxMenuItemSprite*>(dialog->GetMenuItem("bt_go"));
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->getSelectedImage(), nullptr);
  ASSERT_NE(go->getDisabledImage(), nullptr);
  std::vector<std::vector<float>> pieces;
  gx::GxArray* children = go->getNormalImage()->getChildren();
  for (unsigned i = 0; i < children->count(); ++i) {
    auto* child = static_cast<gx::GxNode*>(children->objectAtIndex(i));
    // The caption sits among the pieces and is left out. The rest is compared in child order, so
    // the pieces have to be added left, middle, right.
    if (child->getTag() == 100) continue;
    pieces.push_back(
        {child->getPositionX(), child->getScaleX(), child->getScaleY(), static_cast<float>(child->getZOrder())});
  }
  // The arithmetic of the bars again: (120 - 2 × 20) / 10 = 8 for the middle, and 50 / 40 = 1.25
  // for the height.
  const std::vector<std::vector<float>> expected = {
      {0, 1, 1.25f, -1}, {20, 8, 1.25f, -2}, {100, 1, 1.25f, -1}};
  EXPECT_EQ(pieces, expected);
  // Kind 11: red text in the system font at the window's font size.
  auto* text = dynamic_cast<gx::GxMenuItemFont*>(dialog->GetMenuItem("bt_txt"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getColor().r, 255);
  EXPECT_EQ(text->getColor().g, 0);
  auto* textLabel = dynamic_cast<gx::GxLabelTTF*>(text->getLabel());
  ASSERT_NE(textLabel, nullptr);
  // Size 26 comes from the window's font name 4_Small.
  EXPECT_EQ(textLabel->getFontSize(), 26);
  EXPECT_STREQ(textLabel->getFontName(), "");
}

// The limit itself does not count. The value 0.1 has no exact binary form, and as a float it is
// slightly greater than as a double, so comparing a float with a double limit would wrongly give
// bt_a an area.
TEST_F(WindowBuilderTest, AlphaAboveOneTenthMakesATouchArea) {
  CSmUIXMLBase* dialog =
      Build({Plain("main", 0, 0, 300, 200,
                   {SWnd{kImageButton, "bt_a", 0, 0, 10, 10, {{"NormalImage", "set:T image:red"}, {"Alpha", "0.1"}}},
                    SWnd{kImageButton, "bt_b", 0, 0, 10, 10, {{"NormalImage", "set:T image:red"}, {"Alpha", "0.11"}}}})});
  EXPECT_EQ(getChildByName(dialog->GetMenuBack(true), "bt_a_alpha"), nullptr);
  EXPECT_NE(getChildByName(dialog->GetMenuBack(true), "bt_b_alpha"), nullptr);
}

// ClippedByParent set to False selects this mode. The 40 × 40 picture keeps its size at the left
// edge, centred in the height of 60, so its y is (60 - 40) / 2 = 10. The text starts 8 to the
// right of it at 48 and ends 4 short of the button's right edge: 48 + 148 = 196.
TEST_F(WindowBuilderTest, IconModeKeepsTheImageAndMovesTheText) {
  CSmUIXMLBase* dialog =
      Build({Plain("main", 0, 0, 300, 200,
                   {SWnd{kImageButton, "bt_icon", 0, 0, 200, 60,
                         {{"NormalImage", "set:T image:icon"}, {"ClippedByParent", "False"}, {"Text", "x"}}}})});
  auto* item = dynamic_cast<gx::GxMenuItemSprite*>(dialog->GetMenuItem("bt_icon"));
  ASSERT_NE(item, nullptr);
  gx::GxNode* image = item->getNormalImage()->getChildByTag(110);
  EXPECT_EQ(XY(image->getPosition()), XY(gx::GxPoint(0, 10)));
  EXPECT_EQ(Scale(image), (std::vector<float>{1, 1}));
  EXPECT_EQ(WH(image->getContentSize()), WH(gx::GxSize(40, 40)));
  gx::GxNode* label = item->getNormalImage()->getChildByTag(100);
  EXPECT_EQ(XY(label->getPosition()), XY(gx::GxPoint(48, 4)));
  EXPECT_EQ(WH(label->getContentSize()), WH(gx::GxSize(148, 52)));
  // The selected state's text is not shifted twice.
  EXPECT_EQ(XY(item->getSelectedImage()->getChildByTag(100)->getPosition()), XY(gx::GxPoint(48, 4)));
}

TEST_F(WindowBuilderTest, FrameAnimationPlaysTheFramesFoundAndPausesWhileHidden) {
  CSmUIXMLBase* dialog = Build(AllKinds());
  auto* fire = dynamic_cast<gx::GxSprite*>(dialog->GetImage("pic_fire")->getChildByTag(151));
  ASSERT_NE(fire, nullptr);
  // The looping animation is the sprite's one action, so its frame can be followed through the
  // texture rectangle.
  EXPECT_EQ(fire->numberOfRunningActions(), 1u);
  auto frameX = [&] { return fire->getTextureRect().origin.x; };
  const float first = frameX();
  m_Stage.frame(0);     // the action's first step counts no time
  m_Stage.frame(0.15);  // into the second frame (fire2 at x 64)
  EXPECT_EQ(frameX(), 64);
  // Time spent hidden must not count. The clock stands at 0.15 s here and, after three more steps
  // of 0.1 s, at 0.45 s. With four frames of 0.1 s that is 0.05 s into the second round, back on
  // the first frame; counting the hidden step would give 0.55 s and the second frame.
  fire->setVisible(false);
  m_Stage.frame(0.1);
  EXPECT_EQ(frameX(), 64);
  fire->setVisible(true);
  m_Stage.frames(3, 0.1);  // frames 3, 4, then back to 1 (frames 5 to 8 are missing)
  EXPECT_EQ(frameX(), first);
}

TEST_F(WindowBuilderTest, AnimationSettingsThatDoNotReadFail) {
  // The settings of a hold a single frame, those of b have no delay, and c does not parse; in
  // these cases the whole window is dropped, not just its animation. The range of d spans
  // 4294967295 numbers, more than an int can hold, so neither its length nor a counter running
  // past its end may be kept in an int.
  CSmUIXMLBase* dialog =
      Build({Plain("main", 0, 0, 300, 200,
                   {SWnd{kImage, "a", 0, 0, 10, 10, {{"Image", "set:T image:fire1"}, {"Tooltip", "begin:1 end:1 delay:100"}}},
                    SWnd{kImage, "b", 0, 0, 10, 10, {{"Image", "set:T image:fire1"}, {"Tooltip", "begin:1 end:4 delay:0"}}},
                    SWnd{kImage, "c", 0, 0, 10, 10, {{"Image", "set:T image:fire1"}, {"Tooltip", "no animation"}}},
                    SWnd{kImage, "d", 0, 0, 10, 10,
                         {{"Image", "set:T image:fire1"}, {"Tooltip", "begin:-2147483648 end:2147483647 delay:1"}}}})});
  for (const char* name : {"a", "b", "c"}) EXPECT_EQ(dialog->FindWnd(name), nullptr) << name;
  // A huge range plays the frames that exist.
  EXPECT_NE(dialog->FindWnd("d"), nullptr);
}

TEST_F(WindowBuilderTest, ScrollWindowsTakeTheirFirstChildAsCellTemplate) {
  CSmUIXMLBase* dialog = Build(AllKinds());
  // FindWnd returns a plain node; the cast shows that the builder really made the scroll class for
  // this window.
  auto* list = dynamic_cast<CSmUIXMLScrollBase*>(dialog->FindWnd("list"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCellTemplate().m_Cell.m_strName, "cell");
  EXPECT_NE(list->GetTableView(), nullptr);
  EXPECT_EQ(getChildByName(list, "cell"), nullptr);
  EXPECT_NE(getChildByName(list, "other"), nullptr);
}

TEST_F(WindowBuilderTest, BitmapFontTextNeedsAPlainFontName) {
  // The path in escape leads back to the very font that SetUp wrote, so it is refused for not
  // being a plain name, not because the file is absent. The other two have no font name or name a
  // file that does not exist.
  CSmUIXMLBase* dialog =
      Build({Plain("main", 0, 0, 300, 200,
                   {SWnd{kText, "none", 0, 0, 100, 30, {{"InheritsAlpha", "False"}}},
                    SWnd{kText, "escape", 0, 0, 100, 30, {{"InheritsAlpha", "False"}, {"Tooltip", "../fonts/num.fnt"}}},
                    SWnd{kText, "missing", 0, 0, 100, 30, {{"InheritsAlpha", "False"}, {"Tooltip", "missing.fnt"}}}})});
  for (const char* name : {"none", "escape", "missing"}) EXPECT_EQ(dialog->FindWnd(name), nullptr) << name;
}

}  // namespace
