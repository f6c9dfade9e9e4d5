#pragma once

#include "extensions/gui/GxEditBoxImpl.h"
#include "gx/platform/linux/GxTextField.h"

namespace gx {
class GxLabelTTF;
}

namespace gx::extension {

// The edit box's platform half on this platform: the engine-drawn text field
// (a child of the box, shown while editing), and while idle two labels, one
// for the text (one "●" per byte for passwords, cut 5 points inside the box)
// and one for the placeholder. Field events become the box delegate's
// events: began, each change, then ended and return.
class GxEditBoxImplLinux : public GxEditBoxImpl, public GxTextFieldListener {
 public:
  explicit GxEditBoxImplLinux(GxEditBox* editBox);
  ~GxEditBoxImplLinux() override;

  bool initWithSize(const GxSize& size) override;
  // A missing or empty name uses the field's default font.
  void setFont(const char* fontName, int fontSize) override;
  void setFontColor(const _gxColor3B& color) override;
  void setPlaceholderFont(const char* fontName, int fontSize) override;
  void setPlaceholderFontColor(const _gxColor3B& color) override;
  void setInputMode(GxEditBoxInputMode inputMode) override;
  void setInputFlag(GxEditBoxInputFlag inputFlag) override;
  void setMaxLength(int maxLength) override;
  int getMaxLength() override { return m_nMaxTextLength; }
  void setReturnType(GxKeyboardReturnType returnType) override;
  bool isEditing() override;
  void setText(const char* text) override;
  const char* getText() override;
  void setPlaceHolder(const char* text) override;
  // Reaches the view only while editing, or to move it back.
  void doAnimationWhenKeyboardMove(float duration, float distance) override;
  void openKeyboard() override;
  void closeKeyboard() override;
  void setPosition(const GxPoint& position) override;
  void setVisible(bool) override {}
  void setContentSize(const GxSize& size) override;
  void setAnchorPoint(const GxPoint& anchorPoint) override;
  void visit() override {}
  void onEnter() override;
  // Back to the labels once editing ended.
  virtual void onEndEditing();

  GxTextField* getTextField() const { return m_pSysEdit; }
  GxLabelTTF* getLabel() const { return m_pLabel; }
  GxLabelTTF* getPlaceholderLabel() const { return m_pLabelPlaceHolder; }

  void textFieldDidBeginEditing(GxTextField* field) override;
  void textFieldTextChanged(GxTextField* field) override;
  void textFieldDidEndEditing(GxTextField* field) override;

 private:
  void setInactiveText(const char* text);
  void placeInactiveLabels();
  void showInactiveLabels(bool hasText);

  GxLabelTTF* m_pLabel = nullptr;
  GxLabelTTF* m_pLabelPlaceHolder = nullptr;
  GxSize m_tContentSize;
  GxPoint m_obPosition;
  GxPoint m_obAnchorPoint{0.5f, 0.5f};
  GxTextField* m_pSysEdit = nullptr;
  int m_nMaxTextLength = -1;
};

}  // namespace gx::extension
