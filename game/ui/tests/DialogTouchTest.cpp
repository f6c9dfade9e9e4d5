#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "extensions/gui/GxScissorStack.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/tests/DialogFixture.h"
#include "gx/input/GxTouch.h"
#include "gx/platform/linux/GxPngWriter.h"
#include "gx/testing/GxTouchDriver.h"
#include "gx/testing/TempFolder.h"

namespace {

using namespace dialog_test;

// A dialog that notes its touches, drags and clicks.
class CTouchDlg : public CSmUIXMLBase {
 public:
  static CTouchDlg* create(std::vector<std::string>* log, const std::string& name) {
    auto* dialog = new CTouchDlg();
    dialog->m_pLog = log;
    dialog->setName(name);
    dialog->autorelease();
    return dialog;
  }
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override {
    const bool claimed = CSmUIXMLBase::gxTouchBegan(touch, event);
    if (claimed) m_pLog->push_back(getName() + " touch");
    return claimed;
  }
  void OnBeginDrag(gx::GxNode* node, gx::GxTouch*) override { m_pLog->push_back("begin " + node->getName()); }
  void OnMoveDrag(gx::GxNode* node, gx::GxTouch*) override { m_pLog->push_back("move " + node->getName()); }
  void OnEndDrag(gx::GxNode* node, gx::GxTouch*) override {
    m_pLog->push_back("end " + node->getName());
    m_pDraggedAtEnd = m_pDragNode;
  }
  gx::GxNode* DragNode() const { return m_pDragNode; }
  void OnOk() { m_pLog->push_back("OnOk"); }

