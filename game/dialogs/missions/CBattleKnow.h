#pragma once

#include "game/ui/CSmUIXMLBase.h"

// The first mission's prompt ("ui_Know.layout") beside the field-combat
// controls: its one button, under a looping hint, starts the fight guide.
class CBattleKnow : public CSmUIXMLBase {
 public:
  bool BuildDlg();
  // Hides the prompt and starts the tutorial.
  void OnYaoQingClicked();
};
