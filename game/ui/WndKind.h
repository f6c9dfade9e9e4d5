#pragma once

#include <cstdint>

#include "gx/scene/GxNode.h"

// The tags of the children the window builder adds: a main window's root
// window, an image window's sprite and a window's background picture.
constexpr int kRootWndTag = 3000;
constexpr int kImageSpriteTag = 151;
constexpr int kWndBackgroundTag = 200;

// The layout window kind (1 to 13) of a node that the window builder made is
// kept as the node's user-data value; other nodes read 0.
inline int GetWndKind(const gx::GxNode* node) {
  return node ? static_cast<int>(reinterpret_cast<std::intptr_t>(node->getUserData())) : 0;
}

inline void SetWndKind(gx::GxNode* node, int kind) {
  node->setUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(kind)));
}
