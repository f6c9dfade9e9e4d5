#pragma once

#include "gx/base/GxObject.h"

namespace gx {

class GxArray;

// Holds one reference per autorelease call until the pool is cleared.
class GxAutoreleasePool : public GxObject {
 public:
  GxAutoreleasePool();
  ~GxAutoreleasePool() override;

  // Takes over the caller's reference to the object.
  void addObject(GxObject* object);
  // Drops every entry of a dying object, without releasing it.
  void removeObject(GxObject* object);
  // Releases every entry, the last added first.
  void clear();

 private:
  GxArray* m_pManagedObjects;
  GxArray* m_pSpareObjects = nullptr;  // the array emptied by the last clear, for the next
};

// The stack of autorelease pools; objects go to the top (current) pool. The
// bottom pool is never popped, only cleared.
class GxPoolManager {
 public:
  static GxPoolManager* sharedPoolManager();
  // Clears every pool and destroys the manager.
  static void purgePoolManager();

  ~GxPoolManager();

  // Clears every pool, from the bottom to the top.
  void finalize();
  void push();
  // Clears the current pool, then drops it unless it is the bottom one.
  void pop();
  void removeObject(GxObject* object);
  // Pushes the first pool when there is none yet.
  void addObject(GxObject* object);
  GxAutoreleasePool* getCurrentPool() const { return m_pCurReleasePool; }

 private:
  GxPoolManager();

  GxArray* m_pReleasePoolStack;
  GxAutoreleasePool* m_pCurReleasePool = nullptr;
};

}  // namespace gx
