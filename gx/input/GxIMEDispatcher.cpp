/*
 * Routes keyboard input to the one delegate that holds the keyboard and keyboard notifications to
 * all that are listed. Delegates list and unlist themselves in their constructor and destructor,
 * and their attach and detach calls are forwarded to the shared dispatcher. The can... methods are
 * asked before a handover changes anything, and the did... methods are told after the holder has
 * been updated. The list and the holder are plain pointers and own nothing.
 */
#include "gx/input/GxIMEDispatcher.h"

#include <algorithm>

#include "gx/input/GxIMEDelegate.h"

namespace gx {

GxIMEDelegate::GxIMEDelegate() { GxIMEDispatcher::sharedDispatcher()->addDelegate(this); }

GxIMEDelegate::~GxIMEDelegate() { GxIMEDispatcher::sharedDispatcher()->removeDelegate(this); }

bool GxIMEDelegate::attachWithIME() {
  return GxIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
}

bool GxIMEDelegate::detachWithIME() {
  return GxIMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this);
}

GxIMEDispatcher* GxIMEDispatcher::sharedDispatcher() {
  // Never destroyed: delegates with static lifetime may leave it at exit.
  static GxIMEDispatcher* dispatcher = new GxIMEDispatcher();
  return dispatcher;
}

bool GxIMEDispatcher::isListed(GxIMEDelegate* delegate) const {
  return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

void GxIMEDispatcher::addDelegate(GxIMEDelegate* delegate) {
  // Listing a delegate twice would send it each notification twice.
  if (delegate && !isListed(delegate)) {
    m_delegates.push_back(delegate);
  }
}

void GxIMEDispatcher::removeDelegate(GxIMEDelegate* delegate) {
  // Clears the holder so that no later input reaches a dead object. No didDetachWithIME is sent:
  // this runs from the base destructor, when the derived class's overrides are already gone.
  if (m_pHolder == delegate) {
    m_pHolder = nullptr;
  }
  m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate),
                    m_delegates.end());
}

bool GxIMEDispatcher::attachDelegateWithIME(GxIMEDelegate* delegate) {
  if (!delegate || !isListed(delegate)) {
    return false;
  }
  if (m_pHolder) {
    // Both sides must agree before anything changes, so a refusal by either leaves the old holder
    // in place. A holder that attaches again goes through the same steps: it is told it detached,
    // then that it attached.
    if (!m_pHolder->canDetachWithIME() || !delegate->canAttachWithIME()) {
      return false;
    }
    GxIMEDelegate* old = m_pHolder;
    // Cleared before the callback, so the old holder already sees the keyboard as free.
    m_pHolder = nullptr;
    old->didDetachWithIME();
  } else if (!delegate->canAttachWithIME()) {
    return false;
  }
  m_pHolder = delegate;
  delegate->didAttachWithIME();
  return true;
}

bool GxIMEDispatcher::detachDelegateWithIME(GxIMEDelegate* delegate) {
  // Only the current holder can detach, and it may refuse.
  if (!delegate || m_pHolder != delegate || !delegate->canDetachWithIME()) {
    return false;
  }
  m_pHolder = nullptr;
  delegate->didDetachWithIME();
  return true;
}

void GxIMEDispatcher::dispatchInsertText(const char* text, int length) {
  if (text && length > 0 && m_pHolder) {
    m_pHolder->insertText(text, length);
  }
}

void GxIMEDispatcher::dispatchDeleteBackward() {
  if (m_pHolder) {
    m_pHolder->deleteBackward();
  }
}

const char* GxIMEDispatcher::getContentText() {
  // Null when nobody holds the keyboard, and also when the holder keeps the default
  // getContentText.
  return m_pHolder ? m_pHolder->getContentText() : nullptr;
}

// Each notification reaches every delegate, in the order they were listed;
// the live list is walked, so a delegate destroyed meanwhile is never called.
void GxIMEDispatcher::dispatchKeyboardWillShow(GxIMEKeyboardNotificationInfo& info) {
  // An index stays valid if a callback lists a new delegate and the vector reallocates; the size
  // is read again each pass, so the newcomer is notified too.
  for (std::size_t i = 0; i < m_delegates.size(); ++i) {
    m_delegates[i]->keyboardWillShow(info);
  }
}

void GxIMEDispatcher::dispatchKeyboardDidShow(GxIMEKeyboardNotificationInfo& info) {
  for (std::size_t i = 0; i < m_delegates.size(); ++i) {
    m_delegates[i]->keyboardDidShow(info);
  }
}

void GxIMEDispatcher::dispatchKeyboardWillHide(GxIMEKeyboardNotificationInfo& info) {
  for (std::size_t i = 0; i < m_delegates.size(); ++i) {
    m_delegates[i]->keyboardWillHide(info);
  }
}

void GxIMEDispatcher::dispatchKeyboardDidHide(GxIMEKeyboardNotificationInfo& info) {
  for (std::size_t i = 0; i < m_delegates.size(); ++i) {
    m_delegates[i]->keyboardDidHide(info);
  }
}

}  // namespace gx
