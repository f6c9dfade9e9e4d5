#pragma once

#include "gx/base/GxGeometry.h"

namespace gx {

// The keyboard's frames before and after a change, in design units, and the
// duration of its animation in seconds.
struct GxIMEKeyboardNotificationInfo {
  GxRect begin;
  GxRect end;
  float duration = 0.0f;
};

// A receiver of keyboard text (the edit box). Every delegate is listed with
// the text-input dispatcher from construction to destruction; at most one
// holds the keyboard at a time.
class GxIMEDelegate {
 public:
  virtual ~GxIMEDelegate();

  virtual bool attachWithIME();
  virtual bool detachWithIME();

 protected:
  friend class GxIMEDispatcher;

  GxIMEDelegate();

  virtual bool canAttachWithIME() { return false; }
  virtual void didAttachWithIME() {}
  virtual bool canDetachWithIME() { return false; }
  virtual void didDetachWithIME() {}
  virtual void insertText(const char* /*text*/, int /*length*/) {}
  virtual void deleteBackward() {}
  virtual const char* getContentText() { return nullptr; }
  virtual void keyboardWillShow(GxIMEKeyboardNotificationInfo& /*info*/) {}
  virtual void keyboardDidShow(GxIMEKeyboardNotificationInfo& /*info*/) {}
  virtual void keyboardWillHide(GxIMEKeyboardNotificationInfo& /*info*/) {}
  virtual void keyboardDidHide(GxIMEKeyboardNotificationInfo& /*info*/) {}
};

}  // namespace gx
