/*
 * Drives an edit box with simulated touches and IME events, then checks the delegate calls, the
 * stored text and whether the idle labels or the editing field are shown. The fixture puts one box
 * into a running scene; tests start editing by a tap or by opening the keyboard on the
 * implementation, and typed text then goes through the shared IME dispatcher to the box being
 * edited. A box must therefore be opened before text is typed. Parameterised suites reuse the same
 * setup for password masking and for the view shift that keeps a box above the on-screen keyboard.
 */
#include "extensions/gui/GxEditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/gui/GxEditBoxDelegate.h"
#include "extensions/gui/GxEditBoxImplLinux.h"
#include "extensions/gui/GxScale9Sprite.h"
#include "gx/input/GxIMEDispatcher.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/render/GxTexture2D.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/GxTouchDriver.h"

namespace {

using gx::GxPoint;
using gx::GxSize;
using gx::extension::GxEditBox;
using gx::extension::GxEditBoxImplLinux;

// Writes the callbacks into one list, so a single comparison checks their order, their number and
// the reported text together.
class EditEvents : public gx::extension::GxEditBoxDelegate {
 public:
  void editBoxEditingDidBegin(GxEditBox*) override { log.push_back("began"); }
  void editBoxEditingDidEnd(GxEditBox*) override { log.push_back("ended"); }
  void editBoxTextChanged(GxEditBox*, const std::string& text) override {
    log.push_back("changed " + text);
  }
  void editBoxReturn(GxEditBox*) override { log.push_back("return"); }
  std::vector<std::string> log;
};

// Sends the whole string as one insertion, with its length in bytes. "ab" therefore gives a single
// "changed ab", and a Chinese character arrives in one piece.
void type(const std::string& text) {
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchInsertText(text.data(),
                                                              static_cast<int>(text.size()));
}

// Members are destroyed in reverse order, so events goes before stage. Each test that starts
// editing also ends it in its body, while the delegate still exists.
class GxEditBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here makes gtest skip the test body, so the tests can use box without
    // checking it.
    ASSERT_TRUE(stage.isOpen());
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
    box = makeBox(GxPoint(300, 100));  // covers (200, 80)-(400, 120)
    box->setDelegate(&events);
  }
  // The point is the centre of the box: at (300, 220) it covers y 200 to 240. Boxes made here have
  // no delegate; SetUp attaches one to the first box alone.
  GxEditBox* makeBox(GxPoint at) {
    GxEditBox* made = GxEditBox::create(GxSize(200, 40), gx::extension::GxScale9Sprite::create());
    made->setPosition(at);
    scene->addChild(made);
    return made;
  }
  // The cast is unchecked, so these tests depend on the Linux implementation being the one the box
  // creates.
  GxEditBoxImplLinux* impl(GxEditBox* of) { return static_cast<GxEditBoxImplLinux*>(of->getImpl()); }
  void tap(float x, float y) {
    touches.begin(1, x, y);
    touches.end(1, x, y);
  }

  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
  GxEditBox* box = nullptr;
  EditEvents events;
  gx::test::TouchDriver touches;
};

TEST_F(GxEditBoxTest, TapTypeAndReturnReportBeganChangedEndedReturn) {
  EXPECT_EQ(box->getContentSize().width, 200);
  tap(300, 100);
  EXPECT_TRUE(impl(box)->isEditing());
  EXPECT_FALSE(impl(box)->getLabel()->isVisible());
  EXPECT_FALSE(impl(box)->getPlaceholderLabel()->isVisible());
  type("ab");
  // The newline ends editing instead of joining the text: no "changed" follows it, and the text
  // stays "ab".
  type("\n");
  EXPECT_EQ(events.log, (std::vector<std::string>{"began", "changed ab", "ended", "return"}));
  EXPECT_STREQ(box->getText(), "ab");
  EXPECT_TRUE(impl(box)->getLabel()->isVisible());
  EXPECT_STREQ(impl(box)->getLabel()->getString(), "ab");
  EXPECT_FALSE(impl(box)->getTextField()->isVisible());
}

// Empties the box as editing begins.
class ClearOnBegin : public EditEvents {
 public:
  void editBoxEditingDidBegin(GxEditBox* edited) override {
    // Logs "began" before the text is replaced, so a "changed" caused by setText would appear
    // after it in the log.
    EditEvents::editBoxEditingDidBegin(edited);
    edited->setText("");
  }
};

