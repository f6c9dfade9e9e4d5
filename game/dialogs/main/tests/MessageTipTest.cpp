#include <string>

#include "game/dialogs/main/CSmUIMessageTip.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/ui/CSmLabel.h"

namespace maintest {
namespace {

const std::string kNotEnoughIngots = "\xd4\xaa\xb1\xa6\xb2\xbb\xd7\xe3\xa3\xa1";  // 元宝不足！ in GBK

class MessageTipTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    WriteLayout("ui_MessageTip.layout", {Plain("wnd_tip", 280, 300, 680, 340, {Text("label_text", 0, 0, 400, 40)})});
    m_pTip = m_Stage.Add<CSmUIMessageTip>(21);
  }
  unsigned Opacity() const { return m_pTip->GetLabel("label_text")->getOpacity(); }

  CSmUIMessageTip* m_pTip = nullptr;
};

TEST_F(MessageTipTest, BeforeItsBuildATipShowsNothing) {
  m_pTip->setVisible(false);
  std::string text = kNotEnoughIngots;
  m_pTip->ShowTip(text);
  EXPECT_FALSE(m_pTip->isVisible());
  EXPECT_FALSE(m_pTip->IsBuild());
  EXPECT_EQ(text, kNotEnoughIngots) << "left as it was";
}

// The caller's GBK string is turned into UTF-8 in place, and the label shows it.
TEST_F(MessageTipTest, TheLabelShowsTheGbkTextInUtf8AndTheCallersStringHoldsIt) {
  ASSERT_TRUE(m_pTip->BuildDlg());
  m_pTip->setVisible(false);
  std::string text = kNotEnoughIngots;
  m_pTip->ShowTip(text);
  EXPECT_EQ(std::string(m_pTip->GetLabel("label_text")->getString()), "元宝不足！");
  EXPECT_EQ(text, "元宝不足！");
  EXPECT_TRUE(m_pTip->isVisible());
}

TEST_F(MessageTipTest, ASecondTipRestartsTheFadeSoItStaysItsWholeTimeAfterTheSecondCall) {
  ASSERT_TRUE(m_pTip->BuildDlg());
  std::string first = "a";
  std::string second = "b";
  m_pTip->ShowTip(first);
  Step(0.05f, 4);  // 0.2 s later
  m_pTip->ShowTip(second);
  EXPECT_EQ(std::string(m_pTip->GetLabel("label_text")->getString()), "b");
  Step(0.05f, 10);  // 0.5 s after the second call: held
  EXPECT_EQ(Opacity(), 255u);
  Step(0.05f, 4);  // 0.7 s: the first tip's fade would have ended by now
  EXPECT_GT(Opacity(), 0u);
  Step(0.05f, 6);  // 1.0 s: gone, and the tip stays up transparent
  EXPECT_EQ(Opacity(), 0u);
  EXPECT_TRUE(m_pTip->isVisible());
}

}  // namespace
}  // namespace maintest
