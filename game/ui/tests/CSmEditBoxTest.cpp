/*
 * Checks a text field that creates its real edit box only when it enters a running scene. The
 * fixture builds the field outside the scene, sets its place and size, and adds it last; from then
 * on the tests reach the inner edit box through GetEdit. They follow its geometry, touch priority,
 * visibility and settings, and drive it with simulated touches and keyboard input.
 */
#include "game/ui/CSmEditBox.h"

#include "extensions/gui/GxEditBoxImplLinux.h"
#include "gx/input/GxIMEDispatcher.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/input/GxTouchHandler.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/GxTouchDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gx::extension::GxEditBox;
using gx::extension::GxEditBoxImplLinux;

// A field of 200 × 40 at (100, 100) in a running scene.
class CSmEditBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.isOpen());
    m_pScene = gx::GxScene::create();
    m_Stage.director()->runWithScene(m_pScene);
    // The frame gets the scene running, so adding the field below enters it at once and the tests
    // find an edit box without drawing again.
    m_Stage.frame();
    m_pField = CSmEditBox::create(-7);
    m_pField->setAnchorPoint(gx::GxPoint(0, 0));
    m_pField->setPosition(gx::GxPoint(100, 100));
    m_pField->setContentSize(gx::GxSize(200, 40));
    EXPECT_EQ(m_pField->GetEdit(), nullptr);
    EXPECT_EQ(m_pField->GetText(), nullptr);
    m_pField->SetText("lost");  // no edit box yet: nothing happens
    m_pScene->addChild(m_pField);
  }
  static std::string Shown(GxEditBox* edit) {
    // Reads the label that is drawn, which differs from the stored text when the input is masked.
    // The cast holds only for the Linux implementation of the edit box.
    return static_cast<GxEditBoxImplLinux*>(edit->getImpl())->getLabel()->getString();
  }

  gx::GxTestStage m_Stage;
  gx::GxScene* m_pScene = nullptr;
  CSmEditBox* m_pField = nullptr;
  gx::test::TouchDriver m_Touches;
};

TEST_F(CSmEditBoxTest, EnteringMakesAnEditBoxCoveringTheField) {
  GxEditBox* edit = m_pField->GetEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->getParent(), m_pField);
  EXPECT_EQ(edit->getContentSize().width, 200);
  EXPECT_EQ(edit->getPosition().x, 0);
  EXPECT_EQ(edit->getAnchorPoint().x, 0);
  EXPECT_STREQ(m_pField->GetText(), "");
  m_pField->SetText("abc");
  EXPECT_STREQ(m_pField->GetText(), "abc");
  gx::GxTouchHandler* handler = m_Stage.director()->getTouchDispatcher()->findHandler(edit);
  ASSERT_NE(handler, nullptr);
  // The number given to create ends up as the touch priority of the inner edit box.
  EXPECT_EQ(handler->getPriority(), -7);
}

TEST_F(CSmEditBoxTest, KeepsItsEditBoxAndSettingsAcrossExitAndEnter) {
  GxEditBox* edit = m_pField->GetEdit();
  ASSERT_NE(edit, nullptr);
  edit->setInputFlag(gx::extension::kGxEditBoxInputFlagPassword);
  edit->setMaxLength(8);
  m_pField->SetText("secret");
  const std::string masked = Shown(edit);
  EXPECT_NE(masked, "secret");

  // This extra reference keeps the field alive between losing its parent and being added again.
  m_pField->retain();
  m_pField->removeFromParentAndCleanup(false);
  m_pScene->addChild(m_pField);
  m_pField->release();
  EXPECT_EQ(m_pField->GetEdit(), edit);
  // Entering a second time must reuse the edit box; a new one would show up here as a second child
  // and would lose the password flag and the length limit.
  EXPECT_EQ(m_pField->getChildrenCount(), 1u);
  EXPECT_EQ(edit->getMaxLength(), 8);
  EXPECT_STREQ(m_pField->GetText(), "secret");
  EXPECT_EQ(Shown(edit), masked);
}

TEST_F(CSmEditBoxTest, HidingTheFieldHidesItsEditBox) {
  m_pField->setVisible(false);
  EXPECT_FALSE(m_pField->isVisible());
  EXPECT_FALSE(m_pField->GetEdit()->isVisible());
  m_pField->setVisible(true);
  EXPECT_TRUE(m_pField->GetEdit()->isVisible());
}

TEST_F(CSmEditBoxTest, TypingIsLoggedWithoutTheText) {
  testing::internal::CaptureStdout();
  // The point (200, 120) is the middle of the field, which spans 100 to 300 across and 100 to 140
  // upwards.
  m_Touches.begin(1, 200, 120);
  m_Touches.end(1, 200, 120);
  const std::string typed = "hunter2";
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchInsertText(typed.data(), static_cast<int>(typed.size()));
  // The newline ends the input and brings the "was returned" log line; it does not become part of
  // the text.
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchInsertText("\n", 1);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_STREQ(m_pField->GetText(), "hunter2");
  EXPECT_NE(log.find("DidBegin !"), std::string::npos) << log;
  EXPECT_NE(log.find("TextChanged"), std::string::npos) << log;
  EXPECT_NE(log.find("was returned !"), std::string::npos) << log;
  // The events are logged but the typed text must stay out, since a field may hold a password.
  EXPECT_EQ(log.find("hunter2"), std::string::npos) << log;
}

}  // namespace
