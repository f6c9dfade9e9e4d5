/*
 * Keeps an array of quads in memory with a copy in GL buffers and draws a run of them with one
 * indexed call. Updates, inserts and removals change only the memory and set a dirty flag; the
 * next draw sees the flag and uploads the range it is about to draw. The index array depends on
 * the capacity alone, so it is refilled only when the capacity is set or changed. Resizing
 * reallocates both arrays and gives the existing buffers new storage, while a return to the
 * foreground builds new GL objects from the arrays.
 */
#include "gx/render/GxTextureAtlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "gx/base/GxNotificationCenter.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxQuadBuffers.h"
#include "gx/render/GxTexture2D.h"

namespace gx {

GxTextureAtlas* GxTextureAtlas::create(GxTexture2D* texture, unsigned capacity) {
  auto* atlas = new GxTextureAtlas();
  if (!atlas->initWithTexture(texture, capacity)) {
    atlas->release();
    return nullptr;
  }
  atlas->autorelease();
  return atlas;
}

GxTextureAtlas::GxTextureAtlas() = default;

GxTextureAtlas::~GxTextureAtlas() {
  std::free(m_pQuads);
  std::free(m_pIndices);
  if (m_pBuffersVBO[0] || m_pBuffersVBO[1]) GxGL::deleteBuffers(2, m_pBuffersVBO);
  if (m_uVAOname) GxGL::deleteVertexArrays(1, &m_uVAOname);
  if (m_pTexture) m_pTexture->release();
  // Without this the notification centre would go on calling an atlas that no longer exists.
  GxNotificationCenter::sharedNotificationCenter()->removeObserver(this, kGxEventComeToForeground);
}

bool GxTextureAtlas::initWithTexture(GxTexture2D* texture, unsigned capacity) {
  m_uTotalQuads = 0;
  m_uCapacity = capacity;
  m_pTexture = texture;
  if (m_pTexture) m_pTexture->retain();

  m_pQuads = static_cast<gxQuad*>(std::calloc(capacity, sizeof(gxQuad)));
  m_pIndices = static_cast<unsigned short*>(std::calloc(capacity * 6u, sizeof(unsigned short)));
  // With a capacity of 0, calloc may return null without having failed, so null counts as a
  // failure only when slots were asked for.
  if (capacity && (!m_pQuads || !m_pIndices)) {
    std::free(m_pQuads);
    std::free(m_pIndices);
    // Cleared so that the destructor, which runs when create() releases the failed atlas, doesn't
    // free the blocks again.
    m_pQuads = nullptr;
    m_pIndices = nullptr;
    if (m_pTexture) m_pTexture->release();
    m_pTexture = nullptr;
    return false;
  }

  GxNotificationCenter::sharedNotificationCenter()->addObserver(
      this, gxSelector(&GxTextureAtlas::listenBackToForeground), kGxEventComeToForeground, nullptr);
  // The indices must be filled first, because setupVertexArray() uploads them.
  setupIndices();
  setupVertexArray();
  m_bDirty = true;
  return true;
}

// The quads and indices are still in memory, so new GL objects can be filled from them directly.
void GxTextureAtlas::listenBackToForeground(GxObject*) {
  setupVertexArray();
  m_bDirty = true;
}

void GxTextureAtlas::setTexture(GxTexture2D* texture) {
  if (texture) texture->retain();
  if (m_pTexture) m_pTexture->release();
  m_pTexture = texture;
}

// A draw that uploads clears the flag, so call this again for later changes instead of keeping the
// pointer. resizeCapacity() may also move the array, which makes an old pointer invalid.
gxQuad* GxTextureAtlas::getQuads() {
  m_bDirty = true;
  return m_pQuads;
}

void GxTextureAtlas::setQuads(gxQuad* quads) { m_pQuads = quads; }

void GxTextureAtlas::setupIndices() {
  gxFillQuadIndices(m_pIndices, m_uCapacity);
}

void GxTextureAtlas::setupVertexArray() {
  gxSetupQuadBuffers(&m_uVAOname, m_pBuffersVBO, m_pQuads, m_pIndices, m_uCapacity, 3);
}

// Keeps the buffer names, so the vertex array object, which refers to them, stays valid at the new
// size. No vertex array object may be bound here, or the last line would take away its index
// buffer.
void GxTextureAtlas::uploadBuffers() {
  GxGL::bindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
  GxGL::bufferData(GL_ARRAY_BUFFER, static_cast<long>(sizeof(gxQuad)) * m_uCapacity, m_pQuads,
                   GL_DYNAMIC_DRAW);
  GxGL::bindBuffer(GL_ARRAY_BUFFER, 0);
  GxGL::bindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
  GxGL::bufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<long>(sizeof(unsigned short)) * 6 * m_uCapacity, m_pIndices,
                   GL_STATIC_DRAW);
  GxGL::bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void GxTextureAtlas::updateQuad(const gxQuad* quad, unsigned index) {
  if (index >= m_uCapacity) return;
  // Updating slot 5 with a total of 2 raises the total to 6; slots 2 to 4 are then drawn with
  // whatever they hold.
  m_uTotalQuads = std::max(m_uTotalQuads, index + 1);
  m_pQuads[index] = *quad;
  m_bDirty = true;
}

void GxTextureAtlas::insertQuad(const gxQuad* quad, unsigned index) {
  if (m_uTotalQuads >= m_uCapacity || index > m_uTotalQuads) return;
  ++m_uTotalQuads;
  // With 3 quads and index 1, the total becomes 4 and 2 quads move, from slots 1 and 2 to 2 and 3.
  // The source quad must not lie in the moved slots, since it is read after the move.
  const unsigned moving = m_uTotalQuads - 1 - index;
  if (moving) std::memmove(&m_pQuads[index + 1], &m_pQuads[index], moving * sizeof(gxQuad));
  m_pQuads[index] = *quad;
  m_bDirty = true;
}

void GxTextureAtlas::removeQuadAtIndex(unsigned index) {
  if (index >= m_uTotalQuads) return;
  // The check above also covers an empty atlas, where this subtraction would wrap around. The last
  // slot keeps its old bytes but lies outside the total.
  const unsigned moving = m_uTotalQuads - 1 - index;
  if (moving) std::memmove(&m_pQuads[index], &m_pQuads[index + 1], moving * sizeof(gxQuad));
  --m_uTotalQuads;
  m_bDirty = true;
}

bool GxTextureAtlas::resizeCapacity(unsigned capacity) {
  if (capacity == m_uCapacity) return true;
  const unsigned oldCapacity = m_uCapacity;
  m_uTotalQuads = std::min(m_uTotalQuads, capacity);
  m_uCapacity = capacity;

  // Each array keeps its old block when it cannot be resized, so that both
  // are freed exactly once below.
  void* quads = std::realloc(m_pQuads, std::max<std::size_t>(capacity * sizeof(gxQuad), 1));
  if (quads) m_pQuads = static_cast<gxQuad*>(quads);
  // At least one byte is requested, as for the quads: realloc with size 0 may return null, which
  // would look like a failure.
  void* indices =
      std::realloc(m_pIndices, std::max<std::size_t>(capacity * 6 * sizeof(unsigned short), 1));
  if (indices) m_pIndices = static_cast<unsigned short*>(indices);
  const bool resized = quads && indices;
  if (!resized) {
    std::free(m_pQuads);
    std::free(m_pIndices);
    m_pQuads = nullptr;
    m_pIndices = nullptr;
    // A capacity of 0 makes updateQuad() and insertQuad() refuse every index, so they never touch
    // the null arrays.
    m_uCapacity = m_uTotalQuads = 0;
    return false;
  }
  // realloc leaves added memory undefined. Growing from 4 to 6 clears 192 bytes from slot 4 on, so
  // new slots start as zeros, as after calloc.
  if (capacity > oldCapacity) {
    std::memset(&m_pQuads[oldCapacity], 0, (capacity - oldCapacity) * sizeof(gxQuad));
  }
  setupIndices();
  uploadBuffers();
  m_bDirty = true;
  return true;
}

void GxTextureAtlas::drawQuads() { drawNumberOfQuads(m_uTotalQuads, 0); }

void GxTextureAtlas::drawNumberOfQuads(unsigned count, unsigned start) {
  if (count == 0 || !m_pTexture) return;
  gxGLBindTexture2D(m_pTexture->getName());
  if (m_bDirty) {
    GxGL::bindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    GxGL::bufferSubData(GL_ARRAY_BUFFER, static_cast<long>(sizeof(gxQuad)) * start,
                        static_cast<long>(sizeof(gxQuad)) * count, &m_pQuads[start]);
    GxGL::bindBuffer(GL_ARRAY_BUFFER, 0);
    m_bDirty = false;
  }
  // The vertex array object brings both buffers and the attributes. The last argument of the draw
  // is a byte offset into the index buffer: 3 quads from slot 2 draw 18 indices from byte 24.
  GxGL::bindVertexArray(m_uVAOname);
  GxGL::drawElements(GL_TRIANGLES, static_cast<int>(count * 6), GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(sizeof(unsigned short) * 6 * start));
  GxGL::bindVertexArray(0);
}

}  // namespace gx
