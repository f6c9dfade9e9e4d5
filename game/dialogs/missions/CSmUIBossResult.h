#pragma once

#include "game/protocol/WorldBossRecords.h"
#include "game/ui/CSmUIXMLBase.h"

// The world boss ranking ("ui_BossPaiHang.layout"), the answer to the list
// dialog's ranking request (37232): ten ranking rows (rank, name, level,
// profession icon, damage, share and two further columns) and two single
// rows for the player's own entry and the base part's entry. An empty
// ranking only shows a tip and keeps what the dialog showed.
class CSmUIBossResult : public CSmUIXMLBase {
 public:
  static constexpr unsigned kRows = 10;

  bool BuildDlg();
  void SetSortInfo(const SHitBossSortInfo& sort);
  void setVisible(bool visible) override { CSmUIXMLBase::setVisible(visible); }
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  void OnCloseClicked() { setVisible(false); }
  const SHitBossSortInfo& GetSortInfo() const { return m_SortInfo; }

 private:
  SHitBossSortInfo m_SortInfo;
};
