#pragma once

#include "game/protocol/ItemRecords.h"

class CSmUIItemTip;
class CSmUIEquipTip;
class CSmUIGemTip;

namespace gx {
class GxNode;
class GxPoint;
}

// The three tips the role window and the other dialogs open, chosen by the
// item's type (1 the equipment tip, 3 the gem tip, any other the item tip).
class CItemTips {
 public:
  CItemTips(CSmUIItemTip& itemTip, CSmUIEquipTip& equipTip, CSmUIGemTip& gemTip)
      : m_ItemTip(itemTip), m_EquipTip(equipTip), m_GemTip(gemTip) {}
  CItemTips(const CItemTips&) = delete;
  CItemTips& operator=(const CItemTips&) = delete;

  // The equipment and item tips hidden; the gem tip stays.
  void HideItemTips();
  // The tip of the item's type, view only or own, opened by a tap on the
  // opener (null: none); tips of bag items that are not equipment stand
  // beside the bag.
  void ShowItemTipAt(const SGLItemInfo& item, bool viewOnly, gx::GxNode* opener);
  // The tip of the item's type in the display mode, opened by the opener,
  // its top at top (its bottom its height lower).
  void ShowItemTipBelow(const SGLItemInfo& item, int mode, gx::GxNode* opener, const gx::GxPoint& top);
  // The equipment tip takes a worn item off.
  void TakeOffEquip(const SGLItemInfo& item);
  // A bag item's action at once: equipment put on, usable items used.
  void ActOnBagItem(const SGLItemInfo& item);
  // The tip an item of that type opens.
  CSmUIItemTip& TipFor(uint8_t type);

 private:
  // The tip of the item's type filled in the mode and shown.
  CSmUIItemTip& Open(const SGLItemInfo& item, int mode, gx::GxNode* opener);

  CSmUIItemTip& m_ItemTip;
  CSmUIEquipTip& m_EquipTip;
  CSmUIGemTip& m_GemTip;
};
