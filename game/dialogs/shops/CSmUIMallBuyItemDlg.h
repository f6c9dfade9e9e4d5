#pragma once

#include "game/protocol/MallRecords.h"
#include "game/ui/CSmUIXMLBase.h"

// The mall's purchase dialog ("ui_GouMai.layout"): for goods off the mall's
// first page, the player steps the count (by 1 or 10, up to what the ingots
// and the purchase limit allow and never above 99), sees the total in ingots
// and confirms (30189) or cancels. The answer reaches the mall.
class CSmUIMallBuyItemDlg : public CSmUIXMLBase {
 public:
  static constexpr int kMaxCount = 99;

  CSmUIMallBuyItemDlg();

  bool BuildDlg();
  // Opens for the goods, unless the ingots do not pay for one piece (a
  // message instead); nothing for null.
  void ShowDlg(const SMallGoodsInfoCmd::SMallGoodsInfo* goods);
  // The count back at 1, then shown or hidden.
  void SetShow(bool show);
  // The count, the total and the step buttons that still apply.
  void RefreshCount();

  void OnCancelClicked() { SetShow(false); }
  void OnOkClicked();
  void OnPlusOneClicked();
  void OnPlusTenClicked();
  void OnMinusOneClicked();
  void OnMinusTenClicked();

  int GetCount() const { return m_nCount; }
  int GetMaxCount() const { return m_nMaxCount; }

 private:
  SMallGoodsInfoCmd::SMallGoodsInfo m_Goods;
  int m_nCount = 0;
  int m_nMaxCount = 0;
};
