#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/CommandHeader.h"

// The mall: command 0 asks for the goods list, command 1 buys (first int the
// goods id, second int the quantity; the reply's result is the purchase result).
constexpr uint16_t NMSG_C_GS_MallGoodsInfo = 30189;
constexpr uint16_t NMSG_GS_C_MallGoodsInfo = 37167;

struct SMallGoodsInfoCmd : SCmdHeader {
  // One tab of the mall.
  struct SMallPageInfo {
    void Serialize(CSerializer& ar);

    int m_PageID = 0;
    std::string m_Name;
    int m_Value2 = 0;
    int m_Value3 = 0;
  };

  // One article.
  struct SMallGoodsInfo {
    void Serialize(CSerializer& ar);

    int m_GoodsID = 0;
    int m_ItemID = 0;
    int m_PurchaseLimit = 0;  // -1: unlimited
    int m_Price = 0;          // ingots per piece
    int m_PageMask = 0;       // bit i: listed on tab i
    int m_Value5 = 0;
    std::string m_Name;
    std::string m_Text;
    int m_BoughtCount = 0;
  };

  // The commands.
  static constexpr uint8_t kGoodsList = 0;
  static constexpr uint8_t kPurchase = 1;

  SMallGoodsInfoCmd() : SCmdHeader(2) {}
  void Clear() { *this = SMallGoodsInfoCmd(); }
  void Serialize(CSerializer& ar);

  int m_FirstInt = -1;  // command 1: the goods id
  int m_SecondInt = 0;  // command 1: the quantity
  int m_ThirdInt = 0;
  int m_FourthInt = 0;
  int m_FifthInt = -1;
  int m_nPageCount = 0;
  std::vector<SMallPageInfo> m_Pages;
  int m_nGoodsCount = 0;
  std::vector<SMallGoodsInfo> m_Goods;
};
