#pragma once

#include <vector>

#include "gx/base/GxGeometry.h"
#include "gx/input/GxTouchDelegate.h"
#include "gx/platform/linux/GxMessageBoxes.h"
#include "gx/scene/GxNode.h"

namespace gx {

// The open platform boxes as a window shows them, drawn by the engine over
// every scene (the director's notification node): the newest box as a panel
// with its title, its message wrapped and its buttons in a row (the first on
// the left), over a shade of the whole screen. The frame loop and the network
// run on below it, as under a phone's alert. While a box shows the panel takes
// every touch; a touch lifted on the button it went down on presses that
// button, the others do nothing.
class GxMessageBoxPanel : public GxNode, public GxTouchDelegate, public GxMessageBoxView {
 public:
  // Autoreleased, showing nothing until a box opens.
  static GxMessageBoxPanel* create();

  // Shows the newest open box, or nothing when none is open.
  void boxesChanged() override;

  // The box on show (0: none) and its buttons' rectangles in points, in
  // button-index order.
  int shownBox() const { return m_box; }
  const std::vector<GxRect>& buttonRects() const { return m_buttons; }

  void draw() override;
  bool gxTouchBegan(GxTouch* touch, GxEvent* event) override;
  void gxTouchMoved(GxTouch* touch, GxEvent* event) override;
  void gxTouchEnded(GxTouch* touch, GxEvent* event) override;
  void gxTouchCancelled(GxTouch* touch, GxEvent* event) override;

 private:
  GxMessageBoxPanel() = default;
  // Lays the box out in the middle of the screen with its labels.
  void layOut(const GxShownMessageBox& box);
  // The button under the touch, or -1.
  int buttonAt(GxTouch* touch);
  void takeTouches(bool on);

  int m_box = 0;
  GxRect m_frame;
  std::vector<GxRect> m_buttons;
  int m_pressed = -1;  // the button a touch went down on
  bool m_pressedInside = false;
};

}  // namespace gx
