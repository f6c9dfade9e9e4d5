#pragma once

// What the battle's tip layers share: the window's size, a sequence of
// actions as an interval, and the folder of their bitmap fonts.
#include "gx/actions/GxActionInterval.h"
#include "gx/scene/GxDirector.h"

inline constexpr char kTipFontFolder[] = "Images/ui_datafiles/fonts/";

inline gx::GxSize TipWinSize() { return gx::GxDirector::sharedDirector()->getWinSize(); }

// The actions one after the other.
template <class... Actions>
gx::GxActionInterval* TipSequence(Actions... actions) {
  return static_cast<gx::GxActionInterval*>(gx::GxSequence::create(static_cast<gx::GxFiniteTimeAction*>(actions)...));
}
