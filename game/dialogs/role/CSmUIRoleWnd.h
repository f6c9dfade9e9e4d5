#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/dialogs/role/CUIRoleSubWndAttr.h"
#include "game/dialogs/role/SmUIRoleSubWndFoster.h"
#include "game/ui/CSmUIThreeScrollWnd.h"
#include "game/ui/CSmUIXMLBase.h"
#include "gx/platform/GxTime.h"

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
}
class CSmBuddyMng;
class CSmLabel;
struct SActBuddyInfo;
struct SActPlayerInfo;
struct SGetEquipInfo;
struct SGLItemInfo;

// The role window ("ui_role_dlg.layout"): one role of a player's line-up
// (a line-up place, the role index) with its figure, name, level, fight
// power and the eight slots of what it wears, beside the role page, the bag
// page or the fashion-refining page. The UI root holds two: the own window,
// and the inspect window, which shows another player's roles read only
// (its inspect flag picks that player's companions, record and equipment
// panel, view-only tips and the close button, where the own window has the
// top bar's toggle as Close). The top bar hides under both.
//
// A role index outside 0 … line-up count − 1 (−1 once the line-up is
// empty) is no role: a redraw while the line-up has places shows no
// companion and empty slots for it, and the equipment accessors find and
// change nothing there.
class CSmUIRoleWnd : public CSmUIXMLBase {
 public:
  static constexpr int kSlotCount = 8;
  static constexpr int kSubWndZ = 20;
  static constexpr int kFigureStripZ = 3000;
  static constexpr int kFigureTag = 100005;
  static constexpr int kEffectTag = 100024;
  static constexpr int kEmptyMarkTag = 1;
  static constexpr int kDoubleTapMs = 700;
  static constexpr uint8_t kOwnPanel = 5;
  static constexpr uint8_t kCheckPanel = 25;
  static constexpr int kBagCells = 16;
  static constexpr uint16_t kNoBagPos = 0xFFFF;

  CSmUIRoleWnd();
  ~CSmUIRoleWnd() override;

  bool BuildDlg();
  // Shows or hides the window with its background, the top bar's state and,
  // on hiding, the ranking board or arena that opened the inspect window.
  void setVisible(bool visible) override;
  // Hides the item tips, then the window.
  void CloseDlg();
  // Page switches; each shows the window. Nothing before the window is built.
  void ShowRolePage();
  void ShowBagPage();
  void ShowFosterPage();

  // Redraws the role area (figures, name, level, fight power, slots) for
  // the role index.
  void RefreshEquipPanel();
  void UpdateAttrIndex() { SetAttrIndex(m_nAttrIndex); }
  // Clamps the index to the line-up, stores it and redraws.
  void SetAttrIndex(int index);
  int GetRoleAttrIndex() const { return m_nAttrIndex; }
  // The equipment grid of the line-up place shown; 255 for no role.
  uint8_t GetRoleGridIndex();
  // One slot of the role shown: the item, or empty when removed. Another
  // role's change draws nothing.
  void UpdateEquipSlot(const SGLItemInfo& item, int roleIndex, bool removed);

  // Set on the inspect window; any role window's hiding reads that one's
  // return flags.
  void SetCheckRoleInfo(int check);
  int IsCheckRoleInfo() const { return m_nCheckRoleInfo; }
  void SetCheckPlayerID(uint32_t gid) { m_dwCheckPlayerID = gid; }
  uint32_t GetCheckPlayerID() const { return m_dwCheckPlayerID; }
  CSmBuddyMng* GetCurBuddyMng() const;
  uint8_t GetCurPanel() const { return m_nCheckRoleInfo != 0 ? kCheckPanel : kOwnPanel; }
  void SetNeedBackBoardWnd(bool back) { m_bNeedBackBoardWnd = back; }
  bool IsNeedBackBoardWnd() const { return m_bNeedBackBoardWnd; }
  void SetNeedBackGymkhanaWnd(bool back) { m_bNeedBackGymkhanaWnd = back; }
  bool IsNeedBackGymkhanaWnd() const { return m_bNeedBackGymkhanaWnd; }

