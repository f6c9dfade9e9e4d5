#pragma once

#include "game/dialogs/heroes/CSmUIBigHeroChild1Dlg.h"
#include "game/dialogs/missions/CSmUIBigHeroChild2Dlg.h"
#include "game/ui/CSmUIScrollWnd.h"
#include "game/ui/CSmUIXMLBase.h"

// The big-hero dialog ("ui_DaXiaA1_1.layout"): a full-screen frame whose
// paged window holds the hero page (page 0) and the chapter page (page 1).
// The tabs bt_daxia and bt_lilian and a drag between the pages choose the
// page; the frame shows no game data, sends nothing and passes the server's
// big-hero messages on to its pages, shown or not.
class CSmUIBigHeroDlg : public CSmUIXMLBase {
 public:
  CSmUIBigHeroDlg();
  ~CSmUIBigHeroDlg() override;
  CSmUIBigHeroDlg(const CSmUIBigHeroDlg&) = delete;
  CSmUIBigHeroDlg& operator=(const CSmUIBigHeroDlg&) = delete;

  bool BuildDlg();
  // Shows both pages with the common background and sound 64, or closes.
  void ShowDlg(bool show);
  // Turns to the chapter page; also bt_lilian.
  void ShowLiLianPage();
  // Page 0 with both pages redrawn.
  void RefreshDlg() override;
  CSmUIBigHeroChild1Dlg* GetBigHeroChild1Dlg() { return &m_HeroPage; }
  CSmUIBigHeroChild2Dlg* GetBigHeroChild2Dlg() { return &m_ChapterPage; }
  CSmUIScrollWnd& GetPageScroll() { return m_PageScroll; }

  // The server's messages: the big-hero chapters (35374), the heroes
  // (35375) and a learning result (35376).
  void OpenBigHeroMissionDlg(const SGodTaskMissionStruct& task) { m_ChapterPage.SetTaskMission(task); }
  void UpdateBigHeroInfo(const SAllBigHeroInfo& info) { m_HeroPage.UpdateBigHeroInfo(info); }
  void UseBigHeroExpRt(const SGS2CC_UseHeroExpItemRt& result) { m_HeroPage.UseBigHeroExpRt(result); }

  // Button and paged-window handlers.
  void OnCloseClicked();
  void OnDaXiaClicked();
  void OnPageTurnEnd() {}
  void OnPagePrev() { SetTabs(0); }
  void OnPageNext() { SetTabs(1); }

 private:
  // The tab of the page (0 heroes, 1 chapters) disabled, the other enabled.
  void SetTabs(int page);

  CSmUIBigHeroChild1Dlg m_HeroPage;
  CSmUIBigHeroChild2Dlg m_ChapterPage;
  CSmUIScrollWnd m_PageScroll;
  gx::GxNode* m_pLabChuangti = nullptr;
};