// Editing begins with the field shown: a text set as it begins goes to the
// field, and the idle labels stay hidden under it.
TEST_F(GxEditBoxTest, ATextSetAsEditingBeginsLeavesTheLabelsHidden) {
  ClearOnBegin clearing;
  box->setDelegate(&clearing);
  box->setPlaceHolder("名字");
  box->setText("old");
  tap(300, 100);
  // Text set by code is not reported: neither "old" nor the clearing adds a "changed" entry.
  EXPECT_EQ(clearing.log, (std::vector<std::string>{"began"}));
  EXPECT_TRUE(impl(box)->getTextField()->isVisible());
  EXPECT_FALSE(impl(box)->getLabel()->isVisible());
  EXPECT_FALSE(impl(box)->getPlaceholderLabel()->isVisible());
  EXPECT_STREQ(box->getText(), "");
  // With the field gone the idle labels take over again, and as the text is empty it is the
  // placeholder that shows.
  box->getImpl()->closeKeyboard();
  EXPECT_TRUE(impl(box)->getPlaceholderLabel()->isVisible());
  // The delegate is a local of this test while the box lives on until teardown, so the pointer is
  // taken away before it dangles.
  box->setDelegate(nullptr);
}

TEST_F(GxEditBoxTest, EditingEndsWithEndedThenReturnWhateverEndsIt) {
  tap(300, 100);
  tap(700, 500);  // a touch elsewhere closes the keyboard
  tap(300, 100);
  // Removal happens in the middle of the second edit and must still give "ended" and "return".
  // Nothing uses box after this line, as the removal may free it.
  box->removeFromParentAndCleanup(true);  // leaving the scene
  EXPECT_EQ(events.log, (std::vector<std::string>{"began", "ended", "return", "began", "ended",
                                                  "return"}));
}

TEST_F(GxEditBoxTest, MaxLengthCountsChineseCharactersAsOne) {
  box->setMaxLength(4);
  EXPECT_EQ(box->getMaxLength(), 4);
  tap(300, 100);
  // The four Chinese characters take 12 bytes but count as 4. The "a" would be the fifth, so it is
  // dropped without a "changed" call.
  for (const char* character : {"中", "文", "字", "符", "a"}) type(character);
  EXPECT_STREQ(box->getText(), "中文字符");
  EXPECT_EQ(events.log.size(), 5u);  // began and four changes
  box->getImpl()->closeKeyboard();
}

struct MaskCase {
  std::string text;
  int dots;
};

class GxEditBoxMaskTest : public GxEditBoxTest, public testing::WithParamInterface<MaskCase> {};

// Idle, a password shows one dot for every byte of its UTF-8 text.
TEST_P(GxEditBoxMaskTest, PasswordShowsOneDotPerByte) {
  box->setInputFlag(gx::extension::kGxEditBoxInputFlagPassword);
  box->setText(GetParam().text.c_str());
  std::string dots;
  // One dot is itself three bytes in UTF-8, so two dots are compared as a string of six bytes.
  for (int i = 0; i < GetParam().dots; ++i) dots += "\xE2\x97\x8F";
  EXPECT_EQ(impl(box)->getLabel()->getString(), dots);
  EXPECT_STREQ(box->getText(), GetParam().text.c_str());
}

// The second case is one character of two bytes and the third one of three, which tells a count of
// bytes from a count of characters.
INSTANTIATE_TEST_SUITE_P(Texts, GxEditBoxMaskTest,
                         testing::Values(MaskCase{"abc", 3}, MaskCase{"\xC3\xA9", 2},
                                         MaskCase{"中", 3}));

TEST_F(GxEditBoxTest, TypedTextIsNeverLogged) {
  box->setInputFlag(gx::extension::kGxEditBoxInputFlagPassword);
  GxEditBox* plain = makeBox(GxPoint(300, 300));
  // Capturing starts once both boxes exist, so the output examined comes from the editing. It has
  // to be closed by GetCapturedStdout below.
  testing::internal::CaptureStdout();
  box->getImpl()->openKeyboard();
  type("hunter2");
  type("\n");
  plain->getImpl()->openKeyboard();
  type("visible");
  type("\n");
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed.find("hunter2"), std::string::npos);
  EXPECT_EQ(printed.find("visible"), std::string::npos);
  // Shows that the typing did arrive; without this the searches above could pass because nothing
  // was typed.
  EXPECT_STREQ(box->getText(), "hunter2");
}

TEST_F(GxEditBoxTest, EmptyTextShowsThePlaceholder) {
  box->setPlaceHolder("名字");
  EXPECT_TRUE(impl(box)->getPlaceholderLabel()->isVisible());
  EXPECT_STREQ(impl(box)->getPlaceholderLabel()->getString(), "名字");
  EXPECT_EQ(impl(box)->getPlaceholderLabel()->getColor().r, 166);
  box->setText("x");
  EXPECT_FALSE(impl(box)->getPlaceholderLabel()->isVisible());
  EXPECT_TRUE(impl(box)->getLabel()->isVisible());
  // Going back to empty swaps the two labels again, so the choice follows the current text and not
  // the first one set.
  box->setText("");
  EXPECT_TRUE(impl(box)->getPlaceholderLabel()->isVisible());
  EXPECT_FALSE(impl(box)->getLabel()->isVisible());
  box->setText(nullptr);  // ignored
  EXPECT_STREQ(box->getText(), "");
}

