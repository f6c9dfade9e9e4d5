/*
 * Shows the box's text through an editable field while the keyboard is in use and through one of
 * two labels otherwise. The field holds the text in both states, and its visibility tells setText
 * whether the labels need refreshing as well. Opening the keyboard hides the labels and shows the
 * field; the field then reports back through the listener methods, which pass the events to the
 * delegate. The end event hides the field and brings the labels back. Nothing but the destructor
 * may be used before initWithSize has succeeded.
 */
#include "extensions/gui/GxEditBoxImplLinux.h"

#include <string>

#include "extensions/gui/GxEditBox.h"
#include "extensions/gui/GxEditBoxDelegate.h"
#include "gx/labels/GxLabelTTF.h"

namespace gx::extension {

namespace {

constexpr float kTextMargin = 5.0f;
constexpr int kLabelZOrder = 9999;
// One above the labels, so the field draws over them.
constexpr int kFieldZOrder = 10000;
constexpr _gxColor3B kPlaceholderGrey{166, 166, 166};
constexpr char kMaskCharacter[] = "\xE2\x97\x8F";  // ●

// The anchor at the middle of the left edge lets placeInactiveLabels give a left margin and half
// the box height to get vertically centred text.
GxLabelTTF* makeLabel(GxEditBox* box, const std::string& fontName, float fontSize,
                      const _gxColor3B& colour, bool visible) {
  GxLabelTTF* label = GxLabelTTF::create("", fontName.c_str(), fontSize);
  // A reference of our own besides the one the box holds for its child, given back in the
  // destructor.
  label->retain();
  label->setAnchorPoint(GxPoint(0, 0.5f));
  label->setColor(colour);
  label->setVisible(visible);
  box->addChild(label, kLabelZOrder);
  return label;
}

}  // namespace

GxEditBoxImpl* createEditBoxImpl(GxEditBox* editBox) { return new GxEditBoxImplLinux(editBox); }

GxEditBoxImplLinux::GxEditBoxImplLinux(GxEditBox* editBox) : GxEditBoxImpl(editBox) {}

GxEditBoxImplLinux::~GxEditBoxImplLinux() {
  // The pointers are still null when initWithSize failed early. The listener is cleared first
  // because the box may hold the field a little longer, and an event would then reach a destroyed
  // object.
  if (m_pSysEdit) {
    m_pSysEdit->setListener(nullptr);
    m_pSysEdit->release();
  }
  if (m_pLabel) m_pLabel->release();
  if (m_pLabelPlaceHolder) m_pLabelPlaceHolder->release();
}

bool GxEditBoxImplLinux::initWithSize(const GxSize& size) {
  m_pSysEdit = GxTextField::create(size);
  if (!m_pSysEdit) return false;
  m_pSysEdit->retain();
  m_pSysEdit->setListener(this);
  m_pEditBox->addChild(m_pSysEdit, kFieldZOrder);
  const std::string& fontName = m_pSysEdit->getFontName();
  // Two thirds of the box height, cut to a whole number: a height of 40 gives 26.
  const int fontSize = static_cast<int>(size.height * 2 / 3);
  // A new box has no text, so the text label starts hidden and the placeholder visible.
  m_pLabel = makeLabel(m_pEditBox, fontName, static_cast<float>(fontSize), {255, 255, 255}, false);
  m_pLabelPlaceHolder =
      makeLabel(m_pEditBox, fontName, static_cast<float>(fontSize), kPlaceholderGrey, true);
  setFont(fontName.c_str(), fontSize);
  setPlaceholderFont(fontName.c_str(), fontSize);
  // Comes after the labels exist, because it positions them.
  setContentSize(size);
  return true;
}

void GxEditBoxImplLinux::setFont(const char* fontName, int fontSize) {
  // Copied before the field's font changes, since the name passed by initWithSize can point into
  // the field's own string.
  const std::string name =
      fontName && *fontName ? std::string(fontName) : m_pSysEdit->getDefaultFontName();
  m_pSysEdit->setFont(name, static_cast<float>(fontSize));
  // The placeholder label takes the text font as well, because setPlaceholderFont does nothing
  // here.
  for (GxLabelTTF* label : {m_pLabel, m_pLabelPlaceHolder}) {
    label->setFontName(name.c_str());
    label->setFontSize(static_cast<float>(fontSize));
  }
}

void GxEditBoxImplLinux::setFontColor(const _gxColor3B& color) {
  m_pSysEdit->setTextColor(color);
  m_pLabel->setColor(color);
}

void GxEditBoxImplLinux::setPlaceholderFont(const char*, int) {}

void GxEditBoxImplLinux::setPlaceholderFontColor(const _gxColor3B& color) {
  m_pLabelPlaceHolder->setColor(color);
}

void GxEditBoxImplLinux::setInputMode(GxEditBoxInputMode inputMode) {
  // Modes without a case of their own, such as any and single line, keep this default, which also
  // replaces a type set earlier.
  GxKeyboardType type = GxKeyboardType::Default;
  switch (inputMode) {
    case kGxEditBoxInputModeEmailAddr: type = GxKeyboardType::EmailAddress; break;
    case kGxEditBoxInputModeNumeric: type = GxKeyboardType::NumbersAndPunctuation; break;
    case kGxEditBoxInputModePhoneNumber: type = GxKeyboardType::PhonePad; break;
    case kGxEditBoxInputModeUrl: type = GxKeyboardType::URL; break;
    case kGxEditBoxInputModeDecimal: type = GxKeyboardType::DecimalPad; break;
    default: break;
  }
  m_pSysEdit->setKeyboardType(type);
}

void GxEditBoxImplLinux::setInputFlag(GxEditBoxInputFlag inputFlag) {
  switch (inputFlag) {
    // setInactiveText reads this setting back to decide whether the idle label shows dots.
    case kGxEditBoxInputFlagPassword: m_pSysEdit->setSecureTextEntry(true); break;
    case kGxEditBoxInputFlagSensitive: m_pSysEdit->setAutocorrection(false); break;
    case kGxEditBoxInputFlagInitialCapsWord:
      m_pSysEdit->setCapitalisation(GxTextCapitalisation::Words);
      break;
    case kGxEditBoxInputFlagInitialCapsSentence:
      m_pSysEdit->setCapitalisation(GxTextCapitalisation::Sentences);
      break;
    case kGxEditBoxInputFlagInitialCapsAllCharacters:
      m_pSysEdit->setCapitalisation(GxTextCapitalisation::AllCharacters);
      break;
  }
}

void GxEditBoxImplLinux::setReturnType(GxKeyboardReturnType returnType) {
  GxReturnKeyType key = GxReturnKeyType::Default;
  switch (returnType) {
    case kGxKeyboardReturnTypeDone: key = GxReturnKeyType::Done; break;
    case kGxKeyboardReturnTypeSend: key = GxReturnKeyType::Send; break;
    case kGxKeyboardReturnTypeSearch: key = GxReturnKeyType::Search; break;
    case kGxKeyboardReturnTypeGo: key = GxReturnKeyType::Go; break;
    default: break;
  }
  m_pSysEdit->setReturnKeyType(key);
}

void GxEditBoxImplLinux::setMaxLength(int maxLength) {
  // Kept only to answer getMaxLength; applying the limit is left to the field.
  m_nMaxTextLength = maxLength;
  m_pSysEdit->setMaxLength(maxLength);
}

bool GxEditBoxImplLinux::isEditing() { return m_pSysEdit->isEditing(); }

void GxEditBoxImplLinux::setText(const char* text) {
  m_pSysEdit->setText(text);
  // While the field is up the labels stay hidden and untouched; onEndEditing fills them from the
  // field later.
  if (!m_pSysEdit->isVisible()) {
    setInactiveText(text);
    showInactiveLabels(*text != '\0');
  }
}

const char* GxEditBoxImplLinux::getText() { return m_pSysEdit->getText().c_str(); }

// Set in both places, as the field shows it while editing and the label while idle.
void GxEditBoxImplLinux::setPlaceHolder(const char* text) {
  m_pSysEdit->setPlaceholder(text);
  m_pLabelPlaceHolder->setString(text);
}

void GxEditBoxImplLinux::doAnimationWhenKeyboardMove(float duration, float distance) {
  // A positive distance counts only for the box being edited, as every box hears the keyboard. A
  // negative one passes without that test, because editing may be over by the time the keyboard
  // leaves.
  if (m_pSysEdit->isEditing() || distance < 0) GxTextField::moveViewForKeyboard(duration, distance);
}

void GxEditBoxImplLinux::openKeyboard() {
  m_pLabel->setVisible(false);
  m_pLabelPlaceHolder->setVisible(false);
  // Shown before it takes the keyboard: the delegate hears of the start with
  // the field up, so a text set then goes to the field, not to the labels.
  m_pSysEdit->setVisible(true);
  m_pSysEdit->becomeFirstResponder();
}

// Only asks the field to give up the keyboard. The labels return when the field reports the end of
// editing.
void GxEditBoxImplLinux::closeKeyboard() { m_pSysEdit->resignFirstResponder(); }

// Only remembered: the field and labels are children of the box and move with it.
void GxEditBoxImplLinux::setPosition(const GxPoint& position) { m_obPosition = position; }

void GxEditBoxImplLinux::setAnchorPoint(const GxPoint& anchorPoint) {
  m_obAnchorPoint = anchorPoint;
  setPosition(m_obPosition);
}

void GxEditBoxImplLinux::setContentSize(const GxSize& size) {
  m_tContentSize = size;
  placeInactiveLabels();
  m_pSysEdit->setContentSize(size);
}

// Rebuilds the label's text, and with it the cut, for the width the box has now. Which label is
// visible does not change.
void GxEditBoxImplLinux::onEnter() {
  const char* text = getText();
  if (*text != '\0') setInactiveText(text);
}

void GxEditBoxImplLinux::onEndEditing() {
  m_pSysEdit->setVisible(false);
  const char* text = getText();
  showInactiveLabels(*text != '\0');
  // An empty text leaves the old string in the label, which is hidden by now.
  if (*text != '\0') setInactiveText(text);
}

// Keeps exactly one of the two labels visible.
void GxEditBoxImplLinux::showInactiveLabels(bool hasText) {
  m_pLabel->setVisible(hasText);
  m_pLabelPlaceHolder->setVisible(!hasText);
}

void GxEditBoxImplLinux::placeInactiveLabels() {
  // In the box's own coordinates: a box 40 high puts both labels at (5, 20).
  const GxPoint position(kTextMargin, m_tContentSize.height / 2);
  m_pLabel->setPosition(position);
  m_pLabelPlaceHolder->setPosition(position);
}

void GxEditBoxImplLinux::setInactiveText(const char* text) {
  if (m_pSysEdit->isSecureTextEntry()) {
    std::string mask;
    // Counts bytes, not characters: a three-letter text with one two-byte letter shows four dots.
    for (const char* p = text; *p; ++p) mask += kMaskCharacter;
    m_pLabel->setString(mask.c_str());
  } else {
    m_pLabel->setString(text);
  }
  // Cut at the right, 5 points inside each side of the box.
  const float maxWidth = m_pEditBox->getContentSize().width - 2 * kTextMargin;
  GxRect rect = m_pLabel->getTextureRect();
  if (rect.size.width > maxWidth) {
    rect.size.width = maxWidth;
    m_pLabel->setTextureRect(rect);
  }
}

// Field events

void GxEditBoxImplLinux::textFieldDidBeginEditing(GxTextField*) {
  if (m_pDelegate) m_pDelegate->editBoxEditingDidBegin(m_pEditBox);
}

void GxEditBoxImplLinux::textFieldTextChanged(GxTextField* field) {
  if (m_pDelegate) m_pDelegate->editBoxTextChanged(m_pEditBox, field->getText());
}

void GxEditBoxImplLinux::textFieldDidEndEditing(GxTextField* field) {
  // The box may be released by its delegate; keep it until done.
  m_pEditBox->retain();
  // A copy, because setText writes into the same field the text comes from.
  const std::string text = field->getText();
  // The field is still visible here, so this leaves the labels alone.
  setText(text.c_str());
  if (m_pDelegate) {
    m_pDelegate->editBoxEditingDidEnd(m_pEditBox);
    m_pDelegate->editBoxReturn(m_pEditBox);
  }
  // Runs after the delegate, so a text it sets in either callback goes into the field and is then
  // picked up for the labels.
  onEndEditing();
  // Has to stay last: it may destroy the box, and this object with it.
  m_pEditBox->release();
}

}  // namespace gx::extension
