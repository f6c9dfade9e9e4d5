/*
 * Exercises one message box from ShowMsg to its closing: how it sizes itself to its text, which
 * answer each way of closing gives, and how notices without callbacks float and vanish. The tests
 * put boxes into the running scene, ask with a logging target, then press, tap, send answer keys
 * or advance the stage's frames. The shared log shows which callbacks ran and when the target
 * died, so its order also proves who held the last reference. A box takes a new message only while
 * hidden, which is why tests hide it before reusing it.
 */
#include "game/dialogs/root/CSmUIMessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/ui/CSmLabel.h"
#include "game/dialogs/root/tests/MessageBoxFixture.h"
#include "gx/platform/linux/GxMessageBoxes.h"

namespace root_test {
namespace {

using gx::GxMessageBoxes;

std::vector<float> Position(gx::GxNode* node) { return {node->getPositionX(), node->getPositionY()}; }
float LabelY(CSmUIMessageBox* box) { return box->GetLabel("label_text")->getPositionY(); }
float LabelHeight(CSmUIMessageBox* box) { return box->GetLabel("label_text")->getContentSize().height; }

TEST_F(MessageBoxTest, ButtonsShareTheRowAndTheBoxIsAsTallAsItsText) {
  // The box is 480 wide, the buttons 120 × 40.
  struct SCase {
    bool haveButton;
    float textY;
  } cases[] = {{true, 40 + 20 + 40 + 10}, {false, 40 + 10}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.haveButton);
    CSmUIMessageBox* box = NewBox();
    // Without callbacks this is a floating notice, but no frame runs here, so the layout is
    // measured before anything moves.
    box->ShowMsg(UTF8ToGB18030("背包已满"), c.haveButton, nullptr, nullptr, nullptr, false);
    gx::GxMenuItem* ok = box->GetMenuItem("bt_ok");
    gx::GxMenuItem* cancel = box->GetMenuItem("bt_cancel");
    EXPECT_EQ(ok->isVisible(), c.haveButton);
    EXPECT_EQ(cancel->isVisible(), c.haveButton);
    EXPECT_EQ(ok->getPositionY(), 40);
    EXPECT_EQ(cancel->getPositionY(), 40);
    if (c.haveButton) {
      EXPECT_EQ(ok->getPositionX(), 80);  // gap (480 - 240) / 3
      // One gap, the 120 wide OK button and a second gap: 80 + 120 + 80.
      EXPECT_EQ(cancel->getPositionX(), 280);
    }
    EXPECT_STREQ(box->GetLabel("label_text")->getString(), "背包已满");
    EXPECT_EQ(LabelY(box), c.textY);
    EXPECT_GT(LabelHeight(box), 0);
    // The height follows the label: one 40 high would give 110 + 40 + 50 = 200 with buttons and 50
    // + 40 + 50 = 140 without.
    EXPECT_EQ(box->getContentSize().height, c.textY + LabelHeight(box) + 50);
    EXPECT_EQ(box->getContentSize().width, 480);
    EXPECT_TRUE(box->isVisible());
  }
}

TEST_F(MessageBoxTest, LongerTextsGiveTallerBoxes) {
  CSmUIMessageBox* shortBox = NewBox();
  CSmUIMessageBox* longBox = NewBox();
  shortBox->ShowMsg(UTF8ToGB18030("确定？"), true, nullptr, nullptr, nullptr, false);
  std::string text;
  for (int i = 0; i < 12; ++i) text += "这是一段很长的提示文字，";
  longBox->ShowMsg(UTF8ToGB18030(text), true, nullptr, nullptr, nullptr, false);
  EXPECT_GT(LabelHeight(longBox), 2 * LabelHeight(shortBox));
  // Both boxes have buttons, so everything but the label takes the same height and the difference
  // must come from the text alone.
  EXPECT_EQ(longBox->getContentSize().height - shortBox->getContentSize().height,
            LabelHeight(longBox) - LabelHeight(shortBox));
}

TEST_F(MessageBoxTest, OneVisibleButtonSitsInTheMiddle) {
  CSmUIMessageBox* box = NewBox();
  box->ShowMsg("", true, nullptr, nullptr, nullptr, false);
  // Hidden first, because a box still showing would drop the second ShowMsg and keep its old
  // button positions.
  box->setVisible(false);
  box->GetMenuItem("bt_cancel")->removeFromParentAndCleanup(true);
  box->ShowMsg("", true, nullptr, nullptr, nullptr, false);
  EXPECT_EQ(box->GetMenuItem("bt_ok")->getPositionX(), (480 - 120) / 2);
}

// A question with buttons says yes for OK and Return, and no for cancel, close and Escape. Without
// buttons there is nothing to refuse with, so every way of closing it counts as yes, even a tap
// far from the box.
TEST_F(MessageBoxTest, EveryWayOfClosingAQuestionRunsItsCallback) {
  enum EAction { kOk, kCancel, kClose, kTap, kReturn, kEscape };
  struct SCase {
    bool haveButton;
    EAction action;
    Log answers;
  } cases[] = {
      {true, kOk, {"q yes"}},          {true, kCancel, {"q no"}},   {true, kClose, {"q no"}},
      {true, kReturn, {"q yes"}},      {true, kEscape, {"q no"}},   {true, kTap, {}},
      {false, kTap, {"q yes"}},        {false, kClose, {"q yes"}},  {false, kEscape, {"q yes"}},
      {false, kReturn, {"q yes"}},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.haveButton << " " << c.action);
    // Releasing the previous case's target logged its end after that case was checked, so the log
    // has to start empty again.
    m_Log.clear();
    CSmUIMessageBox* box = NewBox();
    CAnswerDlg* target = NewTarget("q");
    Ask(box, target, c.haveButton);
    switch (c.action) {
      case kOk: Press(box, "bt_ok"); break;
      case kCancel: Press(box, "bt_cancel"); break;
      case kClose: Press(box, "bt_close"); break;
      case kTap: Tap(10, 10); break;  // far from the box
      case kReturn: EXPECT_TRUE(GxMessageBoxes::answerKey(true)); break;
      case kEscape: EXPECT_TRUE(GxMessageBoxes::answerKey(false)); break;
    }
    EXPECT_EQ(m_Log, c.answers);
    // Answered boxes hide; a question with buttons ignores touches beside them.
    EXPECT_EQ(box->isVisible(), c.answers.empty());
    // The tapped question with buttons is still open here; hiding it makes the box let go of its
    // target without an answer.
    box->setVisible(false);
    target->release();
    box->removeFromParentAndCleanup(true);
  }
  // Every box of the loop is hidden and removed, so no question may be left to take the key.
  EXPECT_FALSE(GxMessageBoxes::answerKey(true));
}

