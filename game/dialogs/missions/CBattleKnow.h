#pragma once

#include "game/ui/CSmUIXMLBase.h"

// The first mission's prompt ("ui_Know.layout") beside the field-combat
// controls: its one button, under a looping hint, starts tutorial 35.
class CBattleKnow : public CSmUIXMLBase {
 public:
  static constexpr int kTutorialType = 35;

  bool BuildDlg();
  // Hides the prompt and starts the tutorial.
  void OnYaoQingClicked();
};
