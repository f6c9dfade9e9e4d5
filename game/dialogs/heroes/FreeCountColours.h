#pragma once

#include "gx/base/GxColor.h"

// The colours of a "free times left" line: green while some are left, white
// when none are.
inline constexpr gx::_gxColor3B kFreeLeftColour = {0, 181, 48};
inline constexpr gx::_gxColor3B kNoFreeColour = {255, 255, 255};
