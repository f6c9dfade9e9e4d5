// The road's text check: every layout text shown in a tree has a line saying
// whether it lies in its window's box; hidden and empty texts have none, and
// a caption is named by its button; a bitmap-font text whose font lacks some
// of its characters has a line naming them.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "extensions/gui/GxEditBox.h"
#include "extensions/gui/GxEditBoxImplLinux.h"
#include "extensions/gui/GxScale9Sprite.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/platform/linux/GxTextField.h"
#include "gx/scene/GxLayer.h"
#include "gx/sprites/GxSprite.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"
#include "gx/text/GxTextLayout.h"
#include "tools/sample/road/RoadTexts.h"

namespace {

class RoadTextsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_Stage.isOpen()); }
  void TearDown() override {
    gx::GxPoolManager::sharedPoolManager()->pop();
    gx::GxLabelBMFont::purgeCachedData();
  }

  // A node of that layout window kind in parent.
  static gx::GxNode* Window(gx::GxNode* parent, int kind, const char* name) {
    gx::GxNode* window = gx::GxNode::create();
    window->setName(name);
    SetWndKind(window, kind);
    parent->addChild(window);
    return window;
  }
  // The window sized, drawing a background of its size.
  static gx::GxNode* Framed(gx::GxNode* window, float w, float h) {
    window->setContentSize(gx::GxSize(w, h));
    gx::GxSprite* background = gx::GxSprite::create();
    background->setTextureRect(gx::GxRect(0, 0, w, h));
    background->setAnchorPoint(gx::GxPoint(0, 0));
    window->addChild(background, -5, kWndBackgroundTag);
    return window;
  }
  // A 30-point label of the box in parent, rendered as a shown dialog's; a
  // text window when named.
  static void Text(gx::GxNode* parent, const char* name, const char* text, float boxHeight) {
    CSmLabel* label = AddTextLabel(parent, text, 30, gx::GxSize(200, boxHeight), gx::GxPoint(4, 4),
                                   gx::kGxTextAlignmentLeft, gx::kGxVerticalTextAlignmentCenter, {255, 255, 255},
                                   false, 10);
    ASSERT_NE(label, nullptr);
    if (name != nullptr) {
      label->setName(name);
      SetWndKind(label, wnd_type_StaticText);
    }
    label->OnDlgShow(true);
  }

  gx::GxTestStage m_Stage;
};

TEST_F(RoadTextsTest, EachShownTextHasALineSayingWhetherItLiesInItsBox) {
  gx::GxNode* root = gx::GxNode::create();
  gx::GxNode* dialog = Window(root, wnd_type_Window, "dialog");
  Text(dialog, "roomy", "名字", 60);
  Text(dialog, "cramped", "名字", 10);
  Text(dialog, "blank", "", 60);
  gx::GxNode* hidden = Window(dialog, wnd_type_Window, "hidden");
  hidden->setVisible(false);
  Text(hidden, "unseen", "名字", 60);
  // A button's caption lies in the button's state node.
  gx::GxNode* state = gx::GxNode::create();
  Window(dialog, wnd_type_ImageButton, "bt_ok")->addChild(state);
  Text(state, nullptr, "确定", 60);

  const std::vector<std::string> lines = road::TextBoxLines(root, "a screen");
  ASSERT_EQ(lines.size(), 3u);
  const struct {
    const char* start;
    const char* verdict;
  } expected[] = {{"road: text roomy \"名字\" drawn ", " in its box "},
                  {"road: text cramped \"名字\" drawn ", " beyond its box "},
                  {"road: text bt_ok \"确定\" drawn ", " in its box "}};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].starts_with(expected[i].start)) << lines[i];
    EXPECT_NE(lines[i].find(expected[i].verdict), std::string::npos) << lines[i];
    EXPECT_TRUE(lines[i].ends_with(" on a screen")) << lines[i];
  }
}

