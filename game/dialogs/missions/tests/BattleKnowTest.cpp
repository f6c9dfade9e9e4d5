// The first mission's prompt (its button's place, its press) and the
// prologue layer (touches passed to the story dialogue, a single build).
#include "game/dialogs/missions/CBattleKnow.h"

#include "game/dialogs/main/CSmUIGutTalk.h"
#include "game/data/CExcelNewHandTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/missions/CSmUIMainXu.h"
#include "game/dialogs/missions/tests/AfterBattleFixture.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"

namespace aftertest {
namespace {

// Checks how a press or a touch passes from one dialog to another: the prompt hides itself and
// hands over to the UI root's guide, and the prologue layer hands touches to a dialogue set on it
// beforehand. The prompt is built from a layout file written just before, so a test picks its own
// button position. The guide's control manager and table are global, so the press test clears both
// at its end.
constexpr int kHintTag = 100024;

class BattleKnowTest : public AfterBattleTest {
 protected:
  CBattleKnow* NewPrompt(int buttonY) {
    // The layout must be written before BuildDlg; a later call overwrites it for the next prompt.
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_Know.layout", KnowLayout(buttonY));
    auto* prompt = m_Stage.Add<CBattleKnow>(12);
    EXPECT_TRUE(prompt->BuildDlg());
    return prompt;
  }
};

TEST_F(BattleKnowTest, TheButtonSitsFiftyLowerButNotBelowTen) {
  const struct {
    int layoutY;
    float y;
  } cases[] = {{40, 10}, {100, 50}};
  // 40 - 50 is -10, which the lower limit raises to 10; 100 - 50 is 50 and stays.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layoutY);
    CBattleKnow* prompt = NewPrompt(c.layoutY);
    EXPECT_FLOAT_EQ(prompt->GetMenuItem("bt_yaoqing")->getPositionY(), c.y);
  }
}

TEST_F(BattleKnowTest, APressHidesThePromptAndStartsTutorial35) {
  // The UI root's guide, with a one-step tutorial 35 to start.
  dialogkit::CTestRoot root(m_Stage.Stage());
  // The row is written as NewHand.tx_ though the load below asks for NewHand.txt; without row 35
  // the press would have no tutorial to start.
  m_Stage.Resources().write(std::string(kDataTableFolder) + "NewHand.tx_", "35\t255\t0\t\t\t7\t1\t0\t\t\t0\r\n");
  g_NewHandTable.LoadTableFile((std::string(kDataTableFolder) + "NewHand.txt").c_str());
  CBattleKnow* prompt = NewPrompt(100);
  gx::GxMenuItem* button = prompt->GetMenuItem("bt_yaoqing");
  prompt->setVisible(true);
  prompt->menuCallback(button);
  EXPECT_FALSE(prompt->isVisible());
  gx::GxNode* hint = button->getChildByTag(kHintTag);
  // A removed hint will do as well as one kept but hidden.
  EXPECT_TRUE(hint == nullptr || !hint->isVisible());
  EXPECT_EQ(root->m_UINewHand.GetCurNewHandType(), 35);
  EXPECT_TRUE(GetCorrespondControlMng().IsNewHandRunning());
  root->m_UINewHand.EndNewHand();
  GetCorrespondControlMng().Reset();
  g_NewHandTable.Clear();
}

TEST_F(BattleKnowTest, ThePrologueLayerPassesTouchesToTheStoryDialogueWhileShown) {
  auto* talk = m_Stage.Add<CSmUIGutTalk>(18);
  auto* layer = m_Stage.Add<CSmUIMainXu>(20);
  layer->SetGutTalk(talk);
  ASSERT_TRUE(layer->CheckBuild());
  gx::GxNode* back = layer->GetImage("pic_hole_back");
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(layer->CheckBuild());
  EXPECT_EQ(layer->GetImage("pic_hole_back"), back) << "built once";
  gx::GxTouch touch;
  touch.setTouchInfo(0, 480, 320);
  talk->setVisible(true);
  // Three of the four visibility pairs follow; the touch is taken only with both the layer and the
  // dialogue shown.
  layer->setVisible(false);
  EXPECT_FALSE(layer->gxTouchBegan(&touch, nullptr));
  EXPECT_TRUE(talk->isVisible()) << "never reached the story dialogue";
  layer->setVisible(true);
  talk->setVisible(false);
  EXPECT_FALSE(layer->gxTouchBegan(&touch, nullptr)) << "the hidden story dialogue refuses";
  talk->setVisible(true);
  EXPECT_TRUE(layer->gxTouchBegan(&touch, nullptr));
}

}  // namespace
}  // namespace aftertest
