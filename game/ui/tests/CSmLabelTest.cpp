/*
 * Checks the text, colours and children of a CSmLabel: when its text becomes visible, how its
 * shadow is built from a child copy, how GBK format output is converted and cut, and what a plain
 * init sets. The tests work on a label outside any scene and call OnDlgShow or ApplyString
 * themselves, since nothing else triggers them here. Labels from create are not released by the
 * tests; TearDown pops the shared autorelease pool after each one.
 */
#include "game/ui/CSmLabel.h"

#include "gx/base/GxAutoreleasePool.h"
#include "gx/testing/GxTestStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts the channels in a vector so that one EXPECT_EQ compares a whole colour and prints it on
// failure.
std::vector<int> RGB(const gx::_gxColor3B& c) { return {c.r, c.g, c.b}; }

class CSmLabelTest : public testing::Test {
 protected:
  // A fatal failure here makes googletest skip the test body, so no label is created without an
  // open stage.
  void SetUp() override { ASSERT_TRUE(m_Stage.isOpen()); }
  void TearDown() override { gx::GxPoolManager::sharedPoolManager()->pop(); }
  // Gives null when no child carries the shadow tag, as a static_cast of null stays null.
  gx::GxLabelTTF* Shadow(CSmLabel* label) {
    return static_cast<gx::GxLabelTTF*>(label->getChildByTag(CSmLabel::kShadowTag));
  }
  gx::GxTestStage m_Stage;
};

TEST_F(CSmLabelTest, RendersItsTextOnlyWhenTheDialogShowsIt) {
  CSmLabel* label = CSmLabel::create("金币", "Arial", 20);
  ASSERT_NE(label, nullptr);
  EXPECT_STREQ(label->getString(), "");
  EXPECT_EQ(label->getHorizontalAlignment(), gx::kGxTextAlignmentCenter);
  label->OnDlgShow(false);
  EXPECT_STREQ(label->getString(), "");
  label->OnDlgShow(true);
  EXPECT_STREQ(label->getString(), "金币");
  gx::GxTexture2D* texture = label->getTexture();
  ASSERT_NE(texture, nullptr);
  label->ApplyString();  // unchanged: not drawn again
  EXPECT_EQ(label->getTexture(), texture);
  // Once shown, new text takes effect at once, and a later OnDlgShow(true) must not bring back the
  // text given to create.
  label->setString("银币");
  EXPECT_STREQ(label->getString(), "银币");
  label->OnDlgShow(true);
  EXPECT_STREQ(label->getString(), "银币");
}

TEST_F(CSmLabelTest, ShadowIsABlackLabelUnderAColouredCopy) {
  CSmLabel* label = CSmLabel::create("abc", "Arial", 20, gx::GxSize(100, 30), gx::kGxTextAlignmentLeft);
  ASSERT_NE(label, nullptr);
  label->setColor({255, 0, 0});
  label->SetShadow(true);
  label->ApplyString();
  gx::GxLabelTTF* copy = Shadow(label);
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->getString(), "abc");
  EXPECT_EQ(copy->getPosition().x, -1);
  EXPECT_EQ(copy->getPosition().y, 1);
  EXPECT_EQ(copy->getZOrder(), 1);
  EXPECT_EQ(copy->getContentSize().width, 100);
  EXPECT_EQ(RGB(copy->getColor()), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(RGB(label->getColor()), (std::vector<int>{0, 0, 0}));

  label->setColor({0, 0, 255});  // recolours the copy only
  EXPECT_EQ(RGB(copy->getColor()), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(RGB(label->getColor()), (std::vector<int>{0, 0, 0}));
  label->SetShadow(true);  // already on: still one copy
  EXPECT_EQ(label->getChildrenCount(), 1u);

  // The label takes over the colour last given to the copy, blue, and not the red it had when the
  // shadow was switched on.
  label->SetShadow(false);
  EXPECT_EQ(Shadow(label), nullptr);
  EXPECT_EQ(RGB(label->getColor()), (std::vector<int>{0, 0, 255}));
  label->setColor({1, 2, 3});
  EXPECT_EQ(RGB(label->getColor()), (std::vector<int>{1, 2, 3}));
}

TEST_F(CSmLabelTest, FormatsGbkTextIntoUtf8AndCutsLongOutput) {
  CSmLabel* label = CSmLabel::create("", "Arial", 20);
  ASSERT_NE(label, nullptr);
  label->SetStringFormat("%s %d", "\xC4\xE3\xBA\xC3", 7);  // 你好 in GBK
  EXPECT_STREQ(label->getString(), "你好 7");

  // Each ASCII letter stays one byte in UTF-8, so 9999 is the length limit itself.
  const std::string longText(12000, 'a');
  label->SetStringFormat("%s", longText.c_str());
  EXPECT_EQ(std::string(label->getString()).size(), 9999u);

  // A character cut in half at the end is dropped, not the whole text.
  const std::string halfCut = std::string(9998, 'b') + "\xC4\xE3";
  // The limit of 9999 bytes falls between the two bytes of the last character: 9998 letters and
  // the lead byte C4 fit, E3 does not. The lone C4 is then dropped, which leaves 9998.
  label->SetStringFormat("%s", halfCut.c_str());
  const std::string shown = label->getString();
  EXPECT_EQ(shown.size(), 9998u);
  EXPECT_EQ(shown.find_first_not_of('b'), std::string::npos);
}

TEST_F(CSmLabelTest, PlainInitHasSize32LeftAligned) {
  auto* label = new CSmLabel();
  ASSERT_TRUE(label->init());
  EXPECT_EQ(label->getFontSize(), 32);
  EXPECT_EQ(label->getHorizontalAlignment(), gx::kGxTextAlignmentLeft);
  label->release();
}

}  // namespace
