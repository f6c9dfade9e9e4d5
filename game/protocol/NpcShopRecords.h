#pragma once

#include <cstdint>

class CSerializer;

// The NPC shop's requests: a shop's goods (30752 to open it, 30753 to ask
// again) and trades (30754 buy, 30755 sell).
constexpr uint16_t NMSG_C_GS_NormalShopOpen = 30752;
constexpr uint16_t NMSG_C_GS_NormalShopAgain = 30753;
constexpr uint16_t NMSG_C_GS_NormalShopBuy = 30754;
constexpr uint16_t NMSG_C_GS_NormalShopSell = 30755;

struct SCC2GS_NormalShopReq {
  void Serialize(CSerializer& ar);

  uint32_t m_ShopID = 0xFFFFFFFF;
  int m_ShopKey2 = -1;
  uint8_t m_RequestKind = 0;  // 2 when asking again for the open shop
  uint8_t m_ShopFlag = 0;
  int m_Value = 0;
};

// The buy mode travels only with trade kinds 1 and 2.
struct SCC2GS_NormalShopTrade {
  void Serialize(CSerializer& ar);

  uint8_t m_TradeKind = 0;  // 1 buy, 3 sell
  uint32_t m_ShopID = 0xFFFFFFFF;
  uint32_t m_GoodsID = 0xFFFFFFFF;
  unsigned long long m_ItemKey = ~0ULL;  // the item sold or bought for; all bits set: none
  uint8_t m_Count = 0;
  int m_ShopKey2 = -1;
  uint8_t m_BuyMode = 0;  // 1 without an item key, 2 with one
  uint8_t m_ShopFlag = 0;
  uint8_t m_LastByte = 0;
};
