#include "gx/platform/linux/GxTextField.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "gx/GxActionTransform.h"
#include "gx/GxDirector.h"
#include "gx/GxDrawingPrimitives.h"
#include "gx/GxIMEDispatcher.h"
#include "gx/GxScene.h"
#include "gx/GxTouch.h"
#include "gx/GxTouchDispatcher.h"
#include "gx/platform/linux/GxEGLView.h"

namespace gx {

namespace {

constexpr float kTextMargin = 5.0f;
constexpr float kCaretWidth = 2.0f;
constexpr float kCaretBlink = 0.5f;
constexpr int kViewMoveTag = 0x6B657962;  // "keyb"
constexpr char kMaskCharacter[] = "\xE2\x97\x8F";  // ●

// The fields editing now, oldest first (at most one outside a hand-over).
std::vector<GxTextField*>& editingFields() {
  static std::vector<GxTextField*> fields;
  return fields;
}

// The last keyboard-will-show, replayed when another field starts editing
// while the keyboard is up, so that its box can move the view for itself.
struct StoredKeyboard {
  bool stored = false;
  GxIMEKeyboardNotificationInfo info;
};
StoredKeyboard& storedKeyboard() {
  static StoredKeyboard keyboard;
  return keyboard;
}

// Length in bytes of the UTF-8 sequence starting with `lead` (1 for a byte
// that cannot start one, so broken text still advances).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The characters of UTF-8 text: byte offset and UTF-16 units of each.
struct Character {
  std::size_t offset;
  std::size_t bytes;
  int units;
};

std::vector<Character> charactersOf(const std::string& text) {
  std::vector<Character> characters;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t bytes = std::min(sequenceLength(static_cast<unsigned char>(text[i])),
                                       text.size() - i);
    characters.push_back({i, bytes, bytes == 4 ? 2 : 1});
    i += bytes;
  }
  return characters;
}

int unitsOf(const std::string& text) {
  int units = 0;
  for (const Character& c : charactersOf(text)) units += c.units;
  return units;
}

// The byte offset where `units` UTF-16 units of the text end; a unit inside a
// surrogate pair counts the whole character.
std::size_t byteOffsetOf(const std::string& text, int units) {
  int seen = 0;
  for (const Character& c : charactersOf(text)) {
    if (seen >= units) return c.offset;
    seen += c.units;
  }
  return text.size();
}

}  // namespace

GxTextField* GxTextField::create(const GxSize& size) {
  auto* field = new GxTextField();
  if (!field->initWithSize(size)) {
    delete field;
    return nullptr;
  }
  field->autorelease();
  return field;
}

bool GxTextField::initWithSize(const GxSize& size) {
  setContentSize(size);
  setVisible(false);
  return true;
}

GxTextField::~GxTextField() {
  std::vector<GxTextField*>& fields = editingFields();
  fields.erase(std::remove(fields.begin(), fields.end(), this), fields.end());
}

void GxTextField::setText(const std::string& text) { m_strText = text; }

void GxTextField::setSecureTextEntry(bool secure) { m_bSecure = secure; }

void GxTextField::setFont(const std::string& name, float size) {
  m_strFontName = name;
  m_fFontSize = size;
}

void GxTextField::setTextColor(const _gxColor3B& color) { m_tTextColor = color; }

int GxTextField::getLength() const { return unitsOf(m_strText); }

std::string GxTextField::displayedText() const {
  if (!m_bSecure) return m_strText;
  std::string mask;
  for (std::size_t i = charactersOf(m_strText).size(); i > 0; --i) mask += kMaskCharacter;
  return mask;
}

bool GxTextField::changeCharacters(int start, int length, const std::string& replacement) {
  const int total = getLength();
  start = std::clamp(start, 0, total);
  length = std::clamp(length, 0, total - start);
  if (m_nMaxLength >= 0 && total - length + unitsOf(replacement) > m_nMaxLength) return false;
  const std::size_t from = byteOffsetOf(m_strText, start);
  const std::size_t to = byteOffsetOf(m_strText, start + length);
  m_strText.replace(from, to - from, replacement);
  if (m_pListener) m_pListener->textFieldTextChanged(this);
  return true;
}

// Editing

bool GxTextField::isKeyboardShown() { return !editingFields().empty(); }