  // The companion at a place (the role index when none is given): its id
  // (-1 when none stands there) and a copy of its name (empty when none).
  int GetBuddyExcelID(int place) const;
  int GetBuddyExcelID() const { return GetBuddyExcelID(m_nAttrIndex); }
  std::string GetBuddyName() const;
  // The own equipment (panel 5) of the role index.
  std::vector<SGLItemInfo>& GetEquipPanel_ItemList();
  SGLItemInfo* GetItemByPos_EquipPanel(uint16_t slot);
  SGLItemInfo* GetItemByID_EquipPanel(unsigned long long itemID, uint32_t roleIndex);
  bool AddItem_EquipPanel(const SGLItemInfo& item);
  bool DelItem_EquipPanel(unsigned long long itemID);
  std::vector<SGLItemInfo>& GetMingGePanel_ItemList(int place);
  // The item store's better-equipment tips waiting to show.
  std::vector<SGetEquipInfo>& GetEquipGetTipsList();
  uint8_t GetBuddyNumWhoNeedRefine();
  void AutoEquipBuddy();

  // The bag page: pages of 16 cells counted from 1, clamped to the largest
  // bag size on every redraw; locked cells beyond the capacity show the
  // role and VIP levels that open them.
  void RefreshItemPanel();
  void SetItemPage(int page);
  void RefreshItemPage() { SetItemPage(m_nItemPage); }
  int GetItemPage() const { return m_nItemPage; }
  // One bag item's cell, when it lies on the page shown.
  void UpdateItemPanelCell(const SGLItemInfo& item, bool removed);
  // One cell (null: empty); false for a cell that is not there.
  bool DrawItemCell(SGLItemInfo* item, int cell, uint8_t quality);
  void SetItemCellCount(uint8_t cell, uint8_t count);
  void ClearItemCells();
  void RefreshItemLocks();
  bool IsOnCurItemPage(uint16_t pos) const { return m_nItemPage == pos / kBagCells + 1; }
  // The equipment and item tips hidden (the gem tip stays).
  void HideItemTips();
  // The tip of an item by its type, view only in the inspect window, opened
  // by a tap on the cell or slot (which the tip lets the next tap reach); bag
  // items other than equipment put it beside the bag.
  void ShowItemTipAt(const SGLItemInfo& item, gx::GxNode* opener);
  // The bag (panel 0) as the item store holds it.
  std::vector<SGLItemInfo>& GetItemPanel_ItemList();
  SGLItemInfo* GetItemByID_ItemPanel(unsigned long long itemID);
  // The item in a cell of the page shown.
  SGLItemInfo* GetItemByPos_ItemPanel(uint16_t cell);
  uint16_t GetFreePos_ItemPanel();
  // The first free bag position; kNoBagPos when the bag is full.
  uint16_t GetNullPos_ItemPanel();
  bool AddItem_ItemPanel(const SGLItemInfo& item);
  bool DelItem_ItemPanel(unsigned long long itemID);
  int GetItemNumByExcelID(uint32_t excelID);
  std::string GetConsumeStrByItemExcelID(uint32_t excelID, uint32_t amount);
  gx::GxMenuItem* GetPackGrid(int cell) const { return m_pPackGrid[cell]; }
  CSmLabel* GetPackCount(int cell) const { return m_pPackCount[cell]; }
  gx::GxNode* GetLockTips(int cell) const { return m_pLockTips[cell]; }
  gx::GxLabelBMFont* GetLockOpenLv(int cell) const { return m_pLockOpenLv[cell]; }
  gx::GxLabelBMFont* GetLockOpenVipLv(int cell) const { return m_pLockOpenVipLv[cell]; }

