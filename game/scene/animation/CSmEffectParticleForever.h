#pragma once

#include "gx/scene/GxLayer.h"

#include <string>

namespace gx {
class GxParticleSystem;
}

// One particle system of "Images/god_res/Particles/<name>.plist", running until
// its owner removes the layer.
class CSmEffectParticleForever : public gx::GxLayer {
 public:
  static CSmEffectParticleForever* create();

  // Adds the particle system and places the layer; a name that is not a plain
  // file name or a file that cannot be read adds nothing (logged).
  virtual void PlayEffect(const std::string& name);
  void SetPos(const gx::GxPoint& position) { m_tPos = position; }
  gx::GxParticleSystem* GetParticleSystem() const { return m_pParticle; }

  void cleanup() override;

 private:
  gx::GxParticleSystem* m_pParticle = nullptr;
  gx::GxPoint m_tPos;
};
