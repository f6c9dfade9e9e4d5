#pragma once

#include <string>
#include <vector>

#include "game/ui/CSmPagedLayer.h"

// Pages (dialogs) in a row, turned one at a time by swiping: a drag follows
// the finger, a fling or a drag past half a page turns, and a finger leaving
// the frame turns at once. Pages out of sight are hidden.
class CSmUIScrollWnd : public CSmPagedLayer {
 public:
  static CSmUIScrollWnd* create();
  CSmUIScrollWnd();
  // Given pages that entered as they joined leave with it, even when it never
  // entered itself.
  ~CSmUIScrollWnd() override;

  // Set up once from layouts (pages built from them) or from given pages,
  // gap points apart; later calls do nothing. Without a page nothing is set.
  void InitWithLayouts(float gap, const std::vector<std::string>& layoutNames);
  void InitWithWnds(float gap, const std::vector<CSmUIXMLBase*>& pages);
  // An animated jump to the page (no turn handler; the move-end handler at
  // the end); nothing for an index outside the pages.
  void SetCurShowIndex(int index);
  CSmUIXMLBase* GetSubWndByIndex(int index) const;
  int GetCurShowIndex() const { return m_nCurShowIndex; }
  float GetCutWidth() const { return m_fCutWidth; }
  void SetCutWidth(float width) { m_fCutWidth = width; }
  void SetHideOtherWnds(bool hide) { m_bHideOtherWnds = hide; }

 protected:

  void Turn(ETurn turn, bool quickBack) override;
  ETurn TurnOnRelease(float x) override;
  void OnDragStep() override { ShowAllSubWnds(); }
  float GetRestX() const override { return -m_nCurShowIndex * Step(); }

  void MoveContainerTo(float duration, const gx::GxPoint& target);
  void ShowAllSubWnds();
  void HideOtherSubWnds();
  void ResetCurShowWnd();
  void IncCurShowIndex();
  void DecCurShowIndex();
  void OnMoveEnd();

  float m_fCutWidth = 0;

 private:
  // Page width plus gap.
  float Step() const { return m_fPageWidth + m_fGap; }
  // enterPages: the pages run their enter handling as they join (given pages).
  void Setup(float gap, const std::vector<CSmUIXMLBase*>& pages, bool enterPages);

  int m_nCurShowIndex = 0;
  std::vector<CSmUIXMLBase*> m_SubWnds;
  bool m_bInit = false;
  bool m_bHideOtherWnds = true;
};
