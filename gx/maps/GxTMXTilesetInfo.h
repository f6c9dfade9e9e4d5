#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "gx/base/GxColor.h"
#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"

namespace gx {

// Flag bits of a tile GID; the rest is the tile number (0 is an empty cell).
// In hexagonal maps the diagonal flag turns a tile by 60°, the 120° flag by
// 120°; other maps ignore the 120° flag.
inline constexpr uint32_t kGxTMXTileHorizontalFlag = 0x80000000u;
inline constexpr uint32_t kGxTMXTileVerticalFlag = 0x40000000u;
inline constexpr uint32_t kGxTMXTileDiagonalFlag = 0x20000000u;
inline constexpr uint32_t kGxTMXTileTurn120Flag = 0x10000000u;
inline constexpr uint32_t kGxTMXTileFlipMask = 0xF0000000u;
inline constexpr uint32_t kGxTMXTileNumberMask = 0x0FFFFFFFu;

// One tileset of a tile map: an image cut into tiles of one size, numbered
// from the first GID on, row by row.
class GxTMXTilesetInfo : public GxObject {
 public:
  // The tile's rectangle in the image (pixels of the image, y down).
  GxRect rectForGID(uint32_t gid) const;
  // The GID whose picture the tile shows, flags kept: an animated tile shows
  // its first frame.
  uint32_t shownGID(uint32_t gid) const;

  std::string m_sName;
  uint32_t m_uFirstGid = 0;
  GxSize m_tTileSize;
  uint32_t m_uSpacing = 0;
  uint32_t m_uMargin = 0;
  std::string m_sSourceImage;  // the image's path
  GxSize m_tImageSize;         // set by the tile layer from its texture
  // Where tiles are drawn from their cell's corner, in pixels (y down).
  GxPoint m_tTileOffset;
  // Pixels of this colour in the image are drawn transparent.
  bool m_bHasColourKey = false;
  _gxColor3B m_tColourKey{};
  // The first frame of each animated tile, both as tile ids in this tileset.
  std::map<uint32_t, uint32_t> m_mFirstFrames;
  // Why a layer cannot draw from this tileset; empty when it can.
  std::string m_sRefusal;
};

}  // namespace gx
