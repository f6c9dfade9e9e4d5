/*
 * Turns the particles simulated by the base class into textured quads and draws them in one
 * indexed call. Client arrays of quads and indices mirror the GL buffers. Setup allocates the
 * arrays, fills the indices, then creates the buffers. On each update, updateQuadWithParticle
 * rewrites the corners and colours of live quads and postStep uploads them, so draw issues only
 * state changes and the draw call. Texture coordinates are written separately, when a texture or
 * rectangle is set. A change of capacity must keep particles, arrays and buffers the same size.
 */
#include "gx/particles/GxParticleSystemQuad.h"

#include "gx/base/GxGeometry.h"
#include "gx/base/GxNotificationCenter.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxQuad.h"
#include "gx/render/GxQuadBuffers.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTexture2D.h"
#include "gx/scene/GxDirector.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace gx {
namespace {

// A colour channel of 0..1 as a byte, by truncation.
unsigned char toByte(float channel) {
  // Clamping comes before the cast because converting an out-of-range float to unsigned char is
  // undefined. 0.5 gives 127.5 and so 127; 1.2 gives 255.
  return static_cast<unsigned char>(std::clamp(channel * 255, 0.0f, 255.0f));
}

}  // namespace

// Returns an autoreleased system, which the caller must retain to keep, or null when the file
// cannot be used.
GxParticleSystemQuad* GxParticleSystemQuad::create(const char* plistFile) {
  auto* system = new GxParticleSystemQuad();
  if (!system->initWithFile(plistFile)) {
    system->release();
    return nullptr;
  }
  system->autorelease();
  return system;
}

GxParticleSystemQuad::~GxParticleSystemQuad() {
  std::free(m_pQuads);
  std::free(m_pIndices);
  deleteVBO();
  GxNotificationCenter::sharedNotificationCenter()->removeObserver(this, kGxEventComeToForeground);
}

bool GxParticleSystemQuad::initWithTotalParticles(unsigned int n) {
  if (!GxParticleSystem::initWithTotalParticles(n)) return false;
  // Allocation reads m_uTotalParticles, so the base initialisation has to run first. That call
  // also schedules the update, which must be undone on failure, or updates would write through
  // null quads.
  if (!allocMemory()) {
    unscheduleUpdate();
    return false;
  }
  initIndices();
  setupVBO();
  setShaderProgram(GxShaderCache::sharedShaderCache()->programForKey(kGxShader_PositionTextureColor));
  GxNotificationCenter::sharedNotificationCenter()->addObserver(
      this, gxSelector(&GxParticleSystemQuad::listenBackToForeground), kGxEventComeToForeground,
      nullptr);
  return true;
}

bool GxParticleSystemQuad::allocMemory() {
  std::free(m_pQuads);
  std::free(m_pIndices);
  // At least one element is requested, because calloc may return null for zero elements and that
  // would look like a failure here.
  const size_t count = std::max(m_uTotalParticles, 1u);
  m_pQuads = static_cast<gxQuad*>(std::calloc(count, sizeof(gxQuad)));
  m_pIndices = static_cast<unsigned short*>(std::calloc(count * 6, sizeof(unsigned short)));
  if (m_pQuads && m_pIndices) return true;
  std::free(m_pQuads);
  std::free(m_pIndices);
  m_pQuads = nullptr;
  m_pIndices = nullptr;
  return false;
}

void GxParticleSystemQuad::initIndices() {
  gxFillQuadIndices(m_pIndices, m_uTotalParticles);
}

void GxParticleSystemQuad::setupVBO() {
  gxSetupQuadBuffers(&m_uVAOname, m_pBuffersVBO, m_pQuads, m_pIndices, m_uTotalParticles, 2);
}