TEST_F(RoadTextsTest, ATextWindowOnAButtonIsHeldToTheButtonsBox) {
  // The text's box is 200 × 60 at (4, 4) in its button, or 300 points left
  // of it, beside it; the dialog stands where the hint is on the screen.
  const struct {
    const char* name;
    float buttonHeight;
    float x;
    const char* verdict;
  } cases[] = {{"held", 68, 4, " in its box "}, {"low", 40, 4, " beyond its box "}, {"beside", 40, -300, " in its box "}};
  gx::GxNode* root = gx::GxNode::create();
  gx::GxNode* dialog = Window(root, wnd_type_Window, "dialog");
  dialog->setPosition(gx::GxPoint(400, 100));
  for (const auto& c : cases) {
    gx::GxNode* button = Window(dialog, wnd_type_ImageButton, "bt_caption");
    button->setContentSize(gx::GxSize(208, c.buttonHeight));
    Text(button, c.name, "名字", 60);
    ASSERT_EQ(button->getChildrenCount(), 1u);
    static_cast<gx::GxNode*>(button->getChildren()->objectAtIndex(0))->setPosition(gx::GxPoint(c.x, 4));
  }
  const std::vector<std::string> lines = road::TextBoxLines(root, "a screen");
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].starts_with("road: text " + std::string(cases[i].name) + " ")) << lines[i];
    EXPECT_NE(lines[i].find(cases[i].verdict), std::string::npos) << lines[i];
  }
}

// A text input's text, named by the input, lies in the box 5 points inside
// it on either side: the idle text cut there, the field's typed text too
// (its end shown); a field's label drawing the whole long line lies beyond.
TEST_F(RoadTextsTest, ATextInputsTextIsHeldInsideItsMargins) {
  const std::string line = "大家好，我刚到奥利克斯，请多关照！";
  gx::GxNode* root = gx::GxNode::create();
  gx::GxNode* dialog = Window(root, wnd_type_Window, "dialog");
  dialog->setPosition(gx::GxPoint(100, 100));
  gx::GxNode* input = gx::GxLayer::create();
  input->setName("chat_input");
  dialog->addChild(input);
  auto* edit = gx::extension::GxEditBox::create(gx::GxSize(440, 50), gx::extension::GxScale9Sprite::create());
  ASSERT_NE(edit, nullptr);
  edit->setAnchorPoint(gx::GxPoint(0, 0));
  input->addChild(edit);
  edit->setText(line.c_str());
  auto* impl = static_cast<gx::extension::GxEditBoxImplLinux*>(edit->getImpl());
  impl->onEndEditing();
  std::vector<std::string> lines = road::TextBoxLines(root, "a screen");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("road: text chat_input \"" + line + "\" drawn ")) << lines[0];
  EXPECT_NE(lines[0].find(" in its box 105,"), std::string::npos) << lines[0];
  // While the player types, the field shows the line, and the labels hide.
  gx::GxTextField* field = impl->getTextField();
  impl->getLabel()->setVisible(false);
  field->setVisible(true);
  field->setText(line);
  lines = road::TextBoxLines(root, "a screen");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(" in its box "), std::string::npos) << lines[0];
  // A label set past the field's cut (the line and one more mark).
  field->getLabel()->setString((line + "！").c_str());
  lines = road::TextBoxLines(root, "a screen");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(" beyond its box "), std::string::npos) << lines[0];
}

TEST_F(RoadTextsTest, ALineBreakInATextStaysOnItsLine) {
  gx::GxNode* root = gx::GxNode::create();
  Text(root, "two", "一\n二", 120);
  const std::vector<std::string> lines = road::TextBoxLines(root, "a screen");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("road: text two \"一\\n二\" drawn ")) << lines[0];
  EXPECT_NE(lines[0].find(" in its box "), std::string::npos) << lines[0];
}

