#pragma once

#include <string>
#include <vector>

namespace gx {

// A message box on screen, as the player sees it.
struct GxShownMessageBox {
  int id = 0;
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // in button-index order
};

// Where the open boxes are shown besides the log: a window draws them.
class GxMessageBoxView {
 public:
  virtual ~GxMessageBoxView() = default;
  // A box opened or closed.
  virtual void boxesChanged() = 0;
};

// The message boxes on screen. Each box is recorded (and logged) when shown;
// the view, when one is set, shows it. Its buttons are pressed by code
// (tests, the off-screen road) or, in a window, by a click on the drawn box or
// a key (Return the last button, Escape the first).
class GxMessageBoxes {
 public:
  static constexpr int kLastButton = -1;

  // The view told of every change from now on (null: none); not owned.
  static void setView(GxMessageBoxView* view);

  // Oldest first.
  static std::vector<GxShownMessageBox> shown();
  // Presses a button of a box (kLastButton: its last button): the box closes,
  // then the button's callback runs. False when there is no such box or button.
  static bool press(int id, int button);
  // The same for the newest box.
  static bool pressNewest(int button);
  // An answer key: the newest platform box's last button (confirm) or first
  // button; without one, the game's key handler. False when nothing took it.
  static bool answerKey(bool confirm);
  // Closes every box without answering it.
  static void closeAll();
};

}  // namespace gx
