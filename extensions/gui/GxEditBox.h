#pragma once

#include <string>

#include "extensions/gui/GxControlButton.h"
#include "extensions/gui/GxEditBoxTypes.h"
#include "gx/input/GxIMEDelegate.h"

namespace gx::extension {

class GxEditBoxDelegate;
class GxEditBoxImpl;

// A single-line text entry: a button over a nine-part background. A tap
// opens the platform's keyboard and text field over the box; while idle the
// box shows its text (masked for passwords) or its placeholder with labels.
// When the keyboard would cover the box being edited, the game view moves up
// by the covered height.
class GxEditBox : public GxControlButton, public GxIMEDelegate {
 public:
  // The pressed and disabled backgrounds may be null. Autoreleased; null
  // when initialisation fails.
  static GxEditBox* create(const GxSize& size, GxScale9Sprite* normalSprite,
                           GxScale9Sprite* pressedSprite = nullptr,
                           GxScale9Sprite* disabledSprite = nullptr);

  GxEditBox();
  ~GxEditBox() override;

  bool initWithSizeAndBackgroundSprite(const GxSize& size, GxScale9Sprite* normalSprite);

  GxEditBoxDelegate* getDelegate() const { return m_pDelegate; }
  void setDelegate(GxEditBoxDelegate* delegate);
  // Null texts are ignored.
  void setText(const char* text);
  // The text, or an empty text.
  const char* getText();
  void setPlaceHolder(const char* text);
  const char* getPlaceHolder() const { return m_strPlaceHolder.c_str(); }
  // Used with a font name, which the engine never sets: the platform's
  // defaults hold.
  void setFontSize(int fontSize);
  void setPlaceholderFontSize(int fontSize);
  void setFontColor(const _gxColor3B& color);
  void setPlaceholderFontColor(const _gxColor3B& color);
  void setInputMode(GxEditBoxInputMode inputMode);
  void setInputFlag(GxEditBoxInputFlag inputFlag);
  // Longest text in UTF-16 units (a Chinese character is one).
  void setMaxLength(int maxLength);
  int getMaxLength() const { return m_nMaxLength; }
  void setReturnType(GxKeyboardReturnType returnType);

  using GxNode::setPosition;
  void setPosition(const GxPoint& position) override;
  void setVisible(bool visible) override;
  void setContentSize(const GxSize& size) override;
  void setAnchorPoint(const GxPoint& anchorPoint) override;
  void visit() override;
  void onEnter() override;
  // Leaving the scene ends editing.
  void onExit() override;

  // Keyboard avoidance: every edit box hears these; only the one being
  // edited moves the view.
  void keyboardWillShow(GxIMEKeyboardNotificationInfo& info) override;
  void keyboardDidShow(GxIMEKeyboardNotificationInfo& info) override;
  void keyboardWillHide(GxIMEKeyboardNotificationInfo& info) override;
  void keyboardDidHide(GxIMEKeyboardNotificationInfo& info) override;

  GxEditBoxImpl* getImpl() const { return m_pEditBoxImpl; }

 protected:
  // Touch up inside: opens the keyboard.
  void touchDownAction(GxObject* sender, unsigned int controlEvent);

  GxEditBoxImpl* m_pEditBoxImpl = nullptr;
  GxEditBoxDelegate* m_pDelegate = nullptr;
  GxEditBoxInputMode m_eEditBoxInputMode = kGxEditBoxInputModeSingleLine;
  GxEditBoxInputFlag m_eEditBoxInputFlag = kGxEditBoxInputFlagInitialCapsAllCharacters;
  GxKeyboardReturnType m_eKeyboardReturnType = kGxKeyboardReturnTypeDefault;
  std::string m_strText;
  std::string m_strPlaceHolder;
  std::string m_strFontName;
  std::string m_strPlaceholderFontName;
  int m_nFontSize = -1;
  int m_nPlaceholderFontSize = -1;
  _gxColor3B m_colText{255, 255, 255};
  _gxColor3B m_colPlaceHolder{166, 166, 166};
  int m_nMaxLength = 0;
  float m_fAdjustHeight = 0;
};

}  // namespace gx::extension