TEST_F(MessageBoxTest, TheNewestQuestionTakesTheAnswerKeys) {
  CSmUIMessageBox* older = NewBox();
  CSmUIMessageBox* newer = NewBox();
  CAnswerDlg* first = NewTarget("first");
  CAnswerDlg* second = NewTarget("second");
  Ask(older, first);
  Ask(newer, second);
  // Escape goes to the newer box and closes it, which leaves the older one to take Return; the
  // third key finds no question.
  EXPECT_TRUE(GxMessageBoxes::answerKey(false));
  EXPECT_TRUE(GxMessageBoxes::answerKey(true));
  EXPECT_FALSE(GxMessageBoxes::answerKey(true));
  EXPECT_EQ(m_Log, (Log{"second no", "first yes"}));
  first->release();
  second->release();
}

TEST_F(MessageBoxTest, NoticesFloatUpStayAndReturnHidden) {
  // A notice without callbacks floats, with or without buttons and target.
  for (bool withButtonsAndTarget : {false, true}) {
    SCOPED_TRACE(withButtonsAndTarget);
    CSmUIMessageBox* box = NewBox();
    CAnswerDlg* target = withButtonsAndTarget ? NewTarget("t") : nullptr;
    box->ShowMsg(UTF8ToGB18030("获得金币"), withButtonsAndTarget, target, nullptr, nullptr, false);
    EXPECT_EQ(Position(box), (std::vector<float>{0, 0}));
    m_Stage.frames(36, 1.0 / 60);  // 0.6 s: risen, staying
    EXPECT_EQ(Position(box), (std::vector<float>{0, 100}));
    EXPECT_FALSE(GxMessageBoxes::answerKey(true));  // nothing to answer
    m_Stage.frames(30, 1.0 / 60);  // 1.1 s
    EXPECT_TRUE(box->isVisible());
    m_Stage.frames(12, 1.0 / 60);  // 1.3 s
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(Position(box), (std::vector<float>{0, 0}));
    if (target) target->release();
    box->removeFromParentAndCleanup(true);
  }
  // The only entry comes from the second pass, when its target is released: a target passed
  // without callbacks is never called.
  EXPECT_EQ(m_Log, Log{"t gone"});
}

TEST_F(MessageBoxTest, ANoticeClosedEarlyDoesNotMoveOrHideTheNextMessage) {
  CSmUIMessageBox* box = NewBox();
  box->ShowMsg("a", false, nullptr, nullptr, nullptr, false);
  // A quarter of a second in, the notice is still on its way up, so closing it has to stop a
  // running movement and put the box back at its start.
  m_Stage.frames(15, 1.0 / 60);  // rising
  Tap(10, 10);                   // closes it
  EXPECT_FALSE(box->isVisible());
  CAnswerDlg* target = NewTarget("q");
  Ask(box, target);
  EXPECT_EQ(Position(box), (std::vector<float>{0, 0}));
  // 1.5 s is longer than a notice's whole float of at most 1.3 s, so anything left over from the
  // closed notice would have moved or hidden the question by now.
  m_Stage.frames(90, 1.0 / 60);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(Position(box), (std::vector<float>{0, 0}));
  target->release();
}

