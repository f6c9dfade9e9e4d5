/*
 * Separates the edit box from the platform's text input: GxEditBox calls down through the virtual
 * methods, and an implementation reports up through the delegate and box pointers kept here. The
 * factory function picks the implementation, so the box never names a concrete class.
 */
#pragma once

#include "extensions/gui/GxEditBoxTypes.h"
#include "gx/base/GxColor.h"
#include "gx/base/GxGeometry.h"

namespace gx::extension {

class GxEditBox;
class GxEditBoxDelegate;

// The platform half of an edit box: the text field that takes the keyboard
// and the labels that show the text while it is idle. Texts are UTF-8.
class GxEditBoxImpl {
 public:
  // The box owns this object and deletes it in its destructor, so the pointer back is plain;
  // retaining the box here would keep both alive for ever.
  explicit GxEditBoxImpl(GxEditBox* editBox) : m_pEditBox(editBox) {}
  virtual ~GxEditBoxImpl() = default;
  GxEditBoxImpl(const GxEditBoxImpl&) = delete;
  GxEditBoxImpl& operator=(const GxEditBoxImpl&) = delete;

  // Has to succeed before the other calls: the Linux implementation creates its field and labels
  // here and uses them unchecked afterwards.
  virtual bool initWithSize(const GxSize& size) = 0;
  virtual void setFont(const char* fontName, int fontSize) = 0;
  virtual void setFontColor(const _gxColor3B& color) = 0;
  virtual void setPlaceholderFont(const char* fontName, int fontSize) = 0;
  virtual void setPlaceholderFontColor(const _gxColor3B& color) = 0;
  virtual void setInputMode(GxEditBoxInputMode inputMode) = 0;
  virtual void setInputFlag(GxEditBoxInputFlag inputFlag) = 0;
  virtual void setMaxLength(int maxLength) = 0;
  virtual int getMaxLength() = 0;
  virtual void setReturnType(GxKeyboardReturnType returnType) = 0;
  virtual bool isEditing() = 0;
  virtual void setText(const char* text) = 0;
  virtual const char* getText() = 0;
  virtual void setPlaceHolder(const char* text) = 0;
  // A positive distance moves the view for the keyboard, a negative one moves it back.
  virtual void doAnimationWhenKeyboardMove(float duration, float distance) = 0;
  virtual void openKeyboard() = 0;
  virtual void closeKeyboard() = 0;
  virtual void setPosition(const GxPoint& position) = 0;
  virtual void setVisible(bool visible) = 0;
  virtual void setContentSize(const GxSize& size) = 0;
  virtual void setAnchorPoint(const GxPoint& anchorPoint) = 0;
  virtual void visit() = 0;
  virtual void onEnter() = 0;

  void setDelegate(GxEditBoxDelegate* delegate) { m_pDelegate = delegate; }
  GxEditBoxDelegate* getDelegate() const { return m_pDelegate; }
  GxEditBox* getGxEditBox() const { return m_pEditBox; }

 protected:
  // Null until set, so implementations check it before reporting an event.
  GxEditBoxDelegate* m_pDelegate = nullptr;
  GxEditBox* m_pEditBox;
};

// The implementation of this platform for the box.
GxEditBoxImpl* createEditBoxImpl(GxEditBox* editBox);

}  // namespace gx::extension
