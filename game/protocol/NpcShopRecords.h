#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/BuddyInfo.h"
#include "game/protocol/ItemRecords.h"

// The NPC shop: opening a shop (30752) and telling the server the player
// closed it (30753), trades (30754 buy, 30755 sell), and the server's list
// (35802) or its order to close the shop (35803).
constexpr uint16_t NMSG_C_GS_NormalShopOpen = 30752;
constexpr uint16_t NMSG_C_GS_NormalShopClose = 30753;
constexpr uint16_t NMSG_C_GS_NormalShopBuy = 30754;
constexpr uint16_t NMSG_C_GS_NormalShopSell = 30755;
constexpr uint16_t NMSG_GS_C_NormalShopRet = 35802;
constexpr uint16_t NMSG_GS_C_NormalShopClose = 35803;

struct SCC2GS_NormalShopReq {
  void Clear() { *this = SCC2GS_NormalShopReq(); }
  void Serialize(CSerializer& ar);

  uint32_t m_NpcObjectID = 0xFFFFFFFF;
  int m_ShopID = -1;
  uint8_t m_RequestKind = 0;  // 0 open, 2 closed by the player
  uint8_t m_ShopFlag = 0;
  int m_Value = 0;
};

// The buy source travels only with trade kinds 1 and 2.
struct SCC2GS_NormalShopTrade {
  void Clear() { *this = SCC2GS_NormalShopTrade(); }
  void Serialize(CSerializer& ar);

  uint8_t m_TradeKind = 0;  // 1 buy, 3 sell
  uint32_t m_NpcObjectID = 0xFFFFFFFF;
  uint32_t m_GoodsID = 0xFFFFFFFF;
  unsigned long long m_ItemID = ~0ULL;  // the item sold or bought; all bits set: none
  uint8_t m_Count = 0;
  int m_ShopID = -1;
  uint8_t m_BuySource = 0;  // 1 without an item id, 2 with one
  uint8_t m_ShopFlag = 0;
  uint8_t m_LastByte = 0;
};

// A shop list (kind 1) or sell-back list (kind 3); other kinds end after the
// value. A buddy shop (shop type 2) lists companions, any other shop goods.
struct SGS2CC_NormalShopRet {
  static constexpr int kBuddyShopType = 2;
  void Clear() { *this = SGS2CC_NormalShopRet(); }
  void Serialize(CSerializer& ar);
  bool IsBuddyShop() const { return m_ShopType == kBuddyShopType; }

  uint32_t m_NpcObjectID = 0xFFFFFFFF;
  int m_ShopID = 0;
  uint8_t m_Kind = 0;
  uint8_t m_ShopFlag = 0;
  int m_Value = 0;
  float m_Factor = 0;
  int m_ShopType = 0;
  std::vector<SActBuddyInfo> m_Buddies;  // count as an `int`
  std::vector<SGLItemInfo> m_Goods;      // count as an `int`
};
