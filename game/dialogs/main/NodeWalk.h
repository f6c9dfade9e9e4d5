#pragma once

#include "gx/base/GxArray.h"
#include "gx/scene/GxNode.h"

// Calls visit on the node and every node below it, depth first, parents
// before their children. Nothing for null.
template <typename Visit>
void ForEachDescendant(gx::GxNode* node, Visit visit) {
  if (!node) return;
  visit(node);
  if (gx::GxArray* children = node->getChildren()) {
    for (gx::GxObject* child : *children) ForEachDescendant(static_cast<gx::GxNode*>(child), visit);
  }
}
