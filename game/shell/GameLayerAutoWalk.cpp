// The automatic walk of the own player to an NPC, kept across a map change.
#include "game/data/CommonFunctions.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/scene/CSmScene.h"
#include "game/shell/CSmGameLayer.h"
#include "gx/platform/GxLog.h"

namespace {

// The walk to the NPC of a union id on the shown map: the first NPC of its
// attribute-table id is selected and the own figure walks to it.
void GoToNpcOfUnion(int npc) {
  if (CSmScene* scene = GetScene()) scene->GoToNpc(static_cast<int>(GetNpcID_ByUnionID(static_cast<uint32_t>(npc))));
}

}  // namespace

void CSmGameLayer::AutoWalkToNpc(int npc) {
  gx::GxLog("====AutoWalkToNpc<%d>", npc);
  m_nAutoWalkNpc = npc;
  if (npc == -1) {
    return;
  }
  // The walk stays pending; the next built scene resumes it.
  if (GetCorrespondControlMng().IsWaitOtherTask()) {
    return;
  }
  const auto mapId = static_cast<int>(GetMapID_ByUnionID(static_cast<uint32_t>(npc)));
  if (mapId != 0 && mapId != m_pScene->GetMapID()) {
    ChangeMap(mapId);
    return;
  }
  GoToNpcOfUnion(npc);
}

void CSmGameLayer::OnSceneBuilt() {
  // A cut of the game connection is handled once per connection by the
  // network poll, so a re-entered game's next cut is handled again without
  // anything to clear here.
  if (m_nAutoWalkNpc != -1) {
    GoToNpcOfUnion(m_nAutoWalkNpc);
  }
}
