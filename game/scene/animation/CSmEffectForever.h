#pragma once

#include "gx/scene/GxLayer.h"

#include <string>

namespace gx {
class GxSprite;
}

// A named frame effect looping until its owner removes the layer; its
// animation can be swapped for another effect's.
class CSmEffectForever : public gx::GxLayer {
 public:
  static CSmEffectForever* create();

  // Shows the effect looping at the position; the layer takes the size of
  // its first frame. An effect without frames shows nothing.
  virtual void PlayEffect(const std::string& name);
  // Loops another effect on the same sprite (size, place and visibility
  // stay); nothing before PlayEffect or for an effect without frames.
  virtual void ChangeEffect(const std::string& name);
  void SetPos(const gx::GxPoint& position) { m_tPos = position; }
  gx::GxSprite* GetCurSprite() const { return m_pSprite; }

  void cleanup() override;

 protected:
  gx::GxSprite* m_pSprite = nullptr;
  gx::GxPoint m_tPos;  // where the layer is placed when it plays
};