// Clearing the names makes a repeated call harmless and lets setupVBO follow.
void GxParticleSystemQuad::deleteVBO() {
  if (m_pBuffersVBO[0] || m_pBuffersVBO[1]) GxGL::deleteBuffers(2, m_pBuffersVBO);
  if (m_uVAOname) GxGL::deleteVertexArrays(1, &m_uVAOname);
  m_pBuffersVBO[0] = m_pBuffersVBO[1] = 0;
  m_uVAOname = 0;
}

// Sets the buffers up from the client arrays, so those must stay allocated after the first setup.
void GxParticleSystemQuad::listenBackToForeground(GxObject*) { setupVBO(); }

// Ignores the node, leaving the base class's m_pBatchNode as it was: this class draws its own
// quads.
void GxParticleSystemQuad::setBatchNode(GxNode*) {}

void GxParticleSystemQuad::setTotalParticles(unsigned int total) {
  total = std::min(total, kMaxParticles);
  // Shrinking, or growing within the allocation, changes only the limit; arrays and buffers stay
  // as they are.
  if (total <= m_uAllocatedParticles) {
    m_uTotalParticles = total;
    return;
  }
  const size_t count = total;
  void* particles = std::realloc(m_pParticles, count * sizeof(gxParticle));
  // Each successful realloc is stored at once, since the old block may already be freed. If
  // another one fails, the counts stay unchanged and the old contents remain valid in blocks that
  // are at least as large as before.
  if (particles) m_pParticles = static_cast<gxParticle*>(particles);
  void* quads = std::realloc(m_pQuads, count * sizeof(gxQuad));
  if (quads) m_pQuads = static_cast<gxQuad*>(quads);
  void* indices = std::realloc(m_pIndices, count * 6 * sizeof(unsigned short));
  if (indices) m_pIndices = static_cast<unsigned short*>(indices);
  if (!particles || !quads || !indices) return;
  std::fill_n(m_pParticles, count, gxParticle{});
  std::memset(m_pQuads, 0, count * sizeof(gxQuad));
  std::memset(m_pIndices, 0, count * 6 * sizeof(unsigned short));
  m_uAllocatedParticles = m_uTotalParticles = total;
  initIndices();
  // The existing buffers were sized for the old count, so they are replaced after the indices have
  // been rebuilt.
  deleteVBO();
  setupVBO();
}

void GxParticleSystemQuad::setTexture(GxTexture2D* texture) {
  if (!texture) {
    GxParticleSystem::setTexture(nullptr);
    return;
  }
  const GxSize size = texture->getContentSize();
  setTextureWithRect(texture, GxRect(0, 0, size.width, size.height));
}

void GxParticleSystemQuad::setTextureWithRect(GxTexture2D* texture, const GxRect& rect) {
  // Textures are compared by GL name. With an equal name the base setter is skipped, so the held
  // object and blend function stay, and only the coordinates change.
  if (!m_pTexture || !texture || texture->getName() != m_pTexture->getName())
    GxParticleSystem::setTexture(texture);
  initTexCoordsWithRect(rect);
}

// Converts a rectangle in points to texture coordinates, using the current texture's pixel size,
// so the texture must be set beforehand. With a scale factor of 2 and a texture 128 pixels wide, x
// = 16 and width 32 give left 32/128 = 0.25 and right 0.25 + 64/128 = 0.75.
void GxParticleSystemQuad::initTexCoordsWithRect(const GxRect& pointRect) {
  const float scale = GxDirector::sharedDirector()->getContentScaleFactor();
  const GxRect rect(pointRect.origin.x * scale, pointRect.origin.y * scale,
                    pointRect.size.width * scale, pointRect.size.height * scale);
  float wide = pointRect.size.width;
  float high = pointRect.size.height;
  if (m_pTexture) {
    wide = static_cast<float>(m_pTexture->getPixelsWide());
    high = static_cast<float>(m_pTexture->getPixelsHigh());
  }
  const float left = rect.origin.x / wide;
  const float right = left + rect.size.width / wide;
  // Texture rows run from the top of the image.
  const float upper = rect.origin.y / high;
  const float lower = upper + rect.size.height / high;
  for (unsigned int i = 0; i < m_uTotalParticles; ++i) {
    gxQuad& quad = m_pQuads[i];
    quad.tl.u = left;
    quad.tl.v = upper;
    quad.tr.u = right;
    quad.tr.v = upper;
    quad.bl.u = left;
    quad.bl.v = lower;
    quad.br.u = right;
    quad.br.v = lower;
  }
}

