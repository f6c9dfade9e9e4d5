#pragma once

#include <array>
#include <map>

#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CItemTips;
class CSmLabel;

namespace gx {
class GxMenuItem;
}

// Whether the detail's enter button may open its activity, and which one;
// nothing in the client sets them (false, -1).
extern bool g_bActivityDetailCanEnter;
extern int g_nActivityDetailID;

// A panel describing one activity ("ui_activity_detail_dlg.layout"): titled
// name, time, requirement, daily count, cost and description with their
// values, up to six reward items with their tips, an enter and a close
// button. Built hidden; showing it starts with every reward slot hidden.
class CSmUIActivityDetailDlg : public CSmUIXMLBase {
 public:
  static constexpr int kLabelCount = 13;
  static constexpr int kSlotCount = 6;

  CSmUIActivityDetailDlg();

  bool BuildDlg();
  // With the common background's small picture.
  void setVisible(bool show) override;
  // The title (0 to 6) or value label (7 to 12); null when missing.
  CSmLabel* GetLabelByIndex(int index) const;
  void CloseDlg() { setVisible(false); }
  void HideRewardSlots();
  // The reward item a slot's press shows.
  void SetRewardItem(int slot, const SGLItemInfo& item) { m_RewardItems[slot] = item; }
  void SetItemTips(CItemTips* tips) { m_pTips = tips; }
  gx::GxMenuItem* GetRewardSlot(int slot) const { return slot >= 0 && slot < kSlotCount ? m_RewardSlots[slot] : nullptr; }

  // The tip of the slot's item without buttons: equipment 200 points above
  // the slot button, the others their own height and 50 above it.
  void ShowRewardItemTip(const SGLItemInfo& item, gx::GxNode* slotButton, int slot);

  void OnRewardItemClicked(gx::GxObject* sender);
  void OnClose() { CloseDlg(); }
  void OnEnter();

 private:

  std::array<CSmLabel*, kLabelCount> m_Labels{};
  std::array<gx::GxMenuItem*, kSlotCount> m_RewardSlots{};
  std::map<int, SGLItemInfo> m_RewardItems;
  CItemTips* m_pTips = nullptr;
};
