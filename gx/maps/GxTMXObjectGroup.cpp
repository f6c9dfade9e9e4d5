/*
 * Holds one reference each to a group's property dictionary and its object array: the constructor
 * starts with new ones, the setters swap the reference and the destructor gives it back.
 */
#include "gx/maps/GxTMXObjectGroup.h"

#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxRetainAssign.h"
#include "gx/base/GxString.h"

namespace gx {

GxTMXObjectGroup::GxTMXObjectGroup()
    : m_pProperties(new GxDictionary()), m_pObjects(new GxArray()) {}

GxTMXObjectGroup::~GxTMXObjectGroup() {
  if (m_pProperties) m_pProperties->release();
  if (m_pObjects) m_pObjects->release();
}

void GxTMXObjectGroup::setProperties(GxDictionary* properties) {
  gxRetainAssign(m_pProperties, properties);
}

void GxTMXObjectGroup::setObjects(GxArray* objects) { gxRetainAssign(m_pObjects, objects); }

GxString* GxTMXObjectGroup::propertyNamed(const char* name) const {
  // A value that is not a string gives null too, since the cast fails.
  if (!m_pProperties || !name) return nullptr;
  return dynamic_cast<GxString*>(m_pProperties->objectForKey(name));
}

}  // namespace gx
