/*
 * Slides a row of pages inside one container, where page k is in view when the container stands at
 * -k times Step(). A turn or a jump sets the index at once, shows every page and starts two
 * actions, the slide on the container and a timer on the widget itself. When the timer fires,
 * OnMoveEnd has the current page, its neighbours and the final container position derived again
 * from the index, then calls the move-end handler. Until then the page pointers still describe the
 * page being left.
 */
#include "game/ui/CSmUIScrollWnd.h"

#include "game/ui/CreateLayer.h"

#include <cmath>
#include <cstdlib>

#include "game/ui/CSmUIXMLBase.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"

namespace {

constexpr float kQuickBackSeconds = 0.3f;
constexpr float kJumpSecondsPerPage = 0.2f;

// Page positions, the step and the final container position all use this truncated width, so they
// agree with each other.
float WholeWidth(gx::GxNode* node) { return std::trunc(node->getContentSize().width); }

}  // namespace

CSmUIScrollWnd::CSmUIScrollWnd() { m_fMoveTime = 0.6f; }

CSmUIScrollWnd::~CSmUIScrollWnd() {
  // A widget that never entered passes no exit on to its children, so pages that Setup entered by
  // hand must be sent theirs here. Pages that have already left are passed over.
  if (isRunning()) return;
  for (CSmUIXMLBase* page : m_SubWnds) {
    if (page->isRunning()) page->onExit();
  }
}

CSmUIScrollWnd* CSmUIScrollWnd::create() { return CreateLayer<CSmUIScrollWnd>(); }

void CSmUIScrollWnd::InitWithLayouts(float gap, const std::vector<std::string>& layoutNames) {
  if (m_bInit) return;
  std::vector<CSmUIXMLBase*> pages;
  float firstWidth = 0;
  for (const std::string& name : layoutNames) {
    CSmUIXMLBase* page = CSmUIXMLBase::create();
    // The first page stands at 0 whatever firstWidth holds, and its width then spaces the others:
    // 300 wide with a gap of 20 gives 0, 320 and 640.
    page->setPositionX(static_cast<float>(pages.size()) * (firstWidth + gap));
    page->BuildByXml(name.c_str());
    if (pages.empty()) firstWidth = WholeWidth(page);
    pages.push_back(page);
  }
  Setup(gap, pages, false);
  if (m_bInit) m_fCutWidth = m_fPageWidth;
}

void CSmUIScrollWnd::InitWithWnds(float gap, const std::vector<CSmUIXMLBase*>& pages) {
  if (m_bInit) return;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Each page is placed by its own width, while Step() uses the first page's, so the pages need
    // equal widths for the row to line up with the container's stops.
    pages[i]->setPositionX(static_cast<float>(i) * (WholeWidth(pages[i]) + gap));
  }
  Setup(gap, pages, true);
}

// Pages join the container here. Given pages run their enter handling as they
// join, as if the container were running: a page with touch on registers now,
// weighed by the short chain it has then, so the widget, which registers later
// at its place in the tree, is asked before the page and a swipe over the page
// turns it. Built pages enter with the widget (given ones enter again then,
// keeping their registration).
void CSmUIScrollWnd::Setup(float gap, const std::vector<CSmUIXMLBase*>& pages, bool enterPages) {
  if (pages.empty()) return;
  CreateContainer();
  for (CSmUIXMLBase* page : pages) {
    m_pContainer->addChild(page);
    if (enterPages && !page->isRunning()) {
      page->onEnter();
      page->onEnterTransitionDidFinish();
    }
    m_SubWnds.push_back(page);
  }
  m_pCurWnd = pages[0];
  if (pages.size() > 1) {
    m_pNextWnd = pages[1];
    m_bNextEnable = 1;
  }
  m_fPageWidth = WholeWidth(m_pCurWnd);
  addChild(m_pContainer);
  m_fGap = gap;
  // The limits lie a quarter page beyond the first and last stops: three pages 300 wide with a gap
  // of 20 give -715 to 75.
  m_fMaxX = m_fPageWidth / 4;
  m_fMinX = -(static_cast<float>(pages.size() - 1) * Step() + m_fPageWidth / 4);
  setTouchEnabled(true);
  m_bInit = true;
}

CSmUIXMLBase* CSmUIScrollWnd::GetSubWndByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_SubWnds.size())) return nullptr;
  return m_SubWnds[static_cast<std::size_t>(index)];
}

void CSmUIScrollWnd::SetCurShowIndex(int index) {
  if (index < 0 || index > static_cast<int>(m_SubWnds.size()) - 1) return;
  const int pages = std::abs(m_nCurShowIndex - index);
  // Unlike a turn, a jump sets the index directly, so RefreshDlg is not called on the page it goes
  // to.
  m_nCurShowIndex = index;
  m_bInAction = 1;
  // Every page after the first adds 0.2 seconds: with a move time of 0.6, a jump over three pages
  // takes 1.0.
  const float duration = pages > 1 ? m_fMoveTime + static_cast<float>(pages - 1) * kJumpSecondsPerPage : m_fMoveTime;
  MoveContainerTo(duration, gx::GxPoint(-static_cast<float>(index) * Step(), m_pContainer->getPositionY()));
}

