/*
 * Drives text fields on a test stage through the input dispatcher and simulated touches, as a
 * keyboard and a finger would. The fixture runs a scene with one field whose listener writes to a
 * shared log, so tests can compare the order of began, changed and ended events, even between two
 * fields. Further tests cover length limits, what the label draws, which touches are swallowed,
 * and how the view shifts for the keyboard. Keyboard state and view shift outlast a single field,
 * so tests that change them end editing or set the shift back.
 */
#include "gx/platform/linux/GxTextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/input/GxIMEDispatcher.h"
#include "gx/input/GxTouch.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/render/GxGL.h"
#include "gx/scene/GxLayer.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/GxTouchDriver.h"
#include "gx/platform/tests/UnderneathLayer.h"

namespace {

using gx::GxTextField;

// Several listeners may write to one log; the name in front of each entry tells the fields apart.
class Events : public gx::GxTextFieldListener {
 public:
  Events(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}
  void textFieldDidBeginEditing(GxTextField*) override { m_log->push_back(m_name + " began"); }
  void textFieldTextChanged(GxTextField* field) override {
    m_log->push_back(m_name + " changed " + field->getText());
  }
  void textFieldDidEndEditing(GxTextField*) override { m_log->push_back(m_name + " ended"); }

 private:
  std::vector<std::string>* m_log;
  std::string m_name;
};

using platformtest::Underneath;

class GxTextFieldTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.isOpen());
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
    field = makeField(&first, 100);
  }

  // A 200 × 40 field at (100, y) on the scene.
  GxTextField* makeField(Events* events, float y) {
    GxTextField* made = GxTextField::create(gx::GxSize(200, 40));
    made->setPosition(100, y);
    made->setListener(events);
    scene->addChild(made);
    return made;
  }
  // Goes to the shared dispatcher, not to a field, so the text reaches whichever field is editing.
  static void type(const std::string& text) {
    gx::GxIMEDispatcher::sharedDispatcher()->dispatchInsertText(text.data(),
                                                                static_cast<int>(text.size()));
  }

  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
  std::vector<std::string> log;
  Events first{&log, "a"};
  GxTextField* field = nullptr;
  gx::test::TouchDriver touches;
};

TEST_F(GxTextFieldTest, TypingReportsBeganThenEachChangeThenEndedOnReturn) {
  EXPECT_FALSE(field->isVisible());
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_TRUE(field->isVisible());
  EXPECT_TRUE(gx::GxGLSurface::shared()->isTextInput());
  EXPECT_TRUE(GxTextField::isKeyboardShown());
  type("ab");
  type("\xE4\xB8\xAD");  // 中
  // One backspace removes the three-byte character as a whole and counts as a single change.
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
  // The newline is not inserted and reports no change of its own; it ends the editing after the c
  // has gone in.
  type("c\n");
  EXPECT_EQ(log, (std::vector<std::string>{"a began", "a changed ab", "a changed ab\xE4\xB8\xAD",
                                           "a changed ab", "a changed abc", "a ended"}));
  EXPECT_FALSE(field->isEditing());
  EXPECT_FALSE(field->isVisible());
  EXPECT_FALSE(gx::GxGLSurface::shared()->isTextInput());
  EXPECT_FALSE(GxTextField::isKeyboardShown());
  type("d");  // no longer editing: nothing arrives
  EXPECT_EQ(field->getText(), "abc");
}

// One attempt to replace a range of the text. start, length and maxLength count UTF-16 units, not
// bytes, and a maxLength of -1 means no limit. When accepted is false, result equals text, as a
// refused change leaves it untouched.
struct LengthCase {
  std::string name;
  int maxLength;
  std::string text;
  int start;
  int length;
  std::string replacement;
  bool accepted;
  std::string result;
};

class GxTextFieldLengthTest : public GxTextFieldTest,
                              public testing::WithParamInterface<LengthCase> {};

