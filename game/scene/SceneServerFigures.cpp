// The map scene's figures as the game server announces, changes, commands
// and removes them.
#include "game/battle/fighters/CGodBattleMng.h"
#include "game/battle/fighters/SRoleAttrData.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/TextConvert.h"
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/CreateInfoRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/ScenePendingFigures.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmPlayer.h"
#include "gx/platform/GxLog.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The one attribute number OnObjAttr acts on; a record with another number changes nothing.
constexpr uint8_t kHpAttribute = 0;
// The own player's name colour.
constexpr gx::_gxColor3B kSelfNameColor{253, 137, 60};
// The one m_State value OnObjState reacts to.
constexpr uint8_t kDeadState = 1;
// The buffer a revived player wears for a while, at level 1.
constexpr int kReliveBuffer = 608700;
// A map NPC the server activated, and a monster it announced.
constexpr gx::_gxColor3B kActiveNpcNameColor{0, 255, 0};
constexpr gx::_gxColor3B kMonsterNameColor{220, 110, 35};
// Records kept while no map is built, per list: the server never announces
// this many figures for one map, so a longer list is a flood.
constexpr size_t kMaxPendingFigures = 512;

// Keeps a record for the next map unless the list is full.
template <class T>
void KeepPending(std::vector<T>& list, const T& record, const char* what) {
  // The size is tested before the push, so a list holds at most 512 records: the 513th is logged
  // and dropped, and the earlier ones stay in arrival order.
  if (list.size() >= kMaxPendingFigures) {
    gx::GxLog("pending %s list full: <%u> dropped", what, static_cast<unsigned>(record.m_ObjID));
    return;
  }
  list.push_back(record);
}

// False as long as there is no player info, so until then no figure is taken for the own player's.
bool IsOwnGID(uint32_t gid) {
  const SActPlayerInfo* own = GetSceneHooks().GetPlayerInfo();
  return own != nullptr && own->GetGID() == gid;
}

// The id itself is stored in the pointer's bits, so the node's user data is a number to cast back
// and must not be dereferenced or freed.
void* GIDData(uint32_t gid) { return reinterpret_cast<void*>(static_cast<uintptr_t>(gid)); }

}  // namespace

// Other object kinds are ignored, and so is a false result of either helper: a refused record
// leaves no trace here.
void CSmScene::OnActiveObj(const SGS2CC_GSActiveObj& record) {
  if (record.m_ObjKind == eObjKind_Player) {
    AddActivePlayer(record);
  } else if (record.m_ObjKind == eObjKind_Npc) {
    ActivateMapNpc(record);
  }
}

void CSmScene::OnUpdateObjProp(const SObjUpdatePropMsgInfo& /*record*/) {}

// Creates no figure: the NPC must already stand on the map, is found by its refresh id
// (m_SecondID) and takes the server's object id as its tag, the key under which later records look
// up a figure. Before the map is built the record is dropped, not kept as AddNewPlayer keeps its
// own.
bool CSmScene::ActivateMapNpc(const SGS2CC_GSActiveObj& record) {
  if (!m_bBuilt) return false;
  auto* npc = dynamic_cast<CSmNpc*>(FindNpcByRefreshID(record.m_SecondID));
  if (!npc) return false;
  npc->setTag(static_cast<int>(record.m_ObjID));
  npc->SetNameColor(kActiveNpcNameColor);
  const SGSCreateInfoNpc* info = record.GetInfoNpc();
  // A record without NPC info gives UINT32_MAX, which is stored like a real id and counts as a
  // change if the figure held another one.
  const uint32_t attrId = info ? info->m_AttrExcelID : UINT32_MAX;
  const bool changed = attrId != npc->GetAttrExcelID();
  npc->SetAttrExcelID(attrId);
  // The sign and its screen effect follow only a changed id, so announcing the same NPC twice does
  // not play the effect twice.
  if (changed) UpdateNpcTaskSign(npc, true);
  return true;
}

