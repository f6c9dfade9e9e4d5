#pragma once

#include "gx/base/GxObject.h"
#include "gx/render/GxQuad.h"

namespace gx {

class GxTexture2D;

// Quads that share one texture, kept in a growable array mirrored in GL
// buffers and drawn by one indexed draw call. Callers keep indexes in range:
// insert below the capacity and at most the total, update below the capacity,
// remove below the total (the batch node grows the capacity first). A call
// with an index out of its range changes nothing: after a growth it could not
// make the atlas may hold fewer slots than its users think.
class GxTextureAtlas : public GxObject {
 public:
  // Autoreleased; null when the memory cannot be had.
  static GxTextureAtlas* create(GxTexture2D* texture, unsigned capacity);

  GxTextureAtlas();
  ~GxTextureAtlas() override;
  GxTextureAtlas(const GxTextureAtlas&) = delete;
  GxTextureAtlas& operator=(const GxTextureAtlas&) = delete;

  bool initWithTexture(GxTexture2D* texture, unsigned capacity);

  virtual unsigned getTotalQuads() const { return m_uTotalQuads; }
  virtual unsigned getCapacity() const { return m_uCapacity; }
  virtual GxTexture2D* getTexture() const { return m_pTexture; }
  virtual void setTexture(GxTexture2D* texture);
  // The quads may be changed through the pointer: the atlas counts as changed.
  virtual gxQuad* getQuads();
  virtual void setQuads(gxQuad* quads);

  // Copies the quad into the slot; the total grows to cover it. Nothing for a
  // slot at or beyond the capacity.
  void updateQuad(const gxQuad* quad, unsigned index);
  // Moves the quads from index on up by one slot and copies the quad in.
  // Nothing when the atlas is full or index is beyond the total.
  void insertQuad(const gxQuad* quad, unsigned index);
  // Moves the quads after index down by one slot. Nothing for an index at or
  // beyond the total.
  void removeQuadAtIndex(unsigned index);
  void removeAllQuads() { m_uTotalQuads = 0; }
  // Keeps the quads that fit; false (and an empty atlas) when the memory
  // cannot be had. Virtual so that a test can stand in an atlas whose memory
  // runs out and see how its users take a refused growth.
  virtual bool resizeCapacity(unsigned capacity);

  // Draws all quads in use, or count quads from slot start. The caller has set
  // the program, its uniforms and the blend function.
  void drawQuads();
  void drawNumberOfQuads(unsigned count, unsigned start);

 private:
  void setupIndices();
  void setupVertexArray();
  void uploadBuffers();
  // Rebuilds the GL objects when the application returns to the foreground.
  void listenBackToForeground(GxObject* sender);

  unsigned short* m_pIndices = nullptr;
  unsigned m_uVAOname = 0;
  unsigned m_pBuffersVBO[2] = {0, 0};  // vertices, indices
  bool m_bDirty = false;
  unsigned m_uTotalQuads = 0;
  unsigned m_uCapacity = 0;
  GxTexture2D* m_pTexture = nullptr;
  gxQuad* m_pQuads = nullptr;
};

}  // namespace gx
