/*
 * Wraps an engine edit box in a layer: create stores the touch priority, the first onEnter builds
 * the edit box with it, and the text calls pass through to that box.
 */
#include "game/ui/CSmEditBox.h"

#include "extensions/gui/GxScale9Sprite.h"
#include "gx/platform/GxLog.h"

CSmEditBox* CSmEditBox::create(int touchPriority) {
  auto* field = new CSmEditBox();
  if (!field->init()) {
    // The new object holds its only reference here, so release destroys it.
    field->release();
    return nullptr;
  }
  field->m_nTouchPriority = touchPriority;
  field->autorelease();
  return field;
}

void CSmEditBox::setVisible(bool visible) {
  // Null until the layer first enters a scene, hence the check.
  if (m_pEdit) m_pEdit->setVisible(visible);
  GxLayer::setVisible(visible);
}

void CSmEditBox::onEnter() {
  GxLayer::onEnter();
  // Made once: a new edit box on every entering would drop the settings the
  // dialog made on it (a password field would show its text).
  if (m_pEdit) return;
  using namespace gx::extension;
  GxScale9Sprite* background = GxScale9Sprite::create("Images/god_res/other/edit_bg.png");
  if (!background) background = GxScale9Sprite::create();  // the field works without its picture
  m_pEdit = GxEditBox::create(getContentSize(), background);
  if (!m_pEdit) return;
  m_pEdit->setDefaultTouchPriority(m_nTouchPriority);
  m_pEdit->setReturnType(kGxKeyboardReturnTypeDone);
  // Sends the edit box's events to this object, whose callbacks log just the pointer.
  m_pEdit->setDelegate(this);
  m_pEdit->setInputMode(kGxEditBoxInputModeSingleLine);
  // Anchor and position both at the corner make the edit box cover the layer exactly.
  m_pEdit->setAnchorPoint(gx::GxPoint(0, 0));
  // The layer's child list keeps the edit box alive; m_pEdit is a plain pointer and must not
  // outlast that.
  addChild(m_pEdit);
  m_pEdit->setPosition(gx::GxPoint(0, 0));
}

void CSmEditBox::editBoxEditingDidBegin(gx::extension::GxEditBox* editBox) {
  gx::GxLog("editBox %p DidBegin !", static_cast<void*>(editBox));
}

void CSmEditBox::editBoxEditingDidEnd(gx::extension::GxEditBox* editBox) {
  gx::GxLog("editBox %p DidEnd !", static_cast<void*>(editBox));
}

void CSmEditBox::editBoxTextChanged(gx::extension::GxEditBox* editBox, const std::string&) {
  gx::GxLog("editBox %p TextChanged", static_cast<void*>(editBox));
}

void CSmEditBox::editBoxReturn(gx::extension::GxEditBox* editBox) {
  gx::GxLog("editBox %p was returned !", static_cast<void*>(editBox));
}

void CSmEditBox::SetText(const char* text) {
  if (m_pEdit) m_pEdit->setText(text);
}

// The text belongs to the edit box, so callers should copy what they want to keep.
const char* CSmEditBox::GetText() { return m_pEdit ? m_pEdit->getText() : nullptr; }
