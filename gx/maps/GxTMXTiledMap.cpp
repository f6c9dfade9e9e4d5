/*
 * Builds the nodes of a tile map from its parsed description. Loading copies the sizes and the
 * orientation, retains the object groups and property dictionaries, then turns the visible layers
 * into children and grows the content size to cover them.
 */
#include "gx/maps/GxTMXTiledMap.h"

#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxRetainAssign.h"
#include "gx/maps/GxTMXLayer.h"
#include "gx/maps/GxTMXLayerInfo.h"
#include "gx/maps/GxTMXMapInfo.h"
#include "gx/maps/GxTMXTilesetInfo.h"

#include <algorithm>

namespace gx {
namespace {

// The tileset of the layer's first cell that belongs to it, tried from the
// last tileset to the first; null for a layer without cells in use.
GxTMXTilesetInfo* tilesetForLayer(GxTMXLayerInfo* layer, GxTMXMapInfo* map) {
  if (!layer->m_pTiles || !map->getTilesets()) return nullptr;
  const uint64_t cells = layer->cellCount();
  GxArray* tilesets = map->getTilesets();
  // With tilesets in ascending order, the first match from the end is the owner: for first GIDs 1
  // and 10, a cell of 12 picks the second tileset, while a layer holding only 5 falls through to
  // the first.
  for (unsigned i = tilesets->count(); i-- > 0;) {
    auto* tileset = static_cast<GxTMXTilesetInfo*>(tilesets->objectAtIndex(i));
    for (uint64_t cell = 0; cell < cells; ++cell) {
      const uint32_t gid = layer->m_pTiles[cell];
      // Flip flags are masked off, since a flipped tile 1 would otherwise be larger than any usual
      // first GID.
      if (gid != 0 && (gid & kGxTMXTileNumberMask) >= tileset->m_uFirstGid) return tileset;
    }
  }
  return nullptr;
}

}  // namespace

GxTMXTiledMap* GxTMXTiledMap::create(const char* tmxFile) {
  auto* map = new GxTMXTiledMap();
  if (!map->initWithTMXFile(tmxFile)) {
    map->release();
    return nullptr;
  }
  map->autorelease();
  return map;
}

GxTMXTiledMap::~GxTMXTiledMap() {
  for (GxObject* object : {static_cast<GxObject*>(m_pObjectGroups),
                           static_cast<GxObject*>(m_pProperties),
                           static_cast<GxObject*>(m_pTileProperties)})
    if (object) object->release();
}

void GxTMXTiledMap::setObjectGroups(GxArray* groups) { gxRetainAssign(m_pObjectGroups, groups); }

void GxTMXTiledMap::setProperties(GxDictionary* properties) {
  gxRetainAssign(m_pProperties, properties);
}

bool GxTMXTiledMap::initWithTMXFile(const char* tmxFile) {
  setContentSize(GxSizeZero);
  GxTMXMapInfo* map = GxTMXMapInfo::formatWithTMXFile(tmxFile);
  if (!map) return false;
  m_tMapSize = map->getMapSize();
  m_tTileSize = map->getTileSize();
  m_nMapOrientation = map->getOrientation();
  setObjectGroups(map->getObjectGroups());
  setProperties(map->getProperties());
  gxRetainAssign(m_pTileProperties, map->getTileProperties());

  // Counts only the layers that became children, so a hidden or failed layer leaves no gap in z
  // order and tags.
  int index = 0;
  GxSize size;
  for (GxObject* object : *map->getLayers()) {
    auto* layerInfo = static_cast<GxTMXLayerInfo*>(object);
    if (!layerInfo->m_bVisible) continue;
    GxTMXLayer* layer = GxTMXLayer::create(tilesetForLayer(layerInfo, map), layerInfo, map);
    if (!layer) continue;
    layer->setupTiles();
    addChild(layer, index, index);
    const GxSize& layerSize = layer->getContentSize();
    // Width and height grow separately: layers of 96 × 32 and 64 × 64 give 96 × 64.
    size = GxSize(std::max(size.width, layerSize.width), std::max(size.height, layerSize.height));
    ++index;
  }
  setContentSize(size);
  return true;
}

}  // namespace gx
