/*
 * Each Serialize names its fields once, in wire order, and serves both directions, so reordering
 * the arguments changes the message. The mall command passes its header, then five ints, then the
 * counted pages and goods.
 */
#include "game/protocol/MallRecords.h"

#include "game/protocol/WireFields.h"

void SMallGoodsInfoCmd::SMallPageInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_PageID, m_Name, m_Value2, m_Value3);
}

void SMallGoodsInfoCmd::SMallGoodsInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_GoodsID, m_ItemID, m_PurchaseLimit, m_Price, m_PageMask, m_Value5, m_Name, m_Text,
                   m_BoughtCount);
}

void SMallGoodsInfoCmd::Serialize(CSerializer& ar) {
  SCmdHeader::Serialize(ar);
  SerializeFields(ar, m_FirstInt, m_SecondInt, m_ThirdInt, m_FourthInt, m_FifthInt);
  SerializeCountedList(ar, m_nPageCount, m_Pages);
  SerializeCountedList(ar, m_nGoodsCount, m_Goods);
}
