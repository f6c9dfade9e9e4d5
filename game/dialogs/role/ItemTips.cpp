/*
 * Picks the tip window that fits an item's kind, fills it and places it. Open is the shared step
 * behind both ShowItemTip calls. The direct actions reuse the tips' own button handlers, so taking
 * off, equipping and using run the same code as a tap on the tip.
 */
#include "game/dialogs/role/ItemTips.h"

#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIGemTip.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/state/ItemCenter.h"

CSmUIItemTip& CItemTips::TipFor(uint8_t type) {
  if (type == kItemKind_Equip) return m_EquipTip;
  if (type == kItemKind_Gem) return m_GemTip;
  return m_ItemTip;
}

void CItemTips::HideItemTips() {
  m_EquipTip.setVisible(false);
  m_ItemTip.setVisible(false);
}

CSmUIItemTip& CItemTips::Open(const SGLItemInfo& item, int mode, gx::GxNode* opener) {
  CSmUIItemTip& tip = TipFor(item.m_Kind);
  tip.ShowItemTip(item, mode);
  // The item and gem tips let every outside touch through; the equipment tip
  // keeps them, except on the control that opened it.
  if (&tip == &m_EquipTip) m_EquipTip.SetOpener(opener);
  return tip;
}

// Worn items and equipment are not moved here; their tip stays where ShowItemTip left it.
void CItemTips::ShowItemTipAt(const SGLItemInfo& item, bool viewOnly, gx::GxNode* opener) {
  CSmUIItemTip& tip = Open(item, viewOnly ? ITEM_TIP_VIEW : ITEM_TIP_OWN, opener);
  if (item.m_Panel != kItemPanel_Equip && item.m_Kind != kItemKind_Equip) {
    // The height is subtracted because the position is the tip's bottom: a top at 500 and a height
    // of 180 give 320. The size is read after Open has filled the tip.
    tip.setPosition(gx::GxPoint(g_TipPosLeftTop.x, g_TipPosLeftTop.y - tip.getContentSize().height));
  }
}

void CItemTips::ShowItemTipBelow(const SGLItemInfo& item, int mode, gx::GxNode* opener, const gx::GxPoint& top) {
  CSmUIItemTip& tip = Open(item, mode, opener);
  tip.setPosition(gx::GxPoint(top.x, top.y - tip.getContentSize().height));
}

// The click handler takes no item, so the tip has to be given this one first. The tip is not
// hidden here.
void CItemTips::TakeOffEquip(const SGLItemInfo& item) {
  m_EquipTip.ShowItemTip(item, ITEM_TIP_OWN);
  m_EquipTip.OnUnequipClicked();
}

void CItemTips::ActOnBagItem(const SGLItemInfo& item) {
  if (item.m_Kind == kItemKind_Equip) {
    m_EquipTip.ShowItemTip(item, ITEM_TIP_OWN);
    m_EquipTip.OnEquipClicked();
    return;
  }
  m_ItemTip.ShowItemTip(item, ITEM_TIP_OWN);
  // Only goods are used at once; for other kinds, gems included, this ends with the item tip open.
  if (item.m_Kind == kItemKind_Goods) m_ItemTip.OnUseClicked();
}
