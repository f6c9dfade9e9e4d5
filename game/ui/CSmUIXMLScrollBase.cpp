#include "game/ui/CSmUIXMLScrollBase.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "extensions/gui/GxTableViewCell.h"
#include "game/ui/CSmTableView.h"
#include "gx/base/GxArray.h"
#include "gx/input/GxTouch.h"
#include "gx/platform/GxLog.h"

CSmUIXMLScrollBase* CSmUIXMLScrollBase::create() {
  auto* window = new CSmUIXMLScrollBase();
  if (!window->EnableScrollTouch()) {
    delete window;
    return nullptr;
  }
  window->autorelease();
  return window;
}

bool CSmUIXMLScrollBase::EnableScrollTouch() {
  SetTouchEnable(true);
  return true;
}

void CSmUIXMLScrollBase::BuildTableView(SmGUIWndBase& wnd, CSmUIXMLBase* dialog) {
  m_pRoot = dialog;
  if (!dialog) {
    gx::GxLog("CSmUIXMLScrollBase failed, not have m_pRoot !!!");
    return;
  }
  const bool vertical = wnd.m_Cell.m_bNotClipped;
  if (!wnd.m_ChildList.empty()) {
    m_CellTemplate = wnd.m_ChildList.front();
    m_CellTemplate.m_Cell.m_Pos = gx::GxPoint(0, 0);
    m_CellTemplate.m_pParent = nullptr;
    wnd.m_ChildList.pop_front();
  }
  if (m_CellTemplate.m_Cell.m_strName.empty()) {
    gx::GxLog("CSmUIXMLScrollBase failed, not have scroll_wnd_chd !!!");
    return;
  }
  const gx::GxSize size = wnd.m_Cell.m_Size;
  gx::GxSize& cell = m_CellTemplate.m_Cell.m_Size;
  if (size.height <= cell.height) cell.height = size.height - 1;
  if (size.width <= cell.width) cell.width = size.width - 1;
  // A cell without area would divide the view by zero: no table.
  if (!(cell.width > 0 && cell.height > 0)) {
    gx::GxLog("CSmUIXMLScrollBase failed, scroll_wnd_chd has no size !!!");
    return;
  }
  const double fit = vertical ? double(size.height) / cell.height : double(size.width) / cell.width;
  // The count is an int: a fit beyond its range would not convert.
  m_nMinCellCount = static_cast<int>(std::min(fit + 1, static_cast<double>(INT_MAX)));
  m_nCellCount = m_nMinCellCount;

  m_pTableView = CSmTableView::create(this, getContentSize());
  if (!m_pTableView) return;
  m_pTableView->setDirection(vertical ? gx::extension::kGxScrollViewDirectionVertical
                                      : gx::extension::kGxScrollViewDirectionHorizontal);
  m_pTableView->setPosition(gx::GxPoint(0, 0));
  m_pTableView->setDelegate(this);
  if (vertical) m_pTableView->setVerticalFillOrder(gx::extension::kGxTableViewFillTopDown);
  addChild(m_pTableView);
  // The table was sized before its fill order was set: lay it out afresh
  // from the first row.
  m_pTableView->ClearOldDirection();
  m_pTableView->reloadData();
}

void CSmUIXMLScrollBase::RefreshTableView(int count, bool reload, bool exact) {
  if (!reload && count == m_nCellCount) return;
  m_nCellCount = exact ? count : std::max(count, m_nMinCellCount);
  if (!m_pTableView) return;
  m_pTableView->SetOpenIndexState(false);
  // Forgetting the direction sends either way back to the first row: an
  // offset kept from another count may leave rows of the new one unlaid.
  m_pTableView->ClearOldDirection();
  if (reload) {
    m_pTableView->reloadData();
  } else {
    ReloadTableViewToTop(m_pTableView);
    m_pTableView->scrollViewDidScroll(nullptr);
  }
  m_pTableView->SetOpenIndexState(true);
}

