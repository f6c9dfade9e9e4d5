/*
 * Builds the skill dialog's frame, puts the two skill pages into one paged window and keeps the
 * window's page, the tab buttons and the captions in step. A tab press sets the page on the window
 * itself and refreshes it; a drag goes the other way, with SyncTabs reading the page back from the
 * window and changing the tabs alone. Page numbers are the same throughout, 0 for active and 1 for
 * passive.
 */
#include "game/dialogs/heroes/CSkillLearnDlg.h"

#include "game/ui/CSmLabel.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SoundPlaying.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr float kPageGap = 20;
constexpr int kOpenSound = 15;

}  // namespace

// The pages and the paged window are members: they leave the node tree
// before they go.
CSkillLearnDlg::~CSkillLearnDlg() {
  // Members are destroyed before the base class, so a parent still holding one of these would be
  // left with a dangling pointer.
  for (gx::GxNode* member : {static_cast<gx::GxNode*>(&m_ActiveDlg), static_cast<gx::GxNode*>(&m_PassiveDlg),
                             static_cast<gx::GxNode*>(&m_ScrollWnd)}) {
    // A dialog whose build failed never attached its members, so they have no parent and are
    // skipped.
    if (member->getParent() != nullptr) member->removeFromParentAndCleanup(true);
  }
}

bool CSkillLearnDlg::BuildDlg() {
  if (!BuildByXml("ui_skill_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_ActiveDlg.BuildDlg();
  m_PassiveDlg.BuildDlg();
  m_pChildLabel = GetLabel("lab_skillchild_dlg");
  m_ScrollWnd.init();
  // The order of this list fixes the page numbers that the tab handlers and SyncTabs use.
  m_ScrollWnd.InitWithWnds(kPageGap, {&m_ActiveDlg, &m_PassiveDlg});
  if (m_pChildLabel) m_pChildLabel->addChild(&m_ScrollWnd);
  RegisterShowInheritNode(&m_ScrollWnd);
  m_ScrollWnd.SetHandlerAndCallFunc(this, gx::gxSelector(&CSkillLearnDlg::OnPageTurnEnd),
                                    gx::gxSelector(&CSkillLearnDlg::OnPagePrev),
                                    gx::gxSelector(&CSkillLearnDlg::OnPageNext));
  RegisterCallFunc("bt_close", gx::gxSelector(&CSkillLearnDlg::OnClose));
  RegisterCallFunc("bt_skill_zhudong", gx::gxSelector(&CSkillLearnDlg::OnActiveTab));
  RegisterCallFunc("bt_skill_beidong", gx::gxSelector(&CSkillLearnDlg::OnPassiveTab));
  SetTouchEnable(true);
  // Sets the look of the tabs only; the page's data is first read when ShowDlg refreshes it.
  ApplyTabState(0);
  return true;
}

void CSkillLearnDlg::ShowDlg(bool show) {
  if (!show) {
    setVisible(false);
    return;
  }
  setVisible(true);
  // Skills may have changed while the dialog was hidden, and hiding refreshes nothing, so each
  // opening reads them again.
  RefreshCurPage();
  PlayUISound(kOpenSound);
}

// The background and the toggle's Close stay: they are the top bar's.
void CSkillLearnDlg::OnClose() { setVisible(false); }

void CSkillLearnDlg::RefreshCurPage() {
  if (CSmUIXMLBase* page = m_ScrollWnd.GetCurShowWnd()) page->RefreshDlg();
}

// The tabs change first, the captions and marks after the page's refresh.
void CSkillLearnDlg::OnActiveTab() {
  SetTabButtons(0);
  m_CurPage = 0;
  m_ScrollWnd.SetCurShowIndex(0);
  m_ActiveDlg.RefreshDlg();
  ShowTabMarks(0);
}

void CSkillLearnDlg::OnPassiveTab() {
  SetTabButtons(1);
  m_CurPage = 1;
  m_ScrollWnd.SetCurShowIndex(1);
  m_PassiveDlg.RefreshDlg();
  ShowTabMarks(1);
}

void CSkillLearnDlg::SyncTabs() {
  const int page = m_ScrollWnd.GetCurShowIndex();
  // Any other index, such as -1, leaves the tabs and m_CurPage as they were.
  if (page != 0 && page != 1) return;
  m_CurPage = page;
  ApplyTabState(page);
}

void CSkillLearnDlg::ApplyTabState(int page) {
  SetTabButtons(page);
  ShowTabMarks(page);
}

void CSkillLearnDlg::SetTabButtons(int page) {
  const bool active = page == 0;
  // The chosen page's tab is disabled, so it cannot be pressed again while its page is chosen.
  if (gx::GxMenuItem* tab = GetMenuItem("bt_skill_zhudong")) tab->setEnabled(!active);
  if (gx::GxMenuItem* tab = GetMenuItem("bt_skill_beidong")) tab->setEnabled(active);
}

void CSkillLearnDlg::ShowTabMarks(int page) {
  const bool active = page == 0;
  const struct {
    const char* name;
    bool shownOnActive;
  } marks[] = {{"pic_zhudong", true},       {"pic_beidong_xiao", true}, {"pic_jiantou1", true},
               {"pic_zhudong_xiao", false}, {"pic_beidong", false},     {"pic_jiantou", false}};
  // A node is visible when its flag equals active. For page 1, active is false: pic_beidong
  // (false) is shown and pic_zhudong (true) is hidden.
  for (const auto& mark : marks) {
    gx::GxNode* node = GetImage(mark.name);
    // The captions lie inside their tab buttons.
    if (!node) {
      for (const char* tab : {"bt_skill_zhudong", "bt_skill_beidong"}) {
        // The inner test keeps the first hit, so the second tab is searched only when the first
        // has no such child.
        if (!node) node = ::getChildByName(GetMenuItem(tab), mark.name);
      }
    }
    if (node) node->setVisible(mark.shownOnActive == active);
  }
}
