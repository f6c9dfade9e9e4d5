/*
 * Keeps one reference per member, taken when an object enters the set and dropped when it leaves
 * or the set dies.
 */
#include "gx/base/GxSet.h"

namespace gx {

GxSet::GxSet(const GxSet& other) : GxObject(), m_members(other.m_members) {
  for (GxObject* member : m_members) {
    member->retain();
  }
}

GxSet::~GxSet() {
  // The members move to a local set first, so code run by a release finds this set already empty.
  std::set<GxObject*> members;
  members.swap(m_members);
  for (GxObject* member : members) {
    member->release();
  }
}

GxSet* GxSet::copy() const { return new GxSet(*this); }

GxSet* GxSet::mutableCopy() const { return new GxSet(*this); }

void GxSet::addObject(GxObject* object) {
  // insert reports false for a member already present, which keeps a second add from taking a
  // second reference.
  if (object && m_members.insert(object).second) {
    object->retain();
  }
}

void GxSet::removeObject(GxObject* object) {
  if (m_members.erase(object) > 0) {
    object->release();
  }
}

bool GxSet::containsObject(GxObject* object) const { return m_members.count(object) > 0; }

}  // namespace gx
