#pragma once

#include "extensions/gui/GxTableView.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmTableView;

// A layout's list: a scroll window whose first child window is the template
// of one cell, shown any number of times in a table view. The dialog that
// owns the layout sets the number of cells (RefreshTableView) and fills the
// windows of each cell handed out in OnScrollWndScroll; cell touches and the
// end of a fling reach it too.
class CSmUIXMLScrollBase : public CSmUIXMLBase,
                           public gx::extension::GxTableViewDataSource,
                           public gx::extension::GxTableViewDelegate {
 public:
  // Every cell carries a plain child node with this tag whose user data is
  // the cell's index.
  static constexpr int kCellIndexTag = 100006;

  // Autoreleased, touch switched on.
  static CSmUIXMLScrollBase* create();

  virtual bool EnableScrollTouch();
  // Takes the first child window out of the record as the cell template and
  // sets up the table view (vertical when the record is not clipped by its
  // parent) for the owning dialog. Without a dialog, or without a usable
  // template, the window has no table (one log line).
  void BuildTableView(SmGUIWndBase& wnd, CSmUIXMLBase* dialog);
  CSmTableView* GetTableView() const { return m_pTableView; }
  // Sets the number of cells: at least the cells that fill the view plus one
  // unless exact, and lays the table out again from the first row; an
  // unchanged count does so only with reload.
  void RefreshTableView(int count, bool reload, bool exact);
  void SetFillTopDown(bool topDown);
  int GetCellCount() const { return m_nCellCount; }
  int GetMinCellCount() const { return m_nMinCellCount; }
  const SmGUIWndBase& GetCellTemplate() const { return m_CellTemplate; }

  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchMoved(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchCancelled(gx::GxTouch* touch, gx::GxEvent* event) override;

  // Passed on to the owning dialog.
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;
  void scrollViewDistance(bool up) override;
  bool BuildScrollChdWnd(CSmUIXMLBase* dialog, gx::GxNode* cell, const SmGUIWndBase& cellTemplate,
                         unsigned index) override;
  void scrollViewDidScroll(gx::extension::GxScrollView*) override {}
  void scrollViewDidZoom(gx::extension::GxScrollView*) override {}

  gx::GxSize cellSizeForTable(gx::extension::GxTableView* table) override;
  gx::extension::GxTableViewCell* tableCellAtIndex(gx::extension::GxTableView* table, unsigned int index) override;
  unsigned int numberOfCellsInTableView(gx::extension::GxTableView* table) override;

 private:
  CSmTableView* m_pTableView = nullptr;
  SmGUIWndBase m_CellTemplate;
  CSmUIXMLBase* m_pRoot = nullptr;
  int m_nCellCount = 0;
  int m_nMinCellCount = 0;
};
