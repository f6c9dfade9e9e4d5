#pragma once

#include <string>

#include "game/ui/CSmUIXMLBase.h"

// The account kit's text box where no kit screen shows (layout
// "ui_kit_info.layout", its window "kit_info_box" with the text
// "lab_kit_info_text"): the reason a silent
// sign-in failed, or that the phone was bound after the binding pop-up
// closed. A text shows at once and hides 2 s later; a newer text takes the
// box and starts its 2 s again.
class CSmUIKitInfo : public CSmUIXMLBase {
 public:
  static constexpr char kLayout[] = "ui_kit_info.layout";
  static constexpr float kSeconds = 2.0f;

  CSmUIKitInfo();
  ~CSmUIKitInfo() override;

  bool BuildDlg();
  // Shows the UTF-8 text; nothing before the build.
  void Show(const std::string& text);
  void Hide(float = 0);
};

// The view registered by its constructor; null before and after it.
CSmUIKitInfo* GetKitInfoDlg();
