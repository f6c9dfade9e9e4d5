#pragma once

#include "gx/scene/GxLayer.h"

#include <string>

namespace gx {
class GxSprite;
}

// A named frame effect played a number of times (once by default), at once or
// after a delay; then the layer leaves its parent.
class CSmEffectNormal : public gx::GxLayer {
 public:
  static CSmEffectNormal* create();

  // Shows the effect and starts it; a factor above 0 stretches each frame
  // of this layer to factor × 1/16 s. An effect without frames shows nothing.
  void PlayEffect(const std::string& name, float factor);
  // Plays the name given by SetEffectName once the delay has run out.
  void SetDelay(float seconds);
  void SetEffectName(const std::string& name) { m_Name = name; }
  void SetPlayTime(int cycles) { m_nPlayCount = cycles; }
  // Where the layer is placed when it plays.
  void SetPos(const gx::GxPoint& position) { m_tPos = position; }

  void cleanup() override;
  // The per-frame update: the delay, then the cycles.
  virtual void UpdateEffect(float dt);

  gx::GxSprite* GetSprite() const { return m_pSprite; }

 private:
  void ScheduleUpdate();

  gx::GxSprite* m_pSprite = nullptr;
  gx::GxPoint m_tPos;
  std::string m_Name;
  int m_nPlayCount = 1;
  int m_nPlayed = 0;
  float m_fDelay = 0;
  bool m_bScheduled = false;
};
