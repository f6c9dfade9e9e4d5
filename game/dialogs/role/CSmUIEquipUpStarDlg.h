#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/dialogs/role/CSmUIRoleEquipDlg.h"
#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
class CSmLabel;
struct S_GS_C_EquipUpStarRt;

// The star stone a star level needs: the primary stone below level 42, the
// advanced one from 42.
struct SStarStone {
  uint32_t m_ExcelID;
  uint32_t m_Icon;
  uint8_t m_Quality;
  uint32_t m_SalePrice;
  const char* m_NameUtf8;
  const char* m_DescUtf8;
};
const SStarStone& StarStoneFor(unsigned short starLevel);

// How a star level draws: the grade (1 … 5) and the seven stars, each
// 0 empty, 1 half or 2 full.
struct SStarRow {
  int m_Grade = 1;
  int m_Stars[7] = {};
};
SStarRow StarRowFor(unsigned short starLevel);

// The star-up page ("ui_EquipUpStar.layout"), tab 5 of the strengthening
// frame: one worn item with its star level drawn as a grade and seven stars,
// its star attribute now and after the next level, the stone and silver the
// next level needs, and the star-up request (30334). The role equipment
// panel beside it chooses the item.
class CSmUIEquipUpStarDlg : public CSmUIXMLBase {
 public:
  static constexpr unsigned short kMaxStarLevel = 70;
  static constexpr int kSuccessEffect = 96;
  static constexpr int kFailureEffect = 97;
  static constexpr int kSuccessSound = 96;

  CSmUIEquipUpStarDlg();
  ~CSmUIEquipUpStarDlg() override;

  bool BuildDlg();
  void ShowDlg(bool show);
  // The item worked on (null: none, the view stays); the role index is not used.
  void SetEquip(const SGLItemInfo* item, int roleIndex);
  void SetSelected(int selected) { m_bSelected = selected; }
  int IsSelected() const { return m_bSelected; }
  CSmUIRoleEquipDlg* GetRoleEquipDlg() { return &m_RoleEquipDlg; }
  void SetActionEnabled(bool /*enabled*/) {}
  void ClearDisplay();
  void OnEquipUpStarRt(const S_GS_C_EquipUpStarRt& reply);
  const SGLItemInfo& GetEquip() const { return m_Equip; }
  // The stones of that item-table id over every bag stack.
  static int HeldStones(uint32_t excelID);

  void OnUpStarClicked();
  void OnEquipSlotClicked();
  void OnStoneSlotClicked();

 private:
  void RefreshDlgInfo();
  void ShowStars(unsigned short starLevel);
  void ShowGradeName(unsigned short starLevel);
  // A copy of the item that shows the stone.
  SGLItemInfo StoneRecord(const SStarStone& stone) const;

  gx::GxNode* m_pStar[7] = {};
  gx::GxNode* m_pStarBack[7] = {};
  gx::GxMenuItem* m_pEquipButton = nullptr;
  gx::GxMenuItem* m_pStoneButton = nullptr;
  gx::GxMenuItem* m_pActionButton = nullptr;
  CSmLabel* m_pCurAttrLabel = nullptr;
  CSmLabel* m_pNextAttrLabel = nullptr;
  CSmLabel* m_pStoneNameLabel = nullptr;
  CSmLabel* m_pStoneCountLabel = nullptr;
  int m_bSelected = 0;
  CSmLabel* m_pChildLabel = nullptr;
  std::map<uint8_t, std::string> m_StarFullImages;
  std::map<uint8_t, std::string> m_StarHalfImages;
  std::map<uint8_t, std::string> m_StarBackImages;
  SGLItemInfo m_Equip;
  CSmUIRoleEquipDlg m_RoleEquipDlg;
};
