/*
 * Orders the array by a linear scan: inserting, removing and searching all take their position
 * from indexOfSortedObject, so they rely on elements being added in order and keeping their ids
 * while they are in the array.
 */
#include "extensions/gui/GxArrayForObjectSorting.h"

#include <limits>

namespace gx::extension {

namespace {

unsigned int idOf(GxObject* object) {
  return dynamic_cast<GxSortableObject*>(object)->getObjectID();
}

}  // namespace

unsigned int GxArrayForObjectSorting::indexOfSortedObject(GxSortableObject* object) {
  if (!object) return std::numeric_limits<unsigned int>::max();
  const unsigned int id = object->getObjectID();
  unsigned int previous = 0;
  // With ids 2, 5 and 9, id 5 gives index 1, id 7 gives 2 because it lies between 5 and 9, and id
  // 12 gives count(), which is 3.
  for (unsigned int i = 0; i < count(); ++i) {
    const unsigned int current = idOf(objectAtIndex(i));
    if (id == current || (id >= previous && id < current)) return i;
    previous = current;
  }
  return count();
}

void GxArrayForObjectSorting::insertSortedObject(GxSortableObject* object) {
  auto* element = dynamic_cast<GxObject*>(object);
  if (!element) return;
  // An equal id goes in before the element that already has it, so duplicates are kept.
  insertObject(element, indexOfSortedObject(object));
}

void GxArrayForObjectSorting::removeSortedObject(GxSortableObject* object) {
  if (!object || count() == 0) return;
  const unsigned int index = indexOfSortedObject(object);
  if (index < count() && idOf(objectAtIndex(index)) == object->getObjectID()) {
    removeObjectAtIndex(index);
  }
}

GxObject* GxArrayForObjectSorting::objectWithObjectID(unsigned int id) {
  if (count() == 0) return nullptr;
  auto* key = new GxSortedObject();
  key->setObjectID(id);
  const unsigned int index = indexOfSortedObject(key);
  key->release();
  if (index < count()) {
    GxObject* element = objectAtIndex(index);
    if (idOf(element) == id) return element;
  }
  return nullptr;
}

}  // namespace gx::extension
