// The map scene's figures as the game server announces, changes, commands
// and removes them.
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/protocol/CreateInfoRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/ScenePendingFigures.h"
#include "game/scene/figures/CSmPerson.h"
#include "gx/platform/GxLog.h"

#include <utility>

namespace {

// The server's move of a figure to a map position.
constexpr uint8_t kMoveCommand = 7;
constexpr uint8_t kHpAttribute = 0;

}  // namespace

void CSmScene::TakeOffMap(CSmPerson* person) {
  if (static_cast<uint32_t>(person->getTag()) == m_uSelfPlayer) m_uSelfPlayer = kNoPerson;
  person->removeFromParentAndCleanup(true);
}

bool CSmScene::RemovePersonByTag(uint32_t tag) {
  CSmPerson* person = GetPersonByTag(tag);
  if (!person) return false;
  if (person->IsPlayer()) {
    TakeOffMap(person);
  } else {
    person->setVisible(false);
  }
  return true;
}

void CSmScene::OnObjectCommand(const SReceiveCommandMsgInfo& record) {
  CSmPerson* person = GetPersonByTag(record.m_ObjID);
  if (!person) {
    gx::GxLog("CActNetClient::DoReceiveGSCommand <%d>", static_cast<int>(record.m_ObjID));
    return;
  }
  if (record.m_CmdCode == kMoveCommand && person == GetSelfPlayer()) return;
  CMemoryBuffer bytes(record.m_CmdData);
  CSerializer ar;
  ar.BeginReading(bytes, true);
  person->ProcessCommand(record.m_CmdCode, ar);
}

void CSmScene::AddNewPlayer(const SRefreshNewPlayer& record) {
  if (!m_bBuilt) GetPendingNewPlayers().push_back(record);
}

void CSmScene::AddNewMonster(const SRefreshNewNpcObj& record) {
  if (!m_bBuilt) GetPendingNewNpcs().push_back(record);
}

void CSmScene::OnObjAttr(const SRefreshNewObjAttr& record) {
  CSmPerson* person = GetPersonByTag(record.m_ObjID);
  if (!person || record.m_AttrNum != kHpAttribute) return;
  person->SetHp(record.m_Value);
  GetSceneHooks().OnPersonHpChanged(person);
}

void CSmScene::OnSyncUseSkill(const SNewSync_UseSkill& record) {
  if (CSmPerson* person = GetPersonByTag(record.m_ObjID)) GetSceneHooks().StartSyncedSkill(person, record);
}

void CSmScene::OnSyncMove(const SNewSync_Move& record) {
  if (CSmPerson* person = GetPersonByTag(record.m_ObjID))
    person->MoveToPos(gx::GxPoint(record.m_TargetX, record.m_TargetY));
}

void CSmScene::EnterSyncBattleMode() {
  m_bNewSync = true;
  GetSceneHooks().ShowBattleControls(true);
  GetSceneHooks().ShowFieldCombatScreen();
}

void CSmScene::RemoveNewPlayer(const SSimpleComMsg& msg) {
  uint32_t id = 0;
  if (!msg.GetULong(1, id)) return;
  if (CSmPerson* person = GetPersonByTag(id)) TakeOffMap(person);
}

// A monster leaves the map as a player does.
void CSmScene::RemoveNewNpc(const SSimpleComMsg& msg) { RemoveNewPlayer(msg); }

void CSmScene::ReplayPendingFigures() {
  std::vector<SRefreshNewPlayer> players = std::exchange(GetPendingNewPlayers(), {});
  std::vector<SRefreshNewNpcObj> npcs = std::exchange(GetPendingNewNpcs(), {});
  m_bNewSync = !players.empty() || !npcs.empty();
  for (const SRefreshNewPlayer& player : players) AddNewPlayer(player);
  for (const SRefreshNewNpcObj& npc : npcs) AddNewMonster(npc);
}