bool CSmScene::AddActivePlayer(const SGS2CC_GSActiveObj& record) {
  gx::GxNode* layer = GetPersonLayer();
  const SGSCreateInfoSoldier* soldier = record.GetInfoSoldier();
  // kNoPerson is refused as an id because m_uSelfPlayer uses it to mean that there is no own
  // player.
  if (!m_bBuilt || !layer || !soldier || record.m_ObjID == kNoPerson || GetPersonByTag(record.m_ObjID)) return false;
  const bool self = IsOwnGID(soldier->m_GID);
  // The map of the story's opening shows the own player alone.
  if (m_nMapID == kSoloMap && !self) return false;
  CSmPlayer* player = CSmPlayer::create();
  player->setTag(static_cast<int>(record.m_ObjID));
  player->setUserData(GIDData(soldier->m_GID));
  // The figure joins the layer only after a successful build, so a failed one never stands on the
  // map and the own-player state below stays as it was.
  if (!player->BuildFromActiveObj(record)) return false;
  layer->addChild(player);
  player->SetMapPos(gx::GxPoint(soldier->m_PosX, soldier->m_PosY), true);
  if (self) {
    // On the solo map only the announced y counts: a player announced at (300, 450) stands at
    // (SoloMapCentreX(), 450). This comes before the entry point is taken, which would otherwise
    // record the announced x.
    if (m_nMapID == kSoloMap) player->SetMapPos(gx::GxPoint(SoloMapCentreX(), player->GetMapPos().y), true);
    m_tSelfEntryPoint = player->GetMapPos();
    m_uSelfPlayer = record.m_ObjID;
    player->SetNameColor(kSelfNameColor);
    player->SetName(GB18030ToUTF8(soldier->m_strName));
    if (CAtAttackPlayer* animation = player->GetAtAttackPlayer()) animation->SetIsSelfPlayer(true);
    // The own player's arrival completes the loading display, whichever way the player comes;
    // AddNewPlayer does the same for its own-player record.
    m_nBuildFinishedCountdown = 0;
    GetSceneHooks().SetLoadingProgress(100, false);
    OnSelfPlayerEnter();
  }
  // Any m_Trailing above 0 turns the VIP state on; its size does not matter here.
  player->UpDataVipState(record.m_Trailing > 0);
  player->CreateAIControl();
  player->SetAutoFight(false);
  return true;
}

// Reached both from a live announcement and from ReplayPendingFigures. With no map built the
// record is only queued, and none of the checks below are made until it is replayed.
void CSmScene::AddNewPlayer(const SRefreshNewPlayer& record) {
  if (!m_bBuilt) {
    KeepPending(GetPendingNewPlayers(), record, "player");
    return;
  }
  gx::GxNode* layer = GetPersonLayer();
  // A second figure under an id would hide the first from every lookup.
  if (!layer || record.m_ObjID == kNoPerson || GetPersonByTag(record.m_ObjID)) return;
  // The companion record of a player carries its alias, name (GBK) and,
  // in its byte of the skills form, the profession.
  const SActBuddyInfo& buddy = record.m_PlayerData;
  CSmPlayer* player = CSmPlayer::create();
  player->setTag(static_cast<int>(record.m_ObjID));
  player->SetAlias(buddy.m_strTexts[0]);
  player->SetPersonType(PERSON_TYPE_PLAYER);
  player->setUserData(GIDData(record.m_GlobalID));
  player->SetGID(record.m_GlobalID);
  player->SetPersonDir(record.m_Dir);
  player->BuildPlayer(1, buddy.m_Kind7Byte, buddy.m_strTexts[1], record.m_Value2, false);
  player->setVisible(true);
  player->setAnchorPoint(gx::GxPoint(0, 0));
  layer->addChild(player);
  player->SetMapPos(gx::GxPoint(record.m_PosX, record.m_PosY), true);
  player->SetGodCamp(1);
  player->SetSpeed(CSmPlayer::kPlayerSpeed);
  player->InitFromBuddyInfo(buddy);
  GetSceneHooks().AddPlayerSkills(player, buddy);
  player->UpDataVipState(record.m_bVip);
  // Other players are complete at this point. Unlike in AddActivePlayer, they get no AI control
  // here; that and the battle controls are for the own player alone.
  if (!IsOwnGID(record.m_GlobalID)) return;
  player->CreateAIControl();
  player->SetAutoFight(false);
  m_uSelfPlayer = record.m_ObjID;
  GetSceneHooks().ShowBattleControls(true);
  m_nBuildFinishedCountdown = 0;
  GetSceneHooks().SetLoadingProgress(100, false);
}

