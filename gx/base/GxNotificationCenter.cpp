/*
 * Keeps a list of registrations, each tying a target and a name to a callback, behind one shared
 * center made on first use. Adding and removing both go through findObserver, a linear search by
 * target and name, which keeps each pair unique. Targets and senders are not retained, so a target
 * must be removed before it dies, or its registration keeps a dangling pointer.
 */
#include "gx/base/GxNotificationCenter.h"

#include <cstring>

#include "gx/base/GxArray.h"

namespace gx {

namespace {
GxNotificationCenter* g_pNotificationCenter = nullptr;
}  // namespace

GxNotificationObserver::GxNotificationObserver(GxObject* target, SEL_OBJECTFUNC selector,
                                               const char* name, GxObject* object)
    : m_pTarget(target), m_pSelector(selector), m_sName(name ? name : ""), m_pObject(object) {}

GxNotificationCenter* GxNotificationCenter::sharedNotificationCenter() {
  if (!g_pNotificationCenter) {
    g_pNotificationCenter = new GxNotificationCenter();
  }
  return g_pNotificationCenter;
}

void GxNotificationCenter::purgeNotificationCenter() {
  if (g_pNotificationCenter) {
    g_pNotificationCenter->release();
    g_pNotificationCenter = nullptr;
  }
}

GxNotificationCenter::GxNotificationCenter() : m_observers(new GxArray()) {
  m_observers->initWithCapacity(3);
}

GxNotificationCenter::~GxNotificationCenter() { m_observers->release(); }

unsigned int GxNotificationCenter::getObserverCount() const { return m_observers->count(); }

GxNotificationObserver* GxNotificationCenter::findObserver(GxObject* target,
                                                           const char* name) const {
  // A null name counts as the empty one, as in the observer's constructor, so a registration made
  // with null is found again with null.
  const char* wanted = name ? name : "";
  for (GxObject* object : *m_observers) {
    auto* observer = static_cast<GxNotificationObserver*>(object);
    if (observer->getTarget() == target && std::strcmp(observer->getName(), wanted) == 0) {
      return observer;
    }
  }
  return nullptr;
}

void GxNotificationCenter::addObserver(GxObject* target, SEL_OBJECTFUNC selector,
                                       const char* name, GxObject* object) {
  // The selector and the sender are not compared: a second registration with another callback
  // leaves the first in force.
  if (findObserver(target, name)) {
    return;
  }
  auto* observer = new GxNotificationObserver(target, selector, name, object);
  m_observers->addObject(observer);
  observer->release();  // the array holds the only reference
}

void GxNotificationCenter::removeObserver(GxObject* target, const char* name) {
  if (GxNotificationObserver* observer = findObserver(target, name)) {
    // One removal is enough, because addObserver lets no second entry for the pair in.
    m_observers->removeObject(observer);
  }
}

}  // namespace gx
