/*
 * Keeps key registrations as an array of handlers, one per add call, and finds them again by
 * comparing delegate pointers. A delegate added twice counts 2, and 1 after a single removal.
 */
#include "gx/input/GxKeypadDispatcher.h"

#include "gx/base/GxArray.h"
#include "gx/input/GxKeypadHandler.h"

namespace gx {

GxKeypadDispatcher::GxKeypadDispatcher() : m_pDelegates(new GxArray()) {}

GxKeypadDispatcher::~GxKeypadDispatcher() { m_pDelegates->release(); }

void GxKeypadDispatcher::addDelegate(GxKeypadDelegate* delegate) {
  if (delegate) {
    m_pDelegates->addObject(GxKeypadHandler::create(delegate));
  }
}

void GxKeypadDispatcher::removeDelegate(GxKeypadDelegate* delegate) {
  if (!delegate) {
    return;
  }
  for (GxObject* object : *m_pDelegates) {
    if (static_cast<GxKeypadHandler*>(object)->getDelegate() == delegate) {
      m_pDelegates->removeObject(object);
      // Stops at once: the removal has changed the array under the loop's iterators.
      return;
    }
  }
}

unsigned int GxKeypadDispatcher::countOf(GxKeypadDelegate* delegate) const {
  unsigned int count = 0;
  for (GxObject* object : *m_pDelegates) {
    if (static_cast<GxKeypadHandler*>(object)->getDelegate() == delegate) {
      ++count;
    }
  }
  return count;
}

}  // namespace gx
