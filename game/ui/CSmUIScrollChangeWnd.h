#pragma once

#include "game/ui/CSmUIScrollWnd.h"

// A paged window clipped to its cut width (set by its owner; 0 after
// InitWithWnds clips everything away) instead of the page width.
class CSmUIScrollChangeWnd : public CSmUIScrollWnd {
 public:
  static CSmUIScrollChangeWnd* create();
  float GetClipWidth() const override { return m_fCutWidth; }
};
