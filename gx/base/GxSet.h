#pragma once

#include <set>

#include "gx/base/GxObject.h"

namespace gx {

// A set of retained objects, iterated in ascending address order.
class GxSet : public GxObject {
 public:
  using const_iterator = std::set<GxObject*>::const_iterator;

  GxSet() = default;
  // The same members, each retained once more.
  GxSet(const GxSet& other);
  GxSet& operator=(const GxSet&) = delete;
  ~GxSet() override;

  // New sets with the same members; the caller owns them.
  GxSet* copy() const;
  GxSet* mutableCopy() const;

  unsigned int count() const { return static_cast<unsigned int>(m_members.size()); }
  // Adds and retains; an object already present (or null) changes nothing.
  void addObject(GxObject* object);
  // Removes and releases a member; nothing for another object.
  void removeObject(GxObject* object);
  bool containsObject(GxObject* object) const;

  const_iterator begin() const { return m_members.begin(); }
  const_iterator end() const { return m_members.end(); }

 private:
  std::set<GxObject*> m_members;
};

}  // namespace gx