  CUIRoleSubWndAttr& GetAttrPage() { return m_cRoleSubWndAttr; }
  CUIRoleSubWndFoster& GetFosterPage() { return m_cRoleSubWndFoster; }
  CSmUIThreeScrollWnd& GetFigureStrip() { return m_cRolePicWnd; }
  gx::GxMenuItem* GetEquipGrid(int slot) const { return m_pEquipGrid[slot]; }
  CSmLabel* GetEquipName(int slot) const { return m_pEquipName[slot]; }
  CSmUIXMLBase* GetWndAttr() const { return m_pWndAttr; }

 private:
  // A page built, added beside the role area and hidden; false (with the
  // log line) when its layout fails.
  template <class Page>
  bool AddSubWnd(Page& page, const char* failText);
  // The role area's parts, each for the role index.
  void RefreshRoleFigures();
  bool RefreshRoleInfo(int index, const SActBuddyInfo* buddy);
  bool ShowRoleFigure(int place, gx::GxNode* picture);
  bool DrawEquipSlot(SGLItemInfo* item, int slot, uint8_t quality);
  void ClearEquipSlots();
  void OnCloseClicked() { CloseDlg(); }
  void OnEquipGridClicked(gx::GxObject* sender);
  // Which pages and marks a page switch shows.
  void ShowPage(bool bag, bool attr, bool foster);
  // The player whose roles are shown: the own record, or the inspected one.
  SActPlayerInfo* GetShownPlayer() const;
  // The bag page's lookups and buttons.
  void BuildBagPage();
  void OnPackGridClicked(gx::GxObject* sender);
  void OnPackTrimClicked();
  void OnPackLastClicked();
  void OnPackNextClicked();
  // Marks bag equipment that would beat what the role shown wears there.
  void MarkIfBetter(SGLItemInfo& item);
  // The role index names a place of the line-up in use.
  bool HasRole() const;

  CSmUIXMLBase* m_pWndAttr = nullptr;
  gx::GxNode* m_p3DRole = nullptr;
  CSmUIThreeScrollWnd m_cRolePicWnd;
  int m_nAttrIndex = 0;
  gx::GxTimeValue m_tEquipTapTime;
  gx::GxNode* m_pEquipTapNode = nullptr;
  gx::GxMenuItem* m_pEquipGrid[kSlotCount] = {};
  CSmLabel* m_pEquipName[kSlotCount] = {};
  int m_nCheckRoleInfo = 0;
  uint32_t m_dwCheckPlayerID = 0xFFFFFFFF;
  bool m_bNeedBackBoardWnd = false;
  bool m_bNeedBackGymkhanaWnd = false;
  CUIRoleSubWndAttr m_cRoleSubWndAttr;
  gx::GxMenuItem* m_pPackGrid[kBagCells] = {};
  gx::GxLabelBMFont* m_pLockOpenLv[kBagCells] = {};
  gx::GxLabelBMFont* m_pLockOpenVipLv[kBagCells] = {};
  gx::GxNode* m_pLockTips[kBagCells] = {};
  CSmLabel* m_pPackCount[kBagCells] = {};
  gx::GxTimeValue m_tPackTapTime;
  gx::GxNode* m_pPackTapNode = nullptr;
  gx::GxNode* m_pWndPackage = nullptr;
  int m_nItemPage = 1;
  CUIRoleSubWndFoster m_cRoleSubWndFoster;
};

// The own role window: the first one made that does not inspect; the tips
// and the equipment dialogs read the bag and the role shown through it.
CSmUIRoleWnd* GetOwnRoleWnd();
// The inspect window, whose return flags any role window's hiding reads;
// null until a window with the inspect flag set exists.
CSmUIRoleWnd* GetCheckRoleWnd();
// A slot's empty-slot hint: its child with tag 1, or else the first window
// the layout put inside the slot, which takes that tag.
void TagEmptyHint(gx::GxNode* slot);
