#pragma once

#include "game/data/EffectFile.h"

class CSmEffectCtrlForever;
namespace gx {
class GxParticleSystem;
class GxSprite;
}  // namespace gx

// The effect player's record of one built part: the part as defined, its kind
// and its nodes (children of the player).
struct SEffectyPlayCtrl : SEffectPlistCtrl {
  enum { kParticle = 0, kFrames = 1 };

  int32_t m_nKind = kParticle;
  bool m_bStarted = false;
  gx::GxParticleSystem* m_pParticle = nullptr;  // particle parts
  CSmEffectCtrlForever* m_pCtrl = nullptr;      // frame parts
  gx::GxSprite* m_pSprite = nullptr;            // frame parts

  explicit SEffectyPlayCtrl(const SEffectPlistCtrl& part) : SEffectPlistCtrl(part) {}

  // The part's position after running t seconds: start offset plus speed × t
  // plus half the acceleration × t², each axis truncated towards zero (and
  // held within the range of int).
  void CalcCurrentSpeed(float t, int& x, int& y) const;
};
