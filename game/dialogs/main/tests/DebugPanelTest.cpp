// The developer's debug panel: sample fighter slots added by its button and
// dragged with a finger through the platform's touch entry.
#include <string>

#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/dialogs/battle/tests/BattleLayouts.h"
#include "game/dialogs/main/CSmUIDebug.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "gx/base/GxArray.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/testing/GxTouchDriver.h"

namespace maintest {
namespace {

// The panel's layout holds just its three buttons; the slots come from pressing bt_addCard. The
// battle fixtures are written before the image sets are loaded, so that the slots can be built
// during a test.
class DebugPanelTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    battletest::WriteBattleFixtures(m_Stage.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
    WriteLayout("ui_Debug.layout", {Plain("wnd_debug", 0, 0, 960, 640,
                                          {Button("bt_addEffect", 10, 10, 90, 50), Button("bt_addCard", 100, 10, 180, 50),
                                           Button("bt_Close", 870, 10, 950, 50)})});
    m_pPanel = m_Stage.Add<CSmUIDebug>(12);
    ASSERT_TRUE(m_pPanel->BuildDlg());
  }
  // Calls the panel's menu callback directly, without a touch, so a press here never starts a
  // drag.
  void Press(const char* button) { m_pPanel->menuCallback(m_pPanel->GetMenuItem(button)); }
  // The sample slots on the panel, in the order added.
  std::vector<CSmUIBattleSub*> Slots() {
    std::vector<CSmUIBattleSub*> slots;
    for (gx::GxObject* child : *m_pPanel->getChildren()) {
      if (auto* slot = dynamic_cast<CSmUIBattleSub*>(child)) slots.push_back(slot);
    }
    return slots;
  }
  // A point of the slot's own space on the screen.
  static gx::GxPoint OnScreen(CSmUIBattleSub* slot, float x, float y) {
    return slot->convertToWorldSpace(gx::GxPoint(x, y));
  }