TEST_P(GxTextFieldLengthTest, ChangeIsRefusedWhenTheTextWouldBeTooLong) {
  const LengthCase& c = GetParam();
  // Set before the limit, so that just the change under test is measured against it.
  field->setText(c.text);
  field->setMaxLength(c.maxLength);
  // The length after the change decides, and a text too long is refused whole rather than trimmed.
  // With a limit of 6, replacing three units by three leaves 6 - 3 + 3 = 6 and passes; replacing
  // two by three gives 7 and fails. A range that runs past the end is cut to it.
  EXPECT_EQ(field->changeCharacters(c.start, c.length, c.replacement), c.accepted);
  EXPECT_EQ(field->getText(), c.result);
}

// The name generator at the end reuses each case's name, which googletest requires to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GxTextFieldLengthTest,
    testing::Values(
        LengthCase{"SixthCharacter", 6, "abcde", 5, 0, "f", true, "abcdef"},
        LengthCase{"SeventhCharacter", 6, "abcdef", 6, 0, "g", false, "abcdef"},
        LengthCase{"PasteOverThree", 6, "abcdef", 1, 3, "xyz", true, "axyzef"},
        LengthCase{"PasteOverTwo", 6, "abcdef", 1, 2, "xyz", false, "abcdef"},
        // Chinese characters count one unit each, not their three bytes.
        LengthCase{"ChineseWithinLimit", 4, "\xE4\xB8\xAD\xE6\x96\x87", 2, 0,
                   "\xE5\xAD\x97\xE7\xAC\xA6", true,
                   "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\xE7\xAC\xA6"},
        LengthCase{"ChinesePastLimit", 4, "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 3, 0,
                   "\xE7\xAC\xA6" "a", false, "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97"},
        LengthCase{"ReplaceAChineseCharacter", -1, "a\xE4\xB8\xAD" "b", 1, 1, "c", true, "acb"},
        // Outside the basic plane a character takes two units.
        LengthCase{"EmojiTakesTwo", 3, "ab", 2, 0, "\xF0\x9F\x98\x80", false, "ab"},
        LengthCase{"EmojiFits", 4, "ab", 2, 0, "\xF0\x9F\x98\x80", true, "ab\xF0\x9F\x98\x80"},
        LengthCase{"NoLimit", -1, "", 0, 0, std::string(500, 'x'), true, std::string(500, 'x')},
        LengthCase{"ZeroRefusesAll", 0, "", 0, 0, "a", false, ""},
        LengthCase{"RangePastTheEnd", -1, "abc", 2, 9, "Z", true, "abZ"}),
    [](const testing::TestParamInfo<LengthCase>& info) { return info.param.name; });

TEST_F(GxTextFieldTest, BackspaceTakesAWholeCharacter) {
  field->becomeFirstResponder();
  // Characters of one, three and four bytes; the backspaces must remove four bytes and then three,
  // without leaving part of a sequence.
  field->setText("a\xE4\xB8\xAD\xF0\x9F\x98\x80");
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
  EXPECT_EQ(field->getText(), "a\xE4\xB8\xAD");
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
  EXPECT_EQ(field->getText(), "a");
  field->resignFirstResponder();
}

TEST_F(GxTextFieldTest, LabelShowsTheTextOneDotPerCharacterWhenSecureOrThePlaceholder) {
  field->setPlaceholder("name");
  EXPECT_STREQ(field->getLabel()->getString(), "name");
  // The placeholder is drawn in a darker grey than real text, which has 255.
  EXPECT_EQ(field->getLabel()->getColor().r, 166);
  field->setText("a\xE4\xB8\xAD");
  EXPECT_STREQ(field->getLabel()->getString(), "a\xE4\xB8\xAD");
  EXPECT_EQ(field->getLabel()->getColor().r, 255);
  field->setSecureTextEntry(true);
  // Two dots of three bytes each: the text has two characters in four bytes, so counting bytes
  // would show four.
  EXPECT_STREQ(field->getLabel()->getString(), "\xE2\x97\x8F\xE2\x97\x8F");
  EXPECT_EQ(field->displayedText(), "\xE2\x97\x8F\xE2\x97\x8F");
}

