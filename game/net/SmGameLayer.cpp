/*
 * Registers the latest constructed layer in a global pointer that GetGame returns.
 */
#include "game/net/SmGameLayer.h"

namespace {
SmGameLayer* g_pGame = nullptr;
}  // namespace

SmGameLayer::SmGameLayer() { g_pGame = this; }

SmGameLayer::~SmGameLayer() {
  // The end of an older layer leaves a newer registration in place.
  if (g_pGame == this) {
    g_pGame = nullptr;
  }
}

SmGameLayer* GetGame() { return g_pGame; }
