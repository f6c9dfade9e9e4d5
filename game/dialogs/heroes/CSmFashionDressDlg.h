#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;
class CSmUIXMLScrollBase;
struct SExcelFashionDress;

// The fashion-dress dialog ("ui_ShiZhuangGuanLi.layout"): the dresses of the
// player's profession, one per cell in the order of the VIP level each needs,
// a figure of the own role in the chosen dress and the attribute bonus the
// dresses give at the player's VIP level. A touched dress is previewed; one
// the VIP level allows is also put on (30322) and worn by the own figure at
// once. Closing returns to the dialog that opened it (the back type).
class CSmFashionDressDlg : public CSmUIXMLBase {
 public:
  static constexpr int kCellCount = 5;
  static constexpr int kFigureTag = 100005;
  static constexpr float kFigureY = 20;
  // Where closing returns to.
  enum EBackType : int {
    kBackNone = -1,
    kBackRolePage = 0,
    kBackBagPage = 1,
    kBackVipRights = 2,
    kBackStrengthen = 3,
    kBackCompose = 4,
    kBackUpStar = 5,
  };

  CSmFashionDressDlg();
  ~CSmFashionDressDlg() override;

  bool BuildDlg();
  void SetBackType(int backType) { m_BackType = backType; }
  int GetBackType() const { return m_BackType; }
  // Shown on the worn dress; nothing while the scene has no own figure. Or
  // hidden, returning to the back type's dialog.
  void ShowDlg(bool show);
  void OnCloseClicked() { ShowDlg(false); }
  // Hidden at once, the role window's fashion-refining page opened.
  void OnShiZhuangClicked();

  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;

  // The own profession's dresses by the VIP level they need (the first of a
  // level in id order).
  void BuildDressList();
  void RefreshDressInfo();
  // A figure of the own role built anew in the selected dress, with the
  // dress's shine, in place of the one shown (which is cleaned up).
  void ShowRoleFigure();
  // The last dress the player's VIP level allows; 0 when none.
  int GetBestDressId() const;
  // The dress of the n-th cell; 0 past the list.
  int GetDressIdAt(unsigned n) const;
  static void SetDressIcon(gx::GxNode* node, const SExcelFashionDress& dress);
  // "+value" of the first bonus of the kind, "+0" when none.
  static void SetAttrLabel(CSmLabel* label, const SExcelFashionDress& dress, int32_t kind);

  const std::map<int, int>& GetDressList() const { return m_DressList; }
  int GetSelectedIndex() const { return m_SelectedIndex; }
  int GetSelectedDressId() const { return m_SelectedDressId; }
  CSmUIXMLScrollBase* GetListWnd() const { return m_pListWnd; }

 private:
  void ReturnToBackType();

  CSmUIXMLScrollBase* m_pListWnd = nullptr;
  std::map<int, int> m_DressList;
  int m_BackType = kBackNone;
  int m_SelectedIndex = 0;
  int m_SelectedDressId = 0;
  gx::GxNode* m_pFigureNode = nullptr;
  CSmLabel* m_pCaption = nullptr;
  std::array<CSmLabel*, 7> m_pBonusLabels{};
};
