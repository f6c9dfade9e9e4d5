#pragma once

#include <cstdint>

#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
class CSmLabel;

// The better-equipment tip ("ui_EquipGetTip.layout"): a new bag item that
// would fill an empty equipment slot or beat the item worn there, shown with
// its icon and name over a darkened screen, with a button that equips it at
// once and, for a replacement, one that dismisses it. One tip shows at a
// time; the item store queues the others (CCItemCenter::GetEquipGetTipsList)
// and each close shows the next.
class CSmUIEquipGetTipsDlg : public CSmUIXMLBase {
 public:
  static constexpr int kIconTag = 100004;
  static constexpr float kIconSize = 91;
  // Tips show on plain maps only: a scene id (map id, copy number above it)
  // up to this one.
  static constexpr uint32_t kLastTipSceneID = 100;

  CSmUIEquipGetTipsDlg();
  ~CSmUIEquipGetTipsDlg() override;

  bool BuildDlg();
  // Shows the item's tip with the screen tint; refused (and not queued) on
  // a map copy, while tips are off, and for an item awaiting identification.
  void ShowTip(SGLItemInfo item, bool slotEmpty);
  // Hides the tip and its tint, then shows the next queued tip whose item
  // is still in the bag.
  void CloseAndShowNext();
  // 0 turns tips off.
  void SetShowDlgState(int state) { m_ShowDlgState = state; }
  int GetShowDlgState() const { return m_ShowDlgState; }
  // The item picture of that number on the node (-1 hides it), 91 points,
  // centred; false without a node or when the picture cannot be read.
  static bool SetIconImage(uint32_t icon, gx::GxNode* node);

  void OnEquipClicked() {}
  // Equips the item: into its empty slot, or swapped with the worn item;
  // the role window shows the move at once.
  void OnUpClicked();
  void OnChangeClicked() { OnUpClicked(); }
  void OnCancelClicked() { CloseAndShowNext(); }

  const SGLItemInfo& GetItem() const { return m_Item; }
  gx::GxMenuItem* GetEquipButton() const { return m_pBtEquip; }
  gx::GxMenuItem* GetChangeButton() const { return m_pBtChange; }
  gx::GxMenuItem* GetCancelButton() const { return m_pBtCancel; }
  gx::GxMenuItem* GetUpButton() const { return m_pBtUp; }
  CSmLabel* GetNameLabel() const { return m_pLabName; }

 private:
  // The tint over the scene while the tip shows.
  static void TintScene(bool on);

  gx::GxNode* m_pPicBg = nullptr;
  gx::GxMenuItem* m_pBtEquip = nullptr;
  CSmLabel* m_pLabName = nullptr;
  gx::GxMenuItem* m_pBtCancel = nullptr;
  gx::GxMenuItem* m_pBtUp = nullptr;
  gx::GxMenuItem* m_pBtChange = nullptr;
  SGLItemInfo m_Item;
  int m_ShowDlgState = 1;
};