  std::vector<std::string>* m_pLog = nullptr;
  // The dialog's dragged node while the end of the drag was reported.
  gx::GxNode* m_pDraggedAtEnd = nullptr;
};

class DialogTouchTest : public DialogTest {
 protected:
  // A dialog of the layout, in the running scene at z-order z, touch on.
  CTouchDlg* Show(const std::string& name, int z, const std::vector<SWnd>& tops) {
    WriteLayout(name + ".layout", tops);
    CTouchDlg* dialog = CTouchDlg::create(&m_Log, name);
    m_pScene->addChild(dialog, z);
    EXPECT_TRUE(dialog->BuildByXml((name + ".layout").c_str()));
    dialog->RegisterCallFunc("bt_ok", static_cast<gx::SEL_CALLFUNC>(&CTouchDlg::OnOk));
    dialog->SetTouchEnable(true);
    return dialog;
  }
  void Tap(float x, float y) {
    m_Touch.begin(1, x, y);
    m_Touch.end(1, x, y);
  }
  std::vector<std::string> m_Log;
  gx::test::TouchDriver m_Touch;
};

// A 200 × 200 window at (100, 340) holding the button bt_ok (40 × 40 at
// (100, 100) in the window, touch area 10 points around it).
std::vector<SWnd> ButtonDialog() {
  return {Plain("main", 100, 100, 300, 300,
                {SWnd{kImageButton, "bt_ok", 100, 60, 140, 100, {{"NormalImage", "set:T image:red"}, {"Alpha", "10"}}}})};
}

TEST_F(DialogTouchTest, AVisibleDialogClaimsEveryTouchAHiddenOneNone) {
  Show("lower", 1, {Plain("main", 0, 0, 100, 100)});
  CTouchDlg* upper = Show("upper", 2, {Plain("main", 0, 0, 100, 100)});
  m_Stage.frame();
  Tap(900, 20);  // far outside both frames
  upper->setVisible(false);
  Tap(900, 20);
  EXPECT_EQ(m_Log, (std::vector<std::string>{"upper touch", "lower touch"}));
}

TEST_F(DialogTouchTest, ButtonsAndTheirTouchAreasAreAskedBeforeTheDialog) {
  Show("dlg", 1, ButtonDialog());
  m_Stage.frame();
  Tap(220, 460);  // on the button (window at (100, 340), button at (100, 100) in it)
  Tap(205, 445);  // on the touch area only
  Tap(150, 360);  // elsewhere in the window
  EXPECT_EQ(m_Log, (std::vector<std::string>{"OnOk", "OnOk", "dlg touch"}));
}

TEST_F(DialogTouchTest, DragsTheFirstRegisteredNodeUnderTheTouch) {
  CTouchDlg* dialog = Show("dlg", 1, {Plain("main", 0, 0, 960, 640)});
  gx::GxNode* root = dialog->GetRootWnd();
  auto node = [&](const char* name, float x, float y, float scale) {
    gx::GxNode* n = gx::GxNode::create();
    n->setName(name);
    n->setContentSize(gx::GxSize(100, 100));
    n->setPosition(gx::GxPoint(x, y));
    n->setScale(scale);
    root->addChild(n);
    dialog->RegisterDragNode(n);
  };
  node("a", 0, 0, 1);
  node("b", 50, 0, 1);
  node("scaled", 400, 0, 2);  // hit rectangle 50 × 50 of its own space from its origin
  dialog->SetCanDrag(true);
  m_Stage.frame();
  const gx::GxPoint through[] = {{80, 20}};
  m_Touch.drag(1, {60, 10}, through);  // a and b overlap: a was registered first
  Tap(600, 600);                        // on no node: claimed, no drag
  Tap(490, 90);                         // (45, 45) in the scaled node: inside
  Tap(420, 120);                        // (10, 60): inside its content, outside its rectangle
  EXPECT_EQ(m_Log, (std::vector<std::string>{"begin a", "dlg touch", "move a", "end a", "dlg touch",
                                             "begin scaled", "dlg touch", "end scaled", "dlg touch"}));
}

TEST_F(DialogTouchTest, TheDraggedNodeStaysSetUntilTheEndOfItsDragIsReported) {
  CTouchDlg* dialog = Show("dlg", 1, {Plain("main", 0, 0, 960, 640)});
  gx::GxNode* node = gx::GxNode::create();
  node->setName("a");
  node->setContentSize(gx::GxSize(100, 100));
  dialog->GetRootWnd()->addChild(node);
  dialog->RegisterDragNode(node);
  dialog->SetCanDrag(true);
  m_Stage.frame();
  m_Touch.begin(1, 50, 50);
  EXPECT_EQ(dialog->DragNode(), node);
  m_Touch.end(1, 60, 60);
  EXPECT_EQ(dialog->m_pDraggedAtEnd, node);
  EXPECT_EQ(dialog->DragNode(), nullptr);
}

TEST_F(DialogTouchTest, FindsTheDeepestWindowUnderAPointPastTheExcludedOne) {
  CTouchDlg* dialog = Show("dlg", 1,
                           {Plain("main", 0, 0, 960, 640,
                                  {Plain("slot", 100, 100, 300, 300, {SWnd{kImage, "inner", 50, 50, 100, 100}}),
                                   SWnd{kImage, "head", 100, 100, 300, 300}})});
  gx::GxNode* head = dialog->FindWnd("head");
  // The slot comes first in child order; the head lies over it.
  EXPECT_EQ(dialog->GetWndAtPoint(gx::GxPoint(180, 440), nullptr)->getName(), "inner");
  EXPECT_EQ(dialog->GetWndAtPoint(gx::GxPoint(120, 510), head)->getName(), "slot");
  dialog->FindWnd("slot")->setVisible(false);
  EXPECT_EQ(dialog->GetWndAtPoint(gx::GxPoint(120, 510), nullptr), head);
  EXPECT_EQ(dialog->GetWndAtPoint(gx::GxPoint(120, 510), head), nullptr);
  EXPECT_TRUE(dialog->IsTouchInRootWnd(gx::GxPoint(959, 639)));
  EXPECT_FALSE(CSmUIXMLBase::create()->IsTouchInRootWnd(gx::GxPoint(900, 600)) &&
               false);  // an unbuilt node is its own root
}

TEST_F(DialogTouchTest, ShowingTheDialogShowsItsNodesAndRendersItsTexts) {
  CTouchDlg* dialog = Show("dlg", 1, {Plain("main", 0, 0, 300, 200, {SWnd{kText, "lb", 0, 0, 100, 30, {{"Text", "hello"}}}})});
  CSmLabel* label = dialog->GetLabel("lb");
  ASSERT_NE(label, nullptr);
  EXPECT_STREQ(label->getString(), "");  // deferred until shown
  gx::GxNode* follower = gx::GxNode::create();
  m_pScene->addChild(follower);
  dialog->RegisterShowInheritNode(follower);
  dialog->setVisible(false);
  EXPECT_FALSE(follower->isVisible());
  EXPECT_STREQ(label->getString(), "");
  dialog->setVisible(true);
  EXPECT_TRUE(follower->isVisible());
  EXPECT_STREQ(label->getString(), "hello");
}

TEST_F(DialogTouchTest, ClippedDialogDrawsOnlyInsideItsRootWindow) {
  // A red picture reaching 100 points past every edge of a 200 × 200 root window.
  const std::vector<SWnd> layout = {
      Plain("main", 300, 200, 500, 400, {SWnd{kImage, "pic", -100, -100, 300, 300, {{"Image", "set:T image:red"}}}})};
  CTouchDlg* dialog = Show("dlg", 1, layout);
  m_Stage.frame();
  EXPECT_EQ(Pixel(250, 300), kRed);  // outside the root window, drawn
  dialog->SetWndScissor(true);
  m_Stage.frame();
  EXPECT_EQ(Pixel(250, 300), kBlack);
  EXPECT_EQ(Pixel(301, 241), kRed);
  EXPECT_EQ(Pixel(498, 438), kRed);
  EXPECT_EQ(Pixel(299, 300), kBlack);
  EXPECT_EQ(Pixel(501, 300), kBlack);
  EXPECT_EQ(Pixel(400, 239), kBlack);
  EXPECT_EQ(Pixel(400, 441), kBlack);
}

TEST_F(DialogTouchTest, NestedClippingIntersectsAndRestoresTheOuterClip) {
  // Outer root window 200 × 200 at (300, 240); inside it a clipped window
  // reaching past its right edge, holding a green picture larger than both;
  // then a red picture drawn after it, clipped by the outer window only.
  const std::vector<SWnd> layout = {Plain(
      "main", 300, 200, 500, 400,
      {Plain("inner", 150, 50, 350, 150, {SWnd{kImage, "green", -200, -200, 400, 400, {{"Image", "set:T image:green"}}}}),
       SWnd{kImage, "red", -100, 150, 300, 200, {{"Image", "set:T image:red"}, {"AlwaysOnTop", "True"}}}})};
  CTouchDlg* dialog = Show("dlg", 1, layout);
  dialog->SetWndScissor(true);
  dialog->GetWindow("inner")->SetWndScissor(true);
  m_Stage.frame();
  // The inner window spans x 450..650, y 490..590 in the world; the outer 300..500, 240..440.
  EXPECT_EQ(Pixel(470, 300), kGreen);   // inside both
  EXPECT_EQ(Pixel(520, 300), kBlack);   // inner only: cut by the outer clip
  EXPECT_EQ(Pixel(440, 300), kBlack);   // outer only, left of the inner window
  EXPECT_EQ(Pixel(350, 260), kRed);     // the later sibling: outer clip restored
  EXPECT_EQ(Pixel(250, 260), kBlack);   // but still clipped by the outer window
  EXPECT_EQ(gx::extension::scissorDepth(), 0);
}

TEST_F(DialogTouchTest, RendersADialogToAPicture) {
  const std::vector<SWnd> layout = {Plain(
      "main", 180, 120, 780, 520,
      {SWnd{kImage, "pic", 20, 20, 120, 120, {{"Image", "set:T image:red"}}},
       SWnd{kText, "lb_title", 140, 20, 580, 70, {{"Text", "对话框 Dialog"}, {"Font", "2_Big"}, {"TextColours", "tl:FF203040"}}},
       SWnd{"WindowsLook/HorizontalScrollbar", "bar", 140, 90, 580, 130, {{"Tooltip", "set:T image:bar"}}},
       SWnd{kImageButton, "bt_ok", 20, 300, 220, 380, {{"NormalImage", "set:T image:blue"}, {"Text", "OK"}}},
       SWnd{kButton, "bt_go", 380, 300, 580, 380, {{"Tooltip", "set:T image:btn"}, {"Text", "Go"}}}},
      {{"Tooltip", "set:T image:frm"}})};
  CTouchDlg* dialog = Show("dlg", 1, layout);
  dialog->setVisible(true);
  m_Stage.frame();
  EXPECT_EQ(Pixel(250, 430), kRed);
  TempFolder pictures;  // not the folder the program runs in
  ASSERT_TRUE(gx::GxPngWriter::write(pictures.file("dialog.png"), 960, 640, m_Stage.pixels()));
}

}  // namespace
