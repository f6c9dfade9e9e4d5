#pragma once

#include "game/dialogs/heroes/CSkill_active_dlg.h"
#include "game/dialogs/heroes/CSkill_passive_dlg.h"
#include "game/ui/CSmUIScrollWnd.h"
#include "game/ui/CSmUIXMLBase.h"

// The skill dialog ("ui_skill_dlg.layout"): a full-screen frame whose paged
// window holds the active-skill page (page 0) and the passive-skill page
// (page 1) side by side. Two tabs and a drag between the pages choose the
// page; the frame shows no skill data itself. The page chosen last stays
// chosen between openings.
class CSkillLearnDlg : public CSmUIXMLBase {
 public:
  CSkillLearnDlg() = default;
  ~CSkillLearnDlg() override;

  // False, with "BuildByXml failed!" in the log, when the layout cannot be built.
  bool BuildDlg();
  // Hides, or shows with the page in view refreshed and UI sound 15.
  void ShowDlg(bool show);
  // Refreshes the page in view; nothing when none is in view.
  void RefreshCurPage();
  // On screen: built and visible (before its build step it is not).
  bool IsShown() const { return IsBuild() && isVisible(); }

  // The tab and close buttons. The dialog's own close only hides the frame:
  // the background and the top bar stay as they are, until the top bar's
  // Close takes them away.
  void OnActiveTab();
  void OnPassiveTab();
  void OnClose();
  // The paged window's handlers: end of a turn, a drag back, a drag forward.
  void OnPageTurnEnd() {}
  void OnPagePrev() { SyncTabs(); }
  void OnPageNext() { SyncTabs(); }
  // The tab state of the page the paged window shows.
  void SyncTabs();

  int GetCurPage() const { return m_CurPage; }
  CSkill_active_dlg& GetActiveDlg() { return m_ActiveDlg; }
  CSkill_passive_dlg& GetPassiveDlg() { return m_PassiveDlg; }
  CSmUIScrollWnd& GetScrollWnd() { return m_ScrollWnd; }

 private:
  // The tabs, captions and marks of the page (0 active, 1 passive).
  void ApplyTabState(int page);
  // The page's tab disabled, the other enabled.
  void SetTabButtons(int page);
  // The page's captions and mark shown, the other tab's hidden.
  void ShowTabMarks(int page);

  int m_CurPage = 0;
  CSkill_active_dlg m_ActiveDlg;
  CSkill_passive_dlg m_PassiveDlg;
  CSmUIScrollWnd m_ScrollWnd;
  gx::GxNode* m_pChildLabel = nullptr;
};
