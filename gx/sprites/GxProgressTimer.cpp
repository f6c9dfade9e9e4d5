/*
 * Draws part of a sprite's texture from a vertex list that is kept between frames. Setters that
 * change the shape end in updateProgress(), which gets unit-square points from the geometry
 * functions and maps them through vertexAt() onto the sprite's quad. Colour and opacity go to the
 * sprite, and updateColor() then recolours the existing vertices without moving them. draw()
 * submits the list as it stands, picking the primitive by the same type and direction that shaped
 * it.
 */
#include "gx/sprites/GxProgressTimer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "gx/base/GxPointFunctions.h"
#include "gx/base/GxScratchList.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTexture2D.h"
#include "gx/sprites/GxSprite.h"

namespace gx {

GxProgressTimer* GxProgressTimer::create(GxSprite* sprite) {
  auto* timer = new GxProgressTimer();
  timer->initWithSprite(sprite);
  timer->autorelease();
  return timer;
}

GxProgressTimer::~GxProgressTimer() {
  if (m_pSprite) m_pSprite->release();
}

bool GxProgressTimer::initWithSprite(GxSprite* sprite) {
  m_fPercentage = 0.0f;
  m_vVertexData.clear();
  setAnchorPoint(GxPoint(0.5f, 0.5f));
  m_nType = kGxProgressTimerTypeRadial;
  m_bReverseDirection = false;
  m_tMidpoint = GxPoint(0.5f, 0.5f);
  m_tBarChangeRate = GxPoint(1.0f, 1.0f);
  // Comes after the type, midpoint and rate are set, because taking a new sprite builds the
  // vertices from them.
  setSprite(sprite);
  setShaderProgram(
      GxShaderCache::sharedShaderCache()->programForKey(kGxShader_PositionTextureColor));
  return true;
}

// What changes the shape redraws it at once: the sprite, the type, the
// direction, the midpoint and the percentage.

void GxProgressTimer::setSprite(GxSprite* sprite) {
  if (sprite == m_pSprite) return;
  // Retained before the old sprite is released, in case that one holds the last reference to it.
  if (sprite) sprite->retain();
  if (m_pSprite) m_pSprite->release();
  m_pSprite = sprite;
  // A null sprite leaves the content size as it was; the update below then just empties the vertex
  // list.
  if (sprite) setContentSize(sprite->getContentSize());
  updateProgress();
}

void GxProgressTimer::setType(int type) {
  if (type == m_nType) return;
  m_nType = type;
  updateProgress();
}

void GxProgressTimer::setReverseDirection(bool reverse) {
  if (reverse == m_bReverseDirection) return;
  m_bReverseDirection = reverse;
  updateProgress();
}

void GxProgressTimer::setMidpoint(const GxPoint& midpoint) {
  // The radial sweep picks the nearest edge ahead of the midpoint, which works from within the
  // square and not from outside it.
  m_tMidpoint = gxpClamp(midpoint, GxPointZero, GxPoint(1.0f, 1.0f));
  updateProgress();
}

void GxProgressTimer::setPercentage(float percentage) {
  // Compares the value as given, before clamping: at 100, a call with 150 passes this test and
  // rebuilds the same shape.
  if (percentage == m_fPercentage) return;
  m_fPercentage = std::clamp(percentage, 0.0f, 100.0f);
  updateProgress();
}

void GxProgressTimer::setColor(const _gxColor3B& color) {
  if (m_pSprite) m_pSprite->setColor(color);
  // Must follow the sprite's own change, since the new colour is read back from its quad.
  updateColor();
}

_gxColor3B GxProgressTimer::getColor() const {
  return m_pSprite ? m_pSprite->getColor() : _gxColor3B{255, 255, 255};
}

unsigned char GxProgressTimer::getOpacity() const {
  return m_pSprite ? m_pSprite->getOpacity() : 255;
}

void GxProgressTimer::setOpacity(unsigned char opacity) {
  if (m_pSprite) m_pSprite->setOpacity(opacity);
  updateColor();
}

void GxProgressTimer::updateProgress() {
  // Emptied before the sprite check, so that a timer without a sprite has nothing left to draw.
  m_vVertexData.clear();
  if (!m_pSprite) return;
  GxScratchList<GxPoint> points;
  if (m_nType == kGxProgressTimerTypeRadial) {
    gxProgressRadialPoints(m_fPercentage, m_tMidpoint, m_bReverseDirection, *points);
  } else {
    gxProgressBarPoints(m_nType, m_fPercentage, m_tMidpoint, m_tBarChangeRate, m_bReverseDirection, *points);
  }
  for (const GxPoint& point : *points) m_vVertexData.push_back(vertexAt(point));
}

// A point of the sprite's unit square on the sprite's quad: its position
// and texture coordinates (the texture's axes swapped for a rotated frame).
GxProgressVertex GxProgressTimer::vertexAt(const GxPoint& alpha) const {
  const gxQuad& quad = *m_pSprite->getQuadPtr();
  const GxPoint texAlpha = m_pSprite->isTextureRectRotated() ? GxPoint(alpha.y, alpha.x) : alpha;
  auto mix = [](float min, float max, float a) { return min * (1.0f - a) + max * a; };
  // Two opposite corners of the quad are enough: with bl.x = 10 and tr.x = 50, an alpha.x of 0.25
  // gives 10 × 0.75 + 50 × 0.25 = 20. The colour is the top left corner's for the whole shape.
  return GxProgressVertex{mix(quad.bl.x, quad.tr.x, alpha.x), mix(quad.bl.y, quad.tr.y, alpha.y),
                          quad.tl.colour, mix(quad.bl.u, quad.tr.u, texAlpha.x),
                          mix(quad.bl.v, quad.tr.v, texAlpha.y)};
}

void GxProgressTimer::updateColor() {
  if (!m_pSprite) return;
  const _gxColor4B colour = m_pSprite->getQuadPtr()->tl.colour;
  for (GxProgressVertex& vertex : m_vVertexData) vertex.colour = colour;
}

void GxProgressTimer::draw() {
  if (m_vVertexData.empty() || !m_pSprite || !m_pShaderProgram) return;
  gxGLEnable(static_cast<unsigned>(m_nGLServerState));
  m_pShaderProgram->use();
  m_pShaderProgram->setUniformsForBuiltins();
  const _gxBlendFunc blend = m_pSprite->getBlendFunc();
  gxGLBlendFunc(blend.src, blend.dst);
  GxTexture2D* texture = m_pSprite->getTexture();
  // Name 0 unbinds, so a sprite without a texture doesn't pick up the one bound last.
  gxGLBindTexture2D(texture ? texture->getName() : 0);
  gxGLEnableVertexAttribs(kGxVertexAttribFlag_PosColorTex);

  constexpr int kStride = sizeof(GxProgressVertex);
  // The attributes point straight into the vector's memory, so it must not change before the draw
  // calls, and no array buffer may be bound, or GL would read these addresses as buffer offsets.
  const auto* base = reinterpret_cast<const unsigned char*>(m_vVertexData.data());
  GxGL::vertexAttribPointer(kGxVertexAttrib_Position, 2, GL_FLOAT, false, kStride,
                            base + offsetof(GxProgressVertex, x));
  // Normalised: a byte of 255 reaches the shader as 1.0.
  GxGL::vertexAttribPointer(kGxVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, true, kStride,
                            base + offsetof(GxProgressVertex, colour));
  GxGL::vertexAttribPointer(kGxVertexAttrib_TexCoords, 2, GL_FLOAT, false, kStride,
                            base + offsetof(GxProgressVertex, u));
  const int count = static_cast<int>(m_vVertexData.size());
  if (m_nType == kGxProgressTimerTypeRadial) {
    GxGL::drawArrays(GL_TRIANGLE_FAN, 0, count);
  } else if (!m_bReverseDirection) {
    GxGL::drawArrays(GL_TRIANGLE_STRIP, 0, count);
  } else {
    // The 8 vertices go out as two calls of 4, as a single strip would also fill the area between
    // them with triangles.
    GxGL::drawArrays(GL_TRIANGLE_STRIP, 0, count / 2);
    GxGL::drawArrays(GL_TRIANGLE_STRIP, 4, count / 2);
  }
}

}  // namespace gx
