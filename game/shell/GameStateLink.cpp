/*
 * Answers the game state's questions about the own player and passes its redraw requests to the
 * dialogs. Most calls fetch the game layer anew and go through its UI root; a few use the scene's
 * figure, the companion manager or the chat and sound functions instead. Redraws are dropped while
 * there is no game layer, and queries then return a fallback. The redraws do not test visibility
 * themselves, so a caller that cares asks the matching query first.
 */
#include "game/shell/GameStateLink.h"

#include "game/dialogs/social/CClientChat.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/shell/CSmGameLayer.h"
#include "game/state/CSmBuddyMng.h"
#include "game/ui/SoundPlaying.h"

// On false both outputs are left as they were, so the caller must check the result before reading
// them.
bool CGameStateLink::GetOwnFigure(uint32_t& profession, int& level) {
  const CSmPerson* me = GetMyPlayer();
  if (me == nullptr) return false;
  profession = static_cast<uint32_t>(me->GetProfession());
  level = me->GetLevel();
  return true;
}

// Returned by value; without a companion manager the caller gets a default-constructed line-up.
SGodLineupSInfo CGameStateLink::GetOwnLineup() {
  const CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr ? own->GetLineupInfo() : SGodLineupSInfo();
}

// kNoBuddy stands for a missing game layer, so callers must compare against it before using the
// result as a table ID.
uint32_t CGameStateLink::GetSelfBuddyExcelID() {
  const CSmGameLayer* game = GetGame();
  return game != nullptr ? static_cast<uint32_t>(game->GetSelfBuddyExcelID()) : SActBuddyInfo::kNoBuddy;
}

// Falls back to 1, the lowest level the record itself would show.
int CGameStateLink::GetPlayerShowLevel() {
  CSmGameLayer* game = GetGame();
  return game != nullptr ? game->GetPlayerInfo()->m_CharInfo.GetClientShowLevel() : 1;
}

// The leading :: selects the global function. Without it the name would find this member, which
// would call itself without end.
void CGameStateLink::PlayUISound(int soundID) { ::PlayUISound(soundID); }

// The cast gives null both when there is no own figure and when the figure is not a CSmPlayer;
// either way nothing is updated.
void CGameStateLink::UpdateOwnFigureByBuddy(const SActBuddyInfo& buddy) {
  if (auto* me = dynamic_cast<CSmPlayer*>(GetMyPlayer())) me->InitFromBuddyInfo(buddy);
}

// The text goes in as an argument to "%s" and not as the format itself, so a percent sign in it,
// as in "50% more", is printed and not read as a conversion.
void CGameStateLink::AddSystemChatMsg(const std::string& text) { GetClientChatSystem()->AddSystemMsg("%s", text.c_str()); }

namespace {

// The game layer's UI root; null without a game layer.
CSmUIBase* Root() {
  CSmGameLayer* game = GetGame();
  return game != nullptr ? &game->GetUIRoot() : nullptr;
}

}  // namespace

// Goes through the screens and not straight to the level-up dialog: the screens queue the entry
// and also open the dialog if the main screen is visible.
void CGameStateLink::AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& info) {
  if (CSmGameLayer* game = GetGame()) game->GetScreens().AddBuddyLvUpShowInfo(info);
}

void CGameStateLink::RefreshExpBar() {
  if (CSmUIBase* ui = Root()) ui->m_UIMain.RefreshExpBar();
}

int CGameStateLink::GetRoleAttrIndex() {
  CSmUIBase* ui = Root();
  return ui != nullptr ? ui->m_UIRoleWnd.GetRoleAttrIndex() : 0;
}

// With inspecting set, the question is about m_UICheckRoleWnd, otherwise about the own role
// window; only the chosen one is asked.
bool CGameStateLink::IsRoleWndVisible(bool inspecting) {
  CSmUIBase* ui = Root();
  return ui != nullptr && (inspecting ? ui->m_UICheckRoleWnd : ui->m_UIRoleWnd).isVisible();
}

bool CGameStateLink::IsMingGeDlgVisible() {
  CSmUIBase* ui = Root();
  return ui != nullptr && ui->m_UIMingGeDlg.isVisible();
}

void CGameStateLink::MingGeSetBagPage(int page) {
  if (CSmUIBase* ui = Root()) ui->m_UIMingGeDlg.SetBagPage(page);
}

void CGameStateLink::MingGeRefreshBagPage() {
  if (CSmUIBase* ui = Root()) ui->m_UIMingGeDlg.RefreshBagPage();
}

void CGameStateLink::MingGeRefreshEquipPanel() {
  if (CSmUIBase* ui = Root()) ui->m_UIMingGeDlg.RefreshEquipPanel();
}

void CGameStateLink::MingGeRefreshOpenSlots() {
  if (CSmUIBase* ui = Root()) ui->m_UIMingGeDlg.RefreshOpenSlots();
}

bool CGameStateLink::IsLineupVisible() {
  CSmUIBase* ui = Root();
  return ui != nullptr && ui->m_UILineup.isVisible();
}

bool CGameStateLink::IsRoleSelectVisible() {
  CSmUIBase* ui = Root();
  return ui != nullptr && ui->m_UIRoleSelectDlg.isVisible();
}

void CGameStateLink::RoleSelectRefresh() {
  if (CSmUIBase* ui = Root()) ui->m_UIRoleSelectDlg.Refresh();
}

void CGameStateLink::SetLineupFreeNum(uint8_t count) {
  if (CSmUIBase* ui = Root()) ui->m_UIMainUp.SetLineupFreeNum(count);
}

void CGameStateLink::ShowLineup() {
  if (CSmUIBase* ui = Root()) ui->m_UILineup.setVisible(true);
}

// The conditional yields the chosen window itself, not a copy, so the update reaches the live
// dialog.
void CGameStateLink::RoleWndUpdateAttrIndex(bool inspecting) {
  if (CSmUIBase* ui = Root()) (inspecting ? ui->m_UICheckRoleWnd : ui->m_UIRoleWnd).UpdateAttrIndex();
}

void CGameStateLink::UpdateEquipSlot(const SGLItemInfo& item, int lineupPos, bool removed) {
  if (CSmUIBase* ui = Root()) ui->m_UIRoleWnd.UpdateEquipSlot(item, lineupPos, removed);
}

// Goes through the screens because they redraw the role window's foster page and also the separate
// foster dialog while that is visible.
void CGameStateLink::UpdateFosterInfo() {
  if (CSmGameLayer* game = GetGame()) game->GetScreens().UpdateFosterInfo();
}

void CGameStateLink::RefreshItemPanel() {
  if (CSmUIBase* ui = Root()) ui->m_UIRoleWnd.RefreshItemPanel();
}

void CGameStateLink::UpdateItemPanelCell(const SGLItemInfo& item, bool removed) {
  if (CSmUIBase* ui = Root()) ui->m_UIRoleWnd.UpdateItemPanelCell(item, removed);
}

void CGameStateLink::AddShowItemInfo(const SGLItemInfo& item) {
  if (CSmUIBase* ui = Root()) ui->m_UIItemGetShowDlg.AddShowItemInfo(item);
}

bool CGameStateLink::IsEquipGetTipsVisible() {
  CSmUIBase* ui = Root();
  return ui != nullptr && ui->m_UIEquipGetTipsDlg.isVisible();
}

void CGameStateLink::ShowEquipGetTip(const SGLItemInfo& item, bool slotEmpty) {
  if (CSmUIBase* ui = Root()) ui->m_UIEquipGetTipsDlg.ShowTip(item, slotEmpty);
}
