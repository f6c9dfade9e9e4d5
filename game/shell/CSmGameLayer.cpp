#include "game/shell/CSmGameLayer.h"

namespace {
CSmGameLayer* g_pGame = nullptr;
}  // namespace

CSmGameLayer::CSmGameLayer() { g_pGame = this; }

CSmGameLayer::~CSmGameLayer() {
  if (g_pGame == this) {
    g_pGame = nullptr;
  }
}

CSmGameLayer* GetGame() { return g_pGame; }
