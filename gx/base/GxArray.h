#pragma once

#include "gx/base/GxObject.h"
#include "gx/base/GxRawArray.h"

namespace gx {

// An ordered array of objects that retains its members. Lookups by object
// compare identity. Indexes are not checked: callers pass valid ones.
class GxArray : public GxObject {
 public:
  GxArray();  // capacity 1
  ~GxArray() override;

  // All autoreleased. createWithObjects takes a null-terminated list and gives
  // null when the first object is null; createWithArray makes a deep copy.
  static GxArray* create();
  static GxArray* createWithCapacity(unsigned int capacity);
  static GxArray* createWithObjects(GxObject* object, ...) __attribute__((sentinel));
  static GxArray* createWithArray(GxArray* other);

  // Each drops (and releases) the current members first.
  bool init();
  bool initWithCapacity(unsigned int capacity);
  // Shallow: other's members, retained once more.
  bool initWithArray(const GxArray* other);

  unsigned int count() const { return m_pData->num; }
  unsigned int capacity() const { return m_pData->max; }
  // Room for at least `capacity` members, made as adding makes it (doubling);
  // never less room than before.
  void reserve(unsigned int capacity);
  GxObject* objectAtIndex(unsigned int index) const;
  GxObject* lastObject() const;  // null when empty
  unsigned int indexOfObject(const GxObject* object) const;  // kGxInvalidIndex when absent
  bool containsObject(const GxObject* object) const;

  void addObject(GxObject* object);
  void insertObject(GxObject* object, unsigned int index);
  void removeLastObject(bool releaseObject = true);
  void removeObject(GxObject* object, bool releaseObject = true);
  void removeObjectAtIndex(unsigned int index, bool releaseObject = true);
  void removeAllObjects();

  // The members in order; reordering them in place keeps their references.
  GxObject** begin() const { return m_pData->arr; }
  GxObject** end() const { return m_pData->arr + m_pData->num; }

  // A new array holding a copy of every member (each must support copying).
  GxObject* copyWithZone(GxZone* zone) override;

 private:
  gxArray* m_pData;
};

}  // namespace gx
