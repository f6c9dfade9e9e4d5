#pragma once

#include <cstdint>
#include <string>

#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"
#include "gx/render/GxQuad.h"

namespace gx {

class GxDictionary;

// One layer of a tile map as read from the file: its size in tiles and its
// cells (GIDs with flip flags, row-major from the top row). Its visibility,
// opacity, pixel offset and tint are composed with those of the groups around
// it.
class GxTMXLayerInfo : public GxObject {
 public:
  // Most cells a layer may have: a layer draws all its tiles in one call of
  // 16-bit indices, four vertices a tile.
  static constexpr uint32_t kMaxTiles = 65536 / 4;

  GxTMXLayerInfo();
  ~GxTMXLayerInfo() override;
  GxTMXLayerInfo(const GxTMXLayerInfo&) = delete;
  GxTMXLayerInfo& operator=(const GxTMXLayerInfo&) = delete;

  // Strings under names; retained.
  virtual GxDictionary* getProperties() const { return m_pProperties; }
  virtual void setProperties(GxDictionary* properties);

  // The integer parts of width × height; 0 when either is negative or not
  // finite.
  uint64_t cellCount() const;

  std::string m_sName;
  GxSize m_tLayerSize;
  // Exactly cellCount() GIDs, or null when the layer holds no tile data.
  uint32_t* m_pTiles = nullptr;
  bool m_bVisible = true;
  unsigned char m_cOpacity = 255;
  // The tiles are freed with this description unless a tile layer took them.
  bool m_bOwnTiles = true;
  uint32_t m_uMinGID = 100000;
  uint32_t m_uMaxGID = 0;
  GxPoint m_tOffset;       // in tiles ("x", "y")
  GxPoint m_tPixelOffset;  // in pixels, y down ("offsetx", "offsety")
  _gxColor4B m_tTint{255, 255, 255, 255};  // "tintcolor"

 private:
  GxDictionary* m_pProperties;
};

}  // namespace gx