void CSmScene::OnObjState(const SRefreshObjState& record) {
  // The cast of a null pointer is null, so an unknown id and a figure that is no battle unit are
  // both passed over.
  auto* unit = dynamic_cast<CSmBattleUnit*>(GetPersonByTag(record.m_ObjID));
  if (unit && record.m_State == kDeadState) unit->SetRoleBigState(BIG_STATE_DEAD);
}

void CSmScene::OnPlayerRelive(const SSimpleComMsg& msg) {
  uint32_t id = 0;
  // Value 1 of the message is the object id; a message without it is ignored.
  if (!msg.GetULong(1, id)) return;
  auto* player = dynamic_cast<CSmPlayer*>(GetPlayerByTag(id));
  if (!player) return;
  player->ReLive();
  player->PlayReLiveEffect();
  GetSceneHooks().AddBuffer(player, kReliveBuffer, 1);
  if (player == GetSelfPlayer()) GetSceneHooks().OnSelfPlayerRelived();
}

void CSmScene::TakeOffMap(CSmPerson* person) {
  // The tag is compared before the removal, since the layer may hold the last reference and the
  // figure must not be touched afterwards. Without the reset m_uSelfPlayer would go on naming a
  // figure that has left.
  if (static_cast<uint32_t>(person->getTag()) == m_uSelfPlayer) m_uSelfPlayer = kNoPerson;
  person->removeFromParentAndCleanup(true);
}

// Only players really leave the layer. Any other figure is just hidden and stays a child with its
// tag, whereas RemoveNewNpc takes a monster off for good. The result tells whether the tag was
// found.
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
  // WalkToPerson starts the own player's walk before it reports the move, so a move command coming
  // back for that figure would start the walk over. Its other commands still go through.
  if (record.m_CmdCode == CSmPerson::kMoveCommand && person == GetSelfPlayer()) return;
  CMemoryBuffer bytes(record.m_CmdData);
  CSerializer ar;
  ar.BeginReading(bytes, true);
  person->ProcessCommand(record.m_CmdCode, ar);
}

// Builds a monster from two sources: the record gives place, direction and object id, the table
// row gives title, name and skills.
void CSmScene::AddNewMonster(const SRefreshNewNpcObj& record) {
  if (!m_bBuilt) {
    KeepPending(GetPendingNewNpcs(), record, "monster");
    return;
  }
  // A monster the table lacks still stands, with a fresh row's values.
  SMonsterAttr row;
  if (!GetMonsterAttr(static_cast<int32_t>(record.m_MonsterID), row)) {
    gx::GxLog("AddNewMonster: unknown monster <%u>", static_cast<unsigned>(record.m_MonsterID));
  }
  gx::GxNode* layer = GetPersonLayer();
  if (!layer) return;
  // A second figure under an id would hide the first from every lookup.
  if (record.m_ObjID == kNoPerson || GetPersonByTag(record.m_ObjID)) {
    gx::GxLog("AddNewMonster: <%u> already stands on the map", static_cast<unsigned>(record.m_ObjID));
    return;
  }
  CSmNpc* monster = CSmNpc::create();
  monster->setNeedAI(false);
  monster->setTag(static_cast<int>(record.m_ObjID));
  monster->SetAlias(row.m_strTitle);
  monster->SetPersonType(PERSON_TYPE_MONSTER);
  monster->SetAttrExcelID(row.m_nID);
  monster->SetPersonDir(record.m_Dir);
  // BuildNpc takes no arguments, so alias, type, attribute id and direction are set on the figure
  // before it runs.
  monster->BuildNpc();
  // The monster belongs to no refresh entry; this value keeps lookups by an ordinary refresh id,
  // as in ActivateMapNpc, from landing on it.
  monster->SetRefreshExcelID(UINT32_MAX);
  monster->setVisible(true);
  monster->setAnchorPoint(gx::GxPoint(0, 0));
  layer->addChild(monster);
  monster->SetMapPos(gx::GxPoint(record.m_PosX, record.m_PosY), true);
  monster->FinishBuild();
  // The fighting data whatever the build gives: a failed build leaves the
  // fresh record's values.
  SRoleAttrData data;
  if (CGodBattleMng* fighters = GetGodBattleMng())
    fighters->__BuildTempObjDataByMonsterID(static_cast<int>(record.m_MonsterID), data, 0, nullptr, record.m_AttrParam);
  monster->InitFromTempObjData(data);
  std::vector<SSkillDataInfo_SwardSoul> skills;
  for (uint32_t skill : row.m_nSkillIDs) {
    // UINT32_MAX marks an empty slot, which is skipped without ending the loop: 10, UINT32_MAX, 12
    // gives skills 10 and 12, both at stage 1 and level 1.
    if (skill == UINT32_MAX) continue;
    SSkillDataInfo_SwardSoul entry;
    entry.m_SkillID = skill;
    entry.m_Stage = 1;
    entry.m_SkillLevel = 1;
    skills.push_back(entry);
  }
  if (!skills.empty()) GetBattleUnitHooks().AddSkills(*monster, skills);
  monster->SetName(GB18030ToUTF8(row.m_strName));
  monster->SetNameColor(kMonsterNameColor);
}

