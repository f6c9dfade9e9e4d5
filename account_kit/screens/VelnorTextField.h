#pragma once

#include <string>

// A rectangle in points: origin at the top left of its parent.
struct SVelnorRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float right() const { return x + width; }
  float bottom() const { return y + height; }
  bool operator==(const SVelnorRect&) const = default;
};

// A text field of a kit screen as its view shows it: the view writes what the
// player types into `text` and tells the screen (textFieldDidChange,
// nextOnKeyboard); the screen fills and focuses it.
struct VelnorTextField {
  enum EReturnKey { kReturnDefault, kReturnNext, kReturnDone };

  std::string text;
  std::string placeholder;
  int tag = 0;
  bool secureTextEntry = false;
  EReturnKey returnKey = kReturnDefault;
  bool isFirstResponder = false;  // the keyboard types into it
  SVelnorRect frame;

  void becomeFirstResponder() { isFirstResponder = true; }
  void resignFirstResponder() { isFirstResponder = false; }
};
