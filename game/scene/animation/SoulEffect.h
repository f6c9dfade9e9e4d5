#pragma once

#include <string>

namespace gx {
class GxNode;
}

// Shows the named looping frame effect centred on the node (its child with
// tag 100010 at z-order 50), or switches the one it shows to the name; an
// empty name hides it. Nothing for a null node.
void SetSoulEffect(const std::string& name, gx::GxNode* node);
