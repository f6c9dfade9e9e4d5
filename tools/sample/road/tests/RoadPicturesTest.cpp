// The road's picture checks: a dialog's picture the map shows through, and a
// close button whose middle lies off the window that holds it, each have a
// line; an opaque panel, a translucent picture on it, a blank picture and
// the main screen's own pictures have none; an image button that draws only
// the panel it lies on, or only its own picture under a caption of blanks,
// is an empty box; a lower dialog's frame seen through
// an upper dialog's gap has a line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/render/GxTexture2D.h"
#include "gx/sprites/GxSprite.h"
#include "gx/testing/GxTestStage.h"
#include "gx/text/GxTextLayout.h"
#include "tools/sample/road/RoadPictures.h"

namespace {

// Builds dialogs from plain coloured images of a chosen alpha and compares the lines of five
// picture checks with those expected: see-through pictures, frames showing through a gap, close
// buttons off their box, empty image buttons and buttons partly off the screen. Place gives a node
// its name, kind and box, Panel and Picture add an image to it, and Named and Captioned dress a
// button. Each test walks a table, builds a new tree per row and passes its root to one check.
// Draw order follows the order of adding, so backgrounds are placed before the dialogs over them.
class RoadPicturesTest : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test's body, so no texture is made without an open
  // stage.
  void SetUp() override { ASSERT_TRUE(m_Stage.isOpen()); }
  // Lets go of the textures that Image handed to the pool; m_Stage, a member, is destroyed only
  // after this.
  void TearDown() override { gx::GxPoolManager::sharedPoolManager()->pop(); }

  // A layout node of that kind and box (left, bottom, width, height) in parent.
  static gx::GxNode* Place(gx::GxNode* parent, gx::GxNode* node, int kind, const char* name, float x, float y, float w,
                           float h) {
    node->setName(name);
    SetWndKind(node, kind);
    // Makes the position the left bottom corner, so that x and x + width are the box's edges in
    // the parent.
    node->setAnchorPoint(gx::GxPoint(0, 0));
    node->setPosition(gx::GxPoint(x, y));
    node->setContentSize(gx::GxSize(w, h));
    parent->addChild(node);
    return node;
  }
  // A window whose background is an image of one colour with that alpha.
  static gx::GxNode* Panel(gx::GxNode* parent, const char* name, int alpha, float x, float y, float w, float h) {
    gx::GxNode* panel = Place(parent, gx::GxNode::create(), wnd_type_Window, name, x, y, w, h);
    // Drawn at order -5, under the window's other children. The tag is also how the empty button
    // test finds this image again to name it.
    panel->addChild(Image(alpha, w, h), -5, kWndBackgroundTag);
    return panel;
  }
  static gx::GxNode* Picture(gx::GxNode* parent, const char* name, int alpha, float x, float y, float w, float h) {
    gx::GxNode* picture = Place(parent, gx::GxNode::create(), wnd_type_Image, name, x, y, w, h);
    // The alpha belongs to the image's texels; the node itself keeps its own opacity untouched.
    picture->addChild(Image(alpha, w, h), 0, kImageSpriteTag);
    return picture;
  }
  // A sprite of a 4 × 4 texture of one colour with that alpha, drawn w × h.
  static gx::GxSprite* Image(int alpha, float w, float h) {
    // Fills all 64 bytes with 90, then overwrites bytes 3, 7, 11 and so on up to 63, the alpha of
    // the 16 texels. Colour and alpha stay independent: an alpha of 0 still has the grey 90 in its
    // colour bytes.
    std::vector<unsigned char> rgba(4 * 4 * 4, 90);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = static_cast<unsigned char>(alpha);
    auto* texture = new gx::GxTexture2D();
    texture->initWithData(rgba.data(), gx::kGxTexture2DPixelFormat_RGBA8888, 4, 4, gx::GxSize(4, 4));
    // Passes the reference that new created to the pool, so nothing here has to delete the
    // texture.
    texture->autorelease();
    gx::GxSprite* sprite = gx::GxSprite::createWithTexture(texture, gx::GxRect(0, 0, 4, 4));
    sprite->setAnchorPoint(gx::GxPoint(0, 0));
    // Stretches the 4 × 4 image to the size asked for. w and h are floats, so a height of 130
    // gives 32.5 and is not cut to 32.
    sprite->setScaleX(w / 4);
    sprite->setScaleY(h / 4);
    return sprite;
  }