void GxParticleSystemQuad::updateQuadWithParticle(gxParticle* particle,
                                                  const GxPoint& newPosition) {
  // m_uParticleIdx selects the quad, so live particles fill the front of the array. Only positions
  // and colours are written; the texture coordinates persist.
  gxQuad& quad = m_pQuads[m_uParticleIdx];
  const _gxColor4F& c = particle->color;
  // With m_bOpacityModifyRGB the channels are multiplied by alpha before conversion: red 1 at
  // alpha 0.5 is stored as 127 instead of 255.
  const _gxColor4B colour =
      m_bOpacityModifyRGB ? _gxColor4B{toByte(c.r * c.a), toByte(c.g * c.a), toByte(c.b * c.a),
                                       toByte(c.a)}
                          : _gxColor4B{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  quad.bl.colour = quad.br.colour = quad.tl.colour = quad.tr.colour = colour;

  const float x = newPosition.x;
  const float y = newPosition.y;
  const float h = particle->size / 2;
  const auto place = [](gxQuadVertex& vertex, float vx, float vy) {
    vertex.x = vx;
    vertex.y = vy;
  };
  if (particle->rotation != 0) {
    // The square turned clockwise about (x, y).
    const float s = std::sin(-particle->rotation * kRadiansPerDegree);
    const float c = std::cos(particle->rotation * kRadiansPerDegree);
    // For h = 1 and a rotation of 90 degrees, s is -1 and c about 0, so g = -1 and f = 0. The
    // bottom left corner lands at (x - 1, y + 1), where the top left was: a quarter turn
    // clockwise.
    const float g = h * s;
    const float f = h * c;
    place(quad.bl, x + g - f, y - g - f);
    place(quad.br, x + f + g, y + g - f);
    place(quad.tl, x - g - f, y + f - g);
    place(quad.tr, x + f - g, y + f + g);
  } else {
    place(quad.bl, x - h, y - h);
    place(quad.br, x + h, y - h);
    place(quad.tl, x - h, y + h);
    place(quad.tr, x + h, y + h);
  }
}

void GxParticleSystemQuad::postStep() {
  GxGL::bindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
  // Overwrites just the leading live quads within the existing storage. The indices never depend
  // on particle state, so they need no upload here.
  GxGL::bufferSubData(GL_ARRAY_BUFFER, 0, static_cast<long>(sizeof(gxQuad)) * m_uParticleCount,
                      m_pQuads);
  GxGL::bindBuffer(GL_ARRAY_BUFFER, 0);
}

void GxParticleSystemQuad::draw() {
  gxGLEnable(static_cast<unsigned>(m_nGLServerState));
  if (GxGLProgram* program = getShaderProgram()) {
    // The program must be current before its uniforms are set, as GL applies them to the program
    // in use.
    program->use();
    program->setUniformsForBuiltins();
  }
  gxGLBindTexture2D(m_pTexture ? m_pTexture->getName() : 0);
  gxGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
  GxGL::bindVertexArray(m_uVAOname);
  // Six indices make the two triangles of a quad, so 10 particles draw 60 indices. The null
  // pointer is offset 0 in the index buffer recorded by the bound vertex array.
  GxGL::drawElements(GL_TRIANGLES, static_cast<int>(m_uParticleIdx * 6), GL_UNSIGNED_SHORT,
                     nullptr);
  // Unbinding keeps later index buffer or attribute calls from altering this system's vertex
  // array.
  GxGL::bindVertexArray(0);
}

}  // namespace gx
