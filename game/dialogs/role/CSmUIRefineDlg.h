#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/dialogs/role/CSmUIRoleEquipDlg.h"
#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
}
class CSmLabel;
struct S_GS_C_RefineEquipRt;

// The strengthen page ("ui_Refine_dlg.layout"): one worn item of a role with
// its strengthen level, one attribute line now and after the next level, the
// silver the next level costs and the silver owned; it asks the game server
// to strengthen that item (30330) or the role's whole set (30331). The role
// equipment panel beside it chooses the item. The strengthening frame holds
// the page that answers the replies; the UI root holds a second one that the
// tutorial asks.
class CSmUIRefineDlg : public CSmUIXMLBase {
 public:
  static constexpr int kSuccessEffect = 96;
  static constexpr int kFailureEffect = 97;
  static constexpr int kRefineSound = 97;

  CSmUIRefineDlg();
  ~CSmUIRefineDlg() override;

  bool BuildDlg();
  // Shown with the first worn item of the role window's role chosen, or
  // hidden with its panel.
  void ShowDlg(bool show);
  void ShowItemPanel(bool show);
  // The item shown and strengthened (null: none, the view stays).
  void SetRefineItem(const SGLItemInfo* item, int roleIndex);
  // The cost label (red when the silver falls short) and the silver label.
  void RefreshCost();
  void RefreshMoney();
  void OnRefineEquipRt(const S_GS_C_RefineEquipRt& reply);
  void HideItemTips();
  void ShowItemTips(const SGLItemInfo& item, gx::GxNode* opener);

  int IsSelected() const { return m_bSelected; }
  void SetSelected(int selected) { m_bSelected = selected; }
  const SGLItemInfo& GetItem_Now() const { return m_ItemNow; }
  CSmUIRoleEquipDlg* GetRoleEquipDlg() { return &m_RoleEquipDlg; }
  // The item's level plus n stays below the role's shown level.
  bool CanRaiseLevel(uint8_t n) const;
  // Another worn item below the role's shown level.
  bool HasOtherRefinableEquip();
  // The line-up value of the role index; 255 for no line-up place.
  uint8_t GetLineupPosValue() const;
  // The silver the next level of the item costs.
  static long long CostOf(const SGLItemInfo& item);

  void OnRefineClicked();
  void OnRefineFastClicked();
  void OnSelEquipClicked();
  void OnGoVipOK();

 private:
  void SendRefine(uint16_t messageID);
  // "Cannot": no item, or the item at the role's level; a box said so.
  bool RefusedByLevel();
  int ShownLevel() const;

  gx::GxNode* m_pPinZhen = nullptr;
  gx::GxNode* m_pItemPic = nullptr;
  gx::GxNode* m_pItemFrame = nullptr;
  gx::GxNode* m_pAttrIcon = nullptr;
  gx::GxNode* m_pAttrArrow = nullptr;
  CSmLabel* m_pEquipName = nullptr;
  gx::GxLabelBMFont* m_pAttrNow = nullptr;
  gx::GxLabelBMFont* m_pAttrNext = nullptr;
  gx::GxLabelBMFont* m_pEquipLevel = nullptr;
  gx::GxLabelBMFont* m_pMoney = nullptr;
  gx::GxLabelBMFont* m_pCost = nullptr;
  std::map<uint8_t, std::string> m_AttrIcons;
  CSmLabel* m_pChildAnchor = nullptr;
  SGLItemInfo m_ItemNow;
  int m_nRoleIndex = 0;
  int m_bSelected = 0;
  CSmUIRoleEquipDlg m_RoleEquipDlg;
};
