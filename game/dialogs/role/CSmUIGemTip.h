#pragma once

#include "game/dialogs/role/CSmUIItemTip.h"

class CSmLabel;

// The gem tip ("ui_BaoShiTips.layout"): a gem's price, description,
// carving element, attribute, level and grade as rows of a title and a
// value beside its icon, under its name; in own mode it offers the sale.
// It keeps its own copy of the gem, leaving the item tip's record alone.
class CSmUIGemTip : public CSmUIItemTip {
 public:
  static constexpr int kRows = 5;
  static constexpr int kBars = 4;

  bool BuildDlg() override;
  void ShowItemTip(const SGLItemInfo& item, int mode) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;

  void HideAllRows();
  // Sell, after a question.
  void OnDiscardClicked();
  void OnSellConfirmed();

  const SGLItemInfo& GetGemInfo() const { return m_GemInfo; }
  CSmLabel* GetTitleLabel(int row) const { return m_pTitleLabel[row]; }
  CSmLabel* GetValueLabel(int row) const { return m_pValueLabel[row]; }

 private:
  // Row r's title and value at y.
  void ShowRow(int row, const char* title, const std::string& value, float y);

  CSmLabel* m_pTitleLabel[kRows] = {};
  CSmLabel* m_pValueLabel[kRows] = {};
  CSmLabel* m_pNameLabel = nullptr;
  CSmLabel* m_pDescLabel = nullptr;
  SGLItemInfo m_GemInfo;
  gx::GxNode* m_pBar[kBars] = {};
  gx::GxMenuItem* m_pIcon = nullptr;
};
