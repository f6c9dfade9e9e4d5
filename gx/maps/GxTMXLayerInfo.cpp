/*
 * Frees the cell array only while this object still owns it, and turns float layer sizes into a
 * whole cell count.
 */
#include "gx/maps/GxTMXLayerInfo.h"

#include "gx/base/GxDictionary.h"
#include "gx/base/GxRetainAssign.h"

namespace gx {
namespace {

uint64_t wholeCells(float value) {
  // NaN fails both comparisons and gives 0; factors below 2^32 keep cellCount's 64-bit product
  // from overflowing.
  return value >= 1 && value < 4294967296.0f ? static_cast<uint64_t>(value) : 0;
}

}  // namespace

GxTMXLayerInfo::GxTMXLayerInfo() : m_pProperties(new GxDictionary()) {}

GxTMXLayerInfo::~GxTMXLayerInfo() {
  if (m_bOwnTiles) delete[] m_pTiles;
  if (m_pProperties) m_pProperties->release();
}

void GxTMXLayerInfo::setProperties(GxDictionary* properties) {
  gxRetainAssign(m_pProperties, properties);
}

uint64_t GxTMXLayerInfo::cellCount() const {
  return wholeCells(m_tLayerSize.width) * wholeCells(m_tLayerSize.height);
}

}  // namespace gx
