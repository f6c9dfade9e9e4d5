/*
 * Shows the leading damage entries and the player's own line in a panel that moves between two x
 * positions. BuildDlg works out both positions once, and the two button handlers then move the
 * panel and swap which button is visible. SetFrontList copies the list before it reloads the rows,
 * because OnScrollWndScroll reads its entries from that copy. SetSelfInfo writes straight to the
 * labels and stores nothing.
 */
#include "game/dialogs/missions/CSmUIBossInner.h"

#include "game/data/TextConvert.h"
#include "game/dialogs/missions/BossRankText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/LabelText.h"
#include "game/ui/ScreenFitting.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr float kFoldMargin = 35.0f;
constexpr float kUnfoldSeconds = 0.2f;

}  // namespace

bool CSmUIBossInner::BuildDlg() {
  if (!BuildByXml("ui_BossNeiBu.layout")) {
    gx::GxLog("BuildByXml failed! UI Boss");
    return false;
  }
  RegisterCallFunc("bt_niu", static_cast<gx::SEL_CALLFUNC>(&CSmUIBossInner::OnNiuClicked));
  RegisterCallFunc("bt_zuo", static_cast<gx::SEL_CALLFUNC>(&CSmUIBossInner::OnZuoClicked));
  MoveNodeLeft(this);
  // Read after MoveNodeLeft, so the open position is the fitted one.
  m_nOpenX = static_cast<int>(getPosition().x);
  const gx::GxNode* back = FindWnd("boss_di");
  const float backWidth = back != nullptr ? back->getContentSize().width : 0.0f;
  // With the open x at 0 and a background 300 wide, the folded x is 0 - 300 + 35 = -265, which
  // leaves a 35 point strip.
  m_nFoldedX = static_cast<int>(static_cast<float>(m_nOpenX) - backWidth + kFoldMargin);
  if (gx::GxNode* hint = FindWnd("lab_dianji")) hint->setVisible(false);
  if (gx::GxMenuItem* unfold = GetMenuItem("bt_niu")) unfold->setVisible(false);
  return true;
}

void CSmUIBossInner::OnZuoClicked() {
  // An unfolding move still under way would otherwise carry the panel back to the open position
  // after it was folded.
  stopAllActions();
  setPosition(gx::GxPoint(static_cast<float>(m_nFoldedX), getPosition().y));
  if (gx::GxNode* hint = FindWnd("lab_dianji")) hint->setVisible(true);
  if (gx::GxMenuItem* unfold = GetMenuItem("bt_niu")) unfold->setVisible(true);
  if (gx::GxMenuItem* fold = GetMenuItem("bt_zuo")) fold->setVisible(false);
}

void CSmUIBossInner::OnNiuClicked() {
  runAction(gx::GxMoveTo::create(kUnfoldSeconds, gx::GxPoint(static_cast<float>(m_nOpenX), getPosition().y)));
  if (gx::GxNode* hint = FindWnd("lab_dianji")) hint->setVisible(false);
  if (gx::GxMenuItem* unfold = GetMenuItem("bt_niu")) unfold->setVisible(false);
  if (gx::GxMenuItem* fold = GetMenuItem("bt_zuo")) fold->setVisible(true);
}

void CSmUIBossInner::SetFrontList(const PlayerHitBossFrontList& list) {
  m_FrontList = list;
  if (CSmUIXMLScrollBase* rows = GetScrollWindow("ScrollItems")) rows->RefreshTableView(kRows, true, true);
  CSmUIXMLBase::setVisible(true);
}

void CSmUIBossInner::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr) return;
  const char* kTexts[] = {"lab_txt1", "lab_txt2", "lab_txt3", "lab_txt4"};
  // Cleared before the bounds check, so rows past the end of a short list come out blank: with
  // three entries, rows 3 to 9 keep just their striped background.
  for (const char* name : kTexts) SetLabelText(row->GetLabel(name), "%s", "");
  if (gx::GxNode* odd = row->FindWnd("txt_bg_1")) odd->setVisible(index % 2 == 1);
  if (gx::GxNode* even = row->FindWnd("txt_bg_2")) even->setVisible(index % 2 == 0);
  if (index >= kRows || index >= m_FrontList.m_List.size()) return;
  const PlayerHitBossInfo& entry = m_FrontList.m_List[index];
  SetLabelText(row->GetLabel("lab_txt1"), "%d.", entry.m_Rank);
  SetLabelText(row->GetLabel("lab_txt2"), "%s", entry.m_strText1.c_str());
  SetLabelText(row->GetLabel("lab_txt3"), "%s", BossDamageText(entry).c_str());
  SetLabelText(row->GetLabel("lab_txt4"), "%s", BossPanelShareText(entry.m_fDamageShare).c_str());
}

void CSmUIBossInner::SetSelfInfo(const PlayerHitBossInfo& self) {
  SetLabelText(GetLabel("lab_zi1"), "%s", UTF8ToGB18030("我的排名:").c_str());
  SetLabelText(GetLabel("lab_zi2"), "%d", self.m_Rank);
  SetLabelText(GetLabel("lab_zi3"), "%s", UTF8ToGB18030("伤害:").c_str());
  // The share is printed without scaling, and the doubled percent sign prints one: 12.5 gives "(
  // 12.50 %)".
  SetLabelText(GetLabel("lab_zi4"), "%s ( %.2f %%)", BossDamageText(self).c_str(),
               static_cast<double>(self.m_fDamageShare));
}