TEST_F(GxEditBoxTest, LongTextIsCutWhileIdleAndShowsItsEndWhileEditing) {
  const std::string text(60, 'W');
  box->setText(text.c_str());
  // 190 is the box's width of 200 less 10; the idle label is cut to that width.
  EXPECT_FLOAT_EQ(impl(box)->getLabel()->getTextureRect().size.width, 190);
  box->getImpl()->openKeyboard();
  // The editing field scrolls: the line's end, where the caret stands, inside
  // the same room.
  gx::GxLabelTTF* editing = impl(box)->getTextField()->getLabel();
  const gx::GxRect shown = editing->getTextureRect();
  EXPECT_FLOAT_EQ(shown.size.width, 190);
  // The texture holds the whole line and the rectangle is a window 190 wide on it. A right edge at
  // the texture's width means the end of the line is shown, and a left edge above 0 means its
  // start is cut off.
  EXPECT_FLOAT_EQ(shown.getMaxX(), editing->getTexture()->getContentSize().width);
  EXPECT_GT(shown.getMinX(), 0);
  box->getImpl()->closeKeyboard();
}

struct KeyboardCase {
  std::string name;
  float boxBottom;  // the keyboard's top is at 250
  // The shift is 250 - boxBottom + 4, and never below 0: a bottom at 252 gives 2, one at 100 gives
  // 154, and one at 260 would give -6 and so stays at 0.
  float shift;
};

class GxEditBoxKeyboardTest : public GxEditBoxTest,
                              public testing::WithParamInterface<KeyboardCase> {};

TEST_P(GxEditBoxKeyboardTest, ViewMovesUpByTheCoveredHeightPlusTheMargin) {
  // Half the box's height of 40 turns the wanted bottom edge into the centre that setPosition
  // takes.
  box->setPosition(GxPoint(300, GetParam().boxBottom + 20));
  tap(300, GetParam().boxBottom + 20);
  gx::GxIMEKeyboardNotificationInfo info;
  info.end = gx::GxRect(0, 0, 960, 250);
  info.duration = 0.25f;
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
  // Enough frames for the 0.25 second move to finish, so the final shift is compared and not a
  // value on the way.
  stage.frames(20);
  EXPECT_FLOAT_EQ(gx::GxEGLView::sharedOpenGLView()->getViewShift(), GetParam().shift);
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillHide(info);
  stage.frames(20);
  EXPECT_FLOAT_EQ(gx::GxEGLView::sharedOpenGLView()->getViewShift(), 0);
  box->getImpl()->closeKeyboard();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GxEditBoxKeyboardTest,
    testing::Values(KeyboardCase{"TenAboveStaysPut", 260, 0},
                    KeyboardCase{"TwoAboveMovesTwo", 252, 2},
                    KeyboardCase{"CoveredMovesUpOverTheKeyboard", 100, 154}),
    [](const testing::TestParamInfo<KeyboardCase>& info) { return info.param.name; });

TEST_F(GxEditBoxTest, OnlyTheEditedBoxMovesTheView) {
  GxEditBox* upper = makeBox(GxPoint(300, 220));  // bottom at 200: covered by 54 with the margin
  box->getImpl()->openKeyboard();                  // the lower box (bottom 80): covered by 174
  gx::GxIMEKeyboardNotificationInfo info;
  info.end = gx::GxRect(0, 0, 960, 250);
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
  // No duration was set and no frame has run, so here the shift is expected at once: 250 - 80 + 4
  // = 174.
  EXPECT_FLOAT_EQ(gx::GxEGLView::sharedOpenGLView()->getViewShift(), 174);
  // The upper box takes over while the keyboard is up: it moves the view for itself.
  upper->getImpl()->openKeyboard();
  // Opening the second box ends editing in the first without an explicit close.
  EXPECT_FALSE(box->getImpl()->isEditing());
  // The new shift replaces the old one: 250 - 200 + 4 = 54, not 174 + 54. It is also measured from
  // the box's place in the scene, not from where the shifted view shows it.
  EXPECT_FLOAT_EQ(gx::GxEGLView::sharedOpenGLView()->getViewShift(), 54);
  upper->getImpl()->closeKeyboard();
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillHide(info);
  EXPECT_FLOAT_EQ(gx::GxEGLView::sharedOpenGLView()->getViewShift(), 0);
}

TEST_F(GxEditBoxTest, PressedAndDisabledBackgrounds) {
  auto* pressed = gx::extension::GxScale9Sprite::create();
  auto* disabled = gx::extension::GxScale9Sprite::create();
  GxEditBox* both = GxEditBox::create(GxSize(100, 30), gx::extension::GxScale9Sprite::create(),
                                      pressed, disabled);
  EXPECT_EQ(both->getBackgroundSpriteForState(gx::extension::kGxControlStateHighlighted), pressed);
  EXPECT_EQ(both->getBackgroundSpriteForState(gx::extension::kGxControlStateDisabled), disabled);
  // A box created with a pressed background does not zoom when touched.
  EXPECT_FALSE(both->getZoomOnTouchDown());
  EXPECT_EQ(both->getContentSize().height, 30);
  EXPECT_EQ(both->getPreferredSize().width, 100);
}

}  // namespace
