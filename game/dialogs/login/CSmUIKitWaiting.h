#pragma once

#include <string>

#include "game/ui/CSmUIXMLBase.h"

// A kit screen's window-wide waiting box (layout "ui_kit_waiting.layout", its
// window "kit_waiting_box" with the text "lab_kit_waiting_text"): drawn over
// the kit's views and every dialog while the screen on view shows it.
class CSmUIKitWaiting : public CSmUIXMLBase {
 public:
  static constexpr char kLayout[] = "ui_kit_waiting.layout";

  CSmUIKitWaiting();
  ~CSmUIKitWaiting() override;

  bool BuildDlg();
  // Shows the UTF-8 text in the box; nothing before the build.
  void Show(const std::string& text);
  void Hide();
};

// The view registered by its constructor; null before and after it.
CSmUIKitWaiting* GetKitWaitingDlg();
