/*
 * Changes the text, colour or font size of a button's labels by passing a small lambda to one
 * shared walk over the state nodes.
 */
#include "game/ui/ButtonText.h"

#include <functional>

#include "game/data/TextConvert.h"
#include "game/ui/CSmLabel.h"

namespace {

constexpr int kStateTags[] = {1, 2, 3};
constexpr int kLabelTag = 100;

void ForEachStateLabel(gx::GxNode* button, const std::function<void(CSmLabel*)>& change) {
  if (button == nullptr) return;  // a dialog whose layout could not be built has no buttons
  for (int tag : kStateTags) {
    gx::GxNode* state = button->getChildByTag(tag);
    // dynamic_cast also gives null for a child of another type under the label tag, so it is
    // skipped.
    if (auto* label = state ? dynamic_cast<CSmLabel*>(state->getChildByTag(kLabelTag)) : nullptr) change(label);
  }
}

}  // namespace

void SetButtonText(gx::GxNode* button, const std::string& text) {
  // Converted once, outside the walk; the lambda may hold a reference because the walk ends before
  // this returns.
  const std::string converted = GB18030ToUTF8(text);
  ForEachStateLabel(button, [&](CSmLabel* label) { label->setString(converted.c_str()); });
}

void SetButtonTextColor(gx::GxNode* button, const gx::_gxColor3B& colour) {
  ForEachStateLabel(button, [&](CSmLabel* label) { label->setColor(colour); });
}

void SetButtonFontSize(gx::GxNode* button, int size) {
  ForEachStateLabel(button, [&](CSmLabel* label) { label->setFontSize(static_cast<float>(size)); });
}
