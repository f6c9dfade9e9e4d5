#pragma once

#include <string>

#include "gx/base/GxObject.h"

namespace gx {

class GxArray;

// Posted when the application comes back to the foreground: GL objects made
// before are rebuilt.
constexpr const char* kGxEventComeToForeground = "event_come_to_foreground";
// Posted when the application goes to the background.
constexpr const char* kGxEventComeToBackground = "event_come_to_background";

// One registration: a target and its callback for a notification name.
class GxNotificationObserver : public GxObject {
 public:
  GxNotificationObserver(GxObject* target, SEL_OBJECTFUNC selector, const char* name,
                         GxObject* object);

  virtual GxObject* getTarget() const { return m_pTarget; }
  virtual SEL_OBJECTFUNC getSelector() const { return m_pSelector; }
  virtual const char* getName() const { return m_sName.c_str(); }
  virtual GxObject* getObject() const { return m_pObject; }

 private:
  GxObject* m_pTarget;  // not retained
  SEL_OBJECTFUNC m_pSelector;
  std::string m_sName;
  GxObject* m_pObject;  // the sender of interest, may be null; not retained
};

// The registry of observers. A target observes a name at most once.
class GxNotificationCenter : public GxObject {
 public:
  static GxNotificationCenter* sharedNotificationCenter();
  static void purgeNotificationCenter();

  GxNotificationCenter();
  ~GxNotificationCenter() override;

  // Nothing when the target already observes the name (whatever its selector).
  void addObserver(GxObject* target, SEL_OBJECTFUNC selector, const char* name,
                   GxObject* object);
  // Nothing when the target does not observe the name.
  void removeObserver(GxObject* target, const char* name);

  unsigned int getObserverCount() const;
  // Null when the target does not observe the name.
  GxNotificationObserver* findObserver(GxObject* target, const char* name) const;

 private:
  GxArray* m_observers;
};

}  // namespace gx
