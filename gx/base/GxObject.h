#pragma once

namespace gx {

class GxObject;
class GxNode;

// Where a copy is written: null asks for a new object (the engine always
// passes null).
struct GxZone {
  GxObject* m_pCopyObject = nullptr;
};

// The copy protocol: a new object with a reference count of 1, or null when
// the class does not copy.
class GxCopying {
 public:
  virtual GxObject* copyWithZone(GxZone* zone);
  virtual ~GxCopying() = default;
};

// Base of every engine object: a reference count, an identity number and the
// hook into the autorelease pools. Objects live on the heap; release() deletes
// the object when the count reaches 0.
class GxObject : public GxCopying {
 public:
  GxObject();
  // A copy is a new object: its own id, a count of 1 and no pool entries.
  GxObject(const GxObject& other);
  // Keeps this object's id, count and pool entries: they belong to the
  // object, not to its value.
  GxObject& operator=(const GxObject& other);
  ~GxObject() override;

  virtual bool isEqual(const GxObject* other) const;
  // Per-frame hook; dt is the frame time in seconds.
  virtual void update(float dt);

  void retain();
  void release();
  // Hands one reference to the current autorelease pool; returns this object.
  GxObject* autorelease();
  unsigned int retainCount() const { return m_uReference; }
  // copyWithZone with a null zone; the caller owns the result.
  GxObject* copy();
  // Identity number: 1 for the first object made, one more for each next one.
  unsigned int getId() const { return m_uId; }

 private:
  friend class GxAutoreleasePool;
  unsigned int m_uId;
  unsigned int m_uReference = 1;
  unsigned int m_uAutoreleaseCount = 0;
};

// Member callbacks: a pointer to a member function of a GxObject subclass.
// Build one from a subclass member with gxSelector(&MyNode::tick).
using SEL_SCHEDULE = void (GxObject::*)(float);
using SEL_CALLFUNC = void (GxObject::*)();
using SEL_NODEFUNC = void (GxObject::*)(GxNode*);
using SEL_OBJECTFUNC = void (GxObject::*)(GxObject*);
using SEL_CALLFUNCND = void (GxObject::*)(GxNode*, void*);

// A new object after its init: autoreleased when the init succeeded, otherwise
// released (gone) and null.
template <class T>
T* autoreleasedIfInitialised(T* object, bool initialised) {
  if (!initialised) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

template <class T, class R, class... Args>
constexpr auto gxSelector(R (T::*member)(Args...)) {
  return static_cast<R (GxObject::*)(Args...)>(member);
}

}  // namespace gx