// The 200-point field draws its text within its 5-point margins: a text
// too long for them shows its end, where the caret stands, cut at the left;
// a short one shows whole; a placeholder too long shows its start.
TEST_F(GxTextFieldTest, TextLongerThanTheFieldShowsItsEndInsideTheMargins) {
  const std::string longText = "abcdefghijklmnopqrstuvwxyz0123456789";
  // A separate label with the same font and size measures the uncut text.
  gx::GxLabelTTF* whole =
      gx::GxLabelTTF::create(longText.c_str(), field->getFontName().c_str(), field->getFontSize());
  ASSERT_NE(whole, nullptr);
  const float wholeWidth = whole->getContentSize().width;
  // 190 is the width of 200 less two margins of 5. A font so narrow that the text fitted would
  // leave nothing to cut, and the test would prove nothing.
  ASSERT_GT(wholeWidth, 190);
  ASSERT_TRUE(field->becomeFirstResponder());
  type(longText);
  const gx::GxRect shown = field->getLabel()->getTextureRect();
  EXPECT_FLOAT_EQ(shown.size.width, 190);
  // The visible part ends where the text ends: a text 300 wide would start at 110.
  EXPECT_FLOAT_EQ(shown.origin.x, wholeWidth - 190);
  EXPECT_FLOAT_EQ(field->getLabel()->getContentSize().width, 190);
  field->setText("abc");
  EXPECT_LT(field->getLabel()->getContentSize().width, 190);
  EXPECT_FLOAT_EQ(field->getLabel()->getTextureRect().origin.x, 0);
  // The placeholder shows only while the text is empty.
  field->setText("");
  field->setPlaceholder(longText);
  EXPECT_FLOAT_EQ(field->getLabel()->getTextureRect().origin.x, 0);
  EXPECT_FLOAT_EQ(field->getLabel()->getTextureRect().size.width, 190);
  field->resignFirstResponder();
}

// A tap beside the editing field only closes the keyboard: neither its
// began nor its end reaches what it touched; the next tap does. A tap on the
// field stays the field's.
TEST_F(GxTextFieldTest, TouchOutsideOnlyEndsEditingAndTheNextTapReachesWhatItTouched) {
  Underneath* layer = Underneath::create();
  // Drawn below the field, so it receives a touch only if the field lets it through.
  scene->addChild(layer, -1);
  field->becomeFirstResponder();
  log.clear();
  // The field covers x from 100 to 300 and y from 100 to 140.
  touches.begin(1, 150, 120);  // on the field
  touches.end(1, 150, 120);
  EXPECT_TRUE(field->isEditing());
  EXPECT_EQ(layer->touches, 0);
  // The start of the touch is enough to end editing; the finger need not lift.
  touches.begin(2, 500, 500);
  EXPECT_FALSE(field->isEditing());
  EXPECT_FALSE(GxTextField::isKeyboardShown());
  EXPECT_EQ(log, (std::vector<std::string>{"a ended"}));
  EXPECT_EQ(layer->touches, 0);
  // The rest of the same touch stays swallowed, though the field no longer edits.
  touches.move(2, 510, 500);
  touches.end(2, 510, 500);
  EXPECT_EQ(layer->touches, 0);
  touches.begin(3, 500, 500);
  touches.end(3, 500, 500);
  EXPECT_EQ(layer->touches, 1);
}

