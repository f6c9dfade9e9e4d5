/*
 * Slides between three pages that stand at 0, one step and two steps in a container, a step being
 * page width plus gap. Turn starts the slide, calls the turn handler at once and sets a timer on
 * the widget, which ends in OnMoveEnd and the move-end handler. A turn changes neither the page
 * pointers nor an index, so the container stays at the side page until ResetPagePos brings it back
 * to the middle.
 */
#include "game/ui/CSmUIThreeScrollWnd.h"

#include "game/ui/CreateLayer.h"

#include <cmath>

#include "game/ui/CSmUIXMLBase.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"

CSmUIThreeScrollWnd::CSmUIThreeScrollWnd() { m_fMoveTime = 0.3f; }

CSmUIThreeScrollWnd* CSmUIThreeScrollWnd::create() { return CreateLayer<CSmUIThreeScrollWnd>(); }

void CSmUIThreeScrollWnd::InitWithLayout(const std::string& layoutName, float gap) {
  CSmUIXMLBase* pages[3];
  for (CSmUIXMLBase*& page : pages) {
    page = CSmUIXMLBase::create();
    page->BuildByXml(layoutName.c_str());
  }
  InitWithWnds(pages[0], pages[1], pages[2], gap);
}

void CSmUIThreeScrollWnd::InitWithWnds(CSmUIXMLBase* prev, CSmUIXMLBase* cur, CSmUIXMLBase* next, float gap) {
  // With any page missing nothing is set up, and the pages that were given are not attached.
  if (!prev || !cur || !next) return;
  CreateContainer();
  m_pPreWnd = prev;
  m_pCurWnd = cur;
  m_pNextWnd = next;
  m_pContainer->addChild(prev);
  m_pContainer->addChild(cur);
  m_pContainer->addChild(next);
  const float w = std::trunc(cur->getContentSize().width);
  cur->setPositionX(w + gap);
  next->setPositionX(2 * (w + gap));
  addChild(m_pContainer);
  m_fGap = gap;
  m_fPageWidth = w;
  m_fMinX = -w - 2 * gap;
  m_fMaxX = -w;
  setTouchEnabled(true);
}

void CSmUIThreeScrollWnd::SetPreEnable(int enable) {
  m_bPreEnable = enable;
  // Before the pages are set only the flag is kept.
  if (m_pPreWnd) m_pPreWnd->setVisible(enable != 0);
}

void CSmUIThreeScrollWnd::SetNextEnable(int enable) {
  m_bNextEnable = enable;
  if (m_pNextWnd) m_pNextWnd->setVisible(enable != 0);
}

void CSmUIThreeScrollWnd::ResetPagePos() {
  if (!m_pCurWnd || !m_pContainer) return;
  m_pContainer->setPositionX(-std::trunc(m_pCurWnd->getContentSize().width) - m_fGap);
}

CSmPagedLayer::ETurn CSmUIThreeScrollWnd::TurnOnRelease(float x) {
  ETurn turn = ETurn::kBack;
  // A turn needs half a page from rest: with width 300 and gap 20 the rest is -320, the previous
  // page is taken from -170 up and the next from -470 down. A side that is not enabled slides
  // back.
  if (x >= -m_fPageWidth / 2 - m_fGap && m_bPreEnable) turn = ETurn::kPrev;
  if (x <= -1.5f * m_fPageWidth - m_fGap && m_bNextEnable) turn = ETurn::kNext;
  return turn;
}

// The quick-back flag is not used; sliding back takes the same time as a turn.
void CSmUIThreeScrollWnd::Turn(ETurn turn, bool) {
  m_bTouching = 0;
  m_bInAction = 1;
  const float step = m_fPageWidth + m_fGap;
  const float x = turn == ETurn::kPrev ? 0 : turn == ETurn::kNext ? -2 * step : -step;
  m_pContainer->stopAllActions();
  m_pContainer->runAction(gx::GxMoveTo::create(m_fMoveTime, gx::GxPoint(x, m_pContainer->getPositionY())));
  if (turn == ETurn::kPrev) CallHandler(m_pfnTurnPrev);
  if (turn == ETurn::kNext) CallHandler(m_pfnTurnNext);
  // This comes after the turn handlers, so an action they started on this widget is stopped too.
  stopAllActions();
  runAction(gx::GxSequence::create(gx::GxDelayTime::create(m_fMoveTime + 0.01f),
                                   gx::GxCallFunc::create(this, gx::gxSelector(&CSmUIThreeScrollWnd::OnMoveEnd))));
}

void CSmUIThreeScrollWnd::OnMoveEnd() {
  m_bInAction = 0;
  CallHandler(m_pfnMoveEnd);
}
