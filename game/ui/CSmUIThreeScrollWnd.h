#pragma once

#include <string>

#include "game/ui/CSmPagedLayer.h"

// Three pages (previous, current, next) built from one layout, swiped like a
// paged window; the pages keep their places: after each turn the owner
// refills them and calls ResetPagePos.
class CSmUIThreeScrollWnd : public CSmPagedLayer {
 public:
  static CSmUIThreeScrollWnd* create();
  CSmUIThreeScrollWnd();

  void InitWithLayout(const std::string& layoutName, float gap);
  void InitWithWnds(CSmUIXMLBase* prev, CSmUIXMLBase* cur, CSmUIXMLBase* next, float gap);
  // Whether a turn to that side is allowed; the side's page is shown or hidden.
  void SetPreEnable(int enable);
  void SetNextEnable(int enable);
  // Moves the container so that the middle page is shown.
  void ResetPagePos();
  CSmUIXMLBase* GetPreShowWnd() const { return m_pPreWnd; }
  CSmUIXMLBase* GetNextShowWnd() const { return m_pNextWnd; }

 protected:

  void Turn(ETurn turn, bool quickBack) override;
  ETurn TurnOnRelease(float x) override;
  float GetRestX() const override { return -(m_fPageWidth + m_fGap); }
  void OnMoveEnd();
};
