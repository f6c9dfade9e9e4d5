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

// The message boxes on screen. This platform has no modal dialogs: each box
// is recorded (and logged) when shown, and its buttons are pressed by code
// (tests) or, in a window, by a key (Return the last button, Escape the
// first).
class GxMessageBoxes {
 public:
  static constexpr int kLastButton = -1;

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