TEST_F(RoadTextsTest, ATextIsHeldToTheWindowsAboveIt) {
  // The text's box is 200 × 60 at (4, 4) in a row window drawing its
  // background, which lies in a panel 300 points wide; a row too low for the
  // text cuts it, and so does a panel the row sticks out of; a window that
  // draws nothing frames nothing.
  const struct {
    const char* name;
    float rowHeight;
    float rowX;
    const char* verdict;
    bool rowDraws;
  } cases[] = {{"held", 70, 0, " in its box ", true},
               {"cut", 40, 0, " beyond its box ", true},
               {"out", 70, 200, " beyond its box ", true},
               {"bare", 40, 0, " in its box ", false}};
  gx::GxNode* root = gx::GxNode::create();
  for (const auto& c : cases) {
    gx::GxNode* panel = Framed(Window(root, wnd_type_Window, "panel"), 300, 200);
    gx::GxNode* row = Window(panel, wnd_type_Window, "row");
    if (c.rowDraws) Framed(row, 210, c.rowHeight);
    row->setContentSize(gx::GxSize(210, c.rowHeight));
    row->setPosition(gx::GxPoint(c.rowX, 0));
    Text(row, c.name, "名字", 60);
  }
  const std::vector<std::string> lines = road::TextBoxLines(root, "a screen");
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].starts_with("road: text " + std::string(cases[i].name) + " ")) << lines[i];
    EXPECT_NE(lines[i].find(cases[i].verdict), std::string::npos) << lines[i];
  }
}

TEST_F(RoadTextsTest, ATextIsHeldToTheScreen) {
  // The text's box is 200 × 60 at (4, 4) in a window placed on the 960 × 640
  // screen: past its edge the text is cut; wholly off it, it does not show.
  const struct {
    const char* name;
    float x, y;
    const char* verdict;
  } cases[] = {{"inside", 700, 500, " in its box "},
               {"right", 800, 500, " beyond its box "},
               {"below", 300, -40, " beyond its box "},
               {"away", 1000, 500, nullptr}};
  for (const auto& c : cases) {
    gx::GxNode* root = gx::GxNode::create();
    gx::GxNode* window = Window(root, wnd_type_Window, "row");
    window->setPosition(gx::GxPoint(c.x, c.y));
    Text(window, c.name, "名字", 60);
    const std::vector<std::string> lines = road::TextBoxLines(root, "a screen");
    if (c.verdict == nullptr) {
      EXPECT_TRUE(lines.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_NE(lines[0].find(c.verdict), std::string::npos) << lines[0];
  }
}

TEST_F(RoadTextsTest, ABitmapFontTextLackingGlyphsHasALineNamingThem) {
  // A font of the digits 1 and 8 and the space, each 20 × 28.
  TempFolder folder;
  const gx::test::Bytes atlas = gx::test::pngFile(64, 32, gx::test::Bytes(64 * 32 * 4, 255));
  folder.write("fonts/digits.pn_", std::string(atlas.begin(), atlas.end()));
  const std::string font = folder.write("fonts/digits.fnt",
                                        "common lineHeight=28 base=26 scaleW=64 scaleH=32 pages=1\n"
                                        "page id=0 file=\"digits.pn_\"\n"
                                        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=16\n"
                                        "char id=49 x=0 y=0 width=20 height=28 xoffset=0 yoffset=0 xadvance=18\n"
                                        "char id=56 x=20 y=0 width=20 height=28 xoffset=0 yoffset=0 xadvance=18\n");
  const struct {
    const char* text;
    const char* missing;  // null: no such line
  } cases[] = {{"18", nullptr}, {"1 8", nullptr}, {"￥18", "￥"}, {"￥８1", "￥８"}, {"￥", "￥"}};
  for (const auto& c : cases) {
    gx::GxNode* root = gx::GxNode::create();
    gx::GxLabelBMFont* label = gx::GxLabelBMFont::create(c.text, font.c_str());
    ASSERT_NE(label, nullptr);
    label->setName("lb_price");
    SetWndKind(label, wnd_type_StaticText_BMFont);
    label->setPosition(gx::GxPoint(300, 300));
    root->addChild(label);
    std::vector<std::string> lacking;
    for (const std::string& line : road::TextBoxLines(root, "a screen")) {
      if (line.find(" lacks glyphs ") != std::string::npos) lacking.push_back(line);
    }
    if (c.missing == nullptr) {
      EXPECT_TRUE(lacking.empty()) << c.text << ": " << lacking.front();
      continue;
    }
    ASSERT_EQ(lacking.size(), 1u) << c.text;
    EXPECT_EQ(lacking[0], "road: text lb_price \"" + std::string(c.text) + "\" lacks glyphs for \"" + c.missing +
                              "\" on a screen");
  }
}

}  // namespace
