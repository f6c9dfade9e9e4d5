/*
 * Finds a tile's place in the tileset image and its picture, working on the tile id: the GID
 * without flags, less the first GID.
 */
#include "gx/maps/GxTMXTilesetInfo.h"

namespace gx {

GxRect GxTMXTilesetInfo::rectForGID(uint32_t gid) const {
  const uint32_t n = (gid & kGxTMXTileNumberMask) - m_uFirstGid;
  const float tileWidth = m_tTileSize.width;
  const float tileHeight = m_tTileSize.height;
  const float spacing = static_cast<float>(m_uSpacing);
  const float margin = static_cast<float>(m_uMargin);
  // A tileset narrower than one tile (or of tile width plus spacing 0) still
  // has one tile per row.
  const float perRow = (m_tImageSize.width - margin * 2 + spacing) / (tileWidth + spacing);
  // Spacing is added once above because none follows the last tile: (256 − 2 × 2 + 2) / (32 + 2) =
  // 7.47 gives 7. Infinity and NaN from a zero divisor fail the test and give 1.
  const uint32_t tilesPerRow =
      perRow >= 1 && perRow < 4294967296.0f ? static_cast<uint32_t>(perRow) : 1;
  return GxRect(static_cast<float>(n % tilesPerRow) * (tileWidth + spacing) + margin,
                static_cast<float>(n / tilesPerRow) * (tileHeight + spacing) + margin,
                tileWidth, tileHeight);
}

uint32_t GxTMXTilesetInfo::shownGID(uint32_t gid) const {
  const auto frame = m_mFirstFrames.find((gid & kGxTMXTileNumberMask) - m_uFirstGid);
  if (frame == m_mFirstFrames.end()) return gid;
  return ((m_uFirstGid + frame->second) & kGxTMXTileNumberMask) | (gid & kGxTMXTileFlipMask);
}

}  // namespace gx
