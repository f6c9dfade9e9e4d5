// The road's overlap check: controls shown in a tree that overlap where no
// layout means them to have a line each; a control on its own panel, a
// picture under a button of its window and a dialog whose pictures lie over
// another's controls have none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"
#include "gx/testing/GxTestStage.h"
#include "gx/text/GxTextLayout.h"
#include "tools/sample/road/RoadOverlaps.h"

namespace {

// Builds small trees of windows, buttons, pictures and texts by hand and compares the lines
// road::OverlapLines returns for each with those expected. The static helpers rest on one another:
// Place gives a node its name, kind and box; Window, Picture and Button go through it; Panel and
// Picture then hang a sprite from Image on the node as the thing drawn. Among siblings of the same
// draw order the one added later lies on top, so the order of calls in a case decides which
// control its line names first.
class RoadOverlapsTest : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test's body, so no node is built without an open
  // stage.
  void SetUp() override { ASSERT_TRUE(m_Stage.isOpen()); }
  // Runs before the fixture's members are destroyed, so what waits in the pool is let go while
  // m_Stage still exists.
  void TearDown() override { gx::GxPoolManager::sharedPoolManager()->pop(); }

  // A layout node of that kind and box (left, bottom, width, height) in parent.
  static gx::GxNode* Place(gx::GxNode* parent, gx::GxNode* node, int kind, const char* name, float x, float y, float w,
                           float h) {
    // The name is what the expected lines quote, so it has to be unique within a case for a line
    // to be unambiguous.
    node->setName(name);
    SetWndKind(node, kind);
    // With the anchor at the left bottom corner the position is that corner, and a case's numbers
    // read directly as edges: x 40 and width 60 span 40..100.
    node->setAnchorPoint(gx::GxPoint(0, 0));
    node->setPosition(gx::GxPoint(x, y));
    node->setContentSize(gx::GxSize(w, h));
    parent->addChild(node);
    return node;
  }
  // Draws nothing itself, so only what is placed in it can overlap; Panel is the variant that has
  // a picture.
  static gx::GxNode* Window(gx::GxNode* parent, const char* name, float x, float y, float w, float h) {
    return Place(parent, gx::GxNode::create(), wnd_type_Window, name, x, y, w, h);
  }
  // A window drawing a background picture of its size.
  static gx::GxNode* Panel(gx::GxNode* parent, const char* name, float x, float y, float w, float h) {
    gx::GxNode* panel = Window(parent, name, x, y, w, h);
    // Order -5 keeps the background under children added with the default order, and the tag marks
    // it as the window's own background rather than a control in it.
    panel->addChild(Image(w, h), -5, kWndBackgroundTag);
    return panel;
  }
  // The image is a child sprite apart from the node's box, which lets a case draw more than the
  // box holds.
  static gx::GxNode* Picture(gx::GxNode* parent, const char* name, float x, float y, float w, float h) {
    gx::GxNode* picture = Place(parent, gx::GxNode::create(), wnd_type_Image, name, x, y, w, h);
    picture->addChild(Image(w, h), 0, kImageSpriteTag);
    return picture;
  }
  // Makes a bare touch area without an image. The menu item is returned, not a plain node, so that
  // a case can disable it or give it a picture.
  static gx::GxMenuItem* Button(gx::GxNode* parent, const char* name, float x, float y, float w, float h) {
    auto* button = gx::GxMenuItem::create();
    Place(parent, button, wnd_type_ImageButton, name, x, y, w, h);
    return button;
  }
  // A shown text window of a 200 × 30 box at (x, y) in parent, drawn before
  // the parent's other children.
  static void Text(gx::GxNode* parent, const char* name, float x, float y) {
    CSmLabel* label = AddTextLabel(parent, "标题", 20, gx::GxSize(200, 30), gx::GxPoint(x, y), gx::kGxTextAlignmentLeft,
                                   gx::kGxVerticalTextAlignmentCenter, {255, 255, 255}, false, -1);
    // ASSERT_NE returns from the function it stands in, which must therefore be void; this is why
    // Text, unlike the other helpers, does not return its node. The case's builder goes on after
    // such a failure.
    ASSERT_NE(label, nullptr);
    label->setName(name);
    SetWndKind(label, wnd_type_StaticText);
    label->OnDlgShow(true);
  }
  // A sprite drawing a w × h rectangle from its origin.
  static gx::GxSprite* Image(float w, float h) {
    gx::GxSprite* sprite = gx::GxSprite::create();
    // No texture is loaded: the rectangle alone gives the sprite its size.
    sprite->setTextureRect(gx::GxRect(0, 0, w, h));
    sprite->setAnchorPoint(gx::GxPoint(0, 0));
    return sprite;
  }