void CSmScene::OnObjAttr(const SRefreshNewObjAttr& record) {
  CSmPerson* person = GetPersonByTag(record.m_ObjID);
  if (!person || record.m_AttrNum != kHpAttribute) return;
  // The value is the new hp, not a difference, and it is set before the hook runs so that the hook
  // finds it on the figure.
  person->SetHp(record.m_Value);
  GetSceneHooks().OnPersonHpChanged(person);
}

void CSmScene::OnSyncUseSkill(const SNewSync_UseSkill& record) {
  if (CSmPerson* person = GetPersonByTag(record.m_ObjID)) GetSceneHooks().StartSyncedSkill(person, record);
}

// Has no exception for the own player, unlike the move command in OnObjectCommand: here the
// server's target moves that figure too.
void CSmScene::OnSyncMove(const SNewSync_Move& record) {
  if (CSmPerson* person = GetPersonByTag(record.m_ObjID))
    person->MoveToPos(gx::GxPoint(record.m_TargetX, record.m_TargetY));
}

void CSmScene::EnterSyncBattleMode() {
  // While this flag is set, gxTouchBegan refuses touches on the map and RequestMove sends
  // NMSG_C_GS_SYNC_Move in place of the object command.
  m_bNewSync = true;
  GetSceneHooks().ShowBattleControls(true);
  GetSceneHooks().ShowFieldCombatScreen();
}

void CSmScene::RemoveNewPlayer(const SSimpleComMsg& msg) {
  uint32_t id = 0;
  if (!msg.GetULong(1, id)) return;
  // Takes the figure off whatever its kind, which is why RemoveNewNpc can pass its message on
  // unchanged.
  if (CSmPerson* person = GetPersonByTag(id)) TakeOffMap(person);
}

// A monster leaves the map as a player does.
void CSmScene::RemoveNewNpc(const SSimpleComMsg& msg) { RemoveNewPlayer(msg); }

void CSmScene::ReplayPendingFigures() {
  // Both lists are emptied before the replay, because AddNewPlayer and AddNewMonster append to
  // them when no map is built, and growing a vector during its own loop would invalidate the
  // iteration.
  std::vector<SRefreshNewPlayer> players = std::exchange(GetPendingNewPlayers(), {});
  std::vector<SRefreshNewNpcObj> npcs = std::exchange(GetPendingNewNpcs(), {});
  // Assigned, not just switched on: three waiting monsters and no player give true, while two
  // empty lists end an earlier sync mode.
  m_bNewSync = !players.empty() || !npcs.empty();
  // Players come before monsters, even where a monster was announced first.
  for (const SRefreshNewPlayer& player : players) AddNewPlayer(player);
  for (const SRefreshNewNpcObj& npc : npcs) AddNewMonster(npc);
}
