#pragma once

#include "game/ui/CSmUIXMLBase.h"

// The second settings dialog: a shell without layout or operations that
// takes touches once shown; nothing builds or shows it.
class CSmUISysSet : public CSmUIXMLBase {
 public:
  CSmUISysSet() { SetTouchEnable(true); }
};