  // Adds an image named by its address to the node.
  static void Named(gx::GxNode* node, const char* address) {
    // Fully opaque, so a button dressed this way can count as empty only through the address, not
    // through a clear picture.
    gx::GxSprite* sprite = Image(255, 40, 40);
    sprite->setName(address);
    node->addChild(sprite);
  }

  // Adds a button's state to the node: an image named by its address and a
  // caption with that text.
  static void Captioned(gx::GxNode* node, const char* address, const char* caption, int alpha = 255) {
    // Picture and caption hang on a node of their own, one level below the button, whereas Named
    // adds its image directly; the check has to find both.
    gx::GxNode* state = gx::GxNode::create();
    node->addChild(state);
    gx::GxSprite* sprite = Image(alpha, 40, 40);
    sprite->setName(address);
    state->addChild(sprite);
    CSmLabel* label = AddTextLabel(state, caption, 16, gx::GxSize(100, 30), gx::GxPoint(10, 40),
                                   gx::kGxTextAlignmentLeft, gx::kGxVerticalTextAlignmentCenter, {255, 255, 255},
                                   false, 10);
    // Returns from this helper only; the row's check still runs and may then fail as well.
    ASSERT_NE(label, nullptr);
    label->OnDlgShow(true);
  }

  gx::GxTestStage m_Stage;
};

// A line is expected for a translucent dialog picture with nothing opaque behind the whole of it,
// and it quotes the picture's name and alpha. Alpha 0 counts as drawing nothing, and the pictures
// of main_root are left out.
TEST_F(RoadPicturesTest, ADialogsPictureTheMapShowsThroughHasALine) {
  const struct {
    const char* what;
    void (*build)(gx::GxNode* root);
    std::vector<std::string> lines;
  } cases[] = {
      {"a translucent panel over the map",
       [](gx::GxNode* root) { Panel(root, "talk_dlg", 230, 100, 100, 400, 200); },
       {"road: see-through talk_dlg alpha 230 over the map on a screen"}},
      {"a translucent picture of a dialog over the map",
       [](gx::GxNode* root) {
         gx::GxNode* dialog = Place(root, gx::GxNode::create(), wnd_type_Window, "tips_dlg", 0, 0, 960, 640);
         // The dialog has no background of its own, so the picture lies straight on the map. The
         // line names the picture, not the dialog.
         Picture(dialog, "pic_bg", 210, 100, 100, 300, 100);
       },
       {"road: see-through pic_bg alpha 210 over the map on a screen"}},
      {"an opaque panel", [](gx::GxNode* root) { Panel(root, "talk_dlg", 255, 100, 100, 400, 200); }, {}},
      {"a translucent picture on its dialog's opaque panel",
       [](gx::GxNode* root) { Picture(Panel(root, "mail_dlg", 255, 100, 100, 400, 200), "row_on", 200, 10, 10, 300, 40); },
       {}},
      {"a translucent panel on another dialog's opaque panel",
       [](gx::GxNode* root) {
         Panel(root, "wnd_bg", 255, 0, 0, 960, 640);
         // The panel at 100..500 × 100..300 lies wholly on the opaque 960 × 640 one, so no map
         // shows through although its alpha is 220.
         Panel(root, "chat_dlg", 220, 100, 100, 400, 200);
       },
       {}},
      {"a translucent panel only partly on an opaque one",
       [](gx::GxNode* root) {
         // The opaque panel ends at x 300 while the upper one spans 100..500: half of it is
         // backed, the other half lies on the map. Partial backing is not enough to drop the line.
         Panel(root, "wnd_bg", 255, 0, 0, 300, 640);
         Panel(root, "chat_dlg", 220, 100, 100, 400, 200);
       },
       {"road: see-through chat_dlg alpha 220 over the map on a screen"}},
      {"a blank picture", [](gx::GxNode* root) { Panel(root, "touch_dlg", 0, 0, 0, 960, 640); }, {}},
      {"a faint ring of a dialog over the map",
       [](gx::GxNode* root) {
         gx::GxNode* hud = Place(root, gx::GxNode::create(), wnd_type_Window, "hud", 0, 0, 960, 640);
         // Alpha 60 has no line where 210 has one, so the check lets faint pictures pass; these
         // rows do not pin down where the limit lies.
         Picture(hud, "pic_ring", 60, 20, 20, 160, 160);
       },
       {}},
      {"the main screen's own strip",
       [](gx::GxNode* root) { Picture(Panel(root, "main_root", 0, 0, 0, 960, 640), "chat_strip", 200, 0, 0, 400, 40); },
       {}},
  };
  for (const auto& c : cases) {
    gx::GxNode* root = gx::GxNode::create();
    c.build(root);
    EXPECT_EQ(road::SeeThroughLines(root, "a screen"), c.lines) << c.what;
  }
}

