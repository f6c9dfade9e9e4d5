#pragma once

#include "gx/scene/GxNode.h"

// What the item, soul and skill icons share: the picture child's tag, the
// order of their texts, and the centre their children sit on.
constexpr int kIconPictureTag = 100004;
constexpr int kIconTextZOrder = 1005;

inline gx::GxPoint IconCentreOf(gx::GxNode* node) {
  return gx::GxPoint(node->getContentSize().width / 2, node->getContentSize().height / 2);
}
