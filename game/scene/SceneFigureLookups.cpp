// The scene's lookups over the figures of the person layer and its switches
// of their automatic fighters.
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmPlayer.h"
#include "gx/base/GxArray.h"

#include <cstdint>

// Walks the layer in child order and returns the first match, so when several NPCs share an
// attribute id the earliest child wins.
CSmPerson* CSmScene::FindNpcByAttrID(uint32_t id) const {
  gx::GxNode* layer = GetPersonLayer();
  if (!layer || !layer->getChildren()) return nullptr;
  for (gx::GxObject* object : *layer->getChildren()) {
    auto* npc = dynamic_cast<CSmNpc*>(object);
    if (npc && npc->getName() == CSmPerson::kNodeName && npc->IsNpc() && npc->GetAttrExcelID() == id) return npc;
  }
  return nullptr;
}

// Adds to the map without clearing it: entries from earlier calls stay unless the same id is met
// again, so a caller wanting only present players must pass an empty map.
void CSmScene::CollectPlayerInfos(std::map<uint32_t, SScenePlayerInfo>& out) const {
  gx::GxNode* layer = GetPersonLayer();
  if (!layer || !layer->getChildren()) return;
  for (gx::GxObject* object : *layer->getChildren()) {
    auto* player = dynamic_cast<CSmPlayer*>(object);
    if (!player || !player->IsPlayer()) continue;
    // A player figure carries its global id as its node's user data.
    const auto gid = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(player->getUserData()));
    // Creates the entry or reuses the one for this id; if two figures carry the same id, the later
    // child's values remain.
    SScenePlayerInfo& info = out[gid];
    info.m_nGID = gid;
    info.m_nSex = player->GetSex();
    info.m_nProfession = player->GetProfession();
    info.m_strName = player->GetName();
    info.m_nLevel = player->GetLevel();
  }
}

// Switches the other monsters and players on the layer; the own player's figure is left as it is.
void CSmScene::SetAllAutoFight(bool on) {
  gx::GxNode* layer = GetPersonLayer();
  if (!layer || !layer->getChildren()) return;
  const CSmPerson* self = GetSelfPlayer();
  for (gx::GxObject* object : *layer->getChildren()) {
    auto* unit = dynamic_cast<CSmBattleUnit*>(object);
    if (!unit || unit->getName() != CSmPerson::kNodeName || unit == self) continue;
    // Battle units that are neither monster nor player keep their current setting.
    if (unit->IsMonster() || unit->IsPlayer()) unit->SetAutoFight(on);
  }
}
