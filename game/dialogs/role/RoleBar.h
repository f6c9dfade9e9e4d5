#pragma once

#include <string>

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
class GxProgressTimer;
}  // namespace gx

// The bars of the role window's pages: an imageset picture as a progress
// node that grows from its left edge, placed by its lower left corner.

// The bar added to parent at the z-order; null (nothing added) when the
// picture is not in the imagesets.
gx::GxProgressTimer* CreateRoleBar(gx::GxNode* parent, const std::string& address, const gx::GxPoint& position,
                                   int zOrder);
// How much of a bar value / divisor fills, in percent from 0 to 100. A
// divisor of 0, which divides into nothing, gives an empty bar, or a full one
// for a value above 0.
float RoleBarPercent(double value, double divisor);
// Sets the bar's percentage; nothing for a null bar.
void SetRoleBar(gx::GxProgressTimer* bar, double value, double divisor);
