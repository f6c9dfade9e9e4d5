/*
 * Checks a button's layout, its entries per state and the control events it sends for touches. The
 * fixture puts one button with a title of known size into a running scene; the tests then change
 * it directly or press it through the touch driver. Frames are advanced by hand where an animation
 * has to finish. The control events land in a recorder, so whole sequences can be compared, order
 * included.
 */
#include "extensions/gui/GxControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/gui/GxScale9Sprite.h"
#include "gx/base/GxString.h"
#include "gx/labels/GxLabelProtocol.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/scene/GxNodeRGBA.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/GxTouchDriver.h"

namespace {

using gx::GxPoint;
using gx::GxSize;
using gx::extension::GxControlButton;
using gx::extension::GxControlState;
using gx::extension::GxScale9Sprite;
using gx::extension::kGxControlStateDisabled;
using gx::extension::kGxControlStateHighlighted;
using gx::extension::kGxControlStateNormal;
using gx::extension::kGxControlStateSelected;

// A label of a fixed size, so that sizes come out exact.
class FixedLabel : public gx::GxNodeRGBA, public gx::GxLabelProtocol {
 public:
  // The size comes from the caller alone and setString leaves it as it is, so changing the title
  // does not alter the expected layout. The label is autoreleased: whoever wants to keep it must
  // take a reference.
  static FixedLabel* create(const char* text, GxSize size) {
    auto* label = new FixedLabel();
    label->init();
    label->setString(text);
    label->setContentSize(size);
    label->autorelease();
    return label;
  }
  void setString(const char* text) override { m_text = text; }
  const char* getString() const override { return m_text.c_str(); }

 private:
  std::string m_text;
};

// Notes the control events it gets.
class Events : public gx::GxObject {
 public:
  // Keeps repeats and order, which the drag tests depend on.
  void onEvent(GxObject*, unsigned int event) { events.push_back(event); }
  std::vector<unsigned int> events;
};

// Builds a fresh stage, scene and button for each test. The pointers are not owned by the fixture;
// the button lives on through the scene it is added to.
class GxControlButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes the framework skip the test body, so no test runs with null
    // pointers.
    ASSERT_TRUE(stage.isOpen());
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
    background = GxScale9Sprite::create();
    button = GxControlButton::create(FixedLabel::create("OK", GxSize(100, 20)), background);
    button->setPosition(200, 200);  // the anchor is the centre
    // The mask 0x1FF sets the nine lowest bits, which include the events expected below.
    button->addTargetWithActionForControlEvents(&events, gx::gxSelector(&Events::onEvent), 0x1FF);
    scene->addChild(button);
  }
  const char* shownTitle() {
    // The title label is handed out as a node, while the text belongs to a separate base class, so
    // a cast across the two is needed.
    return dynamic_cast<gx::GxLabelProtocol*>(button->getTitleLabel())->getString();
  }

  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
  GxScale9Sprite* background = nullptr;
  GxControlButton* button = nullptr;
  Events events;
  gx::test::TouchDriver touches;
};

// The margins count on both sides: 100 + 2 * 8 = 116 wide and 20 + 2 * 2 = 24 high by default,
// with the title centred at 116 / 2 = 58. Margins of 10 and 5 give 100 + 20 = 120 and 20 + 10 =
// 30.
TEST_F(GxControlButtonTest, SizesItselfAroundTheTitleWithMargins) {
  EXPECT_EQ(background->getContentSize().width, 116);
  EXPECT_EQ(background->getContentSize().height, 24);
  EXPECT_EQ(button->getContentSize().width, 116);
  EXPECT_EQ(button->getContentSize().height, 24);
  EXPECT_EQ(button->getTitleLabel()->getPositionX(), 58);
  button->setMargins(10, 5);
  EXPECT_EQ(button->getContentSize().width, 120);
  EXPECT_EQ(button->getContentSize().height, 30);
}

