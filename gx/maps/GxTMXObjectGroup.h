#pragma once

#include <string>

#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"

namespace gx {

class GxArray;
class GxDictionary;
class GxString;

// A named group of objects of a tile map (spawn points, exits, areas). Each
// object is a dictionary of strings: "name", "type", "x", "y", "width",
// "height", "gid" and its own properties; "y" is its bottom edge measured from
// the bottom of the map.
class GxTMXObjectGroup : public GxObject {
 public:
  GxTMXObjectGroup();
  ~GxTMXObjectGroup() override;
  GxTMXObjectGroup(const GxTMXObjectGroup&) = delete;
  GxTMXObjectGroup& operator=(const GxTMXObjectGroup&) = delete;

  virtual const GxPoint& getPositionOffset() const { return m_tPositionOffset; }
  virtual void setPositionOffset(const GxPoint& offset) { m_tPositionOffset = offset; }
  // Retained; setters accept null.
  virtual GxDictionary* getProperties() const { return m_pProperties; }
  virtual void setProperties(GxDictionary* properties);
  virtual GxArray* getObjects() const { return m_pObjects; }
  virtual void setObjects(GxArray* objects);

  // The group's property, or null.
  GxString* propertyNamed(const char* name) const;

  const std::string& getGroupName() const { return m_sGroupName; }
  void setGroupName(const std::string& name) { m_sGroupName = name; }

 private:
  GxPoint m_tPositionOffset;
  GxDictionary* m_pProperties;
  GxArray* m_pObjects;
  std::string m_sGroupName;
};

}  // namespace gx
