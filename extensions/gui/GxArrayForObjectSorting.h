#pragma once

#include "gx/base/GxArray.h"

namespace gx::extension {

// An object that carries an id to be sorted by.
class GxSortableObject {
 public:
  virtual ~GxSortableObject() = default;
  virtual void setObjectID(unsigned int id) = 0;
  virtual unsigned int getObjectID() = 0;
};

// A bare sortable object, used as a search key.
class GxSortedObject : public GxObject, public GxSortableObject {
 public:
  void setObjectID(unsigned int id) override { m_uObjectID = id; }
  unsigned int getObjectID() override { return m_uObjectID; }

 private:
  unsigned int m_uObjectID = 0;
};

// An array of sortable objects kept in ascending order of id.
class GxArrayForObjectSorting : public GxArray {
 public:
  // Where the object's id sits or would be inserted; the largest unsigned
  // value for null.
  unsigned int indexOfSortedObject(GxSortableObject* object);
  void insertSortedObject(GxSortableObject* object);
  // Removes the element at the object's position when it has the same id.
  void removeSortedObject(GxSortableObject* object);
  // The element with that id, or null.
  GxObject* objectWithObjectID(unsigned int id);
};

}  // namespace gx::extension
