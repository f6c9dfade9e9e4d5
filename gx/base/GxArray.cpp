/*
 * Wraps a gxArray store in a retaining object, handing most work to the gxArray functions. The
 * store is allocated in the constructor and replaced by the init methods, so the other methods use
 * m_pData without checking that it is there. Objects from the static creators go to the
 * autorelease pool, while copyWithZone leaves its caller the owner.
 */
#include "gx/base/GxArray.h"

#include <cassert>
#include <cstdarg>

namespace gx {

GxArray::GxArray() : m_pData(gxArrayNew(1)) {}

GxArray::~GxArray() { gxArrayFree(m_pData); }

GxArray* GxArray::create() { return createWithCapacity(1); }

GxArray* GxArray::createWithCapacity(unsigned int capacity) {
  auto* array = new GxArray();
  // Frees the one-slot store from the constructor and makes one of the asked size.
  array->initWithCapacity(capacity);
  array->autorelease();
  return array;
}

GxArray* GxArray::createWithObjects(GxObject* object, ...) {
  if (!object) {
    return nullptr;
  }
  GxArray* array = create();
  va_list args;
  va_start(args, object);
  // The first null ends the list, so members after a null are not added.
  for (GxObject* next = object; next; next = va_arg(args, GxObject*)) {
    array->addObject(next);
  }
  va_end(args);
  return array;
}

GxArray* GxArray::createWithArray(GxArray* other) {
  auto* array = static_cast<GxArray*>(other->copy());
  array->autorelease();
  return array;
}

bool GxArray::init() { return initWithCapacity(1); }

bool GxArray::initWithCapacity(unsigned int capacity) {
  gxArrayFree(m_pData);
  m_pData = gxArrayNew(capacity);
  return true;
}

bool GxArray::initWithArray(const GxArray* other) {
  // Appended before the old members go, in case other shares them.
  gxArray* data = gxArrayNew(other->count());
  gxArrayAppendArrayWithResize(data, other->m_pData);
  gxArrayFree(m_pData);
  m_pData = data;
  return true;
}

GxObject* GxArray::objectAtIndex(unsigned int index) const {
  assert(index < m_pData->num);
  return m_pData->arr[index];
}

GxObject* GxArray::lastObject() const {
  return m_pData->num > 0 ? m_pData->arr[m_pData->num - 1] : nullptr;
}

unsigned int GxArray::indexOfObject(const GxObject* object) const {
  return gxArrayGetIndexOfObject(m_pData, object);
}

bool GxArray::containsObject(const GxObject* object) const {
  return gxArrayContainsObject(m_pData, object);
}

void GxArray::reserve(unsigned int capacity) {
  // The extra is counted from the members, not from the present capacity: with 4 members,
  // reserve(10) asks for 6 more.
  if (capacity > m_pData->num) gxArrayEnsureExtraCapacity(m_pData, capacity - m_pData->num);
}

void GxArray::addObject(GxObject* object) { gxArrayAppendObjectWithResize(m_pData, object); }

void GxArray::insertObject(GxObject* object, unsigned int index) {
  // An index equal to the count is allowed and appends.
  assert(index <= m_pData->num);
  gxArrayInsertObjectAtIndex(m_pData, object, index);
}

void GxArray::removeLastObject(bool releaseObject) {
  assert(m_pData->num > 0);
  gxArrayRemoveObjectAtIndex(m_pData, m_pData->num - 1, releaseObject);
}

void GxArray::removeObject(GxObject* object, bool releaseObject) {
  gxArrayRemoveObject(m_pData, object, releaseObject);
}

void GxArray::removeObjectAtIndex(unsigned int index, bool releaseObject) {
  assert(index < m_pData->num);
  gxArrayRemoveObjectAtIndex(m_pData, index, releaseObject);
}

void GxArray::removeAllObjects() { gxArrayRemoveAllObjects(m_pData); }

GxObject* GxArray::copyWithZone(GxZone*) {
  auto* array = new GxArray();
  array->initWithCapacity(m_pData->num);
  for (GxObject* member : *this) {
    GxObject* copied = member->copy();
    array->addObject(copied);
    // addObject has retained the copy, so giving up the reference from copy leaves the array to
    // own it.
    copied->release();
  }
  return array;
}

}  // namespace gx
