/*
 * Computes where the cells of a staggered hexagonal grid lie and how large the whole map is. The
 * constructor reduces tile size and side length to the measures from which cellOrigin() and
 * mapSize() derive their column and row steps. The arithmetic stays in integers, and only the
 * results become floats.
 */
#include "gx/maps/GxTMXHexLayout.h"

#include <algorithm>

namespace gx {
namespace {

// A tile side as a whole even number of pixels, kept far from overflow.
long long evenPixels(float value) {
  const float limit = 1 << 24;
  // Negative values and NaN fail the comparison and give 0. Clearing the lowest bit afterwards
  // turns 33.7 into 32.
  const float kept = value > 0 ? std::min(value, limit) : 0;
  return static_cast<long long>(kept) & ~1ll;
}

}  // namespace

GxTMXHexGrid::GxTMXHexGrid(const GxTMXHexLayout& layout, const GxSize& tileSize)
    : m_bStaggerX(layout.staggerX),
      m_bStaggerEven(layout.staggerEven),
      m_nTileWidth(evenPixels(tileSize.width)),
      m_nTileHeight(evenPixels(tileSize.height)) {
  const long long side = std::clamp<long long>(layout.sideLength, 0, 1 << 24);
  m_nSideLengthX = m_bStaggerX ? side : 0;
  m_nSideLengthY = m_bStaggerX ? 0 : side;
  // The slanted part on either side of the flat one. With staggered columns, width 64 and side 32
  // give 16, so columns follow each other at 16 + 32 = 48.
  m_nSideOffsetX = (m_nTileWidth - m_nSideLengthX) / 2;
  m_nSideOffsetY = (m_nTileHeight - m_nSideLengthY) / 2;
}

bool GxTMXHexGrid::isStaggered(uint32_t x, uint32_t y) const {
  return (((m_bStaggerX ? x : y) & 1u) != 0) != m_bStaggerEven;
}

GxPoint GxTMXHexGrid::cellOrigin(uint32_t x, uint32_t y) const {
  const long long columnWidth = m_nSideOffsetX + m_nSideLengthX;
  const long long rowHeight = m_nSideOffsetY + m_nSideLengthY;
  long long left = 0;
  long long top = 0;
  if (m_bStaggerX) {
    left = x * columnWidth;
    top = y * (m_nTileHeight + m_nSideLengthY) + (isStaggered(x, y) ? rowHeight : 0);
  } else {
    left = x * (m_nTileWidth + m_nSideLengthX) + (isStaggered(x, y) ? columnWidth : 0);
    top = y * rowHeight;
  }
  return GxPoint(static_cast<float>(left), static_cast<float>(top));
}

GxSize GxTMXHexGrid::mapSize(uint32_t width, uint32_t height) const {
  const long long columnWidth = m_nSideOffsetX + m_nSideLengthX;
  const long long rowHeight = m_nSideOffsetY + m_nSideLengthY;
  // Neighbouring columns share a slant, so the last one adds its own: three columns of 48 with a
  // slant of 16 are 160 wide.
  if (m_bStaggerX) {
    // The pushed-out columns reach half a row further down.
    return GxSize(static_cast<float>(width * columnWidth + m_nSideOffsetX),
                  static_cast<float>(height * (m_nTileHeight + m_nSideLengthY) +
                                     (width > 1 ? rowHeight : 0)));
  }
  return GxSize(static_cast<float>(width * (m_nTileWidth + m_nSideLengthX) +
                                   (height > 1 ? columnWidth : 0)),
                static_cast<float>(height * rowHeight + m_nSideOffsetY));
}

}  // namespace gx
