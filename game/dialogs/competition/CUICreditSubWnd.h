#pragma once

#include <cstdint>

#include "game/ui/CSmUIXMLBase.h"

class CUICreditBaord;

// One page of the ranking board ("PaiHangSubDlg.layout"): the list of one
// board type, a row per ranked player with a medal for the first three rows
// and a button that views the row's player.
class CUICreditSubWnd : public CSmUIXMLBase {
 public:
  bool BuildDlg(CUICreditBaord* owner, uint8_t type);
  uint8_t GetType() const { return m_Type; }
  int GetSelectedRow() const { return m_nSelected; }
  // Reloads the list from the board's stored entries of this type.
  void RefreshList();
  void PlayListAction();
  void setVisible(bool show) override;
  // Shows or hides without reloading.
  void SetShow(bool show);

  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) override;
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;
  void OnChaKanClicked(gx::GxObject* sender);

 private:
  static void ShowCellSelected(gx::GxNode* cell, bool selected);

  CUICreditBaord* m_pOwner = nullptr;
  uint8_t m_Type = 0xFF;
  int m_nSelected = 0;
};
