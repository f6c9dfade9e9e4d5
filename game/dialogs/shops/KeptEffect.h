#pragma once

#include "game/scene/animation/CAtEffectPlayer.h"

// An effect a dialog keeps while it runs: retained when kept, stopped (it
// leaves its parent) and released when dropped.
inline CAtEffectPlayer* KeepEffect(CAtEffectPlayer* effect) {
  if (effect != nullptr) effect->retain();
  return effect;
}

inline void DropKeptEffect(CAtEffectPlayer*& effect) {
  if (effect == nullptr) return;
  effect->Stop();
  effect->release();
  effect = nullptr;
}
