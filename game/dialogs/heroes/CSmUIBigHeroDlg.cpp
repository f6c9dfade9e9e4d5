/*
 * Frames two page objects, held as members, in one paged window and keeps two tab buttons in step
 * with it. The order in which BuildDlg hands over the pages fixes the index that the tab handlers
 * and SetTabs use. A tab click turns the window, redraws that page's list and updates the tabs,
 * while a drag comes back through the window's callbacks and updates only the tabs. ShowDlg(false)
 * and the close handler share one path, which hides both pages and the common background.
 */
#include "game/dialogs/heroes/CSmUIBigHeroDlg.h"

#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/SoundPlaying.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr float kBigHeroPageGap = 21;
constexpr int kBigHeroOpenSound = 64;

}  // namespace

CSmUIBigHeroDlg::CSmUIBigHeroDlg() {
  SetTouchEnable(true);
  m_HeroPage.SetOwner(this);
}

// The paged window and the pages are members: they leave the node tree
// before they go.
CSmUIBigHeroDlg::~CSmUIBigHeroDlg() {
  // A member without a parent is skipped, so this also holds when BuildDlg stopped before
  // attaching anything.
  for (gx::GxNode* member : {static_cast<gx::GxNode*>(&m_PageScroll), static_cast<gx::GxNode*>(&m_ChapterPage),
                             static_cast<gx::GxNode*>(&m_HeroPage)}) {
    if (member->getParent() != nullptr) member->removeFromParentAndCleanup(true);
  }
}

bool CSmUIBigHeroDlg::BuildDlg() {
  if (!BuildByXml("ui_DaXiaA1_1.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_HeroPage.BuildDlg();
  m_ChapterPage.BuildDlg();
  m_pLabChuangti = FindWnd("lab_chuangti");
  m_PageScroll.init();
  m_PageScroll.InitWithWnds(kBigHeroPageGap, {&m_HeroPage, &m_ChapterPage});
  // A layout without lab_chuangti leaves the window unattached, yet the build still succeeds.
  if (m_pLabChuangti != nullptr) m_pLabChuangti->addChild(&m_PageScroll);
  RegisterShowInheritNode(&m_PageScroll);
  m_PageScroll.SetHandlerAndCallFunc(this, gx::gxSelector(&CSmUIBigHeroDlg::OnPageTurnEnd),
                                     gx::gxSelector(&CSmUIBigHeroDlg::OnPagePrev),
                                     gx::gxSelector(&CSmUIBigHeroDlg::OnPageNext));
  RegisterCallFunc("bt_close", gx::gxSelector(&CSmUIBigHeroDlg::OnCloseClicked));
  RegisterCallFunc("bt_daxia", gx::gxSelector(&CSmUIBigHeroDlg::OnDaXiaClicked));
  RegisterCallFunc("bt_lilian", gx::gxSelector(&CSmUIBigHeroDlg::ShowLiLianPage));
  SetTabs(0);
  return true;
}

void CSmUIBigHeroDlg::ShowDlg(bool show) {
  // The top bar's close button closes the dialog.
  if (gx::GxMenuItem* close = GetMenuItem("bt_close")) close->setVisible(false);
  setVisible(show);
  if (!show) {
    OnCloseClicked();
    return;
  }
  m_ChapterPage.ShowDlg(true);
  m_HeroPage.ShowDlg(true);
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(true, false);
  PlayUISound(kBigHeroOpenSound);
}

void CSmUIBigHeroDlg::OnCloseClicked() {
  // ShowDlg(false) may come before the build; the pages and the background are then left alone.
  if (!IsBuild()) return;
  setVisible(false);
  m_ChapterPage.ShowDlg(false);
  m_HeroPage.ShowDlg(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(false, false);
}

void CSmUIBigHeroDlg::OnDaXiaClicked() {
  m_PageScroll.SetCurShowIndex(0);
  m_HeroPage.ShowHeroList();
  SetTabs(0);
}

void CSmUIBigHeroDlg::ShowLiLianPage() {
  m_PageScroll.SetCurShowIndex(1);
  m_ChapterPage.ShowChapterList();
  SetTabs(1);
}

void CSmUIBigHeroDlg::RefreshDlg() {
  m_PageScroll.SetCurShowIndex(0);
  m_HeroPage.ShowHeroList();
  m_ChapterPage.ShowChapterList();
  SetTabs(0);
}

void CSmUIBigHeroDlg::SetTabs(int page) {
  // Any page other than 0 counts as the chapter page.
  if (gx::GxMenuItem* heroes = GetMenuItem("bt_daxia")) heroes->setEnabled(page != 0);
  if (gx::GxMenuItem* chapters = GetMenuItem("bt_lilian")) chapters->setEnabled(page == 0);
}
