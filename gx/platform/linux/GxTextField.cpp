#include "gx/platform/linux/GxTextField.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "gx/input/GxIMEDispatcher.h"
#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/render/GxDrawingPrimitives.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"

namespace gx {

namespace {

constexpr float kTextMargin = 5.0f;
constexpr float kCaretWidth = 2.0f;
constexpr float kCaretBlink = 0.5f;
constexpr char kMaskCharacter[] = "\xE2\x97\x8F";  // ●
constexpr _gxColor3B kPlaceholderGrey{166, 166, 166};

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
  // The system font at two thirds of the height, as the platform's field.
  m_fFontSize = static_cast<float>(static_cast<int>(size.height * 2 / 3));
  m_pLabel = GxLabelTTF::create("", m_strFontName.c_str(), m_fFontSize);
  if (!m_pLabel) return false;
  m_pLabel->retain();
  m_pLabel->setAnchorPoint(GxPoint(0, 0.5f));
  addChild(m_pLabel);
  setContentSize(size);
  setVisible(false);
  refreshLabel();
  return true;
}

GxTextField::~GxTextField() {
  std::vector<GxTextField*>& fields = editingFields();
  fields.erase(std::remove(fields.begin(), fields.end(), this), fields.end());
  if (m_pLabel) m_pLabel->release();
}

void GxTextField::setText(const std::string& text) {
  m_strText = text;
  refreshLabel();
}

void GxTextField::setPlaceholder(const std::string& text) {
  m_strPlaceholder = text;
  refreshLabel();
}

void GxTextField::setSecureTextEntry(bool secure) {
  m_bSecure = secure;
  refreshLabel();
}

void GxTextField::setFont(const std::string& name, float size) {
  m_strFontName = name;
  m_fFontSize = size;
  m_pLabel->setFontName(name.c_str());
  m_pLabel->setFontSize(size);
  refreshLabel();
}

void GxTextField::setTextColor(const _gxColor3B& color) {
  m_tTextColor = color;
  refreshLabel();
}

void GxTextField::setContentSize(const GxSize& size) {
  GxNode::setContentSize(size);
  if (!m_pLabel) return;
  m_pLabel->setPosition(GxPoint(kTextMargin, size.height / 2));
  refreshLabel();
}

void GxTextField::refreshLabel() {
  const bool empty = m_strText.empty();
  m_pLabel->setString(empty ? m_strPlaceholder.c_str() : displayedText().c_str());
  m_pLabel->setColor(empty ? kPlaceholderGrey : m_tTextColor);
  // The field draws inside its margins, as the platform's does: a text too
  // long for it shows its end, where the caret stands (cut at the left); a
  // placeholder too long shows its start.
  const float room = std::max(0.0f, getContentSize().width - 2 * kTextMargin);
  GxRect shown = m_pLabel->getTextureRect();
  if (shown.size.width <= room) return;
  if (!empty) shown.origin.x += shown.size.width - room;
  shown.size.width = room;
  m_pLabel->setTextureRect(shown);
}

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
  refreshLabel();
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
  if (GxRect(0, 0, size.width, size.height).containsPoint(point)) return true;
  // A tap beside the field only closes the keyboard: the field claims it, so
  // it reaches nothing else, and its move and end go nowhere.
  resignFirstResponder();
  return true;
}

void GxTextField::keyboardWillShow(GxIMEKeyboardNotificationInfo& info) {
  storedKeyboard().stored = true;
  storedKeyboard().info = info;
}

namespace {

// Moves the view's shift to a target over some seconds, a step each frame.
// A newer move makes an older one stop.
class ViewShiftAnimation : public GxObject {
 public:
  ViewShiftAnimation(float from, float to, float seconds)
      : m_from(from), m_to(to), m_seconds(seconds), m_generation(++s_generation) {}

  void update(float dt) override {
    m_elapsed += dt;
    const float t = std::min(m_elapsed / m_seconds, 1.0f);
    if (m_generation == s_generation) {
      GxEGLView::sharedOpenGLView()->setViewShift(m_from + (m_to - m_from) * t);
    }
    if (t >= 1.0f || m_generation != s_generation) {
      GxDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(this);
    }
  }

  // Ends any move under way.
  static void stopAll() { ++s_generation; }

 private:
  float m_from;
  float m_to;
  float m_seconds;
  float m_elapsed = 0;
  unsigned m_generation;
  static inline unsigned s_generation = 0;
};

}  // namespace

void GxTextField::moveViewForKeyboard(float seconds, float distance) {
  GxEGLView* view = GxEGLView::sharedOpenGLView();
  const float target = std::max(distance, 0.0f);
  ViewShiftAnimation::stopAll();
  GxScheduler* scheduler = GxDirector::sharedDirector()->getScheduler();
  if (seconds <= 0 || !scheduler) {
    view->setViewShift(target);
    return;
  }
  auto* animation = new ViewShiftAnimation(view->getViewShift(), target, seconds);
  scheduler->scheduleUpdateForTarget(animation, 0, false);
  animation->release();
}

// Drawing

void GxTextField::draw() {
  if (!m_bCaretShown) return;
  const float x = kTextMargin + (m_strText.empty() ? 0 : m_pLabel->getContentSize().width);
  const float bottom = kTextMargin;
  const float top = getContentSize().height - kTextMargin;
  const GxPoint caret[] = {{x, bottom}, {x + kCaretWidth, bottom}, {x + kCaretWidth, top}, {x, top}};
  gxDrawSolidPoly(caret, 4,
                  {m_tTextColor.r / 255.0f, m_tTextColor.g / 255.0f, m_tTextColor.b / 255.0f, 1});
}

}  // namespace gx
