#pragma once

#include <cstdint>

#include "gx/base/GxGeometry.h"

namespace gx {

// How a hexagonal map staggers its cells: the map's "staggeraxis",
// "staggerindex" and "hexsidelength". A map that names no stagger axis is laid
// out with its odd columns half a tile lower and flat sides half a tile long.
struct GxTMXHexLayout {
  bool named = false;
  bool staggerX = true;      // columns are staggered ("x"), else rows ("y")
  bool staggerEven = false;  // even columns or rows are pushed out, else odd
  int sideLength = 0;        // pixels
};

// The grid of a hexagonal map whose layout is named, in whole pixels as the
// map editor places it: tile sizes rounded down to even numbers, y running
// down from the top of the map.
class GxTMXHexGrid {
 public:
  GxTMXHexGrid(const GxTMXHexLayout& layout, const GxSize& tileSize);

  // Whether the column (stagger axis x) or row (y) of the cell is pushed out.
  bool isStaggered(uint32_t x, uint32_t y) const;
  // The top-left corner of the cell's box.
  GxPoint cellOrigin(uint32_t x, uint32_t y) const;
  // The size of a map of width × height cells.
  GxSize mapSize(uint32_t width, uint32_t height) const;
  // The height of a cell's box: tiles stand on its bottom edge.
  float cellHeight() const { return static_cast<float>(m_nTileHeight); }

 private:
  bool m_bStaggerX;
  bool m_bStaggerEven;
  long long m_nTileWidth;
  long long m_nTileHeight;
  long long m_nSideLengthX;
  long long m_nSideLengthY;
  long long m_nSideOffsetX;
  long long m_nSideOffsetY;
};

}  // namespace gx
