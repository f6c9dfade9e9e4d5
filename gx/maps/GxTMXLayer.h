#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gx/maps/GxTMXHexLayout.h"
#include "gx/render/GxQuad.h"
#include "gx/sprites/GxSpriteBatchNode.h"

namespace gx {

class GxDictionary;
class GxSprite;
class GxString;
class GxTMXLayerInfo;
class GxTMXMapInfo;
class GxTMXTilesetInfo;

// One layer of a tile map: a batch node whose quads are the layer's tiles,
// placed by the map's orientation. Tiles are quads only, not child nodes.
class GxTMXLayer : public GxSpriteBatchNode {
 public:
  // Autoreleased; null when the layer has more cells than one draw call can
  // address or its atlas cannot be made. Takes the description's cells over.
  // Call setupTiles to fill it.
  static GxTMXLayer* create(GxTMXTilesetInfo* tileset, GxTMXLayerInfo* layerInfo,
                            GxTMXMapInfo* mapInfo);

  GxTMXLayer() = default;
  ~GxTMXLayer() override;

  bool initWithTilesetInfo(GxTMXTilesetInfo* tileset, GxTMXLayerInfo* layerInfo,
                           GxTMXMapInfo* mapInfo);
  // Builds a quad for every non-empty cell; a layer without tileset, texture
  // or cells stays empty.
  void setupTiles();

  // The layer property, or null.
  GxString* propertyNamed(const char* name) const;

  using GxSpriteBatchNode::addChild;
  // Nothing: tiles are not child nodes.
  void addChild(GxNode* child, int zOrder, int tag) override;
  // For the sprite of a tile: empties its cell and drops its quad.
  void removeChild(GxNode* child, bool cleanup) override;

  // In tiles.
  virtual const GxSize& getLayerSize() const { return m_tLayerSize; }
  virtual void setLayerSize(const GxSize& size) { m_tLayerSize = size; }
  virtual const GxSize& getMapTileSize() const { return m_tMapTileSize; }
  virtual void setMapTileSize(const GxSize& size) { m_tMapTileSize = size; }
  // width × height GIDs, row-major from the top row; owned by the layer.
  virtual uint32_t* getTiles() const { return m_pTiles; }
  virtual void setTiles(uint32_t* tiles) { m_pTiles = tiles; }
  // Retained.
  virtual GxTMXTilesetInfo* getTileSet() const { return m_pTileSet; }
  virtual void setTileSet(GxTMXTilesetInfo* tileset);
  virtual uint32_t getLayerOrientation() const { return m_uLayerOrientation; }
  virtual void setLayerOrientation(uint32_t orientation) { m_uLayerOrientation = orientation; }
  virtual GxDictionary* getProperties() const { return m_pProperties; }
  virtual void setProperties(GxDictionary* properties);

  const std::string& getLayerName() const { return m_sLayerName; }
  unsigned char getLayerOpacity() const { return m_cOpacity; }
  // Of the tiles placed, flag bits included.
  uint32_t getMinGID() const { return m_uMinGID; }
  uint32_t getMaxGID() const { return m_uMaxGID; }
  // For each atlas slot, the cell index x + y × width of its tile.
  const std::vector<uint32_t>& getAtlasIndexArray() const { return m_vAtlasIndexArray; }

  // Where the tile of cell (x, y) sits in the layer, in points: the bottom-left
  // corner of its cell, before the tileset's tile offset.
  GxPoint positionAt(const GxPoint& cell) const;

 private:
  // "gx_vertexz" (a number, or "automatic" with "gx_alpha_func").
  void parseInternalProperties();
  void appendTile(uint32_t gid, uint32_t x, uint32_t y);
  float vertexZForPos(const GxPoint& cell) const;
  // A hexagonal map that names its stagger, and its grid.
  bool isNamedHex() const;
  GxTMXHexGrid hexGrid() const;

  GxSize m_tLayerSize;
  GxSize m_tMapTileSize;
  uint32_t* m_pTiles = nullptr;
  GxTMXTilesetInfo* m_pTileSet = nullptr;
  uint32_t m_uLayerOrientation = 0;
  GxDictionary* m_pProperties = nullptr;
  std::string m_sLayerName;
  unsigned char m_cOpacity = 255;
  _gxColor4B m_tTint{255, 255, 255, 255};
  uint32_t m_uMinGID = 0;
  uint32_t m_uMaxGID = 0;
  int m_nVertexZvalue = 0;
  bool m_bUseAutomaticVertexZ = false;
  GxTMXHexLayout m_tHexLayout;
  // One sprite re-made for every tile to build its quad.
  GxSprite* m_pReusedTile = nullptr;
  std::vector<uint32_t> m_vAtlasIndexArray;
};

}  // namespace gx
