/*
 * Implements two growable pointer arrays on malloc'ed memory: gxArray, which retains its objects,
 * and gxCArray, which stores bare pointers. Both double their capacity through growSlots, but at
 * different moments. gxArray makes room just before an item needs it, and its plain append relies
 * on the caller having done so; gxCArray grows as soon as it would become full, so it has a free
 * slot between calls.
 */
#include "gx/base/GxRawArray.h"

#include <cstdlib>
#include <cstring>

#include "gx/base/GxObject.h"

namespace gx {

namespace {

template <class T>
T* allocSlots(unsigned int count, bool zeroed) {
  return static_cast<T*>(zeroed ? std::calloc(count, sizeof(T)) : std::malloc(count * sizeof(T)));
}

// Takes the slots and the capacity by reference so that both change together. The block may move,
// so slot pointers taken before the call must not be used after it.
template <class T>
void growSlots(T*& slots, unsigned int& max, unsigned int newMax) {
  slots = static_cast<T*>(std::realloc(slots, newMax * sizeof(T)));
  max = newMax;
}

}  // namespace

gxArray* gxArrayNew(unsigned int capacity) {
  // Growth works by doubling, and doubling 0 stays 0: the loop in gxArrayEnsureExtraCapacity would
  // never end.
  if (capacity == 0) {
    capacity = 1;
  }
  auto* array = static_cast<gxArray*>(std::malloc(sizeof(gxArray)));
  array->num = 0;
  array->max = capacity;
  array->arr = allocSlots<GxObject*>(capacity, true);
  return array;
}

void gxArrayFree(gxArray*& array) {
  if (!array) {
    return;
  }
  // The objects must be released while the slots that point to them still exist.
  gxArrayRemoveAllObjects(array);
  std::free(array->arr);
  std::free(array);
  array = nullptr;
}

void gxArrayEnsureExtraCapacity(gxArray* array, unsigned int extra) {
  unsigned int max = array->max;
  // With 4 of 4 slots used and extra 5, max goes 4, 8, 16 and stops, since 9 items fit.
  while (max < array->num + extra) {
    max *= 2;
  }
  if (max != array->max) {
    growSlots(array->arr, array->max, max);
  }
}

void gxArrayAppendObject(gxArray* array, GxObject* object) {
  object->retain();
  array->arr[array->num++] = object;
}

void gxArrayAppendObjectWithResize(gxArray* array, GxObject* object) {
  gxArrayEnsureExtraCapacity(array, 1);
  gxArrayAppendObject(array, object);
}

void gxArrayAppendArrayWithResize(gxArray* array, const gxArray* plus) {
  // Appending to itself raises plus->num at each step, so a loop bound read live would never be
  // reached. plus->arr is read anew for each item because the growth may have moved it.
  const unsigned int count = plus->num;  // plus may be array itself
  gxArrayEnsureExtraCapacity(array, count);
  for (unsigned int i = 0; i < count; ++i) {
    gxArrayAppendObject(array, plus->arr[i]);
  }
}

void gxArrayInsertObjectAtIndex(gxArray* array, GxObject* object, unsigned int index) {
  gxArrayEnsureExtraCapacity(array, 1);
  // Source and target overlap, which memmove allows and memcpy does not. With num 3 and index 1,
  // two pointers move up one slot.
  std::memmove(array->arr + index + 1, array->arr + index,
               (array->num - index) * sizeof(GxObject*));
  object->retain();
  array->arr[index] = object;
  ++array->num;
}

void gxArrayRemoveObjectAtIndex(gxArray* array, unsigned int index, bool releaseObject) {
  GxObject* object = array->arr[index];
  // Lowered first, so that num - index counts just the pointers behind the gap: with num 4 and
  // index 1, two move down.
  --array->num;
  std::memmove(array->arr + index, array->arr + index + 1,
               (array->num - index) * sizeof(GxObject*));
  // Released after the array is consistent: the release may run code that
  // reads this array.
  if (releaseObject) {
    object->release();
  }
}

void gxArrayRemoveObject(gxArray* array, GxObject* object, bool releaseObject) {
  const unsigned int index = gxArrayGetIndexOfObject(array, object);
  if (index != kGxInvalidIndex) {
    gxArrayRemoveObjectAtIndex(array, index, releaseObject);
  }
}

void gxArrayRemoveAllObjects(gxArray* array) {
  while (array->num > 0) {
    // The object leaves the count before its release, so code run by that release no longer finds
    // it in the array.
    GxObject* object = array->arr[--array->num];
    object->release();
  }
}

unsigned int gxArrayGetIndexOfObject(const gxArray* array, const GxObject* object) {
  for (unsigned int i = 0; i < array->num; ++i) {
    if (array->arr[i] == object) {
      return i;
    }
  }
  return kGxInvalidIndex;
}

bool gxArrayContainsObject(const gxArray* array, const GxObject* object) {
  return gxArrayGetIndexOfObject(array, object) != kGxInvalidIndex;
}

gxCArray* gxCArrayNew(unsigned int capacity) {
  if (capacity == 0) {
    capacity = 1;
  }
  auto* array = static_cast<gxCArray*>(std::malloc(sizeof(gxCArray)));
  array->num = 0;
  array->max = capacity;
  array->arr = allocSlots<void*>(capacity, false);
  return array;
}

void gxCArrayFree(gxCArray*& array) {
  if (!array) {
    return;
  }
  std::free(array->arr);
  std::free(array);
  array = nullptr;
}

void gxCArrayRemoveAllValues(gxCArray* array) { array->num = 0; }

bool gxCArrayContainsValue(const gxCArray* array, const void* value) {
  for (unsigned int i = 0; i < array->num; ++i) {
    if (array->arr[i] == value) {
      return true;
    }
  }
  return false;
}

void gxCArrayAppendValue(gxCArray* array, void* value) {
  array->arr[array->num++] = value;
  // Growing after the store keeps num below max, so the next append can write without a check.
  // From capacity 2, the second append already raises it to 4.
  if (array->num == array->max) {
    growSlots(array->arr, array->max, array->max * 2);
  }
}

void gxCArrayInsertValueAtIndex(gxCArray* array, void* value, unsigned int index) {
  // Grows when this insert would fill the array, keeping num below max as the append does: with
  // num 3 and max 4 the capacity becomes 8 before the shift.
  if (array->num + 1 == array->max) {
    growSlots(array->arr, array->max, array->max * 2);
  }
  std::memmove(array->arr + index + 1, array->arr + index, (array->num - index) * sizeof(void*));
  array->arr[index] = value;
  ++array->num;
}

void gxCArrayRemoveValueAtIndex(gxCArray* array, unsigned int index) {
  --array->num;
  std::memmove(array->arr + index, array->arr + index + 1, (array->num - index) * sizeof(void*));
}

void gxCArrayRemoveValue(gxCArray* array, const void* value) {
  for (unsigned int i = 0; i < array->num; ++i) {
    if (array->arr[i] == value) {
      gxCArrayRemoveValueAtIndex(array, i);
      // Stops here, as later equal values stay and the removal has shifted the indexes.
      return;
    }
  }
}

}  // namespace gx