TEST_F(GxTextFieldTest, AnotherFieldTakesOverAndTheKeyboardIsAnnouncedAgain) {
  // Shares the log with the first field, which makes the order between the two visible.
  Events secondEvents{&log, "b"};
  GxTextField* second = makeField(&secondEvents, 300);
  field->becomeFirstResponder();
  gx::GxIMEKeyboardNotificationInfo info;
  info.end = gx::GxRect(0, 0, 960, 250);
  // Plays the part of the platform announcing its keyboard; the same rectangle is expected again
  // when the second field takes over.
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
  int announced = 0;
  // The replay reaches every text-input receiver; count it on a field.
  struct Counter : GxTextField {
    int* count;
    void keyboardWillShow(gx::GxIMEKeyboardNotificationInfo& shown) override {
      ++*count;
      EXPECT_EQ(shown.end.size.height, 250);
    }
  };
  auto* counter = new Counter();
  // Set before the next call, which already triggers keyboardWillShow and writes through this
  // pointer.
  counter->count = &announced;
  second->becomeFirstResponder();
  // The new field begins before the old one ends, so text input stays on through the change.
  EXPECT_EQ(log, (std::vector<std::string>{"a began", "b began", "a ended"}));
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(second->isEditing());
  EXPECT_TRUE(gx::GxGLSurface::shared()->isTextInput());
  type("x");
  EXPECT_EQ(second->getText(), "x");
  EXPECT_EQ(field->getText(), "");
  // Made with new and not added to the scene, so its one reference is given up by hand.
  counter->release();
  // Ends editing while secondEvents, a local of this test, can still receive the event.
  second->resignFirstResponder();
}

TEST_F(GxTextFieldTest, LeavingTheSceneEndsEditing) {
  field->becomeFirstResponder();
  // Nothing else ends the editing here: the field has to let go of the keyboard itself when it
  // leaves the scene.
  field->removeFromParentAndCleanup(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a began", "a ended"}));
  EXPECT_FALSE(GxTextField::isKeyboardShown());
}

TEST_F(GxTextFieldTest, ViewMovesUpForTheKeyboardAndBack) {
  gx::GxEGLView* view = gx::GxEGLView::sharedOpenGLView();
  GxTextField::moveViewForKeyboard(0.25f, 60);
  // Half of the 0.25 seconds, so a steady movement has covered 30 of 60.
  stage.frame(0.125);
  EXPECT_FLOAT_EQ(view->getViewShift(), 30);  // half way
  stage.frames(30);
  EXPECT_FLOAT_EQ(view->getViewShift(), 60);
  EXPECT_EQ(scene->getPositionY(), 0);  // the nodes stay where they are
  GxTextField::moveViewForKeyboard(0.25f, 20);  // from where it was before, not added
  stage.frames(30);
  EXPECT_FLOAT_EQ(view->getViewShift(), 20);
  // Coming from 20, this ends at 0 and not below.
  GxTextField::moveViewForKeyboard(0.25f, -20);
  stage.frames(30);
  EXPECT_FLOAT_EQ(view->getViewShift(), 0);
}

TEST_F(GxTextFieldTest, ShiftedViewDrawsAndTakesTouchesHigherUp) {
  Underneath* layer = Underneath::create();
  scene->addChild(layer);
  // A duration of 0 takes effect at once; no frame runs before the touch.
  GxTextField::moveViewForKeyboard(0, 150);
  touches.begin(1, 50, 200);  // on the screen; the scene's (50, 50) shows there
  touches.end(1, 50, 200);
  // The shift is taken off the screen position: 200 - 150 = 50, with x unchanged.
  EXPECT_FLOAT_EQ(layer->lastPoint.x, 50);
  EXPECT_FLOAT_EQ(layer->lastPoint.y, 50);
  // Clears what earlier drawing recorded, so that box 0 is the one set on the next line.
  gx::GxGL::resetCounts();
  gx::GxEGLView::sharedOpenGLView()->setScissorInPoints(0, 0, 10, 10);
  // The clip area moves with the picture, from y 0 to 150; otherwise clipped nodes would be cut in
  // the wrong place.
  EXPECT_EQ(gx::GxGL::scissorBox(0).y, 150);
  // The shared view outlives this test, so the shift is taken back.
  GxTextField::moveViewForKeyboard(0, 0);
}

}  // namespace
