#pragma once

#include <cstdint>

#include "extensions/gui/GxTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "gx/scene/GxLayer.h"

class ActivityContentLayer;
class CSmUIDynamicActivityLeftSub;

// A cell of the activity name list; it carries one row panel (tag 1003).
class ActivityNameTableViewCell : public gx::extension::GxTableViewCell {};

// The left side of the dynamic activity dialog: a table of the activity
// names in ascending id order, at least seven rows (the surplus ones empty
// and hidden), with the selected row highlighted. A touched row shows its
// activity in the content layer; the selection survives reloads.
class TableViewActivityNameListLayer : public gx::GxLayer,
                                       public gx::extension::GxTableViewDataSource,
                                       public gx::extension::GxTableViewDelegate {
 public:
  static constexpr uint32_t kNoActivity = 0xFFFFFFFF;
  static constexpr int kPanelTag = 1003;
  static constexpr float kRowHeight = 69;

  // Autoreleased and initialised; null when it cannot start.
  static TableViewActivityNameListLayer* create();
  bool init() override;

  void SetContentLayer(ActivityContentLayer* content) { m_pContentLayer = content; }
  // The table view's priority in the touch dispatcher.
  void SetTouchPriority(int priority);
  void ReloadData();
  // Without selection the list's top (half a row further with eight or more
  // activities); else the selected row at the top, as far as the list goes.
  void ScrollToSelected();
  // Keeps a selection that a row still shows; otherwise selects the index-th
  // activity (none when there are not that many). The content layer shows it.
  void SelectActivity(int index);
  uint32_t GetSelectedActivityID() const { return m_nSelectedActivityID; }
  gx::extension::GxTableView* GetTableView() const { return m_pTableView; }

  void scrollViewDidScroll(gx::extension::GxScrollView*) override {}
  void scrollViewDidZoom(gx::extension::GxScrollView*) override {}
  void scrollViewDistance(bool) override {}
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;
  gx::GxSize cellSizeForTable(gx::extension::GxTableView* table) override;
  gx::extension::GxTableViewCell* tableCellAtIndex(gx::extension::GxTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(gx::extension::GxTableView* table) override;

 private:
  // Marks as selected the panels showing the activity (each shown in the
  // content layer), the others unselected; false when none shows it.
  bool MarkSelected(uint32_t activityID);
  void ShowInContent(uint32_t activityID);

  gx::extension::GxTableView* m_pTableView = nullptr;
  ActivityContentLayer* m_pContentLayer = nullptr;
  uint32_t m_nSelectedActivityID = kNoActivity;
};