// A preferred size replaces the size derived from the title and turns adjusting off. Setting it to
// zero turns adjusting on again, and the width returns to 100 + 16 = 116.
TEST_F(GxControlButtonTest, PreferredSizeSizesTheBackgroundAndZeroRestoresAdjusting) {
  button->setPreferredSize(GxSize(200, 50));
  EXPECT_FALSE(button->doesAdjustBackgroundImage());
  EXPECT_EQ(button->getContentSize().width, 200);
  EXPECT_EQ(button->getContentSize().height, 50);
  button->setPreferredSize(GxSize(0, 0));
  EXPECT_TRUE(button->doesAdjustBackgroundImage());
  EXPECT_EQ(button->getContentSize().width, 116);
}

class GxControlButtonStateTest : public GxControlButtonTest,
                                 public testing::WithParamInterface<GxControlState> {};

// Runs once per state listed below. The label and background are compared as pointers, so the
// state has to give the normal state's own objects, not equal copies.
TEST_P(GxControlButtonStateTest, StateWithoutEntriesShowsTheNormalOnes) {
  const GxControlState state = GetParam();
  EXPECT_STREQ(button->getTitleForState(state)->getCString(), "OK");
  EXPECT_EQ(button->getTitleColorForState(state).g, 255);
  EXPECT_EQ(button->getTitleLabelForState(state), button->getTitleLabelForState(kGxControlStateNormal));
  EXPECT_EQ(button->getBackgroundSpriteForState(state), background);
}

INSTANTIATE_TEST_SUITE_P(States, GxControlButtonStateTest,
                         testing::Values(kGxControlStateHighlighted, kGxControlStateDisabled,
                                         kGxControlStateSelected));

