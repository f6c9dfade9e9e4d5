/*
 * Connects a button control with the platform half that does the actual text entry. Creation
 * builds the background first and the platform half second; a tap then opens the keyboard through
 * the registered action. The setters record their value here and hand it on, the font sizes only
 * once a font name is set. Typed text lives in the platform half and is read back from there.
 * Keyboard notices become a distance to move the view, and the platform half decides whether to
 * act on it.
 */
#include "extensions/gui/GxEditBox.h"

#include "extensions/gui/GxEditBoxImpl.h"
#include "gx/base/GxAffineTransform.h"

namespace gx::extension {

namespace {

// Space kept between the keyboard and the edited box.
constexpr float kKeyboardMargin = 4.0f;

}  // namespace

GxEditBox* GxEditBox::create(const GxSize& size, GxScale9Sprite* normalSprite,
                             GxScale9Sprite* pressedSprite, GxScale9Sprite* disabledSprite) {
  auto* box = new GxEditBox();
  if (!box->initWithSizeAndBackgroundSprite(size, normalSprite)) {
    // Deleted directly, since the box is not autoreleased yet. The destructor also frees a
    // platform half that was created before the failure.
    delete box;
    return nullptr;
  }
  if (pressedSprite) box->setBackgroundSpriteForState(pressedSprite, kGxControlStateHighlighted);
  if (disabledSprite) box->setBackgroundSpriteForState(disabledSprite, kGxControlStateDisabled);
  box->autorelease();
  return box;
}

GxEditBox::GxEditBox() = default;

// Runs before the base destructors, so the box is still whole as a button while the platform half
// lets go of its field and labels.
GxEditBox::~GxEditBox() { delete m_pEditBoxImpl; }

bool GxEditBox::initWithSizeAndBackgroundSprite(const GxSize& size,
                                                GxScale9Sprite* normalSprite) {
  if (!initWithBackgroundSprite(normalSprite)) return false;
  // The platform half adds its field and labels as children, so the button part has to be
  // initialised first. Until this line m_pEditBoxImpl is null, which is why the overrides below
  // check it before forwarding.
  m_pEditBoxImpl = createEditBoxImpl(this);
  if (!m_pEditBoxImpl->initWithSize(size)) return false;
  setZoomOnTouchDown(false);
  setPreferredSize(size);
  setPosition(GxPoint(0, 0));
  // Fires on release inside the box, not on the press, whatever the handler's name suggests.
  addTargetWithActionForControlEvents(this, gxSelector(&GxEditBox::touchDownAction),
                                      kGxControlEventTouchUpInside);
  return true;
}

// Needs no null check, as the action is registered only after the platform half has initialised.
void GxEditBox::touchDownAction(GxObject*, unsigned int) { m_pEditBoxImpl->openKeyboard(); }

// Neither half owns the delegate: it has to outlive the box or be cleared here with null.
void GxEditBox::setDelegate(GxEditBoxDelegate* delegate) {
  m_pDelegate = delegate;
  if (m_pEditBoxImpl) m_pEditBoxImpl->setDelegate(delegate);
}

void GxEditBox::setText(const char* text) {
  // The Linux half reads the first byte without a check, so null has to stop here.
  if (!text) return;
  m_strText = text;
  if (m_pEditBoxImpl) m_pEditBoxImpl->setText(text);
}

// Asks the platform half rather than m_strText, which keeps the last text set by code and does not
// follow typing.
const char* GxEditBox::getText() {
  const char* text = m_pEditBoxImpl ? m_pEditBoxImpl->getText() : nullptr;
  return text ? text : "";
}

void GxEditBox::setPlaceHolder(const char* text) {
  if (!text) return;
  m_strPlaceHolder = text;
  if (m_pEditBoxImpl) m_pEditBoxImpl->setPlaceHolder(text);
}

void GxEditBox::setFontSize(int fontSize) {
  m_nFontSize = fontSize;
  // Without a font name the size is only stored, and the font size that initWithSize derived from
  // the box height stays.
  if (m_pEditBoxImpl && !m_strFontName.empty()) {
    m_pEditBoxImpl->setFont(m_strFontName.c_str(), fontSize);
  }
}

void GxEditBox::setPlaceholderFontSize(int fontSize) {
  m_nPlaceholderFontSize = fontSize;
  if (m_pEditBoxImpl && !m_strPlaceholderFontName.empty()) {
    m_pEditBoxImpl->setPlaceholderFont(m_strPlaceholderFontName.c_str(), fontSize);
  }
}

void GxEditBox::setFontColor(const _gxColor3B& color) {
  m_colText = color;
  if (m_pEditBoxImpl) m_pEditBoxImpl->setFontColor(color);
}

void GxEditBox::setPlaceholderFontColor(const _gxColor3B& color) {
  m_colPlaceHolder = color;
  if (m_pEditBoxImpl) m_pEditBoxImpl->setPlaceholderFontColor(color);
}

void GxEditBox::setInputMode(GxEditBoxInputMode inputMode) {
  m_eEditBoxInputMode = inputMode;
  if (m_pEditBoxImpl) m_pEditBoxImpl->setInputMode(inputMode);
}

void GxEditBox::setInputFlag(GxEditBoxInputFlag inputFlag) {
  m_eEditBoxInputFlag = inputFlag;
  if (m_pEditBoxImpl) m_pEditBoxImpl->setInputFlag(inputFlag);
}

void GxEditBox::setMaxLength(int maxLength) {
  m_nMaxLength = maxLength;
  if (m_pEditBoxImpl) m_pEditBoxImpl->setMaxLength(maxLength);
}

void GxEditBox::setReturnType(GxKeyboardReturnType returnType) {
  m_eKeyboardReturnType = returnType;
  if (m_pEditBoxImpl) m_pEditBoxImpl->setReturnType(returnType);
}

// Node

void GxEditBox::setPosition(const GxPoint& position) {
  GxControlButton::setPosition(position);
  if (m_pEditBoxImpl) m_pEditBoxImpl->setPosition(position);
}

void GxEditBox::setVisible(bool visible) {
  GxControlButton::setVisible(visible);
  if (m_pEditBoxImpl) m_pEditBoxImpl->setVisible(visible);
}

void GxEditBox::setContentSize(const GxSize& size) {
  GxControlButton::setContentSize(size);
  if (m_pEditBoxImpl) m_pEditBoxImpl->setContentSize(size);
}

void GxEditBox::setAnchorPoint(const GxPoint& anchorPoint) {
  GxControlButton::setAnchorPoint(anchorPoint);
  if (m_pEditBoxImpl) m_pEditBoxImpl->setAnchorPoint(anchorPoint);
}

void GxEditBox::visit() {
  GxControlButton::visit();
  if (m_pEditBoxImpl) m_pEditBoxImpl->visit();
}

void GxEditBox::onEnter() {
  GxControlButton::onEnter();
  if (m_pEditBoxImpl) m_pEditBoxImpl->onEnter();
}

void GxEditBox::onExit() {
  GxControlButton::onExit();
  if (m_pEditBoxImpl) m_pEditBoxImpl->closeKeyboard();
}

// Keyboard avoidance

void GxEditBox::keyboardWillShow(GxIMEKeyboardNotificationInfo& info) {
  const GxSize& size = getContentSize();
  // The box's own rectangle in world coordinates, so that it can be compared with the keyboard's
  // final rectangle.
  GxRect tracked =
      GxRectApplyAffineTransform(GxRect(0, 0, size.width, size.height), nodeToWorldTransform());
  tracked.origin.y -= kKeyboardMargin;
  // Tested with the margin already taken off, so a box just above the keyboard counts as covered
  // too.
  if (!tracked.intersectsRect(info.end)) return;
  // From the lowered bottom of the box to the top of the keyboard. With the keyboard's top at 200
  // and the box's bottom at 150, the tracked bottom is 146 and the distance 54; a bottom at 203
  // still gives 1.
  m_fAdjustHeight = info.end.getMaxY() - tracked.getMinY();
  if (m_pEditBoxImpl) m_pEditBoxImpl->doAnimationWhenKeyboardMove(info.duration, m_fAdjustHeight);
}

void GxEditBox::keyboardDidShow(GxIMEKeyboardNotificationInfo&) {}

void GxEditBox::keyboardWillHide(GxIMEKeyboardNotificationInfo& info) {
  if (m_pEditBoxImpl) m_pEditBoxImpl->doAnimationWhenKeyboardMove(info.duration, -m_fAdjustHeight);
}

void GxEditBox::keyboardDidHide(GxIMEKeyboardNotificationInfo&) {}

}  // namespace gx::extension
