#pragma once

#include <vector>

#include "game/data/CExcelVipDescTable.h"
#include "game/dialogs/shops/CSmUIVipDescSub.h"
#include "game/ui/CComContentLayer.h"

// The VIP description's grid: 80 privilege cells, six to a row, in a panel
// the player drags up and down.
class CSmUIVipDescContent : public CComContentLayer {
 public:
  static constexpr int kCells = 80;
  static constexpr int kColumns = 6;

  static CSmUIVipDescContent* create();
  ~CSmUIVipDescContent() override;
  // Builds the cells into the content layer.
  void InitContent() override;
  // One cell a row, at most 80; the rest hidden; the drag range fitted and
  // the top shown.
  void Refresh(const std::vector<SVipDescInfo>& rows);

  CSmUIVipDescSub& GetCell(int index) { return m_Cells[index]; }

 private:
  CSmUIVipDescSub m_Cells[kCells];
};