TEST_F(MessageBoxTest, AMessageWhileShowingIsDroppedButOneFromACallbackShows) {
  CSmUIMessageBox* box = NewBox();
  CAnswerDlg* target = NewTarget("q");
  Ask(box, target);
  box->ShowMsg(UTF8ToGB18030("第二条"), true, nullptr, nullptr, nullptr, false);
  EXPECT_STREQ(box->GetLabel("label_text")->getString(), "是否继续？");
  // Runs inside the box's own callback: the new text can show only if the box hides before it
  // calls back, and it stays only if the box does not hide again afterwards.
  target->m_FollowUp = [&] { box->ShowMsg(UTF8ToGB18030("已继续"), false, nullptr, nullptr, nullptr, false); };
  Press(box, "bt_ok");
  EXPECT_TRUE(box->isVisible());
  EXPECT_STREQ(box->GetLabel("label_text")->getString(), "已继续");
  target->release();
}

TEST_F(MessageBoxTest, OnTopRaisesTheZOrder) {
  struct SCase {
    bool onTop;
    // The third case repeats the first to show that raising does not add up: after 610 and 510 it
    // is 610 again.
    int zOrder;
  } cases[] = {{true, 610}, {false, 510}, {true, 610}};
  CSmUIMessageBox* box = NewBox(499);
  for (const SCase& c : cases) {
    box->ShowMsg("", false, nullptr, nullptr, nullptr, c.onTop);
    EXPECT_EQ(box->getZOrder(), c.zOrder);
    box->setVisible(false);
  }
}

TEST_F(MessageBoxTest, CallbacksNeverReachADialogThatIsGone) {
  CSmUIMessageBox* box = NewBox();
  // The owner lets go while the question waits: the dialog lives until the
  // answer has reached it.
  CAnswerDlg* target = NewTarget("a");
  Ask(box, target);
  // The box now holds the last reference, so the log's order shows that the target outlives its
  // own callback and ends right after it.
  target->release();
  EXPECT_TRUE(m_Log.empty());
  Press(box, "bt_ok");
  EXPECT_EQ(m_Log, (Log{"a yes", "a gone"}));

  // A box hidden without an answer lets go and calls nothing.
  m_Log.clear();
  target = NewTarget("b");
  Ask(box, target);
  target->release();
  box->setVisible(false);
  EXPECT_EQ(m_Log, Log{"b gone"});
  EXPECT_FALSE(GxMessageBoxes::answerKey(true));

  // A box taken off the screen while it asks takes no keys; once it goes,
  // so does its target, uncalled.
  m_Log.clear();
  target = NewTarget("c");
  Ask(box, target);
  target->release();
  box->removeFromParentAndCleanup(true);
  EXPECT_FALSE(GxMessageBoxes::answerKey(true));
  m_Stage.frame();  // the frame's pool lets go of the box's touch handler
  EXPECT_EQ(m_Log, Log{"c gone"});
}

TEST_F(MessageBoxTest, ACallbackMayDestroyTheBoxThatCalledIt) {
  CSmUIMessageBox* box = NewBox();
  CAnswerDlg* target = NewTarget("d");
  // The scene holds the only lasting reference to the box, so this removal may free it while its
  // answer is still being handled. The pointer must not be used afterwards; the scene's child
  // count is checked instead.
  target->m_FollowUp = [box] { box->removeFromParentAndCleanup(true); };
  Ask(box, target);
  target->release();
  EXPECT_TRUE(GxMessageBoxes::answerKey(true));
  EXPECT_EQ(m_Log, (Log{"d yes", "d gone"}));
  EXPECT_EQ(m_pScene->getChildrenCount(), 0u);
}

TEST_F(MessageBoxTest, AMissingLayoutLeavesTheBoxUnbuilt) {
  // Has to go before BuildDlg, which reads the layout. SetUp writes the file anew for each test,
  // so others are not affected.
  std::filesystem::remove(m_Folder.file("Images/ui_datafiles/layouts/ui_MessageBox.layout"));
  CSmUIMessageBox box;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(box.BuildDlg());
  EXPECT_NE(testing::internal::GetCapturedStdout().find("BuildByXml failed!"), std::string::npos);
  EXPECT_FALSE(box.IsBuild());
}

TEST_F(MessageBoxTest, AnUnbuiltBoxNeverShowsSoTouchesGoOn) {
  // Built before the layout is removed, since NewBox expects its build to succeed.
  CSmUIMessageBox* below = NewBox(0);
  std::filesystem::remove(m_Folder.file("Images/ui_datafiles/layouts/ui_MessageBox.layout"));
  auto* unbuilt = new CSmUIMessageBox();
  m_pScene->addChild(unbuilt, 10);
  unbuilt->release();
  unbuilt->BuildDlg();
  unbuilt->setVisible(false);
  CAnswerDlg* above = NewTarget("above");
  CAnswerDlg* under = NewTarget("below");
  // The unbuilt box lies above the other one. If this question made it visible, it could take the
  // tap and the log would name the wrong target.
  Ask(unbuilt, above);
  EXPECT_FALSE(unbuilt->isVisible());
  Ask(below, under, false);
  Tap(10, 10);
  EXPECT_EQ(m_Log, Log{"below yes"});
  above->release();
  under->release();
}

}  // namespace
}  // namespace root_test
