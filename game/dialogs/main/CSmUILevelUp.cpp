/*
 * Collects level-ups in m_ShowList and, on RefreshDlg, writes them into the fixed rows, empties
 * the list and plays an effect at the centre. When the row of the own hero is filled, ShowOpenings
 * adds the features opened by the new level, and its visible title then lowers the row limit for
 * the entries that follow. The touch that closes the dialog can lead on to the task tracking.
 */
#include "game/dialogs/main/CSmUILevelUp.h"

#include <string>
#include <utility>
#include <vector>

#include "game/data/CExcelLevelUpOpenTable.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "game/state/GameStateHooks.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeEffect.h"
#include "game/ui/SkillIcon.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/platform/GxLog.h"

namespace {

void Hide(gx::GxNode* node) {
  if (node != nullptr) node->setVisible(false);
}

// Up to four features' icons on the windows, shown.
void ShowIcons(const std::vector<SLevelUpOpenInfo>& features, std::array<gx::GxNode*, CSmUILevelUp::kIconCount>& icons) {
  // Features beyond the fourth are left out, and one whose window is missing is skipped, not moved
  // to the next window.
  for (size_t i = 0; i < features.size() && i < icons.size(); ++i) {
    if (icons[i] == nullptr) continue;
    SetItemIcon(static_cast<int>(features[i].m_nIcon), icons[i], 0, false, true);
    icons[i]->setVisible(true);
  }
}

}  // namespace

CSmUILevelUp::CSmUILevelUp() { SetTouchEnable(true); }

CSmUILevelUp::~CSmUILevelUp() = default;

bool CSmUILevelUp::BuildDlg() {
  if (!BuildByXml("ui_LvUp_dlg.layout")) {
    gx::GxLog("BuildByXml failed! UI LevelUp");
    return false;
  }
  for (int i = 0; i < kRowCount; ++i) {
    // The controls inside a row carry the row's index as well, such as "lbl_LvNow_2" in
    // "wnd_buddy_lv_Up_2".
    const std::string index = std::to_string(i);
    CSmUIXMLBase* row = GetWindow("wnd_buddy_lv_Up_" + index);
    m_pRowWnd[i] = row;
    if (row == nullptr) continue;
    m_pLvNow[i] = row->GetLabelBMFont("lbl_LvNow_" + index);
    m_pLvNext[i] = row->GetLabelBMFont("lbl_LvNext_" + index);
    m_pHead[i] = row->GetImage("pic_buddy_head_" + index);
  }
  m_pOpenTitle = GetImage("pic_XGNKQ");
  m_pNextTitle = GetImage("pic_JKQ");
  m_pCenter = GetImage("pos_center");
  for (int i = 0; i < kIconCount; ++i) {
    m_pOpenIcon[i] = GetImage("pic_open_" + std::to_string(i));
    m_pNextIcon[i] = GetImage("pic_open_next_" + std::to_string(i));
  }
  return true;
}

void CSmUILevelUp::AddBuddyLvUpShowInfo(SBuddyLvUpShowInfo info) { m_ShowList.push_back(std::move(info)); }

void CSmUILevelUp::RefreshDlg() {
  // Everything is hidden first because the controls keep their state from the last showing, and
  // because the visibility of the open title serves as a flag in the loop below.
  for (gx::GxNode* row : m_pRowWnd) Hide(row);
  Hide(m_pOpenTitle);
  Hide(m_pNextTitle);
  for (gx::GxNode* icon : m_pOpenIcon) Hide(icon);
  for (gx::GxNode* icon : m_pNextIcon) Hide(icon);
  const uint32_t self = GetGameStateHooks().GetSelfBuddyExcelID();
  int i = 0;
  for (const SBuddyLvUpShowInfo& entry : m_ShowList) {
    const bool opened = m_pOpenTitle != nullptr && m_pOpenTitle->isVisible();
    // Six rows normally, four once features are shown. If the own hero is entry 0 and opens
    // something, entries 1 to 3 still appear and 4 and 5 do not; if the hero is entry 5, all six
    // stay.
    if (i < kRowCount && (!opened || i < kRowsBesideOpened)) {
      if (m_pHead[i] != nullptr) SetBuddyIcon(m_pHead[i], &entry.m_Info, 0, 0);
      SetLabelBMFontText(m_pLvNow[i], "%d", entry.m_OldLevel);
      SetLabelBMFontText(m_pLvNext[i], "%d", entry.m_NewLevel);
      if (m_pRowWnd[i] != nullptr) m_pRowWnd[i]->setVisible(true);
      if (entry.m_Info.m_ExcelID == self) ShowOpenings(entry.m_NewLevel);
    }
    ++i;
  }
  // Entries that found no row are dropped too.
  m_ShowList.clear();
  if (m_pCenter != nullptr) {
    const gx::GxSize& size = m_pCenter->getContentSize();
    CreateEffectOnNode(gx::GxPoint(size.width / 2, size.height / 2), kNodeEffectZ, kCelebrationEffect, m_pCenter);
  }
}

void CSmUILevelUp::ShowOpenings(uint16_t newLevel) {
  std::vector<SLevelUpOpenInfo> features;
  g_LevelUpOpenTable.GetOpenListByLevel(newLevel, features);
  if (!features.empty()) {
    if (m_pOpenTitle != nullptr) m_pOpenTitle->setVisible(true);
    ShowIcons(features, m_pOpenIcon);
  }
  g_LevelUpOpenTable.GetNextOpenList(newLevel, features);
  if (features.empty()) return;
  if (m_pNextTitle != nullptr) m_pNextTitle->setVisible(true);
  ShowIcons(features, m_pNextIcon);
  // The level of the first listed feature stands for the whole list.
  SetLabelBMFontText(GetLabelBMFont("lbl_NewLv"), "%d", static_cast<int>(features.front().m_nLevel));
}

void CSmUILevelUp::gxTouchEnded(gx::GxTouch*, gx::GxEvent*) {
  setVisible(false);
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // At level 35 closing goes on to the task tracking; at 36, or without a player record, it only
  // closes.
  if (player == nullptr || player->m_CharInfo.m_Level >= kTrackBelowLevel) return;
  if (CSmUIBase* ui = GetUI()) ui->m_UIMain.OnZhuiZongClicked();
}