void CSmUIXMLScrollBase::SetFillTopDown(bool topDown) {
  if (!m_pTableView) return;
  m_pTableView->setVerticalFillOrder(topDown ? gx::extension::kGxTableViewFillTopDown
                                             : gx::extension::kGxTableViewFillBottomUp);
}

gx::GxSize CSmUIXMLScrollBase::cellSizeForTable(gx::extension::GxTableView*) { return m_CellTemplate.m_Cell.m_Size; }

unsigned int CSmUIXMLScrollBase::numberOfCellsInTableView(gx::extension::GxTableView*) {
  return static_cast<unsigned int>(std::max(m_nCellCount, 0));
}

gx::extension::GxTableViewCell* CSmUIXMLScrollBase::tableCellAtIndex(gx::extension::GxTableView* table,
                                                                     unsigned int index) {
  gx::extension::GxTableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = new gx::extension::GxTableViewCell();
    cell->autorelease();
    if (!m_pRoot || !m_pRoot->BuildScrollChdWnd(m_pRoot, cell, m_CellTemplate, index)) {
      BuildScrollChdWnd(m_pRoot, cell, m_CellTemplate, index);
    }
  }
  // The dialog's showing rendered the texts of the cells then in view; a
  // cell built or handed out again once the dialog is built and shown
  // renders its own now (a button's caption would stay blank until the next
  // showing). While the dialog is built they wait, as all its labels do.
  if (m_pRoot && m_pRoot->IsBuild() && m_pRoot->isVisible()) m_pRoot->RefreshLabelTree(cell, true);
  gx::GxNode* marker = cell->getChildByTag(kCellIndexTag);
  if (!marker) {
    marker = gx::GxNode::create();
    cell->addChild(marker, 0, kCellIndexTag);
  }
  marker->setUserData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)));
  if (gx::GxArray* children = cell->getChildren(); children && m_pRoot) {
    for (unsigned i = 0; i < children->count(); ++i) {
      gx::GxObject* child = children->objectAtIndex(i);
      if (!child) break;
      if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) m_pRoot->OnScrollWndScroll(window, index);
    }
  }
  return cell;
}

bool CSmUIXMLScrollBase::BuildScrollChdWnd(CSmUIXMLBase* dialog, gx::GxNode* cell, const SmGUIWndBase& cellTemplate,
                                           unsigned) {
  return dialog && dialog->BuildWnd(cell, cellTemplate);
}

void CSmUIXMLScrollBase::tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) {
  if (m_pRoot) m_pRoot->tableCellTouched(table, cell);
}

void CSmUIXMLScrollBase::scrollViewDistance(bool up) {
  if (m_pRoot) m_pRoot->scrollViewDistance(up);
}

bool CSmUIXMLScrollBase::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) {
  if (m_pRoot && !m_pRoot->isVisible()) return false;
  if (!IsTouchInRootWnd(touch->getLocation())) return false;
  if (!CSmUIXMLBase::gxTouchBegan(touch, event)) return false;
  if (m_pTableView) m_pTableView->gxTouchBegan(touch, event);
  return true;
}

void CSmUIXMLScrollBase::gxTouchMoved(gx::GxTouch* touch, gx::GxEvent* event) {
  CSmUIXMLBase::gxTouchMoved(touch, event);
  if (m_pTableView) m_pTableView->gxTouchMoved(touch, event);
}

void CSmUIXMLScrollBase::gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) {
  CSmUIXMLBase::gxTouchEnded(touch, event);
  if (m_pTableView) m_pTableView->gxTouchEnded(touch, event);
}

void CSmUIXMLScrollBase::gxTouchCancelled(gx::GxTouch* touch, gx::GxEvent* event) {
  CSmUIXMLBase::gxTouchEnded(touch, event);
  if (m_pTableView) m_pTableView->gxTouchCancelled(touch, event);
}
