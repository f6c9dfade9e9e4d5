/*
 * Finds layout children by node name and checks their window kind before handing them out as a
 * typed label or text. The three typed lookups go through getChildByName, so a nested child is not
 * found.
 */
#include "game/ui/NodeLookup.h"

#include "game/ui/CSmLabel.h"
#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"

gx::GxNode* getChildByName(gx::GxNode* node, const std::string& name) {
  gx::GxArray* children = node ? node->getChildren() : nullptr;
  if (!children) return nullptr;
  for (unsigned i = 0; i < children->count(); ++i) {
    auto* child = static_cast<gx::GxNode*>(children->objectAtIndex(i));
    // A null entry ends the search; children after it are not looked at.
    if (!child) break;
    if (child->getName() == name) return child;
  }
  return nullptr;
}

CSmLabel* GetLabel(gx::GxNode* node, const std::string& name) {
  gx::GxNode* child = getChildByName(node, name);
  // The kind must match as well as the class, so a label built as another window kind gives null.
  return GetWndKind(child) == wnd_type_StaticText ? dynamic_cast<CSmLabel*>(child) : nullptr;
}

gx::GxLabelBMFont* GetLabelBMFont(gx::GxNode* node, const std::string& name) {
  gx::GxNode* child = getChildByName(node, name);
  return GetWndKind(child) == wnd_type_StaticText_BMFont ? dynamic_cast<gx::GxLabelBMFont*>(child)
                                                          : nullptr;
}

std::string GetSignLabel(gx::GxNode* node, const std::string& name) {
  gx::GxNode* holder = getChildByName(node, name);
  if (GetWndKind(holder) != wnd_type_TextHolder) return {};
  // The text is read from the node name of the holder's child with tag 150.
  gx::GxNode* text = holder->getChildByTag(150);
  return text ? text->getName() : std::string();
}
