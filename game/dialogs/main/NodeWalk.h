#pragma once

#include <string>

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

// The first node below the parent with that name, of that kind; null when none.
template <class Node>
Node* ChildNamed(gx::GxNode* parent, const std::string& name) {
  Node* found = nullptr;
  ForEachDescendant(parent, [&](gx::GxNode* node) {
    if (found == nullptr && node != parent && node->getName() == name) found = dynamic_cast<Node*>(node);
  });
  return found;
}
