/*
 * Passes shop requests, trades and replies through the serializer, where an earlier field decides
 * which later ones travel.
 */
#include "game/protocol/NpcShopRecords.h"

#include "game/protocol/WireFields.h"

void SCC2GS_NormalShopReq::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_NpcObjectID, m_ShopID, m_RequestKind, m_ShopFlag, m_Value);
}

void SCC2GS_NormalShopTrade::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_TradeKind, m_NpcObjectID, m_GoodsID, m_ItemID, m_Count, m_ShopID);
  if (m_TradeKind == 1 || m_TradeKind == 2) {
    SerializeValue(ar, m_BuySource);
  }
  SerializeFields(ar, m_ShopFlag, m_LastByte);
}

void SGS2CC_NormalShopRet::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_NpcObjectID, m_ShopID, m_Kind, m_ShopFlag, m_Value);
  // When loading, other kinds leave the factor, shop type and both lists as they were.
  if (m_Kind != 1 && m_Kind != 3) {
    return;
  }
  SerializeFields(ar, m_Factor, m_ShopType);
  // Tests m_ShopType, so that field has to be passed first.
  if (IsBuddyShop()) {
    SerializeList<int>(ar, m_Buddies);
  } else {
    SerializeList<int>(ar, m_Goods);
  }
}
