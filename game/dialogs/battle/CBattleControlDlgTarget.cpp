// The field-combat HUD's target panel: the unit last hit with its HP bars,
// level and head, and the own portrait drawn the same way.
#include <algorithm>

#include "game/data/ClockFunctions.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/protocol/BuddyInfo.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/state/CSmBuddyMng.h"
#include "game/ui/LabelText.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxProgressFromTo.h"
#include "gx/sprites/GxProgressTimer.h"
#include "gx/sprites/GxSprite.h"

namespace {

// Seconds the back bar takes to follow; the front bar gets 0 and jumps, so the gap between them
// shows the last damage.
constexpr float kTargetBackTime = 0.4f;
// A bar that keeps a sliver when the unit is untouched, so the action runs.
constexpr float kLeastCut = 0.0000001f;

// Shown and hidden with the target panel.
const char* const kTargetPanelWindows[] = {"pic_zhandou_you", "pic_y_xuecao", "pix_tx_biankuang1", "pic_tx_guaiwu",
                                           "pic_y_xuecao5",   "pic_XueTiao_1", "pic_y_xuecao6",    "pic_Lv_2",
                                           "lab_levelup_1",   "lab_monsterbloodtxt"};

// The share of a unit's bar that is cut away (the bars of the target panel
// shrink towards the right).
float CutShare(float hp, float max) { return 100 * (1 - SafeRatio(hp, max)); }

}  // namespace

void CBattleControlDlg::FindTargetPanel() {
  m_TargetPanelWnds.clear();
  for (const char* name : kTargetPanelWindows) {
    // Windows the layout lacks are left out, so ShowTargetPanel needs no null check in its loop.
    if (gx::GxNode* window = FindWnd(name)) m_TargetPanelWnds.push_back(window);
  }
  // This window is also in the list above, so its visibility follows every ShowTargetPanel call.
  m_pTargetPanel = FindWnd("pic_y_xuecao");
}

void CBattleControlDlg::ShowTargetPanel(bool show) {
  for (gx::GxNode* window : m_TargetPanelWnds) window->setVisible(show);
  for (gx::GxProgressTimer* bar : {m_pTargetBarFront, m_pTargetBarBack}) {
    if (!bar) continue;
    // Only hiding stops the bars; showing an already open panel lets a running drain go on.
    if (!show) bar->stopAllActions();
    bar->setVisible(show);
  }
  // Each showing starts the timeout again, so repeated hits keep the panel open.
  if (show) m_nTargetShowTime = GetCurrentMillisecond();
}

bool CBattleControlDlg::IsTargetPanelShown() { return m_pTargetPanel && m_pTargetPanel->isVisible(); }

CSmBattleUnit* CBattleControlDlg::FindTarget(uint32_t id) { return GetBattleUnitByTag(id); }

void CBattleControlDlg::RunTargetBars(float from, float to) {
  RunBar(m_pTargetBarFront, m_pBarActions[2], 0, from, to);
  RunBar(m_pTargetBarBack, m_pBarActions[3], kTargetBackTime, from, to);
}

// Bars hold the share cut away, not the share left. With 1000 maximum HP, 800 before the hit and
// 500 now, they run from 20 to 50. The own unit is ignored, and a unit that is not found hides the
// panel.
void CBattleControlDlg::SetTarget(uint32_t id) {
  CSmBattleUnit* self = GetMyBattleUnit();
  if (!self || id == self->GetCRID()) return;
  CSmBattleUnit* unit = FindTarget(id);
  if (!unit) {
    ShowTargetPanel(false);
    return;
  }
  ShowTargetPanel(true);
  const auto max = static_cast<float>(unit->GetMaxHP());
  const float now = CutShare(static_cast<float>(unit->GetHP()), max);
  const float before = CutShare(static_cast<float>(unit->GetBeforeHp()), max);
  // The bars still stand where the former unit left them, so a new target first sets both to its
  // own HP before the hit. The flag is needed because m_nTargetID starts at 0, which alone could
  // not be told from a unit with that ID.
  if (!m_bHasTarget || id != m_nTargetID) {
    for (gx::GxProgressTimer* bar : {m_pTargetBarFront, m_pTargetBarBack}) {
      if (!bar) continue;
      bar->stopAllActions();
      bar->setPercentage(before);
    }
  }
  // At full HP the cut is 0 and is raised to the tiny least value.
  RunTargetBars(before, std::max(now, kLeastCut));
  ShowLevel(m_pTargetLevel, static_cast<int>(unit->GetLevel() & 0xFFFF));
  SetTargetHead(unit->GetAlias());
  ClearText(m_pTargetHpText);
  // Stored only now, as the test for a new target above needs the former ID.
  m_nTargetID = id;
  m_bHasTarget = true;
}

void CBattleControlDlg::SetTargetIfNone(uint32_t id) {
  if (!IsTargetPanelShown()) SetTarget(id);
}

// HP changes of other units are ignored. The ID outlives the timeout, so a change to the last
// target opens a hidden panel again. Start and end are the same cut, so neither bar drains.
void CBattleControlDlg::RefreshTargetHp(uint32_t id) {
  if (!m_bHasTarget || id != m_nTargetID) return;
  CSmBattleUnit* unit = FindTarget(id);
  if (!unit) {
    ShowTargetPanel(false);
    return;
  }
  ShowTargetPanel(true);
  const float cut = CutShare(static_cast<float>(unit->GetHP()), static_cast<float>(unit->GetMaxHP()));
  RunTargetBars(cut, cut);
  ClearText(m_pTargetHpText);
}

void CBattleControlDlg::CheckTargetPanelTimeout() {
  if (GetCurrentMillisecond() - m_nTargetShowTime > kTargetPanelMs && IsTargetPanelShown()) ShowTargetPanel(false);
}

void CBattleControlDlg::SetTargetHead(const std::string& name) {
  // The optional starts empty and equals no string, so the first name is always drawn, even an
  // empty one.
  if (m_TargetHead == name) return;
  m_TargetHead = name;
  CSmUIMain::SetMonsterHead(FindWnd("pic_tx_guaiwu"), name);
}

void CBattleControlDlg::SetPlayerHead() {
  CSmBuddyMng* buddies = GetMyBuddyMng();
  const SActBuddyInfo* first = buddies ? buddies->GetBuddyInfoByPos(0) : nullptr;
  // The own portrait comes from the first text of the buddy at position 0. Without that buddy the
  // portrait drawn before stays.
  if (!first || m_PlayerHead == first->m_strTexts[0]) return;
  m_PlayerHead = first->m_strTexts[0];
  CSmUIMain::SetMonsterHead(FindWnd("pic_tx_zhanshi"), *m_PlayerHead);
}
