#pragma once

#include <cstdint>
#include <vector>

#include "game/dialogs/heroes/SoulDragIcon.h"
#include "game/ui/CSmUIThreeScrollWnd.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}  // namespace gx
class CSmLabel;
struct SGLItemInfo;

// The fate dialog ("ui_lifege_dlg.layout"): the card of one line-up place's
// role, the eight soul slots of that place (the first open ones usable) and
// the soul bag in pages of nine cells. A soul dragged from the bag onto a
// slot is put on, from a slot into the bag taken off, between slots or bag
// cells moved or swapped; every move is sent (30303 swap, 30304 move) and
// applied to the local lists at once. A tap on a soul shows its tip.
class CSmUIMingGeDlg : public CSmUIXMLBase {
 public:
  static constexpr int kBagCells = 9;
  static constexpr int kSlots = 8;
  static constexpr uint8_t kWornPanel = 22;
  static constexpr uint8_t kBagPanel = 23;
  // The tutorial type that guides through putting a soul on.
  static constexpr int kGuideType = 8;

  // A soul cell: its panel (0: none), its position and the soul in it.
  struct SCell {
    uint8_t m_Panel = 0;
    uint16_t m_Pos = 0;
    const SGLItemInfo* m_pSoul = nullptr;
  };

  CSmUIMingGeDlg();
  ~CSmUIMingGeDlg() override;

  bool BuildDlg();
  void setVisible(bool visible) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  void OnBeginDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void OnMoveDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void OnEndDrag(gx::GxNode* node, gx::GxTouch* touch) override;

  void SetRoleIndex(int place);
  void UpdateAttrIndex() { SetRoleIndex(m_nPlace); }
  void SetBagPage(int page);
  void RefreshBagPage();
  void RefreshEquipPanel();
  void RefreshRoleCard();
  // The card heads of the selected place and its neighbours on the three
  // pages of the role pictures; nothing while a page turns.
  void RefreshRolePictures();
  void RefreshOpenSlots();
  void CloseDlg();

  void OnComposeClicked();
  void OnZhaoHunClicked();
  void OnNextRole() { SetRoleIndex(m_nPlace + 1); }
  void OnPrevRole() { SetRoleIndex(m_nPlace - 1); }
  void OnBagPagePrev();
  void OnBagPageNext();
  void OnSortClicked();

  // 2 without a soul; 1 when another soul of the same attribute kind is worn
  // at the place outside the slot; else 0.
  static int CheckSameAttr(const SGLItemInfo* soul, int place, int slot);
  // The open slots, the server's count clamped to 0..8.
  static int OpenSlots();
  // The selected place, or -1 when it names no role (past the line-up count).
  int GetRolePlace() const;
  SCell HitTestCell(gx::GxNode* node) const;
  // The souls worn at a line-up place, from the own role window; null
  // without the UI root.
  static const std::vector<SGLItemInfo>* WornSouls(int place);
  // The drag icon shows the soul while the cell's icon, name and level hide;
  // with nulls it hides and the cell's show again.
  void ShowDragIcon(gx::GxNode* cell, gx::GxNode* icon, const SGLItemInfo* soul);

  int GetPlace() const { return m_nPlace; }
  gx::GxNode* GetBagCell(int i) const { return m_pBagCells[i]; }
  gx::GxNode* GetSlot(int i) const { return m_pSlots[i]; }
  gx::GxNode* GetLockedImage(int i) const { return m_pLocked[i]; }
  gx::GxNode* GetDragIcon() const { return m_DragIcon.GetIcon(); }
  CSmUIThreeScrollWnd& GetRolePictures() { return m_RolePictures; }

 private:
  // The refusals of a soul going into a slot; true when refused (message shown).
  bool RefuseForSlot(const SGLItemInfo& soul, uint16_t slot) const;
  void Swap(const SCell& source, const SCell& target);
  void Move(const SCell& source, const SCell& target);
  uint8_t GridIndex() const;

  gx::GxNode* m_pBagCells[kBagCells] = {};
  gx::GxNode* m_pSlots[kSlots] = {};
  gx::GxNode* m_pLocked[kSlots] = {};
  gx::GxMenuItem* m_pPrevRole = nullptr;
  gx::GxMenuItem* m_pNextRole = nullptr;
  gx::GxMenuItem* m_pBagPrev = nullptr;
  gx::GxMenuItem* m_pBagNext = nullptr;
  gx::GxPoint m_WornTipPos;
  gx::GxPoint m_BagTipPos;
  CSmUIThreeScrollWnd m_RolePictures;
  gx::GxNode* m_pCard = nullptr;
  gx::GxNode* m_pElement = nullptr;
  gx::GxNode* m_pGradeMark = nullptr;
  CSmLabel* m_pRoleName = nullptr;
  gx::GxNode* m_pAttributes = nullptr;
  CSoulDragIcon m_DragIcon;
  int m_nPlace = 0;
};
