/*
 * Turns a layer description and its tileset into a batch of textured quads. Initialisation checks
 * the limits, sets up the atlas, takes over the cell array and fixes the layer's position and
 * size. setupTiles() then walks the cells and sends each non-zero GID through one reused sprite to
 * the end of the atlas. m_vAtlasIndexArray runs parallel to the quads and leads from an atlas slot
 * back to its cell, which removeChild() relies on.
 */
#include "gx/maps/GxTMXLayer.h"

#include "gx/base/GxDictionary.h"
#include "gx/base/GxRetainAssign.h"
#include "gx/base/GxString.h"
#include "gx/maps/GxTMXLayerInfo.h"
#include "gx/maps/GxTMXMapInfo.h"
#include "gx/maps/GxTMXTilesetInfo.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureAtlas.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxSprite.h"

#include <algorithm>

namespace gx {

GxTMXLayer* GxTMXLayer::create(GxTMXTilesetInfo* tileset, GxTMXLayerInfo* layerInfo,
                               GxTMXMapInfo* mapInfo) {
  auto* layer = new GxTMXLayer();
  if (!layer->initWithTilesetInfo(tileset, layerInfo, mapInfo)) {
    // Not autoreleased yet, so this gives up the reference that new created.
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

GxTMXLayer::~GxTMXLayer() {
  // Freed with delete[], so an array passed to setTiles() must come from new[]. The setter does
  // not free the array it replaces.
  delete[] m_pTiles;
  for (GxObject* object : {static_cast<GxObject*>(m_pTileSet),
                           static_cast<GxObject*>(m_pProperties),
                           static_cast<GxObject*>(m_pReusedTile)})
    if (object) object->release();
}

bool GxTMXLayer::initWithTilesetInfo(GxTMXTilesetInfo* tileset, GxTMXLayerInfo* layerInfo,
                                     GxTMXMapInfo* mapInfo) {
  if (!layerInfo || !mapInfo) return false;
  const uint64_t cells = layerInfo->cellCount();
  if (cells > GxTMXLayerInfo::kMaxTiles) return false;
  GxTextureCache* textures = GxTextureCache::sharedTextureCache();
  GxTexture2D* texture = nullptr;
  if (tileset && tileset->m_bHasColourKey)
    texture = textures->addImageWithColourKey(tileset->m_sSourceImage.c_str(), tileset->m_tColourKey);
  else if (tileset)
    texture = textures->addImage(tileset->m_sSourceImage.c_str());
  // The starting capacity is about 35% of the cells, 36 for 100 of them; the + 1 keeps it above
  // zero for a layer without cells.
  const auto capacity = static_cast<unsigned>(static_cast<float>(cells) * 0.35f + 1);
  if (!GxSpriteBatchNode::initWithTexture(texture, capacity)) return false;

  m_sLayerName = layerInfo->m_sName;
  m_tLayerSize = layerInfo->m_tLayerSize;
  // The layer takes the cells over.
  delete[] m_pTiles;
  m_pTiles = layerInfo->m_pTiles;
  // Ownership moves only after the last early return: if initialisation fails, the description
  // still owns its cells. Without clearing the flag, both objects would count as owners of one
  // array.
  layerInfo->m_bOwnTiles = false;
  m_uMinGID = layerInfo->m_uMinGID;
  m_uMaxGID = layerInfo->m_uMaxGID;
  m_cOpacity = layerInfo->m_cOpacity;
  m_tTint = layerInfo->m_tTint;
  if (GxDictionary* properties = layerInfo->getProperties()) {
    auto* copy = static_cast<GxDictionary*>(properties->copy());
    setProperties(copy);
    // setProperties() has retained the copy, so the reference that came with copy() is dropped
    // here.
    copy->release();
  }
  setTileSet(tileset);
  m_tMapTileSize = mapInfo->getTileSize();
  m_uLayerOrientation = static_cast<uint32_t>(mapInfo->getOrientation());
  m_tHexLayout = mapInfo->getHexLayout();

  // The offset in tiles moves the layer by the orientation's axes, the one in
  // pixels straight across the screen (the file's y runs down).
  const GxPoint& offset = layerInfo->m_tOffset;
  // On an isometric map with 64 × 32 tiles an offset of (1, 0) tiles moves the layer by (32, -16),
  // half a tile right and half a tile down.
  const float tileWidth = m_tMapTileSize.width;
  const float tileHeight = m_tMapTileSize.height;
  GxPoint position;
  if (m_uLayerOrientation == kGxTMXOrientationOrtho)
    position = GxPoint(offset.x * tileWidth, -offset.y * tileHeight);
  else if (m_uLayerOrientation == kGxTMXOrientationIso)
    position = GxPoint(tileWidth / 2 * (offset.x - offset.y), tileHeight / 2 * (-offset.x - offset.y));
  setPosition(position + GxPoint(layerInfo->m_tPixelOffset.x, -layerInfo->m_tPixelOffset.y));

  m_vAtlasIndexArray.clear();
  // Reserves for the fullest case, a tile in each cell, so that appending in setupTiles() does not
  // reallocate.
  m_vAtlasIndexArray.reserve(cells);
  if (isNamedHex())
    setContentSize(hexGrid().mapSize(static_cast<uint32_t>(m_tLayerSize.width),
                                     static_cast<uint32_t>(m_tLayerSize.height)));
  else
    setContentSize(GxSize(m_tLayerSize.width * tileWidth, m_tLayerSize.height * tileHeight));
  // Defaults that parseInternalProperties() may replace once setupTiles() runs.
  m_nVertexZvalue = 0;
  m_bUseAutomaticVertexZ = false;
  return true;
}

void GxTMXLayer::setTileSet(GxTMXTilesetInfo* tileset) { gxRetainAssign(m_pTileSet, tileset); }

void GxTMXLayer::setProperties(GxDictionary* properties) {
  gxRetainAssign(m_pProperties, properties);
}

GxString* GxTMXLayer::propertyNamed(const char* name) const {
  if (!m_pProperties || !name) return nullptr;
  // A property that is not a string counts as missing.
  return dynamic_cast<GxString*>(m_pProperties->objectForKey(name));
}

void GxTMXLayer::setupTiles() {
  GxTexture2D* texture = getTextureAtlas() ? getTextureAtlas()->getTexture() : nullptr;
  if (!m_pTileSet || !texture || !m_pTiles) return;
  // The image size is known only once the texture is loaded, and is stored before appendTile()
  // asks the tileset for rectangles.
  m_pTileSet->m_tImageSize = texture->getContentSize();
  // Tiles touch: neighbouring texels must not bleed in.
  texture->setAliasTexParameters();
  // Has to run before the first tile is appended, since vertexZForPos() reads the settings made
  // here.
  parseInternalProperties();

  const auto width = static_cast<uint32_t>(m_tLayerSize.width);
  const auto height = static_cast<uint32_t>(m_tLayerSize.height);
  // Tiles overlap where they are larger than their cells: the ones higher up
  // are drawn first. With staggered columns, each row's upper columns come
  // before its pushed-down ones.
  const bool staggeredColumns = isNamedHex() && m_tHexLayout.staggerX;
  const GxTMXHexGrid grid = hexGrid();
  for (uint32_t y = 0; y < height; ++y) {
    // The first pass takes the columns that are not pushed down, the second the others. With odd
    // columns staggered, a row of five is appended in the order 0, 2, 4, 1, 3.
    for (int pass = 0; pass < (staggeredColumns ? 2 : 1); ++pass) {
      for (uint32_t x = 0; x < width; ++x) {
        if (staggeredColumns && grid.isStaggered(x, y) != (pass == 1)) continue;
        const uint32_t gid = m_pTiles[x + width * y];
        if (gid == 0) continue;
        appendTile(gid, x, y);
        m_uMinGID = std::min(gid, m_uMinGID);
        m_uMaxGID = std::max(gid, m_uMaxGID);
      }
    }
  }
}

void GxTMXLayer::parseInternalProperties() {
  GxString* vertexZ = propertyNamed("gx_vertexz");
  if (!vertexZ) return;
  // Any other text is read as a number and gives the whole layer one depth. "automatic" gives each
  // tile its own depth and switches to the alpha test shader, because transparent texels that
  // wrote depth would hide tiles behind them.
  if (std::string(vertexZ->getCString()) != "automatic") {
    m_nVertexZvalue = vertexZ->intValue();
    return;
  }
  m_bUseAutomaticVertexZ = true;
  GxString* alphaFunc = propertyNamed("gx_alpha_func");
  // The threshold is 0 when the layer does not name one.
  const float alpha = alphaFunc ? alphaFunc->floatValue() : 0;
  GxGLProgram* program =
      GxShaderCache::sharedShaderCache()->programForKey(kGxShader_PositionTextureColorAlphaTest);
  setShaderProgram(program);
  // A uniform is set on the program in use, so this must come before the threshold is written.
  program->use();
  program->setUniformLocationWith1f(
      GxGL::getUniformLocation(program->getProgram(), kGxUniformAlphaTestValue), alpha);
}

GxPoint GxTMXLayer::positionAt(const GxPoint& cell) const {
  const float w = m_tMapTileSize.width;
  const float h = m_tMapTileSize.height;
  const float layerWidth = m_tLayerSize.width;
  const float layerHeight = m_tLayerSize.height;
  switch (m_uLayerOrientation) {
    case kGxTMXOrientationIso:
      // On a 10 × 10 map with 64 × 32 tiles, cell (0, 0) lies at (288, 288) and cell (9, 9) at
      // (288, 0): rising cell numbers lead down the screen.
      return GxPoint(w / 2 * (layerWidth + cell.x - cell.y - 1),
                     h / 2 * (layerHeight * 2 - cell.x - cell.y - 2));
    case kGxTMXOrientationHex: {
      if (isNamedHex()) {
        // Laid out from the top as the map editor does, standing on the cell's
        // bottom edge, the whole map above the layer's origin.
        const GxTMXHexGrid grid = hexGrid();
        const GxPoint origin =
            grid.cellOrigin(static_cast<uint32_t>(cell.x), static_cast<uint32_t>(cell.y));
        // Relies on the content height that initialisation took from mapSize(); a different height
        // would shift the tiles vertically.
        return GxPoint(origin.x, getContentSize().height - origin.y - grid.cellHeight());
      }
      // Without a named stagger, odd columns sink by half a tile and columns lie three quarters of
      // a tile apart: at width 64, column 1 starts at 48.
      const float down = static_cast<long long>(cell.x) % 2 == 1 ? h / 2 : 0;
      return GxPoint(cell.x * w * 3 / 4, (layerHeight - cell.y - 1) * h - down);
    }
    default:
      // Rows count from the top while y grows upwards. In a layer ten rows high, row 9 lies at 0
      // and row 0 at nine tile heights.
      return GxPoint(cell.x * w, (layerHeight - cell.y - 1) * h);
  }
}

float GxTMXLayer::vertexZForPos(const GxPoint& cell) const {
  if (!m_bUseAutomaticVertexZ) return static_cast<float>(m_nVertexZvalue);
  switch (m_uLayerOrientation) {
    case kGxTMXOrientationIso:
      // Depths are negative and rise towards the front: on a 10 × 10 map the rearmost cell (0, 0)
      // gets -20 and the foremost (9, 9) gets -2.
      return -((m_tLayerSize.width + m_tLayerSize.height) - (cell.x + cell.y));
    case kGxTMXOrientationOrtho:
      return -(m_tLayerSize.height - cell.y);
    default:
      return 0;
  }
}

void GxTMXLayer::appendTile(uint32_t gid, uint32_t x, uint32_t y) {
  GxTexture2D* texture = getTextureAtlas()->getTexture();
  const GxRect rect = m_pTileSet->rectForGID(m_pTileSet->shownGID(gid));
  if (!m_pReusedTile) {
    m_pReusedTile = new GxSprite();
  }
  m_pReusedTile->initWithTexture(texture, rect, false);
  m_pReusedTile->setBatchNode(this);

  const GxPoint cell(static_cast<float>(x), static_cast<float>(y));
  GxSprite* tile = m_pReusedTile;
  const GxPoint& tileOffset = m_pTileSet->m_tTileOffset;
  // The tileset's offset has y running down, so it is negated for the layer's upward y.
  tile->setPosition(positionAt(cell) + GxPoint(tileOffset.x, -tileOffset.y));
  tile->setVertexZ(vertexZForPos(cell));
  tile->setAnchorPoint(GxPointZero);
  // A tint multiplies the tiles' colours, its alpha their opacity.
  tile->setOpacity(static_cast<unsigned char>((m_cOpacity * m_tTint.a + 127) / 255));
  tile->setColor({m_tTint.r, m_tTint.g, m_tTint.b});
  // The sprite has already served earlier tiles, so flips and rotation are put back before this
  // tile's flags are applied.
  tile->setFlipX(false);
  tile->setFlipY(false);
  tile->setRotation(0);
  if (m_uLayerOrientation == kGxTMXOrientationHex) {
    // Hexagonal tiles are mirrored first, then turned by sixths about their
    // centre.
    const float turn = (gid & kGxTMXTileDiagonalFlag ? 60.0f : 0.0f) +
                       (gid & kGxTMXTileTurn120Flag ? 120.0f : 0.0f);
    // Both flags together turn the tile by 180 degrees. Rotation works about the anchor, so the
    // anchor moves to the centre and the position by half the size, which leaves the unturned box
    // where it was.
    if (turn != 0) {
      const GxSize& size = tile->getContentSize();
      tile->setAnchorPoint(GxPoint(0.5f, 0.5f));
      tile->setPosition(tile->getPosition() + GxPoint(size.width / 2, size.height / 2));
      tile->setRotation(turn);
    }
    tile->setFlipX((gid & kGxTMXTileHorizontalFlag) != 0);
    tile->setFlipY((gid & kGxTMXTileVerticalFlag) != 0);
  } else if (gid & kGxTMXTileDiagonalFlag) {
    // Turned about its centre; the flags pick the turn.
    const GxSize& size = tile->getContentSize();
    tile->setAnchorPoint(GxPoint(0.5f, 0.5f));
    // Width and height are exchanged because a quarter turn swaps them: a 64 × 32 tile then covers
    // 32 × 64, and a centre at (16, 32) keeps its lower left corner on that of the cell.
    tile->setPosition(tile->getPosition() + GxPoint(size.height / 2, size.width / 2));
    // The diagonal flag swaps the tile's rows and columns. A sprite can only turn and mirror, so
    // each of the four flip combinations becomes a quarter turn, two of them with a mirror. The
    // last branch is the diagonal flag alone.
    const uint32_t flips = gid & (kGxTMXTileHorizontalFlag | kGxTMXTileVerticalFlag);
    if (flips == kGxTMXTileHorizontalFlag) {
      tile->setRotation(90);
    } else if (flips == kGxTMXTileVerticalFlag) {
      tile->setRotation(270);
    } else if (flips == (kGxTMXTileHorizontalFlag | kGxTMXTileVerticalFlag)) {
      tile->setRotation(90);
      tile->setFlipX(true);
    } else {
      tile->setRotation(270);
      tile->setFlipX(true);
    }
  } else {
    if (gid & kGxTMXTileHorizontalFlag) tile->setFlipX(true);
    if (gid & kGxTMXTileVerticalFlag) tile->setFlipY(true);
  }
  // A tile the atlas cannot take is not drawn, and its cell gets no slot.
  if (!insertQuadFromSprite(tile, getTextureAtlas()->getTotalQuads())) return;
  // Appended in step with the quad, so entry and slot share an index. In a layer ten cells wide,
  // cell (3, 2) is stored as 23.
  m_vAtlasIndexArray.push_back(x + y * static_cast<uint32_t>(m_tLayerSize.width));
}

bool GxTMXLayer::isNamedHex() const {
  return m_uLayerOrientation == kGxTMXOrientationHex && m_tHexLayout.named;
}

// Built anew on each call, so a changed map tile size counts from the next call on.
GxTMXHexGrid GxTMXLayer::hexGrid() const { return GxTMXHexGrid(m_tHexLayout, m_tMapTileSize); }

void GxTMXLayer::addChild(GxNode*, int, int) {}

void GxTMXLayer::removeChild(GxNode* child, bool cleanup) {
  auto* sprite = dynamic_cast<GxSprite*>(child);
  if (!sprite) return;
  const unsigned index = sprite->getAtlasIndex();
  if (sprite->getBatchNode() == this && index < m_vAtlasIndexArray.size()) {
    // The cell must be cleared while its entry still exists. Erasing the entry then moves the
    // later ones down by one, to match the atlas without the removed quad.
    m_pTiles[m_vAtlasIndexArray[index]] = 0;
    m_vAtlasIndexArray.erase(m_vAtlasIndexArray.begin() + index);
    getTextureAtlas()->removeQuadAtIndex(index);
    // With the batch node cleared, a second call for the same sprite cannot pass the check above
    // and empty another tile's cell.
    sprite->setBatchNode(nullptr);
  }
  GxSpriteBatchNode::removeChild(child, cleanup);
}

}  // namespace gx
