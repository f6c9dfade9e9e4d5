#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}

// The gem list ("ui_GemSel.layout") that the inlay, carving and composition
// pages each embed: the bag's gems by class filter, sorted, one row each.
// The owner says how many gems may be picked and in which mode (the
// strengthening frame's tab of the owner: 2 inlay, 3 composition, 4
// carving); every pick and un-pick goes to the frame, which hands it on.
class CSmGemSelDlg : public CSmUIXMLBase {
 public:
  static constexpr uint8_t kInlayMode = 2;
  static constexpr uint8_t kComposeMode = 3;
  static constexpr uint8_t kCarveMode = 4;
  static constexpr uint8_t kNoClass = 0xFF;
  static constexpr unsigned long long kNoGem = ~0ULL;
  static constexpr uint8_t kTopLevel = 14;

  CSmGemSelDlg();
  ~CSmGemSelDlg() override;

  bool BuildDlg();
  // Shown with the filter "all" and the list rebuilt in the mode (a positive
  // count also sets the picks); or hidden.
  void ShowDlg(bool show, int count, uint8_t mode);
  void SetPickCount(int count, uint8_t mode, bool all);
  void RefreshGemList();
  void ResetRows();
  void SetRowsEnabled(bool enable, bool all);
  void ClearSelected() { m_SelectedIDs.clear(); }

  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;
  // The row's pick button: the touch of its row.
  void OnRowClicked(gx::GxObject* sender);
  void OnAllClicked();
  void OnAttackClicked();
  void OnDefenceClicked();
  void OnLifeClicked();

  // 1 attack, 2 defence, 3 life, kNoClass for any other item-table id.
  static uint8_t GetGemClass(uint32_t excelID);
  // The bag's listable gems (gems of sub-kind 0 below level 15), sorted.
  void CollectBagGems();
  // The collected gems of the filter's class (0: all) that the mode lists.
  void FilterGems();

  const std::vector<SGLItemInfo>& GetShowGems() const { return m_ShowGems; }
  const std::vector<unsigned long long>& GetSelectedIDs() const { return m_SelectedIDs; }
  int GetMaxPick() const { return m_MaxPick; }
  int GetLeftPick() const { return m_LeftPick; }
  uint8_t GetMode() const { return m_Mode; }
  uint8_t GetFilter() const { return m_Filter; }
  // The row's window; null when the row has no cell.
  CSmUIXMLBase* RowWindow(unsigned row);

 private:
  void ChooseFilter(uint8_t filter);
  void FilterButtons(uint8_t filter);
  void SetFreeRowsBg(bool show);
  // The row's picked mark, and its gem's id among the picks.
  void MarkRow(CSmUIXMLBase* row, bool on);
  // The id of the gem shown on a row; none for a row without its cell.
  unsigned long long GemIDOfRow(CSmUIXMLBase* row) const;
  bool IsRowSelected(unsigned long long id) const;
  bool RefusesPick();
  void Pick(CSmUIXMLBase* row, const SGLItemInfo& gem);
  void Unpick(CSmUIXMLBase* row);

  int m_MaxPick = 0;
  int m_LeftPick = 0;
  uint8_t m_Filter = 0;
  unsigned long long m_CurGemID = kNoGem;
  uint8_t m_Mode = kComposeMode;
  std::vector<SGLItemInfo> m_AllGems;
  std::vector<SGLItemInfo> m_ShowGems;
  gx::GxMenuItem* m_pBtAll = nullptr;
  gx::GxMenuItem* m_pBtGong = nullptr;
  gx::GxMenuItem* m_pBtFang = nullptr;
  gx::GxMenuItem* m_pBtXue = nullptr;
  std::map<uint8_t, std::string> m_CarveImages;
  std::vector<unsigned long long> m_SelectedIDs;
};
