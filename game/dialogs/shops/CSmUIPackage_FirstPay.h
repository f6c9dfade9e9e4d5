#pragma once

#include "game/ui/CSmUIXMLBase.h"

// The first-payment package dialog: a shell without layout that, while
// shown, takes every touch so nothing beneath it reacts.
class CSmUIPackage_FirstPay : public CSmUIXMLBase {
 public:
  CSmUIPackage_FirstPay() { SetTouchEnable(true); }
};
