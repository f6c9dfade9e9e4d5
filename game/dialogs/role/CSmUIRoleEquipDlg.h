#pragma once

#include <cstdint>

#include "game/ui/CSmUIThreeScrollWnd.h"
#include "game/ui/CSmUIXMLBase.h"
#include "gx/platform/GxTime.h"

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
}  // namespace gx
class CSmLabel;
class CSmPlayer;
class CSmUIEquipStrongDlg;
struct SActBuddyInfo;
struct SGLItemInfo;

// The role equipment panel ("ui_QiangHua_zuo.layout") beside the strengthen,
// compose and star-up pages of the strengthening frame: the role's figure,
// name and level and its eight equipment grids with the worn items' names.
// A tap hands the grid's item to the page that owns the panel (its dialog
// type: 0 strengthen, 1 compose, 5 star-up); a second tap on the same grid
// within 700 ms only hides the tips; the fashion grid leads to the
// fashion-dress dialog. Showing it also gives every page without a chosen
// item the first worn item. It always shows line-up place 0.
class CSmUIRoleEquipDlg : public CSmUIXMLBase {
 public:
  static constexpr int kGridCount = 8;
  static constexpr int kDoubleTapMs = 700;
  static constexpr int kEmptyMarkTag = 1;
  static constexpr int kFigureTag = 100005;

  CSmUIRoleEquipDlg();
  ~CSmUIRoleEquipDlg() override;

  bool BuildDlg();
  void SetDlgType(uint8_t type) { m_DlgType = type; }
  uint8_t GetDlgType() const { return m_DlgType; }
  void ShowDlg();
  void RefreshEquip();
  void RefreshRolePic();
  bool SetRolePic(int pos, const std::string& name, gx::GxNode* node);
  bool SetRoleInfo(int pos, const SActBuddyInfo* buddy);
  // One grid (null: empty); false for a grid outside 0 … 7 or a missing one.
  bool SetGridItem(SGLItemInfo* item, int grid);
  void ClearGrids();
  void OnGridClicked(gx::GxObject* sender);
  void OnCloseClicked();
  void HideTips();

  gx::GxMenuItem* GetEquipGrid(int grid) const { return m_pEquipGrid[grid]; }
  CSmLabel* GetGridName(int grid) const { return m_pGridName[grid]; }

 private:
  // The owning page takes the item.
  void HandToOwner(const SGLItemInfo& item);
  // The owning page, while it shows, runs its choice of no item.
  void ClearOwnerPage(CSmUIEquipStrongDlg& frame);

  gx::GxMenuItem* m_pEquipGrid[kGridCount] = {};
  CSmLabel* m_pNameLabel = nullptr;
  CSmLabel* m_pCardNameLabel = nullptr;
  gx::GxLabelBMFont* m_pLevelLabel = nullptr;
  gx::GxNode* m_p3DRole = nullptr;
  CSmPlayer* m_pRoleFigure = nullptr;
  CSmUIThreeScrollWnd m_RolePicWnd;
  int m_RolePos = 0;
  gx::GxTimeValue m_LastClickTime;
  gx::GxNode* m_pLastClicked = nullptr;
  CSmLabel* m_pGridName[kGridCount] = {};
  uint8_t m_DlgType = 0;
};
