#pragma once

#include "game/ui/CSmUIXMLBase.h"

#include <string>

// The tutorial guide's speech box: a guide figure with a line of text at the
// left or right screen edge and an optional tap mark. The guide shows it with
// each step's text and hides it (setVisible) on every reported touch.
class CSmUINewHandMessage : public CSmUIXMLBase {
 public:
  // The figure's sprite inside pic_ren.
  static constexpr int kFigureTag = 151;
  // The text's x on the right side.
  static constexpr float kRightTextX = 15;

  bool BuildDlg();
  // Fills and places the box and shows it; side 0 is the left edge, any
  // other value the right one. The text is GBK.
  void ShowMessage(const std::string& text, bool showTapMark, int side);

 private:
  // The tap mark's handler: nothing (the click still reaches the guide).
  void OnTapMark() {}
};