  gx::GxTestStage m_Stage;
};

// Each row builds a tree under a fresh root and states the full list of lines, the upper control
// first. The builders are lambdas without captures, since they are kept as plain function
// pointers; they can call the fixture's helpers only because those are static.
TEST_F(RoadOverlapsTest, ControlsThatOverlapWhereNoLayoutMeansThemToHaveALineEach) {
  const struct {
    const char* what;
    void (*build)(gx::GxNode* root);
    std::vector<std::string> lines;
  } cases[] = {
      {"two buttons of one window that both take the tap",
       [](gx::GxNode* root) {
         gx::GxNode* panel = Window(root, "panel", 0, 0, 300, 100);
         Button(panel, "bt_vip", 0, 0, 60, 60);
         // bt_vip spans 0..60 and bt_mail 40..100, so they share a strip 20 points wide where both
         // would take the tap.
         Button(panel, "bt_mail", 40, 0, 60, 60);
       },
       {"road: overlap bt_mail over bt_vip on a screen"}},
      {"two buttons of one box, one place's alternates",
       [](gx::GxNode* root) {
         gx::GxNode* panel = Window(root, "panel", 0, 0, 300, 100);
         Button(panel, "bt_vip", 0, 0, 30, 60);
         // The boxes are equal to the point, which is what sets alternates apart from the partial
         // overlap in the case above.
         Button(panel, "bt_vip_level", 0, 0, 30, 60);
       },
       {}},
      {"a knob that takes no tap on the stick's touch area",
       [](gx::GxNode* root) {
         gx::GxNode* panel = Window(root, "panel", 0, 0, 300, 100);
         Button(panel, "bt_stick", 0, 0, 100, 100);
         // The knob at 25..75 lies wholly inside the stick's 0..100; being disabled is what spares
         // it a line.
         Button(panel, "bt_knob", 25, 25, 50, 50)->setEnabled(false);
       },
       {}},
      {"a button on its own panel, a ring under it in the panel",
       [](gx::GxNode* root) {
         gx::GxNode* panel = Panel(root, "panel", 0, 0, 300, 100);
         Picture(panel, "pic_ring", 0, 0, 100, 100);
         Button(panel, "bt_stick", 0, 0, 100, 100);
       },
       {}},
      {"a picture drawn beyond its box over its neighbour",
       [](gx::GxNode* root) {
         gx::GxNode* panel = Window(root, "panel", 0, 0, 300, 100);
         // The box ends at 40 but the extra sprite reaches 72, over the button at 50..80.
         // Comparing the boxes alone would miss this, so the case holds the check to what is
         // drawn.
         Picture(panel, "pic_head", 0, 0, 40, 40)->addChild(Image(72, 72), 1);
         Button(panel, "bt_vip", 50, 0, 30, 40);
       },
       {"road: overlap bt_vip over pic_head on a screen"}},
      {"a dialog's frame that cuts a button of the main screen, which lies under it",
       [](gx::GxNode* root) {
         Button(Window(root, "main_root", 0, 0, 960, 640), "bt_top_up", 840, 580, 56, 56);
         // The frame spans 80..880 × 40..600 and the button 840..896 × 580..636, so the frame cuts
         // off a corner of 40 × 20 points. A dialog's own frame over a button below it is expected
         // to be silent.
         Panel(root, "notice", 80, 40, 800, 560);
       },
       {}},
      {"a main screen's button drawn over a dialog",
       [](gx::GxNode* root) {
         // The same two boxes as in the case before, added the other way round: now the button is
         // on top and the overlap has a line. The panel is named by its window, as its background
         // has no name of its own.
         Panel(root, "notice", 80, 40, 800, 560);
         Button(Window(root, "main_root", 0, 0, 960, 640), "bt_top_up", 840, 580, 56, 56);
       },
       {"road: overlap bt_top_up over notice on a screen"}},
      {"a dialog's button on no picture of its own, over another dialog's picture",
       [](gx::GxNode* root) {
         Picture(Window(root, "bag", 0, 0, 960, 640), "pic_role", 100, 100, 200, 300);
         // The window "tip" has no background, so the button at 250..350 × 150..190 lies straight
         // on pic_role, which spans 100..300 × 100..400.
         Button(Window(root, "tip", 0, 0, 960, 640), "bt_use", 250, 150, 100, 40);
       },
       {"road: overlap bt_use over pic_role on a screen"}},
      {"a button of one window on a button of another",
       [](gx::GxNode* root) {
         Button(Window(root, "left", 0, 0, 300, 200), "bt_stick", 0, 0, 200, 100);
         // The window starts at y 10 and the button at 2 inside it, so on the screen the button
         // spans 12..38, within the stick's 0..100. Boxes of different windows compare rightly
         // only once both are in the same coordinates.
         Button(Window(root, "chat", 0, 10, 400, 60), "bt_voice", 0, 2, 40, 26);
       },
       {"road: overlap bt_voice over bt_stick on a screen"}},
      {"a dialog that covers a button whole",
       [](gx::GxNode* root) {
         Button(Window(root, "main", 0, 0, 960, 640), "bt_top_up", 500, 300, 56, 56);
         Panel(root, "notice", 80, 40, 800, 560);
       },
       {}},
      // Dialogs that lie over others by design while the common background shows.
      {"a dialog on the common background that cuts a main screen's button the background hides",
       [](gx::GxNode* root) {
         // The button spans 844..900 × 0..56 and the panel begins at y 30, so the frame does cut
         // it; the picture over the whole screen between them already hides it.
         Button(Window(root, "main_root", 0, 0, 960, 640), "bt_ShouChong", 844, 0, 56, 56);
         Picture(Window(root, "wnd_bg", 0, 0, 960, 640), "image_bg", 0, 0, 960, 640);
         Button(Panel(root, "skills", 40, 30, 880, 590), "bt_close", 830, 20, 880, 70);
       },
       {}},
      {"a dialog on the common background whose frame and button cut a main screen's button beside the background's picture",
       [](gx::GxNode* root) {
         Button(Window(root, "main_root", 0, 0, 960, 640), "bt_ShouChong", 844, 0, 56, 56);
         // The picture starts at y 100, above the button's top at 56, so here it hides nothing of
         // the button; the case still expects no line with the common background in the tree.
         Picture(Window(root, "wnd_bg", 0, 0, 960, 640), "image_bg", 0, 100, 960, 540);
         Button(Panel(root, "skills", 40, 30, 880, 590), "bt_close", 830, 20, 880, 70);
       },
       {}},
      {"a dialog's button beyond its frame over a main screen's button",
       [](gx::GxNode* root) {
         Button(Window(root, "main_root", 0, 0, 960, 640), "bt_ShouChong", 844, 0, 900, 56);
         // The panel's 30 and the button's 20 put its lower edge at y 50, under the other button's
         // top at 56. No wnd_bg is in this tree, and the overlap has its line.
         Button(Panel(root, "chat_dlg", 40, 30, 880, 590), "bt_close", 830, 20, 880, 70);
       },
       {"road: overlap bt_close over bt_ShouChong on a screen"}},
      {"a dialog's button on the common background's frame",
       [](gx::GxNode* root) {
         Picture(Window(root, "wnd_bg", 0, 0, 960, 640), "pic_Xiao_bg", 180, 100, 600, 460);
         // The button starts at x 760 and the frame ends at 780, so they share a strip of 20
         // points. A button on pic_role of another dialog has a line above; one on the common
         // background's frame has none.
         Button(Window(root, "bag", 0, 0, 960, 640), "bt_close", 760, 80, 800, 120);
       },
       {}},
      {"the top bar over a dialog on the small background",
       [](gx::GxNode* root) {
         Picture(Window(root, "wnd_bg", 0, 0, 960, 640), "pic_Xiao_bg", 180, 100, 600, 460);
         Button(Window(root, "skills", 100, 100, 800, 600), "bt_learn", 700, 440, 800, 500);
         Button(Window(root, "main_up", 0, 0, 960, 640), "bt_daxia", 760, 568, 832, 632);
       },
       {}},
      {"the top bar over the main screen, laid out with it",
       [](gx::GxNode* root) {
         Picture(Window(root, "wnd_bg", 0, 0, 960, 640), "pic_Xiao_bg", 180, 100, 600, 460);
         Button(Window(root, "main_root", 0, 0, 960, 640), "bt_boss", 700, 540, 760, 600);
         // Here the bar crosses a button of main_root and has a line, while over the window
         // "skills" in the case before it has none: the window underneath decides.
         Button(Window(root, "main_up", 0, 0, 960, 640), "bt_daxia", 740, 568, 812, 632);
       },
       {"road: overlap bt_daxia over bt_boss on a screen"}},
      {"the account selection over the login screen",
       [](gx::GxNode* root) {
         Button(Window(root, "denglu_dlg", 0, 0, 960, 640), "bt_server_1", 300, 300, 500, 340);
         Panel(root, "sel_accounts_dlg", 230, 120, 730, 320);
       },
       {}},
      {"another dialog whose frame covers the login screen's button",
       [](gx::GxNode* root) {
         Button(Window(root, "denglu_dlg", 0, 0, 960, 640), "bt_server_1", 300, 300, 500, 340);
         Panel(root, "xinzhuce_dlg", 230, 120, 730, 320);
       },
       {}},
      {"a picture of an inner window of a dialog that cuts a button of the dialog",
       [](gx::GxNode* root) {
         gx::GxNode* registration = Window(root, "kit_regist_dlg", 0, 0, 960, 640);
         Button(registration, "bt_kit_reg_random", 300, 300, 200, 40);
         // The logo reaches up to y 320 and the button spans 300..340, so its lower half is
         // covered. An inner window's picture is held against the dialog's own buttons.
         Picture(Window(registration, "wnd_kit_reg_bind", 0, 0, 960, 640), "pic_kit_reg_logo", 0, 0, 960, 320);
       },
       {"road: overlap pic_kit_reg_logo over bt_kit_reg_random on a screen"}},
      {"the kit's binding cover over the registration behind it",
       [](gx::GxNode* root) {
         gx::GxNode* registration = Window(root, "kit_regist_dlg", 0, 0, 960, 640);
         Button(registration, "bt_kit_reg_random", 300, 300, 200, 40);
         // Same boxes as in the case above; only the picture's name differs, so the exception
         // hangs on that name and renaming the cover would bring the line back.
         Picture(Window(registration, "wnd_kit_reg_bind", 0, 0, 960, 640), "kit_reg_cover", 0, 0, 960, 320);
       },
       {}},
      {"a touch button that draws nothing over a text of its window, and one with an image",
       [](gx::GxNode* root) {
         gx::GxNode* row = Window(root, "mail_row", 0, 0, 360, 72);
         Text(row, "lab_title", 64, 20);
         Button(row, "bt_back", 0, 4, 360, 64);
         gx::GxMenuItem* envelope = Button(row, "bt_envelope", 40, 4, 60, 64);
         envelope->addChild(Image(60, 64));
         // Disabled like the knob, so it makes no pair with bt_back, which it also overlaps; the
         // one line expected comes from its image over the title. bt_back crosses the title too,
         // but has no image.
         envelope->setEnabled(false);
       },
       {"road: overlap bt_envelope over lab_title on a screen"}},
      {"a hidden dialog",
       [](gx::GxNode* root) {
         Button(Window(root, "main", 0, 0, 960, 640), "bt_top_up", 840, 580, 56, 56);
         Panel(root, "notice", 80, 40, 800, 560)->setVisible(false);
       },
       {}},
  };
  for (const auto& c : cases) {
    gx::GxNode* root = gx::GxNode::create();
    c.build(root);
    // Compares whole lists, so an extra line, a missing one or a different order fails the case,
    // and c.what tells which case it was.
    EXPECT_EQ(road::OverlapLines(root, "a screen"), c.lines) << c.what;
  }
}

}  // namespace
