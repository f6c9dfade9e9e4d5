#pragma once

#include "game/dialogs/activities/CSmUI360SubHelper.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;
class CSmUIXMLScrollBase;

// The helper guide: a list of helper categories ("360Help" table, by
// ascending id) on the left, the selected category's entries on the right
// (the sub-dialog, shown inside the frame's label "lab_cut"), the player's
// ingots, silver and combat power, over the large common background. Every
// show starts again on the first category.
class CSmUI360Helper : public CSmUIXMLBase {
 public:
  CSmUI360Helper();
  ~CSmUI360Helper() override;

  bool BuildDlg();
  // Shown or hidden with its entry pane and the background; a show fills the
  // list again and selects the first category.
  void setVisible(bool visible) override;
  void OnClose();
  void RefreshHelperList();
  // Marks the category at that index (its button disabled, the others
  // enabled) and shows its entries.
  void SelectHelper(int index);
  void RefreshMoney();
  void OnScrollWndScroll(CSmUIXMLBase* item, unsigned row) override;
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;

  // An entry's go button: the UI root opens its target.
  void OpenTarget(int target);

  CSmUI360SubHelper& GetSubHelper() { return m_SubHelper; }
  CSmUIXMLScrollBase* GetCategoryList() const { return m_pCategoryList; }
  int GetSelected() const { return m_nSelected; }

 private:
  CSmUIXMLScrollBase* m_pCategoryList = nullptr;
  CSmUI360SubHelper m_SubHelper{*this};
  CSmLabel* m_pFrameLabel = nullptr;
  int m_nSelected = 0;
};
