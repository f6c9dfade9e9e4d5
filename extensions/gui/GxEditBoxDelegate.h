#pragma once

#include <string>

namespace gx::extension {

class GxEditBox;

// Told of an edit box's editing: began, each change of the text, ended, and
// right after the end, whatever ended it, return.
class GxEditBoxDelegate {
 public:
  virtual ~GxEditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(GxEditBox*) {}
  virtual void editBoxEditingDidEnd(GxEditBox*) {}
  virtual void editBoxTextChanged(GxEditBox*, const std::string&) {}
  virtual void editBoxReturn(GxEditBox* editBox) = 0;
};

}  // namespace gx::extension
