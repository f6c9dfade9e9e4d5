#pragma once

#include <string>

#include "gx/base/GxColor.h"
#include "gx/input/GxIMEDelegate.h"
#include "gx/input/GxTouchDelegate.h"
#include "gx/scene/GxNode.h"

namespace gx {

class GxLabelTTF;
class GxTextField;

// What a text field tells its owner.
class GxTextFieldListener {
 public:
  virtual ~GxTextFieldListener() = default;
  virtual void textFieldDidBeginEditing(GxTextField* field) = 0;
  virtual void textFieldTextChanged(GxTextField* field) = 0;
  virtual void textFieldDidEndEditing(GxTextField* field) = 0;
};

// The keyboard settings of a field. A desktop keyboard types what it types,
// so they are kept for the owner and change nothing here.
enum class GxKeyboardType { Default, EmailAddress, NumbersAndPunctuation, PhonePad, URL, DecimalPad };
enum class GxReturnKeyType { Default, Done, Send, Search, Go };
enum class GxTextCapitalisation { None, Words, Sentences, AllCharacters };

// The platform's single-line text field, drawn by the engine: the text (or
// one "●" per character for secure entry; the placeholder in grey while
// empty) in a label inset by 5 points, and a blinking caret at its end. A
// text longer than the field shows its end (the caret's place), cut at the
// left, as the platform's field scrolls; a placeholder shows its start. It is shown only while editing. Editing takes
// the keyboard: typed text comes through the text-input dispatcher (SDL2 text
// input in a window), a newline is the return key and ends editing, and while
// a field edits, a touch outside it only ends the editing: it reaches nothing
// else.
// Nothing typed is ever logged.
class GxTextField : public GxNode, public GxIMEDelegate, public GxTouchDelegate {
 public:
  // Autoreleased, hidden, of the given size in points.
  static GxTextField* create(const GxSize& size);

  ~GxTextField() override;
  GxTextField(const GxTextField&) = delete;
  GxTextField& operator=(const GxTextField&) = delete;

  GxTextFieldListener* getListener() const { return m_pListener; }
  void setListener(GxTextFieldListener* listener) { m_pListener = listener; }

  const std::string& getText() const { return m_strText; }
  // Replaces the text; not a change made by the player, so not reported.
  void setText(const std::string& text);
  const std::string& getPlaceholder() const { return m_strPlaceholder; }
  void setPlaceholder(const std::string& text);
  bool isSecureTextEntry() const { return m_bSecure; }
  void setSecureTextEntry(bool secure);
  // Longest text in UTF-16 units; -1 for no limit.
  int getMaxLength() const { return m_nMaxLength; }
  void setMaxLength(int length) { m_nMaxLength = length; }

  // The system font: "Helvetica" (fontconfig finds its stand-in).
  static const char* getDefaultFontName() { return "Helvetica"; }
  const std::string& getFontName() const { return m_strFontName; }
  float getFontSize() const { return m_fFontSize; }
  void setFont(const std::string& name, float size);
  _gxColor3B getTextColor() const { return m_tTextColor; }
  void setTextColor(const _gxColor3B& color);

  GxKeyboardType getKeyboardType() const { return m_eKeyboardType; }
  void setKeyboardType(GxKeyboardType type) { m_eKeyboardType = type; }
  GxReturnKeyType getReturnKeyType() const { return m_eReturnKeyType; }
  void setReturnKeyType(GxReturnKeyType type) { m_eReturnKeyType = type; }
  GxTextCapitalisation getCapitalisation() const { return m_eCapitalisation; }
  void setCapitalisation(GxTextCapitalisation capitalisation) { m_eCapitalisation = capitalisation; }
  bool isAutocorrection() const { return m_bAutocorrection; }
  void setAutocorrection(bool on) { m_bAutocorrection = on; }

  bool isEditing() const { return m_bEditing; }
  // Starts editing: shown, holding the keyboard; the listener hears of it.
  // A field that was editing before ends first. False when the keyboard
  // cannot be taken.
  bool becomeFirstResponder();
  // Ends editing; the listener hears of it.
  void resignFirstResponder();

  // Replaces `length` UTF-16 units from `start` by `replacement`, as typing
  // and pasting do: refused (false, nothing changes) when the result would be
  // longer than the max length. A range beyond the text is cut to it.
  bool changeCharacters(int start, int length, const std::string& replacement);
  // The text length in UTF-16 units.
  int getLength() const;

  // What the label shows: the text, or its mask for secure entry.
  std::string displayedText() const;
  // The label drawing the text.
  GxLabelTTF* getLabel() const { return m_pLabel; }
  bool isCaretShown() const { return m_bCaretShown; }

  void setContentSize(const GxSize& size) override;
  void draw() override;
  void onExit() override;

  // The touch catcher while editing.
  bool gxTouchBegan(GxTouch* touch, GxEvent* event) override;

  // The keyboard's stand-in on this platform: shown while a field edits.
  static bool isKeyboardShown();
  // The game view moves up by the distance (design units) over the given
  // seconds, from where it was before the keyboard came; a distance of 0 or
  // less moves it back there. Nodes keep their places: the view's picture
  // and touches move (GxEGLView::setViewShift).
  static void moveViewForKeyboard(float seconds, float distance);

 protected:
  GxTextField() = default;
  bool initWithSize(const GxSize& size);

  bool canAttachWithIME() override { return true; }
  bool canDetachWithIME() override { return true; }
  void didDetachWithIME() override;
  void insertText(const char* text, int length) override;
  void deleteBackward() override;
  const char* getContentText() override { return m_strText.c_str(); }
  void keyboardWillShow(GxIMEKeyboardNotificationInfo& info) override;

 private:
  void endEditing();
  void refreshLabel();
  void blinkCaret(float dt);

  GxTextFieldListener* m_pListener = nullptr;
  std::string m_strText;
  std::string m_strPlaceholder;
  bool m_bSecure = false;
  int m_nMaxLength = -1;
  std::string m_strFontName = getDefaultFontName();
  float m_fFontSize = 0;
  _gxColor3B m_tTextColor{255, 255, 255};
  GxKeyboardType m_eKeyboardType = GxKeyboardType::Default;
  GxReturnKeyType m_eReturnKeyType = GxReturnKeyType::Default;
  GxTextCapitalisation m_eCapitalisation = GxTextCapitalisation::None;
  bool m_bAutocorrection = true;
  bool m_bEditing = false;
  bool m_bCaretShown = false;
  GxLabelTTF* m_pLabel = nullptr;
};

}  // namespace gx
