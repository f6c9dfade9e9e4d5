// What the soul handlers ask of the summon and devour dialogs, reached
// through the game layer's UI root; nothing without a game layer.
#include "game/dialogs/heroes/CSmUIMingGeHeCheng.h"
#include "game/dialogs/heroes/CSmUIMingGeZhaoHun.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/GameStateLink.h"
#include "game/scene/SceneAccessors.h"

namespace {

// The dialog is a member of the UI root, so the result is null only when there is no game layer; a
// hidden dialog still gives a valid pointer. The ZhaoHun calls below fetch it anew each time and
// keep nothing.
CSmUIMingGeZhaoHun* ZhaoHun() {
  CSmGameLayer* game = GetGame();
  return game != nullptr ? &game->GetUIRoot().m_UIMingGeZhaoHun : nullptr;
}

// Works like ZhaoHun(): null tells of a missing game layer and says nothing about whether the
// dialog is shown.
CSmUIMingGeHeCheng* HeCheng() {
  CSmGameLayer* game = GetGame();
  return game != nullptr ? &game->GetUIRoot().m_UIMingGeHeCheng : nullptr;
}

}  // namespace

// False covers both a hidden dialog and a missing game layer.
bool CGameStateLink::IsZhaoHunVisible() {
  CSmUIMingGeZhaoHun* dialog = ZhaoHun();
  return dialog != nullptr && dialog->isVisible();
}

// Sets the page even while the dialog is hidden; this and the calls below leave the visibility
// check to the caller.
void CGameStateLink::ZhaoHunSetBagPage(int page) {
  if (CSmUIMingGeZhaoHun* dialog = ZhaoHun()) dialog->SetBagPage(page);
}

void CGameStateLink::ZhaoHunRefreshBagPage() {
  if (CSmUIMingGeZhaoHun* dialog = ZhaoHun()) dialog->RefreshBagPage();
}

void CGameStateLink::ZhaoHunRefreshLevelButtons() {
  if (CSmUIMingGeZhaoHun* dialog = ZhaoHun()) dialog->RefreshLevelButtons();
}

// The same texts are also redrawn by ShowFactorBadges when the activity factors are shown, so they
// can change by either path.
void CGameStateLink::ZhaoHunRefreshCostTexts() {
  if (CSmUIMingGeZhaoHun* dialog = ZhaoHun()) dialog->RefreshCostTexts();
}

// The outcome and its text are passed on as given; the caller must see that they agree.
void CGameStateLink::ZhaoHunShowSummonResult(bool success, const std::string& text) {
  if (CSmUIMingGeZhaoHun* dialog = ZhaoHun()) dialog->ShowSummonResult(success, text);
}

void CGameStateLink::ZhaoHunShowSummonedSoul(const SGLItemInfo& soul) {
  if (CSmUIMingGeZhaoHun* dialog = ZhaoHun()) dialog->ShowSummonedSoul(soul);
}

bool CGameStateLink::IsHeChengVisible() {
  CSmUIMingGeHeCheng* dialog = HeCheng();
  return dialog != nullptr && dialog->isVisible();
}

void CGameStateLink::HeChengSetPage(int page) {
  if (CSmUIMingGeHeCheng* dialog = HeCheng()) dialog->SetPage(page);
}

void CGameStateLink::HeChengRebuildSoulList() {
  if (CSmUIMingGeHeCheng* dialog = HeCheng()) dialog->RebuildSoulList();
}

void CGameStateLink::HeChengRefreshSoulGrid() {
  if (CSmUIMingGeHeCheng* dialog = HeCheng()) dialog->RefreshSoulGrid();
}

void CGameStateLink::HeChengUpdateSoul(const SGLItemInfo& soul) {
  if (CSmUIMingGeHeCheng* dialog = HeCheng()) dialog->UpdateSoul(soul);
}

// Needs only the item ID, so the caller can remove a soul whose record it no longer has, while
// UpdateSoul takes the full record.
void CGameStateLink::HeChengRemoveSoul(unsigned long long itemID) {
  if (CSmUIMingGeHeCheng* dialog = HeCheng()) dialog->RemoveSoul(itemID);
}

void CGameStateLink::HeChengShowExpGain(int experience) {
  if (CSmUIMingGeHeCheng* dialog = HeCheng()) dialog->ShowExpGain(experience);
}

void CGameStateLink::HeChengShowLevelUp(int level) {
  if (CSmUIMingGeHeCheng* dialog = HeCheng()) dialog->ShowLevelUp(level);
}
