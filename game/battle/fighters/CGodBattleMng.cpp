#include "game/battle/fighters/CGodBattleMng.h"

namespace {

CGodBattleMng* g_pGodBattleMng = nullptr;

}  // namespace

CGodBattleMng::CGodBattleMng() { g_pGodBattleMng = this; }

CGodBattleMng::~CGodBattleMng() {
  if (g_pGodBattleMng == this) g_pGodBattleMng = nullptr;
}

CGodBattleMng* GetGodBattleMng() { return g_pGodBattleMng; }

namespace {

// Built by this file's static initialiser.
CGodBattleMng g_GodBattleMng;

}  // namespace