CSmPagedLayer::ETurn CSmUIScrollWnd::TurnOnRelease(float x) {
  const float k = static_cast<float>(m_nCurShowIndex);
  // The turn needs more than half a step from rest. With a step of 320, page 1 rests at -320,
  // turns to the next below -480 and to the previous above -160. At the first and last page the
  // limits of a quarter page lie short of this point, so an x kept within them gives no turn past
  // the ends.
  if (x < -(k * Step() + Step() / 2)) return ETurn::kNext;
  if (x > -(k * Step() - Step() / 2)) return ETurn::kPrev;
  return ETurn::kBack;
}

void CSmUIScrollWnd::Turn(ETurn turn, bool quickBack) {
  m_bTouching = 0;
  m_bInAction = 1;
  const float k = static_cast<float>(m_nCurShowIndex);
  const float y = m_pContainer->getPositionY();
  switch (turn) {
    case ETurn::kNext:
      MoveContainerTo(m_fMoveTime, gx::GxPoint(-(k + 1) * Step(), y));
      // The index moves before the handler is called, so the handler reads the new page from
      // GetCurShowIndex while the slide is still under way.
      IncCurShowIndex();
      CallHandler(m_pfnTurnNext);
      break;
    case ETurn::kPrev:
      MoveContainerTo(m_fMoveTime, gx::GxPoint(-(k - 1) * Step(), y));
      DecCurShowIndex();
      CallHandler(m_pfnTurnPrev);
      break;
    case ETurn::kBack:
      MoveContainerTo(quickBack ? kQuickBackSeconds : m_fMoveTime, gx::GxPoint(-k * Step(), y));
      break;
  }
}

void CSmUIScrollWnd::MoveContainerTo(float duration, const gx::GxPoint& target) {
  // Pages out of sight are hidden at rest and would leave blank space during the slide.
  ShowAllSubWnds();
  m_bInAction = 1;
  m_pContainer->stopAllActions();
  m_pContainer->runAction(gx::GxSequence::create(gx::GxEaseExponentialOut::create(gx::GxMoveTo::create(duration, target))));
  // The timer of an interrupted move is dropped, so only the latest move reports its end.
  stopAllActions();
  // The extra 0.01 seconds let the slide reach its target before OnMoveEnd puts the container in
  // its final place.
  runAction(gx::GxSequence::create(gx::GxActionInterval::create(duration + 0.01f),
                                   gx::GxCallFunc::create(this, gx::gxSelector(&CSmUIScrollWnd::OnMoveEnd))));
}

void CSmUIScrollWnd::OnMoveEnd() {
  m_bInAction = 0;
  HideOtherSubWnds();
  ResetCurShowWnd();
  CallHandler(m_pfnMoveEnd);
}

void CSmUIScrollWnd::ShowAllSubWnds() {
  for (CSmUIXMLBase* page : m_SubWnds) page->setVisible(true);
}

void CSmUIScrollWnd::HideOtherSubWnds() {
  if (!m_bHideOtherWnds || !m_pCurWnd) return;
  // Pages starting at or beyond this edge are hidden: with the current page at 320 and a cut width
  // of 300 the edge is 620, so a page at 640 goes.
  const float limit = m_pCurWnd->getPositionX() + m_fCutWidth;
  for (std::size_t i = 0; i < m_SubWnds.size(); ++i) {
    CSmUIXMLBase* page = m_SubWnds[i];
    if (static_cast<int>(i) < m_nCurShowIndex || page->getPositionX() >= limit) page->setVisible(false);
  }
  // With a cut width of 0 the loop has hidden the current page as well, so it is shown again last.
  m_pCurWnd->setVisible(true);
}

void CSmUIScrollWnd::ResetCurShowWnd() {
  const int last = static_cast<int>(m_SubWnds.size()) - 1;
  m_pCurWnd = GetSubWndByIndex(m_nCurShowIndex);
  m_pPreWnd = m_nCurShowIndex > 0 ? GetSubWndByIndex(m_nCurShowIndex - 1) : nullptr;
  m_bPreEnable = m_pPreWnd ? 1 : 0;
  m_pNextWnd = m_nCurShowIndex < last ? GetSubWndByIndex(m_nCurShowIndex + 1) : nullptr;
  m_bNextEnable = m_pNextWnd ? 1 : 0;
  if (m_pCurWnd && m_pContainer) {
    m_pContainer->setPositionX(static_cast<float>(m_nCurShowIndex) * (-WholeWidth(m_pCurWnd) - m_fGap));
    HideOtherSubWnds();
  }
}

void CSmUIScrollWnd::IncCurShowIndex() {
  if (m_nCurShowIndex >= static_cast<int>(m_SubWnds.size()) - 1) return;
  ++m_nCurShowIndex;
  m_SubWnds[static_cast<std::size_t>(m_nCurShowIndex)]->RefreshDlg();
}

void CSmUIScrollWnd::DecCurShowIndex() {
  if (m_nCurShowIndex <= 0) return;
  --m_nCurShowIndex;
  m_SubWnds[static_cast<std::size_t>(m_nCurShowIndex)]->RefreshDlg();
}