  CSmUIDebug* m_pPanel = nullptr;
  gx::test::TouchDriver m_Touch;
};

TEST_F(DebugPanelTest, EachPressAddsASampleSlotAtTheSamePlace) {
  Press("bt_addCard");
  Press("bt_addCard");
  Press("bt_addEffect");
  const std::vector<CSmUIBattleSub*> slots = Slots();
  // Three presses but two slots: bt_addEffect adds none.
  ASSERT_EQ(slots.size(), 2u);
  for (CSmUIBattleSub* slot : slots) {
    EXPECT_EQ(slot->getPositionX(), 470);
    EXPECT_EQ(slot->getPositionY(), 230);
    EXPECT_EQ(slot->getZOrder(), 20);
    EXPECT_EQ(slot->GetCurBuddyName(), "ReruRazu");
    EXPECT_EQ(slot->GetWuXing(), 2);
  }
  // Both slots cover this point, and the search returns the one added first.
  EXPECT_EQ(m_pPanel->GetDragNodeAt(OnScreen(slots[1], 5, 5)), slots[0]);
  Press("bt_Close");
  EXPECT_FALSE(m_pPanel->isVisible());
}

TEST_F(DebugPanelTest, ADraggedSlotKeepsItsGrabPointUnderTheFinger) {
  // The panel must be visible before the drag, since a hidden one takes no touches.
  m_pPanel->setVisible(true);
  Press("bt_addCard");
  CSmUIBattleSub* slot = Slots().front();
  // The finger takes the slot 3 right of and 4 above its origin. Following that same point after
  // each move would show a slot that jumps its origin or middle to the finger.
  const gx::GxPoint corner = OnScreen(slot, 3, 4);
  m_Touch.begin(1, corner.x, corner.y);
  // Both targets are measured from the first grab point, not from each other, so the slot ends 300
  // left of where it began, at x = 170.
  for (const gx::GxPoint& to : {gx::GxPoint(corner.x + 120, corner.y + 45), gx::GxPoint(corner.x - 300, corner.y - 100)}) {
    m_Touch.move(1, to.x, to.y);
    const gx::GxPoint grabbed = OnScreen(slot, 3, 4);
    EXPECT_FLOAT_EQ(grabbed.x, to.x);
    EXPECT_FLOAT_EQ(grabbed.y, to.y);
  }
  m_Touch.end(1, corner.x - 300, corner.y - 100);
  EXPECT_EQ(m_pPanel->GetDragNode(), nullptr);
  // A new touch far from the slot, which now stands around x = 170, must not pick up the earlier
  // drag.
  m_Touch.begin(2, 900, 600);
  m_Touch.move(2, 800, 500);
  EXPECT_EQ(slot->getPositionX(), 470 - 300);
  m_Touch.end(2, 800, 500);
}

TEST_F(DebugPanelTest, ADragStartedOffEverySlotMovesNothing) {
  m_pPanel->setVisible(true);
  Press("bt_addCard");
  CSmUIBattleSub* slot = Slots().front();
  // Left of, right of, below and above the slot's 120 × 168.
  for (const gx::GxPoint& off : {gx::GxPoint(-20, 10), gx::GxPoint(130, 10), gx::GxPoint(10, -5), gx::GxPoint(10, 180)}) {
    const gx::GxPoint at = OnScreen(slot, off.x, off.y);
    m_Touch.begin(1, at.x, at.y);
    EXPECT_EQ(m_pPanel->GetDragNode(), nullptr) << off.x << "," << off.y;
    // The slot is chosen when the touch begins, so a move that follows a miss has nothing to carry
    // and the slot stays at 470, 230.
    m_Touch.move(1, at.x + 200, at.y + 50);
    m_Touch.end(1, at.x + 200, at.y + 50);
    EXPECT_EQ(slot->getPositionX(), 470);
    EXPECT_EQ(slot->getPositionY(), 230);
  }
}

TEST_F(DebugPanelTest, ACancelledTouchKeepsTheSlotHeldUntilATouchEnds) {
  m_pPanel->setVisible(true);
  Press("bt_addCard");
  CSmUIBattleSub* slot = Slots().front();
  const gx::GxPoint at = OnScreen(slot, 10, 10);
  m_Touch.begin(1, at.x, at.y);
  m_Touch.cancel(1, at.x, at.y);
  // Cancelling does not let go of the slot; in this test only gxTouchEnded below does.
  EXPECT_EQ(m_pPanel->GetDragNode(), slot);
  // The platform's next move still carries it.
  gx::GxTouch touch;
  // Touch info counts y from the top of the 640 high screen while OnScreen counts it from the
  // bottom, so the value is flipped: a point 240 up is passed as 400. The finger thus moves 50
  // right and 20 up.
  touch.setTouchInfo(1, at.x + 50, 640 - (at.y + 20));
  m_pPanel->gxTouchMoved(&touch, nullptr);
  const gx::GxPoint grabbed = OnScreen(slot, 10, 10);
  EXPECT_FLOAT_EQ(grabbed.x, at.x + 50);
  EXPECT_FLOAT_EQ(grabbed.y, at.y + 20);
  m_pPanel->gxTouchEnded(&touch, nullptr);
  EXPECT_EQ(m_pPanel->GetDragNode(), nullptr);
}

TEST_F(DebugPanelTest, AHiddenPanelRefusesTouches) {
  Press("bt_addCard");
  m_pPanel->setVisible(false);
  // The same point takes hold of the slot in the cancel test, where the panel is visible, so the
  // refusal here comes from the hidden panel and not from a miss.
  const gx::GxPoint at = OnScreen(Slots().front(), 10, 10);
  m_Touch.begin(1, at.x, at.y);
  EXPECT_EQ(m_pPanel->GetDragNode(), nullptr);
  m_Touch.end(1, at.x, at.y);
}

}  // namespace
}  // namespace maintest
