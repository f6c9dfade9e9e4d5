// The map reader's object groups and objects, templates included.
#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/maps/GxTMXMapAttributes.h"
#include "gx/maps/GxTMXMapInfo.h"
#include "gx/maps/GxTMXObjectGroup.h"
#include "gx/maps/GxTMXTilesetInfo.h"
#include "gx/platform/GxFileUtils.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

namespace gx {
namespace {

using tmx::clampToInt;
using tmx::lastOf;
using tmx::normalPath;

// The whole number a text starts with ("12.7" gives 12, no digits 0), within
// the int range.
long long leadingInteger(const std::string& text) {
  return std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX);
}

// The decimal text of a whole number, kept within the int range.
std::string objectCoordinateText(long long value) {
  return std::to_string(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

void GxTMXMapInfo::startObjectGroup(const Attributes& attributes) {
  auto* group = new GxTMXObjectGroup();
  group->setGroupName(attributes.text("name"));
  // Tiles ("x", "y") and pixels ("offsetx", "offsety", the groups' around it
  // added).
  const GxPoint groups = groupsLook().offset;
  group->setPositionOffset(
      GxPoint(attributes.number("x") * m_tTileSize.width + attributes.number("offsetx") + groups.x,
              attributes.number("y") * m_tTileSize.height + attributes.number("offsety") + groups.y));
  m_pObjectGroups->addObject(group);
  group->release();
  m_nParentElement = kGxTMXPropertyObjectGroup;
}

void GxTMXMapInfo::startObject(const Attributes& attributes) {
  auto* group = lastOf<GxTMXObjectGroup>(m_pObjectGroups);
  if (!group || !group->getObjects()) {
    m_nParentElement = kGxTMXPropertyNone;
    return;
  }
  // What the object does not give itself comes from its template.
  const GxTMXObjectTemplate* base = nullptr;
  if (attributes.has("template") && !(base = objectTemplate(attributes.text("template")))) return;
  const auto text = [&](const char* key) -> std::string {
    const std::string* inherited = base && !attributes.has(key) ? base->attribute(key) : nullptr;
    return inherited ? *inherited : attributes.text(key);
  };
  std::string gid = text("gid");
  if (base && !attributes.has("gid") && !gid.empty()) {
    const uint32_t own = templateGid(*base, static_cast<uint32_t>(std::strtoul(gid.c_str(), nullptr, 10)));
    if (m_bFailed) return;
    gid = std::to_string(own);
  }
  auto* object = new GxDictionary();
  for (const char* key : {"name", "type", "width", "height"})
    object->setObject(GxString::create(text(key)), key);
  object->setObject(GxString::create(gid), "gid");
  if (base)
    for (const auto& [name, value] : base->properties)
      object->setObject(GxString::create(value), name);
  // Whole numbers: the object's own values and the group's offset are each cut
  // to their integer part.
  const auto integer = [&](const char* key) { return leadingInteger(text(key)); };
  const GxPoint& offset = group->getPositionOffset();
  const long long x = integer("x") + clampToInt(offset.x);
  // Tiled measures y down from the top; the engine measures the object's
  // bottom edge up from the bottom of the map. A tile object's y already is
  // its bottom edge, any other object's its top edge.
  const bool tileObject =
      (static_cast<uint32_t>(std::strtoul(gid.c_str(), nullptr, 10)) & kGxTMXTileNumberMask) != 0;
  const long long y = clampToInt(static_cast<double>(m_tMapSize.height) * m_tTileSize.height) -
                      (integer("y") + clampToInt(offset.y)) - (tileObject ? 0 : integer("height"));
  object->setObject(GxString::create(objectCoordinateText(x)), "x");
  object->setObject(GxString::create(objectCoordinateText(y)), "y");
  group->getObjects()->addObject(object);
  object->release();
  m_nParentElement = kGxTMXPropertyObject;
}

const GxTMXObjectTemplate* GxTMXMapInfo::objectTemplate(const std::string& name) {
  const std::string path = normalPath(
      GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(pathNextToFile(name).c_str()));
  auto found = m_mTemplates.find(path);
  if (found == m_mTemplates.end()) {
    GxTMXObjectTemplate read;
    if (!read.read(path)) {
      fail("object template cannot be read:", path);
      return nullptr;
    }
    found = m_mTemplates.emplace(path, std::move(read)).first;
  }
  return &found->second;
}

uint32_t GxTMXMapInfo::templateGid(const GxTMXObjectTemplate& base, uint32_t gid) {
  for (const auto& [file, firstGid] : m_vTilesetFiles) {
    if (file == base.tilesetFile)
      return ((gid & kGxTMXTileNumberMask) - base.firstGid + firstGid) | (gid & kGxTMXTileFlipMask);
  }
  fail("object template's tileset is not one of the map's:", base.tilesetFile);
  return 0;
}

}  // namespace gx