// The rows build only the upper dialog. The loop puts the same background under each, so a row's
// result depends on what its dialog leaves uncovered.
TEST_F(RoadPicturesTest, ALowerDialogsFrameShowingThroughAnUpperDialogsGapHasALine) {
  // The common background's small frame lies at 180..780 × 80..540 on its
  // backdrop, whose rim is the screen's edge.
  const struct {
    const char* what;
    void (*build)(gx::GxNode* dialog);
    std::vector<std::string> lines;
  } cases[] = {
      {"two panels with a gap between them over the frame's rim",
       [](gx::GxNode* dialog) {
         Picture(dialog, "panel_left", 255, 40, 40, 420, 560);
         // The panels span 40..460 and 500..920, leaving a gap at 460..500 from y 40 to 600. The
         // frame's lower and upper rims at y 80 and 540 run across that gap and are seen there.
         Picture(dialog, "panel_right", 255, 500, 40, 420, 560);
       },
       {"road: through pic_small of wnd_bg under task on a screen"}},
      {"an opaque back over the dialog's whole box",
       [](gx::GxNode* dialog) {
         // Spans 40..920 × 40..600 and so covers the whole frame; the gap between the panels then
         // shows this back instead of the rim.
         Picture(dialog, "pic_back", 255, 40, 40, 880, 560);
         Picture(dialog, "panel_left", 255, 40, 40, 420, 560);
         Picture(dialog, "panel_right", 255, 500, 40, 420, 560);
       },
       {}},
      {"a small dialog inside the frame, its rim outside the dialog's box",
       [](gx::GxNode* dialog) { Picture(dialog, "panel", 255, 300, 200, 300, 200); }, {}},
      {"a faint mask over the rim, the dialog's panel inside the frame",
       [](gx::GxNode* dialog) {
         // The mask crosses the rim, but at alpha 120 it is not held to be the dialog's back,
         // while the back of alpha 220 in the last row is and has a line. Only the panel inside
         // the frame counts here.
         Picture(dialog, "pic_mask", 120, 0, 0, 960, 640);
         Picture(dialog, "panel", 255, 300, 200, 300, 200);
       },
       {}},
      {"a translucent back over the rim",
       [](gx::GxNode* dialog) { Picture(dialog, "pic_back", 220, 40, 40, 880, 560); },
       {"road: through pic_small of wnd_bg under task on a screen"}},
  };
  for (const auto& c : cases) {
    gx::GxNode* root = gx::GxNode::create();
    // Added before the dialog, so it lies under it; swapping the two would leave no lower frame to
    // find.
    gx::GxNode* background = Place(root, gx::GxNode::create(), wnd_type_Window, "wnd_bg", 0, 0, 960, 640);
    Picture(background, "image_bg", 255, 0, 0, 960, 640);
    Picture(background, "pic_small", 255, 180, 80, 600, 460);
    // The window is as large as the screen in every row, so the small dialog's box can be told
    // only from its picture at 300..600 × 200..400, not from the node's size.
    c.build(Place(root, gx::GxNode::create(), wnd_type_Window, "task", 0, 0, 960, 640));
    EXPECT_EQ(road::ThroughLines(root, "a screen"), c.lines) << c.what;
  }
}

TEST_F(RoadPicturesTest, ACloseButtonOffItsBoxHasALine) {
  // The box is 480 × 130, as a message box of one line is once its frame
  // has been fitted to the text.
  const struct {
    const char* what;
    // The button's left bottom corner, counted from the frame's corner. The button is 48 × 48, so
    // its middle is 24 further: 436, 90 gives 460, 114, inside 480 × 130 though the edges reach
    // 484 and 138. At 156 the middle is at 180, above the box; at x 490 it is at 514, beside it.
    float x, y;
    std::vector<std::string> lines;
  } cases[] = {
      {"at the box's corner, standing out a little", 436, 90, {}},
      {"above the box, where a taller box's corner was", 436, 156,
       {"road: close bt_close off its box msgbox_frame on a screen"}},
      {"beside the box", 490, 40, {"road: close bt_close off its box msgbox_frame on a screen"}},
  };
  for (const auto& c : cases) {
    gx::GxNode* root = gx::GxNode::create();
    gx::GxNode* frame = Panel(root, "msgbox_frame", 255, 240, 200, 480, 130);
    Place(frame, gx::GxMenuItem::create(), wnd_type_ImageButton, "bt_close", c.x, c.y, 48, 48);
    EXPECT_EQ(road::CloseButtonLines(root, "a screen"), c.lines) << c.what;
  }
}

