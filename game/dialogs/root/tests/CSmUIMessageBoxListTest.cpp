/*
 * Checks a list of message boxes that shows several notices at once. The fixture builds the list
 * at z-order 10, and the tests feed it through ShowListMsg and let stage time pass until the
 * notices are gone. With no notice up, the list stays visible, yet a tap must still reach a
 * question at z-order 0.
 */
#include "game/dialogs/root/CSmUIMessageBoxList.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ui/CSmLabel.h"
#include "game/dialogs/root/tests/MessageBoxFixture.h"

namespace root_test {
namespace {

class MessageBoxListTest : public MessageBoxTest {
 protected:
  void SetUp() override {
    MessageBoxTest::SetUp();
    m_pList = new CSmUIMessageBoxList();
    m_pScene->addChild(m_pList, 10);
    // The scene now holds the only reference, so the pointer is good until TearDown empties the
    // scene.
    m_pList->release();
    m_pList->BuildBoxes();
  }
  std::string Text(int box) { return m_pList->GetBox(box)->GetLabel("label_text")->getString(); }
  int Showing() {
    int count = 0;
    for (int i = 0; i < CSmUIMessageBoxList::kBoxCount; ++i) count += m_pList->GetBox(i)->isVisible();
    return count;
  }

  CSmUIMessageBoxList* m_pList = nullptr;
};

TEST_F(MessageBoxListTest, SixNoticesAtOnceShowFiveAndDropTheSixth) {
  EXPECT_EQ(Showing(), 0);
  EXPECT_EQ(m_pList->getChildrenCount(), 5u);
  for (int i = 1; i <= 6; ++i) m_pList->ShowListMsg(UTF8ToGB18030("通知" + std::to_string(i)));
  EXPECT_EQ(Showing(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(i), "通知" + std::to_string(i + 1));
  EXPECT_FALSE(m_pList->GetBox(0)->HaveButton());

  m_Stage.frames(80, 1.0 / 60);  // every notice has floated away
  EXPECT_EQ(Showing(), 0);
  EXPECT_TRUE(m_pList->isVisible());
  // All five boxes are free after 80 frames, about 1.33 s, so the next notice starts again at box
  // 0.
  m_pList->ShowListMsg(UTF8ToGB18030("通知7"));
  EXPECT_TRUE(m_pList->GetBox(0)->isVisible());
  EXPECT_EQ(Text(0), "通知7");
}

TEST_F(MessageBoxListTest, TheShownListLeavesTouchesToTheDialogsBelow) {
  CSmUIMessageBox* below = NewBox(0);
  CAnswerDlg* target = NewTarget("below");
  Ask(below, target, false);  // no buttons: a touch answers it
  Tap(10, 10);
  EXPECT_EQ(m_Log, Log{"below yes"});
  target->release();
}

}  // namespace
}  // namespace root_test
