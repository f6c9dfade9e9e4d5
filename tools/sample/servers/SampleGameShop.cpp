#include "tools/sample/servers/SampleGameShop.h"

#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/net/ArchiveNet.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleItemForm.h"

using namespace sample;

namespace {

// A shop list as the server writes it: the goods in the full item form.
struct SServerShopList {
  void Serialize(CSerializer& ar) {
    SerializeFields(ar, m_Reply.m_NpcObjectID, m_Reply.m_ShopID, m_Reply.m_Kind, m_Reply.m_ShopFlag, m_Reply.m_Value,
                    m_Reply.m_Factor, m_Reply.m_ShopType);
    ar << static_cast<int>(m_Reply.m_Goods.size());
    for (SGLItemInfo& goods : m_Reply.m_Goods) WriteServerItem(ar, goods);
  }

  SGS2CC_NormalShopRet m_Reply;
};

SGLItemInfo Goods(int n) {
  SGLItemInfo goods;
  goods.m_Kind = 2;
  goods.m_Panel = kItemPanel_NoItemID;
  goods.m_ExcelID = kFirstGoodsID + static_cast<uint32_t>(n);
  goods.m_strName = UTF8ToGB18030("货物" + std::to_string(n));
  goods.m_Icon = static_cast<uint32_t>(1 + (n - 1) % 9);  // the sample's item icons
  goods.m_Priced = 1;
  goods.m_SalePrice = static_cast<uint32_t>(10 * n);
  return goods;
}

}  // namespace

void AddSampleShop(nettest::SGameScript& script) {
  script.replies[NMSG_C_GS_NormalShopOpen] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    std::vector<std::pair<uint16_t, nettest::Bytes>> answer;
    SCC2GS_NormalShopReq request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "shop", __FILE__, __LINE__) ||
        request.m_ShopID != kChiefShopID) {
      return answer;
    }
    SServerShopList list;
    list.m_Reply.m_NpcObjectID = request.m_NpcObjectID;
    list.m_Reply.m_ShopID = request.m_ShopID;
    list.m_Reply.m_Kind = 1;
    list.m_Reply.m_ShopFlag = request.m_ShopFlag;
    list.m_Reply.m_Factor = 1;
    for (int n = 1; n <= kChiefShopGoods; ++n) list.m_Reply.m_Goods.push_back(Goods(n));
    answer.emplace_back(NMSG_GS_C_NormalShopRet, ServerPayload(list));
    return answer;
  };
}
