#include "game/shell/GameStateLink.h"

#include "game/dialogs/social/CClientChat.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/shell/CSmGameLayer.h"
#include "game/state/CSmBuddyMng.h"

bool CGameStateLink::GetOwnFigure(uint32_t& profession, int& level) {
  const CSmPerson* me = GetMyPlayer();
  if (me == nullptr) return false;
  profession = static_cast<uint32_t>(me->GetProfession());
  level = me->GetLevel();
  return true;
}

SGodLineupSInfo CGameStateLink::GetOwnLineup() {
  const CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr ? own->GetLineupInfo() : SGodLineupSInfo();
}

uint32_t CGameStateLink::GetSelfBuddyExcelID() {
  const CSmGameLayer* game = GetGame();
  return game != nullptr ? static_cast<uint32_t>(game->GetSelfBuddyExcelID()) : SActBuddyInfo::kNoBuddy;
}

void CGameStateLink::AddSystemChatMsg(const std::string& text) { GetClientChatSystem()->AddSystemMsg("%s", text.c_str()); }

namespace {

// The game layer's screens; null without a game layer.
CGameLayerUi* Screens() {
  CSmGameLayer* game = GetGame();
  return game != nullptr ? &game->GetUi() : nullptr;
}

}  // namespace

void CGameStateLink::AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& info) {
  if (CGameLayerUi* ui = Screens()) ui->AddBuddyLvUpShowInfo(info);
}

void CGameStateLink::RefreshExpBar() {
  if (CGameLayerUi* ui = Screens()) ui->RefreshExpBar();
}

int CGameStateLink::GetRoleAttrIndex() {
  CGameLayerUi* ui = Screens();
  return ui != nullptr ? ui->GetRoleAttrIndex() : 0;
}

bool CGameStateLink::IsRoleWndVisible(bool inspecting) {
  CGameLayerUi* ui = Screens();
  return ui != nullptr && ui->IsRoleWndVisible(inspecting);
}

bool CGameStateLink::IsMingGeDlgVisible() {
  CGameLayerUi* ui = Screens();
  return ui != nullptr && ui->IsMingGeDlgVisible();
}

void CGameStateLink::MingGeRefreshBagPage() {
  if (CGameLayerUi* ui = Screens()) ui->MingGeRefreshBagPage();
}

void CGameStateLink::MingGeRefreshEquipPanel() {
  if (CGameLayerUi* ui = Screens()) ui->MingGeRefreshEquipPanel();
}

void CGameStateLink::MingGeRefreshOpenSlots() {
  if (CGameLayerUi* ui = Screens()) ui->MingGeRefreshOpenSlots();
}

bool CGameStateLink::IsLineupVisible() {
  CGameLayerUi* ui = Screens();
  return ui != nullptr && ui->IsLineupVisible();
}

void CGameStateLink::ShowLineup() {
  if (CGameLayerUi* ui = Screens()) ui->ShowLineup();
}

void CGameStateLink::RoleWndUpdateAttrIndex(bool inspecting) {
  if (CGameLayerUi* ui = Screens()) ui->RoleWndUpdateAttrIndex(inspecting);
}

void CGameStateLink::UpdateEquipSlot(const SGLItemInfo& item, int lineupPos, bool removed) {
  if (CGameLayerUi* ui = Screens()) ui->UpdateEquipSlot(item, lineupPos, removed);
}

void CGameStateLink::UpdateFosterInfo() {
  if (CGameLayerUi* ui = Screens()) ui->UpdateFosterInfo();
}

void CGameStateLink::RefreshItemPanel() {
  if (CGameLayerUi* ui = Screens()) ui->RefreshItemPanel();
}

void CGameStateLink::UpdateItemPanelCell(const SGLItemInfo& item, bool removed) {
  if (CGameLayerUi* ui = Screens()) ui->UpdateItemPanelCell(item, removed);
}

void CGameStateLink::AddShowItemInfo(const SGLItemInfo& item) {
  if (CGameLayerUi* ui = Screens()) ui->AddShowItemInfo(item);
}

bool CGameStateLink::IsEquipGetTipsVisible() {
  CGameLayerUi* ui = Screens();
  return ui != nullptr && ui->IsEquipGetTipsVisible();
}

void CGameStateLink::ShowEquipGetTip(const SGLItemInfo& item, bool slotEmpty) {
  if (CGameLayerUi* ui = Screens()) ui->ShowEquipGetTip(item, slotEmpty);
}
