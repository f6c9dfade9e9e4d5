#pragma once

#include "gx/scene/GxNode.h"

namespace gx {

class GxArray;
class GxDictionary;

// A TMX tile map as nodes: one GxTMXLayer child per visible layer (z order
// and tag = its index among the visible layers), with the map's object groups
// and properties kept for the game. Sizes are taken from the file as points.
class GxTMXTiledMap : public GxNode {
 public:
  // Autoreleased; null when the file cannot be read or parsed.
  static GxTMXTiledMap* create(const char* tmxFile);

  GxTMXTiledMap() = default;
  ~GxTMXTiledMap() override;

  bool initWithTMXFile(const char* tmxFile);

  // In tiles.
  virtual const GxSize& getMapSize() const { return m_tMapSize; }
  virtual void setMapSize(const GxSize& size) { m_tMapSize = size; }
  virtual const GxSize& getTileSize() const { return m_tTileSize; }
  virtual void setTileSize(const GxSize& size) { m_tTileSize = size; }
  virtual int getMapOrientation() const { return m_nMapOrientation; }
  virtual void setMapOrientation(int orientation) { m_nMapOrientation = orientation; }
  // Retained.
  virtual GxArray* getObjectGroups() const { return m_pObjectGroups; }
  virtual void setObjectGroups(GxArray* groups);
  virtual GxDictionary* getProperties() const { return m_pProperties; }
  virtual void setProperties(GxDictionary* properties);

  // Integer GIDs to dictionaries of tile properties; retained.
  GxDictionary* getTileProperties() const { return m_pTileProperties; }

 private:
  GxSize m_tMapSize;
  GxSize m_tTileSize;
  int m_nMapOrientation = 0;
  GxArray* m_pObjectGroups = nullptr;
  GxDictionary* m_pProperties = nullptr;
  GxDictionary* m_pTileProperties = nullptr;
};

}  // namespace gx