// The caption decides in the rows with one. A blank " " over a visible picture has a line, but ""
// is taken as text not set yet and has none; over a picture of alpha 0 a blank caption has none
// either.
TEST_F(RoadPicturesTest, AnImageButtonDrawingOnlyItsPanelHasALine) {
  const struct {
    const char* what;
    void (*dress)(gx::GxNode* button);
    std::vector<std::string> lines;
  } cases[] = {
      {"the panel's own picture, nothing more", [](gx::GxNode* button) { Named(button, "set:Common image:panel"); },
       {"road: empty bt_grow on failure on a screen"}},
      {"a picture of its own", [](gx::GxNode* button) { Named(button, "set:Common image:icon_grow"); }, {}},
      {"the panel's picture with an icon on it",
       [](gx::GxNode* button) {
         Named(button, "set:Common image:panel");
         // The second image is not the panel's, and one such image is enough for the button to
         // show something.
         Named(button, "set:Icons image:item_7");
       },
       {}},
      {"nothing drawn: a touch area", [](gx::GxNode*) {}, {}},
      {"a picture of its own with a caption of blanks",
       [](gx::GxNode* button) { Captioned(button, "set:Common image:button", " "); },
       {"road: empty bt_grow on failure on a screen"}},
      {"a clear picture with a caption of blanks: a touch area",
       [](gx::GxNode* button) { Captioned(button, "set:Skill image:clear", " ", 0); }, {}},
      {"a picture of its own with a caption without text yet",
       [](gx::GxNode* button) { Captioned(button, "set:Common image:button", ""); }, {}},
      {"a picture of its own with its caption",
       [](gx::GxNode* button) { Captioned(button, "set:Common image:button", "本地一服"); }, {}},
      {"a picture of its own and an icon with a caption of blanks",
       [](gx::GxNode* button) {
         Captioned(button, "set:Common image:button", " ");
         // Added beside the state node, not inside it, and still makes up for the blank caption.
         Named(button, "set:Icons image:item_7");
       },
       {}},
  };
  for (const auto& c : cases) {
    gx::GxNode* root = gx::GxNode::create();
    gx::GxNode* dialog = Panel(root, "failure", 255, 200, 160, 560, 320);
    // Gives the panel's image the address that the first row's button also carries; this match is
    // what makes that button look like bare panel. The lookup relies on Panel having set the tag.
    dialog->getChildByTag(kWndBackgroundTag)->setName("set:Common image:panel");
    // The button is already in the tree when the row dresses it, and the line names both it and
    // its dialog.
    c.dress(Place(dialog, gx::GxMenuItem::create(), wnd_type_ImageButton, "bt_grow", 20, 100, 120, 120));
    EXPECT_EQ(road::EmptyButtonLines(root, "a screen"), c.lines) << c.what;
  }
}

// Only a button cut by an edge is to have a line; one that is wholly outside counts as moved away
// on purpose.
TEST_F(RoadPicturesTest, AButtonPartlyOffTheScreenHasALine) {
  // The screen is 960 × 640; the button 56 × 38.
  const struct {
    const char* what;
    // 904 + 56 = 960 just touches the right edge and is whole, while 920 + 56 = 976 is 16 points
    // past it. At 1014 the button starts beyond the edge, and at y -60 its top is at -22, so
    // neither shows at all.
    float x, y;
    std::vector<std::string> lines;
  } cases[] = {
    {"at the right edge, whole", 904, 400, {}},
    {"past the right edge", 920, 400, {"road: off screen bt_round 920,400 56x38 on a screen"}},
    {"past the bottom edge", 300, -20, {"road: off screen bt_round 300,-20 56x38 on a screen"}},
    {"slid wholly off to the right", 1014, 400, {}},
    {"dropped wholly below", 300, -60, {}},
  };
  for (const auto& c : cases) {
    gx::GxNode* root = gx::GxNode::create();
    // Placed straight on the root, so x and y are the screen position that the line prints,
    // followed by the size.
    Place(root, gx::GxMenuItem::create(), wnd_type_ImageButton, "bt_round", c.x, c.y, 56, 38);
    EXPECT_EQ(road::OffScreenLines(root, "a screen"), c.lines) << c.what;
  }
}

}  // namespace
