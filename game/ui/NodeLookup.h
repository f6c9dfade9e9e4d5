#pragma once

#include <string>

namespace gx {
class GxLabelBMFont;
class GxNode;
}  // namespace gx

class CSmLabel;

// Lookups among the direct children of any node, by node name (the first
// match wins); null for a null node or one without children.
gx::GxNode* getChildByName(gx::GxNode* node, const std::string& name);
// The same, kept only for a system-font, resp. bitmap-font, layout text.
CSmLabel* GetLabel(gx::GxNode* node, const std::string& name);
gx::GxLabelBMFont* GetLabelBMFont(gx::GxNode* node, const std::string& name);
// The text kept by the named text holder; empty when there is none.
std::string GetSignLabel(gx::GxNode* node, const std::string& name);
