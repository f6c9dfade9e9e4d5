// The map scene's drop packs: added and removed as the server announces
// them, and the nearest one for the own player's automatic pick-up.
#include "game/data/CommonFunctions.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmDropPack.h"

namespace {

// Packs this far (squared, in map units) or farther are never the nearest.
constexpr float kNearestDropPackSearch = 100000;

// Takes a pack off the map and lets the scene's hold go.
void TakeOff(CSmDropPack* pack) {
  pack->removeFromParentAndCleanup(true);
  pack->release();
}

}  // namespace

void CSmScene::AddDropPack(const SSimpleComMsg& msg) {
  gx::GxNode* layer = GetPersonLayer();
  if (!m_bBuilt || !layer) return;
  uint32_t id = 0, effect = 0, quality = 0;
  float x = 0, y = 0;
  std::string name;
  if (!msg.GetULong(1, id) || !msg.GetULong(2, effect) || !msg.GetULong(3, quality) || !msg.GetFloat(1, x) ||
      !msg.GetFloat(2, y) || !msg.GetString(1, name))
    return;
  CSmDropPack* pack = CSmDropPack::create();
  pack->SetRelativeNpcCRID(id);
  pack->SetPresentEffectID(effect);
  pack->SetBirthPos(x, y);
  layer->addChild(pack);
  pack->ShowDrop();
  pack->SetName(name);
  pack->SetNameQuality(static_cast<unsigned char>(quality));
  pack->retain();
  auto [entry, added] = m_DropPacks.emplace(id, pack);
  if (!added) {
    // The pack it replaces would otherwise stay on the map for good.
    TakeOff(entry->second);
    entry->second = pack;
  }
}

void CSmScene::RemoveDropPack(const SSimpleComMsg& msg) {
  uint32_t id = 0;
  if (!m_bBuilt || !msg.GetULong(1, id)) return;
  const auto found = m_DropPacks.find(id);
  if (found == m_DropPacks.end()) return;
  TakeOff(found->second);
  m_DropPacks.erase(found);
}

CSmDropPack* CSmScene::GetDropPack(uint32_t id) const {
  const auto found = m_DropPacks.find(id);
  return found == m_DropPacks.end() ? nullptr : found->second;
}

CSmDropPack* CSmScene::GetNearestDropPack(const gx::GxPoint& mapPoint) const {
  CSmDropPack* nearest = nullptr;
  float best = kNearestDropPackSearch;
  for (const auto& [id, pack] : m_DropPacks) {
    if (!pack->getParent()) continue;  // taken off the map another way
    const gx::GxPoint at = pack->GetPos();
    const gx::GxPoint screen(static_cast<float>(MapXtoScreenX(at.x)), static_cast<float>(MapYtoScreenY(at.y)));
    if (!m_tMoveRect.containsPoint(screen)) continue;
    const float dx = at.x - mapPoint.x, dy = at.y - mapPoint.y;
    const float distance = dx * dx + dy * dy;
    if (distance < best) {
      best = distance;
      nearest = pack;
    }
  }
  return nearest;
}

void CSmScene::ClearDropPacks() {
  for (auto& [id, pack] : m_DropPacks) pack->release();
  m_DropPacks.clear();
}
