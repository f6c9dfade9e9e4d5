#pragma once

#include "extensions/gui/GxEditBox.h"
#include "extensions/gui/GxEditBoxDelegate.h"
#include "gx/scene/GxLayer.h"

// The text field of the layouts: a layer that makes an engine edit box of its
// own size (over "Images/god_res/other/edit_bg.png") when it first enters the
// scene and keeps that edit box, with every setting made on it (password
// flag, maximum length, text), for its whole life.
class CSmEditBox : public gx::GxLayer, public gx::extension::GxEditBoxDelegate {
 public:
  // Autoreleased; the edit box gets the touch priority when it is made.
  static CSmEditBox* create(int touchPriority);

  void setVisible(bool visible) override;
  void onEnter() override;

  // Only log that they happened: what the player types is never logged.
  void editBoxEditingDidBegin(gx::extension::GxEditBox* editBox) override;
  void editBoxEditingDidEnd(gx::extension::GxEditBox* editBox) override;
  void editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string& text) override;
  void editBoxReturn(gx::extension::GxEditBox* editBox) override;

  // Nothing before the edit box exists.
  virtual void SetText(const char* text);
  // Null before the edit box exists.
  virtual const char* GetText();

  // Null before the first entering.
  gx::extension::GxEditBox* GetEdit() const { return m_pEdit; }

 private:
  int m_nTouchPriority = 0;
  gx::extension::GxEditBox* m_pEdit = nullptr;
};