bool GxTextField::becomeFirstResponder() {
  if (m_bEditing) return true;
  const bool keyboardShown = isKeyboardShown();
  retain();
  m_bEditing = true;
  editingFields().push_back(this);
  if (m_pListener) m_pListener->textFieldDidBeginEditing(this);
  // Taking the keyboard ends the editing of the field that held it.
  if (!attachWithIME()) {
    endEditing();
    release();
    return false;
  }
  GxEGLView::sharedOpenGLView()->setIMEKeyboardState(true);
  setVisible(true);
  m_bCaretShown = true;
  schedule(gxSelector(&GxTextField::blinkCaret), kCaretBlink);
  if (GxDirector* director = GxDirector::sharedDirector(); director->getTouchDispatcher()) {
    director->getTouchDispatcher()->addTargetedDelegate(this, INT_MIN, true);
  }
  if (keyboardShown && storedKeyboard().stored) {
    GxIMEKeyboardNotificationInfo info = storedKeyboard().info;
    GxIMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
  }
  release();
  return true;
}

void GxTextField::resignFirstResponder() {
  if (!m_bEditing) return;
  retain();
  endEditing();
  if (GxIMEDispatcher::sharedDispatcher()->getHolder() == this) {
    detachWithIME();
    GxEGLView::sharedOpenGLView()->setIMEKeyboardState(false);
  }
  release();
}

void GxTextField::didDetachWithIME() {
  // Another receiver took the keyboard.
  if (m_bEditing) endEditing();
}

void GxTextField::endEditing() {
  m_bEditing = false;
  std::vector<GxTextField*>& fields = editingFields();
  fields.erase(std::remove(fields.begin(), fields.end(), this), fields.end());
  setVisible(false);
  m_bCaretShown = false;
  unschedule(gxSelector(&GxTextField::blinkCaret));
  if (GxDirector* director = GxDirector::sharedDirector(); director->getTouchDispatcher()) {
    director->getTouchDispatcher()->removeDelegate(this);
  }
  if (m_pListener) m_pListener->textFieldDidEndEditing(this);
}

void GxTextField::onExit() {
  resignFirstResponder();
  GxNode::onExit();
}

void GxTextField::blinkCaret(float) { m_bCaretShown = !m_bCaretShown; }

void GxTextField::insertText(const char* text, int length) {
  if (!m_bEditing) return;
  const std::string typed(text, static_cast<std::size_t>(length));
  const std::size_t newline = typed.find('\n');
  if (newline != 0) changeCharacters(getLength(), 0, typed.substr(0, newline));
  // The return key ends editing.
  if (newline != std::string::npos) resignFirstResponder();
}

void GxTextField::deleteBackward() {
  if (!m_bEditing || m_strText.empty()) return;
  const int units = charactersOf(m_strText).back().units;
  changeCharacters(getLength() - units, units, std::string());
}

bool GxTextField::gxTouchBegan(GxTouch* touch, GxEvent*) {
  const GxPoint point = convertToNodeSpace(touch->getLocation());
  const GxSize& size = getContentSize();
  if (!GxRect(0, 0, size.width, size.height).containsPoint(point)) resignFirstResponder();
  return true;  // the touch reaches nobody else
}

void GxTextField::keyboardWillShow(GxIMEKeyboardNotificationInfo& info) {
  storedKeyboard().stored = true;
  storedKeyboard().info = info;
}

void GxTextField::moveViewForKeyboard(float seconds, float distance) {
  GxScene* view = GxDirector::sharedDirector()->getRunningScene();
  if (!view) return;
  const GxPoint target(0, std::max(distance, 0.0f));
  view->stopActionByTag(kViewMoveTag);
  if (seconds <= 0) {
    view->setPosition(target);
    return;
  }
  GxAction* move = GxMoveTo::create(seconds, target);
  move->setTag(kViewMoveTag);
  view->runAction(move);
}

// Drawing

void GxTextField::draw() {
  if (!m_bCaretShown) return;
  const float x = kTextMargin;
  const float bottom = kTextMargin;
  const float top = getContentSize().height - kTextMargin;
  const GxPoint caret[] = {{x, bottom}, {x + kCaretWidth, bottom}, {x + kCaretWidth, top}, {x, top}};
  gxDrawSolidPoly(caret, 4,
                  {m_tTextColor.r / 255.0f, m_tTextColor.g / 255.0f, m_tTextColor.b / 255.0f, 1});
}

}  // namespace gx
