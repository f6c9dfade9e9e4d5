/*
 * Answers a client's requests to open one shop and to buy from it. Both end in the same list,
 * built anew from the kGoods table for each answer. A purchase first goes through the gain
 * callback that AddSampleShop receives, which takes the item and returns the messages for it.
 * Ingots are taken only once that callback has returned something, so a failed purchase leaves
 * them as they were.
 */
#include "tools/sample/servers/SampleGameShop.h"

#include <iterator>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/net/ArchiveNet.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleItemDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleRoleDialogs.h"

using namespace sample;

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// The one trade kind answered here; other kinds get no messages.
constexpr uint8_t kBuy = 1;

// A shop list as the server writes it: the goods in the full item form.
struct SServerShopList {
  void Serialize(CSerializer& ar) {
    SerializeFields(ar, m_Reply.m_NpcObjectID, m_Reply.m_ShopID, m_Reply.m_Kind, m_Reply.m_ShopFlag, m_Reply.m_Value,
                    m_Reply.m_Factor, m_Reply.m_ShopType);
    // The count goes ahead of the goods as an int, and each goods entry is then written by
    // WriteServerItem.
    ar << static_cast<int>(m_Reply.m_Goods.size());
    for (SGLItemInfo& goods : m_Reply.m_Goods) WriteServerItem(ar, goods);
  }

  SGS2CC_NormalShopRet m_Reply;
};

// The shop's goods: the sample's items by their pictures, as the bag, the
// mall and the rewards name them.
struct SShopGoods {
  const char* m_Name;
  int m_Icon;
  uint8_t m_Kind;
  uint32_t m_Price;  // ingots
};

// A row's place fixes its table id: the first row is goods 1 with id 3001, the thirteenth is goods
// 13 with id 3013. Moving a row therefore changes which item an id buys.
constexpr SShopGoods kGoods[] = {
    {"精钢剑", kSwordIcon, kItemKind_Equip, 30},       {"铁盔", kHelmetIcon, kItemKind_Equip, 20},
    {"锦衣", kCoatIcon, kItemKind_Equip, 25},          {"玄铁重剑", kBroadswordIcon, kItemKind_Equip, 80},
    {"古朴戒指", kRingIcon, kItemKind_Equip, 30},      {"红宝石", kRedGemIcon, kItemKind_Goods, 20},
    {"蓝宝石", kBlueGemIcon, kItemKind_Goods, 10},     {"金疮药", kPotionIcon, kItemKind_Goods, 5},
    {"护身符", kAmuletIcon, kItemKind_Equip, 50},      {"宝箱", kChestIcon, kItemKind_Goods, 15},
    {"龙吟刀", kDragonBladeIcon, kItemKind_Equip, 90}, {"灵石", kSpiritStoneIcon, kItemKind_Goods, 8},
    {"草药", kHerbIcon, kItemKind_Goods, 6}};
// The list loop counts up to kChiefShopGoods, so the table must hold exactly that many rows.
static_assert(std::size(kGoods) == kChiefShopGoods);

// Goods n (from 1) of the list.
SGLItemInfo Goods(int n) {
  // n counts from 1, so n = 5 reads kGoods[4], the ring at 30 ingots, and gets id 3005.
  const SShopGoods& row = kGoods[n - 1];
  SGLItemInfo goods;
  goods.m_Kind = 2;
  goods.m_Panel = kItemPanel_NoItemID;
  goods.m_ExcelID = kFirstGoodsID + static_cast<uint32_t>(n);
  goods.m_strName = UTF8ToGB18030(row.m_Name);
  goods.m_Icon = static_cast<uint32_t>(row.m_Icon);
  goods.m_Priced = 1;
  goods.m_SalePrice = row.m_Price;
  return goods;
}

Messages ShopList(uint32_t npc, int shop, uint8_t flag) {
  SServerShopList list;
  list.m_Reply.m_NpcObjectID = npc;
  list.m_Reply.m_ShopID = shop;
  list.m_Reply.m_Kind = 1;
  list.m_Reply.m_ShopFlag = flag;
  list.m_Reply.m_Factor = 1;
  for (int n = 1; n <= kChiefShopGoods; ++n) list.m_Reply.m_Goods.push_back(Goods(n));
  return {{NMSG_GS_C_NormalShopRet, ServerPayload(list)}};
}

// One of the goods as it lands in the bag.
SGLItemInfo Bought(int n) {
  const SShopGoods& row = kGoods[n - 1];
  SGLItemInfo item;
  item.m_ExcelID = kFirstGoodsID + static_cast<uint32_t>(n);
  // The bag item takes the row's own kind, where a list entry has 2 for all goods.
  item.m_Kind = row.m_Kind;
  item.m_Icon = static_cast<uint32_t>(row.m_Icon);
  item.m_Quality = 2;
  item.m_StackCount = 1;
  item.m_strName = UTF8ToGB18030(row.m_Name);
  item.m_Priced = 1;
  item.m_BasePrice = row.m_Price;
  // Integer division drops the half: goods priced at 25 ingots get a sale price of 12.
  item.m_SalePrice = row.m_Price / 2;
  return item;
}

Messages ShopBuy(nettest::SGameScript& script, const SampleBagGain& gain, const SCC2GS_NormalShopTrade& trade) {
  if (trade.m_TradeKind != kBuy || trade.m_ShopID != kChiefShopID) return {};
  const int n = static_cast<int>(trade.m_GoodsID - kFirstGoodsID);
  if (trade.m_GoodsID <= kFirstGoodsID || n > kChiefShopGoods) return {};
  Messages answer;
  const long long price = kGoods[n - 1].m_Price;
  if (script.character.ingots >= price) {
    // The gain runs before the ingots are touched, because only its answer tells whether the item
    // found a place.
    Messages given = gain(script, {Bought(n)});
    // A full bag takes nothing and costs nothing.
    if (!given.empty()) {
      script.character.ingots -= price;
      // Built after the subtraction, and put ahead of the item's own messages.
      answer.push_back(SampleSilverUpdate(script, script.silver));
      for (auto& message : given) answer.push_back(std::move(message));
    }
  }
  for (auto& message : ShopList(trade.m_NpcObjectID, trade.m_ShopID, trade.m_ShopFlag)) answer.push_back(std::move(message));
  return answer;
}

}  // namespace

void AddSampleShop(nettest::SGameScript& script, SampleBagGain gain) {
  script.replies[NMSG_C_GS_NormalShopOpen] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SCC2GS_NormalShopReq request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "shop", __FILE__, __LINE__) ||
        request.m_ShopID != kChiefShopID) {
      return Messages{};
    }
    return ShopList(request.m_NpcObjectID, request.m_ShopID, request.m_ShopFlag);
  };
  // The callback is moved into the handler, which keeps it for later purchases; AddSampleShop must
  // not use it after this.
  script.replies[NMSG_C_GS_NormalShopBuy] = [gain = std::move(gain)](nettest::SGameScript& current,
                                                                     const nettest::SClientMsg& msg) {
    SCC2GS_NormalShopTrade trade;
    if (!ReadFromSerializeBufferEx(trade, msg.payload.data(), msg.payload.size(), "shop", __FILE__, __LINE__)) {
      return Messages{};
    }
    return ShopBuy(current, gain, trade);
  };
}
