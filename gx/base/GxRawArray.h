#pragma once

namespace gx {

class GxObject;

// Index returned by the lookups when an object or value is absent.
inline constexpr unsigned int kGxInvalidIndex = 0xFFFFFFFF;

// A growable array of object pointers that retains what it holds. Main thread
// only. Indexes are not checked: callers pass valid ones.
struct gxArray {
  unsigned int num;
  unsigned int max;  // capacity, never below 1
  GxObject** arr;
};

// Capacity 0 becomes 1; the slots start zeroed.
gxArray* gxArrayNew(unsigned int capacity);
// Releases every item, frees the array and nulls the caller's pointer.
void gxArrayFree(gxArray*& array);
// Doubles the capacity until extra more items fit.
void gxArrayEnsureExtraCapacity(gxArray* array, unsigned int extra);
// Appends and retains; the caller made room.
void gxArrayAppendObject(gxArray* array, GxObject* object);
void gxArrayAppendObjectWithResize(gxArray* array, GxObject* object);
void gxArrayAppendArrayWithResize(gxArray* array, const gxArray* plus);
void gxArrayInsertObjectAtIndex(gxArray* array, GxObject* object, unsigned int index);
void gxArrayRemoveObjectAtIndex(gxArray* array, unsigned int index, bool releaseObject);
// Removes the first occurrence (by identity); nothing when absent.
void gxArrayRemoveObject(gxArray* array, GxObject* object, bool releaseObject);
// Releases the items from the last to the first.
void gxArrayRemoveAllObjects(gxArray* array);
unsigned int gxArrayGetIndexOfObject(const gxArray* array, const GxObject* object);
bool gxArrayContainsObject(const gxArray* array, const GxObject* object);

// A growable array of untyped pointers; values are neither retained nor
// released.
struct gxCArray {
  unsigned int num;
  unsigned int max;  // capacity, never below 1
  void** arr;
};

gxCArray* gxCArrayNew(unsigned int capacity);
void gxCArrayFree(gxCArray*& array);
void gxCArrayRemoveAllValues(gxCArray* array);
bool gxCArrayContainsValue(const gxCArray* array, const void* value);
// Stores the value, then doubles the capacity once it is full.
void gxCArrayAppendValue(gxCArray* array, void* value);
void gxCArrayInsertValueAtIndex(gxCArray* array, void* value, unsigned int index);
void gxCArrayRemoveValueAtIndex(gxCArray* array, unsigned int index);
// Removes the first occurrence; nothing when absent.
void gxCArrayRemoveValue(gxCArray* array, const void* value);

}  // namespace gx
