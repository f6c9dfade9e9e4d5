#pragma once

#include "gx/particles/GxParticleSystem.h"

namespace gx {

struct gxQuad;

// The particle system the game creates: every live particle drawn as one
// textured, coloured square, all of them in one indexed draw call from the
// system's own vertex array object and buffers.
class GxParticleSystemQuad : public GxParticleSystem {
 public:
  // Autoreleased; null when the file cannot be used.
  static GxParticleSystemQuad* create(const char* plistFile);

  GxParticleSystemQuad() = default;
  ~GxParticleSystemQuad() override;

  // Also makes the quads, the indices and the GL buffers, and draws with
  // "ShaderPositionTextureColor".
  bool initWithTotalParticles(unsigned int n) override;
  // Lowering only lowers the limit; growing clears every particle and quad
  // (texture coordinates too, until the next setTexture).
  void setTotalParticles(unsigned int total) override;
  // The whole texture.
  void setTexture(GxTexture2D* texture) override;
  // A rectangle of the texture, in points.
  void setTextureWithRect(GxTexture2D* texture, const GxRect& rect);
  void initTexCoordsWithRect(const GxRect& rect);

  void updateQuadWithParticle(gxParticle* particle, const GxPoint& newPosition) override;
  // Uploads the live particles' quads.
  void postStep() override;
  void draw() override;
  // Nothing: no batch node draws particles, so the batch node stays null and
  // the system draws its quads from its own buffers.
  void setBatchNode(GxNode* batchNode) override;

  // One quad a particle, the live ones first.
  const gxQuad* getQuads() const { return m_pQuads; }

 private:
  bool allocMemory();
  void initIndices();
  void setupVBO();
  void deleteVBO();
  // The GL objects are made anew when the application comes back.
  void listenBackToForeground(GxObject* sender);

  gxQuad* m_pQuads = nullptr;
  unsigned short* m_pIndices = nullptr;
  unsigned int m_uVAOname = 0;
  unsigned int m_pBuffersVBO[2] = {0, 0};  // vertices, indices
};

}  // namespace gx
