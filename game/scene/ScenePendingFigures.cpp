#include "game/scene/ScenePendingFigures.h"

namespace {
// Client-made tags count up from here, so they stay positive node tags.
constexpr uint32_t kFirstClientObjectID = 0x70000000u;
uint32_t g_uNextClientObjectID = kFirstClientObjectID;
}  // namespace

std::vector<SRefreshNewPlayer>& GetPendingNewPlayers() {
  static std::vector<SRefreshNewPlayer> players;
  return players;
}

std::vector<SRefreshNewNpcObj>& GetPendingNewNpcs() {
  static std::vector<SRefreshNewNpcObj> npcs;
  return npcs;
}

uint32_t NextClientObjectID() { return g_uNextClientObjectID++; }
