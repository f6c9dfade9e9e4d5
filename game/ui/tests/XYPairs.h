#pragma once

#include <vector>

#include "gx/base/GxGeometry.h"
#include "gx/scene/GxNode.h"

// Points, sizes and scales as {x, y} pairs, which a failed expectation prints.
inline std::vector<float> XY(const gx::GxPoint& p) { return {p.x, p.y}; }
inline std::vector<float> WH(const gx::GxSize& s) { return {s.width, s.height}; }
inline std::vector<float> Scale(gx::GxNode* n) { return {n->getScaleX(), n->getScaleY()}; }
