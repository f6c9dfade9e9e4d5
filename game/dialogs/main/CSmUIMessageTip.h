#pragma once

#include <string>

#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;

// The one short line in the middle of the screen that fades in, stays half a
// second and fades out: the answer to a refused action or a piece of news.
// It takes no touches; after a fade it stays visible and transparent.
class CSmUIMessageTip : public CSmUIXMLBase {
 public:
  // "ui_MessageTip.layout" with its text "label_text" (shadow off).
  bool BuildDlg();
  // Shows the GBK text, which it turns into UTF-8 in place (the caller's
  // string holds UTF-8 after the call). A newer text restarts the 0.9 s
  // fade. Nothing before the build.
  void ShowTip(std::string& text);

 private:
  CSmLabel* m_pLabel = nullptr;
};