TEST_F(GxControlButtonTest, PressingShowsTheHighlightedEntriesAndZooms) {
  GxScale9Sprite* pressed = GxScale9Sprite::create();
  button->setBackgroundSpriteForState(pressed, kGxControlStateHighlighted);
  // The highlighted state has no label of its own, so it shares the normal one; the text on that
  // label has to change on press and change back on release.
  button->setTitleForState(gx::GxString::create("按下"), kGxControlStateHighlighted);
  button->setTitleColorForState({200, 0, 0}, kGxControlStateHighlighted);
  touches.begin(1, 200, 200);
  EXPECT_EQ(button->getState(), kGxControlStateHighlighted);
  EXPECT_TRUE(button->isPushed());
  EXPECT_STREQ(shownTitle(), "按下");
  EXPECT_EQ(button->getCurrentTitleColor().r, 200);
  EXPECT_EQ(button->getBackgroundSprite(), pressed);
  // Both sprites exist at the same time, so the one of the other state must be hidden, not merely
  // covered.
  EXPECT_TRUE(pressed->isVisible());
  EXPECT_FALSE(background->isVisible());
  stage.frames(6);  // more than 0.05 s
  EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
  touches.end(1, 200, 200);
  EXPECT_STREQ(shownTitle(), "OK");
  EXPECT_EQ(button->getBackgroundSprite(), background);
  // The scale returns over time as well, so it is read only after more frames, unlike the title
  // and background, which change at once.
  stage.frames(6);
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

// Waits as long as the test above does for the full 1.1, so an unwanted zoom would show up in the
// scale.
TEST_F(GxControlButtonTest, SelectedButtonDoesNotZoom) {
  button->setSelected(true);
  touches.begin(1, 200, 200);
  stage.frames(6);
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  touches.end(1, 200, 200);
}

// The button is 116 by 24 around (200, 200), so it covers x 142 to 258 and y 188 to 212. That puts
// (210, 205) inside and x 400 and 420 outside. No frame runs in between, so the zoom does not
// change these bounds.
TEST_F(GxControlButtonTest, DraggingOutAndBackInSendsExitThenEnterAndEndsInside) {
  touches.begin(1, 200, 200);
  touches.move(1, 210, 205);  // inside
  touches.move(1, 400, 200);  // out
  EXPECT_EQ(button->getState(), kGxControlStateNormal);
  touches.move(1, 420, 200);  // still out
  touches.move(1, 200, 200);  // back in
  EXPECT_EQ(button->getState(), kGxControlStateHighlighted);
  touches.end(1, 200, 200);
  using namespace gx::extension;
  // Six touch calls give six events: crossing the edge sends exit or enter in place of the plain
  // drag event, not in addition to it.
  EXPECT_EQ(events.events,
            (std::vector<unsigned int>{kGxControlEventTouchDown, kGxControlEventTouchDragInside,
                                       kGxControlEventTouchDragExit,
                                       kGxControlEventTouchDragOutside,
                                       kGxControlEventTouchDragEnter,
                                       kGxControlEventTouchUpInside}));
  EXPECT_FALSE(button->isPushed());
}

// The first touch ends outside with no move before it, and that still counts as an end outside.
// The second is cancelled at a point within the button, so the result depends on the cancel, not
// on the position.
TEST_F(GxControlButtonTest, EndingOutsideOrCancelling) {
  using namespace gx::extension;
  touches.begin(1, 200, 200);
  touches.end(1, 400, 400);
  touches.begin(2, 200, 200);
  touches.cancel(2, 200, 200);
  EXPECT_EQ(events.events,
            (std::vector<unsigned int>{kGxControlEventTouchDown, kGxControlEventTouchUpOutside,
                                       kGxControlEventTouchDown, kGxControlEventTouchCancel}));
  EXPECT_EQ(button->getState(), kGxControlStateNormal);
}

// The recorder listens for the touch events used above, so an empty list shows that neither the
// press nor the release was reported.
TEST_F(GxControlButtonTest, DisabledButtonClaimsNoTouch) {
  button->setEnabled(false);
  EXPECT_EQ(button->getState(), kGxControlStateDisabled);
  touches.begin(1, 200, 200);
  touches.end(1, 200, 200);
  EXPECT_TRUE(events.events.empty());
}

TEST_F(GxControlButtonTest, SystemFontTitlesPerState) {
  button->setTitleForState(gx::GxString::create("Go"), kGxControlStateHighlighted);
  // Gives the highlighted state a system-font label of its own in place of the shared one. It
  // takes over the title set just before and starts at size 12.
  button->setTitleTTFForState("Arial", kGxControlStateHighlighted);
  auto* label = dynamic_cast<gx::GxLabelTTF*>(button->getTitleLabelForState(kGxControlStateHighlighted));
  ASSERT_NE(label, nullptr);
  EXPECT_STREQ(label->getString(), "Go");
  EXPECT_STREQ(button->getTitleTTFForState(kGxControlStateHighlighted), "Arial");
  EXPECT_EQ(button->getTitleTTFSizeForState(kGxControlStateHighlighted), 12);
  button->setTitleTTFSizeForState(20, kGxControlStateHighlighted);
  // Read through the pointer fetched earlier: the new size is applied to the existing label.
  EXPECT_EQ(label->getFontSize(), 20);
  // The normal state's label is not a system-font label.
  EXPECT_STREQ(button->getTitleTTFForState(kGxControlStateNormal), "");
  EXPECT_EQ(button->getTitleTTFSizeForState(kGxControlStateNormal), 0);
  EXPECT_STREQ(button->getTitleBMFontForState(kGxControlStateNormal), "");
}

// Covers creation without arguments, which still yields a usable title and font, and creation with
// an unsuitable node, which yields null instead of a button.
TEST_F(GxControlButtonTest, DefaultButtonAndBadLabels) {
  GxControlButton* plain = GxControlButton::create();
  ASSERT_NE(plain, nullptr);
  EXPECT_STREQ(plain->getTitleForState(kGxControlStateNormal)->getCString(), "");
  EXPECT_STREQ(plain->getTitleTTFForState(kGxControlStateNormal), "Helvetica");
  // A node without text cannot be a title.
  EXPECT_EQ(GxControlButton::create(gx::GxNode::create(), GxScale9Sprite::create()), nullptr);
}

}  // namespace
