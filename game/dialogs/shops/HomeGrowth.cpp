#include "game/dialogs/shops/HomeGrowth.h"

#include <algorithm>

namespace {

constexpr float kSettled = 0.001f;

}  // namespace

void SHomeGrowth::Start(float target, float maximum) {
  Retarget(target, maximum);
  m_fElapsed = 0;
}

void SHomeGrowth::Retarget(float target, float maximum) {
  m_fTarget = target;
  m_fMaximum = maximum;
  m_bAnimating = true;
}

void SHomeGrowth::Reset(float value, float maximum) {
  m_fShown = value;
  Start(value, maximum);
}

bool SHomeGrowth::Tick(float dt) {
  if (!m_bAnimating) return false;
  m_fElapsed += dt;
  m_fShown = m_fShown * (1 - m_fElapsed) + m_fTarget * m_fElapsed;
  // A bar that reached its target (or passed it) stops: one that kept
  // ticking at its target would redraw its row a hundred times a second.
  if (m_fShown - m_fTarget < -kSettled) return false;
  m_fShown = m_fTarget;
  m_bAnimating = false;
  return true;
}

float SHomeGrowth::Ratio() const {
  if (m_fMaximum <= 0) return 0;
  return std::clamp(m_fShown / m_fMaximum, 0.0f, 1.0f);
}
