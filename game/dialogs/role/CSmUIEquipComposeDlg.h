#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/dialogs/role/CSmUIRoleEquipDlg.h"
#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
class CSmLabel;
class CSmUIEquipAdornChildDlg;
struct S_GS_C_ComposeEquipRt;
struct SGS2CAskItemListRt;

// The compose page ("ShengPin.layout"), tab 1 of the strengthening frame: a
// worn item (chosen in the role equipment panel) passes its star level, gems
// and strengthening silver on to a bag item of the same slot and job (chosen
// in the equipment chooser); the page previews the result and asks the game
// server for it (30333), after which the better-equipment tips stay off. The
// answer gives up the worn item and shows the result the hero now wears.
class CSmUIEquipComposeDlg : public CSmUIXMLBase {
 public:
  static constexpr int kHintEffect = 169;
  static constexpr int kHintZOrder = 20;
  static constexpr int kHintTag = 100023;
  static constexpr int kDoneEffect = 176;
  static constexpr int kRoleCount = 6;

  CSmUIEquipComposeDlg();
  ~CSmUIEquipComposeDlg() override;

  bool BuildDlg();
  void ShowDlg(bool show);
  // The worn item (a copy is kept; null or a role outside 0 … 5 forgets it).
  void SetItem(const SGLItemInfo* item, int roleIndex);
  // The bag item handed by the chooser (a copy is kept; null: none).
  void SetNewItem(const SGLItemInfo* item);
  void ClearShow();
  void Refresh();
  void ShowWornName(bool show);
  int IsSelected() const { return m_bSelected; }
  void SetSelected(int selected) { m_bSelected = selected; }
  CSmUIRoleEquipDlg* GetRoleEquipDlg() { return &m_RoleEquipDlg; }
  const SGLItemInfo& GetEquipInfo() const { return m_EquipInfo; }
  const SGLItemInfo& GetPreviewInfo() const { return m_PreviewInfo; }
  // The items the server listed for a role (by its index below kRoleCount).
  const std::vector<SGLItemInfo>& GetItemList(size_t role) const { return m_ItemLists[role]; }
  // The chooser this page opens; null: none.
  void SetChooser(CSmUIEquipAdornChildDlg* chooser) { m_pChooser = chooser; }

  void OnComposeEquipRt(const S_GS_C_ComposeEquipRt& reply);
  void OnAskItemListRt(const SGS2CAskItemListRt& reply);

  void OnInheritClicked();
  void OnWornSlotClicked();
  void OnNewSlotClicked();
  void OnPreviewSlotClicked();
  void OnGol4Clicked() {}

  // The bag item as it becomes when the worn item's upgrades pass onto it.
  static SGLItemInfo PreviewOf(const SGLItemInfo& worn, const SGLItemInfo& item);

 private:
  void AskLinkedItems();
  bool HasCandidate() const;
  void ShowHint();
  void ShowTip(const SGLItemInfo& item, gx::GxNode* opener);

  gx::GxMenuItem* m_pWornSlot = nullptr;
  std::array<gx::GxNode*, 3> m_pAttrIcon{};
  std::array<gx::GxNode*, 3> m_pNewAttrIcon{};
  gx::GxNode* m_pKeSheng = nullptr;
  gx::GxNode* m_pMan = nullptr;
  gx::GxMenuItem* m_pNewSlot = nullptr;
  gx::GxMenuItem* m_pGol4 = nullptr;
  gx::GxMenuItem* m_pPreviewSlot = nullptr;
  gx::GxMenuItem* m_pBtInherit = nullptr;
  CSmLabel* m_pWornName = nullptr;
  CSmLabel* m_pLabZi11 = nullptr;
  CSmLabel* m_pLabMingzi1 = nullptr;
  CSmLabel* m_pLabMingzi2 = nullptr;
  CSmLabel* m_pLab8 = nullptr;
  CSmLabel* m_pLab7 = nullptr;
  std::array<gx::GxNode*, 3> m_pAttrText{};
  std::array<gx::GxNode*, 3> m_pNewAttrText{};
  int m_bSelected = 0;
  CSmLabel* m_pPanelLabel = nullptr;
  SGLItemInfo m_EquipInfo;
  SGLItemInfo m_PreviewInfo;
  int m_RoleIndex = 0;
  std::array<std::vector<SGLItemInfo>, kRoleCount> m_ItemLists;
  CSmUIEquipAdornChildDlg* m_pChooser = nullptr;
  CSmUIRoleEquipDlg m_RoleEquipDlg;
};
