// What a merge of the own player record tells the screens, reached through
// the game layer's UI root; nothing without a game layer.
#include <algorithm>

#include "game/dialogs/role/CSmUIRefineDlg.h"
#include "game/scene/SceneAccessors.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/GameStateLink.h"
#include "game/state/CSmBuddyMng.h"

namespace {

// Called anew by each method that needs the root, so no pointer is kept past the game layer's
// life.
CSmUIBase* PlayerRecordRoot() {
  CSmGameLayer* game = GetGame();
  return game != nullptr ? &game->GetUIRoot() : nullptr;
}

}  // namespace

// Compares addresses, not contents: a copy of the own record with equal fields answers false.
// Callers must pass the very record the game layer holds.
bool CGameStateLink::IsOwnPlayerRecord(const SActPlayerInfo& record) {
  CSmGameLayer* game = GetGame();
  return game != nullptr && game->GetPlayerInfo() == &record;
}

void CGameStateLink::QueueGainNotice(const std::string& image, const std::string& font, long long gain) {
  if (CSmUIBase* ui = PlayerRecordRoot()) ui->m_SceneNotifyTips.QueueTip(image, font, gain);
}

void CGameStateLink::ShowFightPowerUp(long long change) {
  if (CSmUIBase* ui = PlayerRecordRoot()) ui->m_SceneNotifyTips.ShowFightPowerUp(change);
}

void CGameStateLink::ShowFightPowerDown(long long change) {
  if (CSmUIBase* ui = PlayerRecordRoot()) ui->m_SceneNotifyTips.ShowFightPowerDown(change);
}

void CGameStateLink::RefreshMainLevel() {
  if (CSmUIBase* ui = PlayerRecordRoot()) ui->m_UIMain.RefreshLevel();
}

void CGameStateLink::RefreshMainMoneyAndVigor() {
  if (CSmUIBase* ui = PlayerRecordRoot()) ui->m_UIMain.RefreshMoneyAndVigor();
}

// Means the refine page inside the strengthen dialog. The separate m_UIRefineDlg is not counted,
// even while it is up.
bool CGameStateLink::IsRefinePageVisible() {
  CSmUIBase* ui = PlayerRecordRoot();
  return ui != nullptr && ui->m_UIEquipStrongDlg.GetEquipRefineDlg()->isVisible();
}

// Redraws the same embedded page that IsRefinePageVisible asks about, and does so shown or not.
void CGameStateLink::RefineRefreshCostAndMoney() {
  if (CSmUIBase* ui = PlayerRecordRoot()) {
    CSmUIRefineDlg& refine = *ui->m_UIEquipStrongDlg.GetEquipRefineDlg();
    refine.RefreshCost();
    refine.RefreshMoney();
  }
}

void CGameStateLink::SkillPageRefresh() {
  if (CSmUIBase* ui = PlayerRecordRoot()) ui->m_SkillLearnDlg.RefreshCurPage();
}

void CGameStateLink::ArenaRefreshSelfInfo() {
  if (CSmUIBase* ui = PlayerRecordRoot()) ui->m_UIGymkhana.OnPlayerInfoChanged();
}

// Both the normal and the elite stage dialog are redrawn, shown or not, so neither keeps an old
// value for its next opening.
void CGameStateLink::RefreshStageVigor() {
  if (CSmUIBase* ui = PlayerRecordRoot()) {
    ui->m_UIMissionSelDlg.RefreshTiLi();
    ui->m_UIJingYingMissionSelDlg.RefreshTiLi();
  }
}

// The request goes to the game layer itself and not through the UI root like the other calls here.
void CGameStateLink::HideWaiting() {
  if (CSmGameLayer* game = GetGame()) game->ShowWaiting(false);
}

// Asks about the page within the role window; the standalone m_UIFosterDlg does not count.
bool CGameStateLink::IsFosterPageVisible() {
  CSmUIBase* ui = PlayerRecordRoot();
  return ui != nullptr && ui->m_UIRoleWnd.GetFosterPage().isVisible();
}

// Touches the role window's page only. The standalone foster dialog gets its purse redrawn by
// RefreshOwnPlayerDisplays.
void CGameStateLink::FosterRefreshZhanHun() {
  if (CSmUIBase* ui = PlayerRecordRoot()) ui->m_UIRoleWnd.GetFosterPage().RefreshZhanHun();
}

void CGameStateLink::RoleWndRefreshEquipPanel() {
  if (CSmUIBase* ui = PlayerRecordRoot()) ui->m_UIRoleWnd.RefreshEquipPanel();
}

// Matches by address, so an equal copy of a held record answers false, as does an empty list. The
// list is bound by reference for the same reason: the records of a copied list would lie at other
// addresses and never match. The search is linear and stops at the first match.
bool CGameStateLink::IsOwnBuddyRecord(const SActBuddyInfo& record) {
  CSmBuddyMng* own = GetMyBuddyMng();
  if (own == nullptr) return false;
  const std::list<SActBuddyInfo>& buddies = own->GetBuddyInfoList();
  return std::any_of(buddies.begin(), buddies.end(), [&record](const SActBuddyInfo& held) { return &held == &record; });
}
