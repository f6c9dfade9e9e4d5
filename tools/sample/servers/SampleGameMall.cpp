/*
 * Answers the mall's list and purchase requests from one goods list, kept behind a mutex and
 * shared by copies of the script. AddSampleMall installs the reply and returns the command that
 * arms a refusal for the next purchase; both work on the same state. AddSampleMallGains then wraps
 * the installed reply, so it has to run second. It tells a confirmed purchase from a refused one
 * by the second message, the ingots left, and appends what the bag sends for the goods.
 */
#include "tools/sample/servers/SampleGameMall.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "game/data/TextConvert.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleItemTips.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;
using SGoods = SMallGoodsInfoCmd::SMallGoodsInfo;

constexpr uint16_t kBought = 0;
constexpr uint16_t kNotEnoughIngots = 2;
constexpr uint16_t kNoPurchasesLeft = 3;
constexpr int kPageCount = 3;

// Held by the reply and the GM command together through a shared pointer; the mutex guards both
// the goods with their bought counts and the armed refusal.
struct SMallState {
  std::mutex m_Mutex;
  std::vector<SGoods> m_Goods = SampleMallGoods();
  // The result the next purchase gets instead of its own; 0: none.
  uint16_t m_nNextRefusal = 0;
};

SGoods MallGoods(int id, int icon, int pages, int price, int limit, int bought, const char* name, const char* text) {
  SGoods goods;
  goods.m_GoodsID = id;
  goods.m_ItemID = icon;
  goods.m_PurchaseLimit = limit;
  goods.m_Price = price;
  // A sum of page bits: 6 is 2 + 4, so the blue gem stands on the second and the third page.
  goods.m_PageMask = pages;
  goods.m_Name = UTF8ToGB18030(name);
  goods.m_Text = UTF8ToGB18030(text);
  goods.m_BoughtCount = bought;
  return goods;
}

SMallGoodsInfoCmd Answer(uint8_t command, int first, int second) {
  SMallGoodsInfoCmd answer;
  answer.m_Command = command;
  answer.m_FirstInt = first;
  answer.m_SecondInt = second;
  return answer;
}

Messages List(SMallState& mall, int first) {
  SMallGoodsInfoCmd list = Answer(SMallGoodsInfoCmd::kGoodsList, first, 0);
  const char* titles[kPageCount] = {"热卖", "宝石", "限购"};
  for (int page = 0; page < kPageCount; ++page) {
    SMallGoodsInfoCmd::SMallPageInfo info;
    info.m_PageID = page;
    info.m_Name = UTF8ToGB18030(titles[page]);
    list.m_Pages.push_back(info);
  }
  list.m_nPageCount = kPageCount;
  // Copies the live list, so the bought counts include the purchases made so far.
  list.m_Goods = mall.m_Goods;
  list.m_nGoodsCount = static_cast<int>(list.m_Goods.size());
  return {{NMSG_GS_C_MallGoodsInfo, ServerPayload(list)}};
}

// A purchase within its limit costs the goods' price in ingots a piece; the
// ingots left follow the answer.
Messages Buy(SMallState& mall, nettest::SGameScript& script, int goodsId, int count) {
  SMallGoodsInfoCmd answer = Answer(SMallGoodsInfoCmd::kPurchase, goodsId, count);
  SGoods* goods = nullptr;
  for (SGoods& g : mall.m_Goods) {
    // Points into the shared list, not at a copy, so that the count raised below is still there
    // for the next purchase.
    if (g.m_GoodsID == goodsId) goods = &g;
  }
  // An unknown id or a count below 1 gets no answer at all, and an armed refusal stays armed for
  // the next purchase.
  if (goods == nullptr || count < 1) return {};
  // A limit of -1 means none. The limited goods start with 1 of 3 bought: 2 more pass (1 + 2 = 3),
  // 3 more do not (4 > 3).
  const bool overLimit = goods->m_PurchaseLimit != -1 && goods->m_BoughtCount + count > goods->m_PurchaseLimit;
  // Widened before the multiplication, so that a large count cannot overflow an int.
  const long long cost = static_cast<long long>(goods->m_Price) * count;
  // The first reason that applies wins: the armed refusal, then the limit, then the ingots. A
  // purchase that is both over the limit and too dear is answered with 3.
  answer.m_Result = mall.m_nNextRefusal != 0            ? mall.m_nNextRefusal
                    : overLimit                         ? kNoPurchasesLeft
                    : script.character.ingots < cost    ? kNotEnoughIngots
                                                        : kBought;
  // Used up by this purchase, whatever its own result would have been.
  mall.m_nNextRefusal = 0;
  if (answer.m_Result != kBought) return {{NMSG_GS_C_MallGoodsInfo, ServerPayload(answer)}};
  // Reached by confirmed purchases only; a refusal has returned above with the count and the
  // ingots untouched.
  goods->m_BoughtCount += count;
  script.character.ingots -= cost;
  return {{NMSG_GS_C_MallGoodsInfo, ServerPayload(answer)}, sample::SampleSilverUpdate(script, script.silver)};
}

}  // namespace

// Builds a fresh list at each call, with the starting bought counts; purchases change only the
// copy in SMallState.
std::vector<SGoods> SampleMallGoods() {
  using namespace sample;
  // Page bits: 1 the first page, 2 the second, 4 the third.
  return {MallGoods(1, kPotionIcon, 1, 5, -1, 0, "回春丹", "恢复少量气血。"),
          MallGoods(2, kRedGemIcon, 3, 20, -1, 0, "红宝石", "镶嵌后提升攻击。"),
          MallGoods(3, kBlueGemIcon, 6, 10, -1, 0, "蓝宝石", "镶嵌后提升防御。"),
          MallGoods(4, kRingIcon, 1, 30, 2, 0, "古朴戒指", "一枚古朴的戒指。"),
          MallGoods(kSampleLimitedGoods, kAmuletIcon, 4, kSampleLimitedGoodsPrice, 3, 1, "护身符", "每日限购三个。")};
}

SampleGmCommand AddSampleMall(nettest::SGameScript& script) {
  auto mall = std::make_shared<SMallState>();
  script.replies[NMSG_C_GS_MallGoodsInfo] = [mall](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SMallGoodsInfoCmd request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "mall", __FILE__, __LINE__)) {
      return Messages{};
    }
    // Held until the answer is built, so that checking a limit and counting the purchase against
    // it are one step.
    std::lock_guard<std::mutex> lock(mall->m_Mutex);
    if (request.m_Command == SMallGoodsInfoCmd::kGoodsList) return List(*mall, request.m_FirstInt);
    if (request.m_Command == SMallGoodsInfoCmd::kPurchase) return Buy(*mall, current, request.m_FirstInt, request.m_SecondInt);
    return Messages{};
  };
  return [mall](nettest::SGameScript&, const std::string& argument) {
    std::lock_guard<std::mutex> lock(mall->m_Mutex);
    // Takes the digit as the result code: "2" arms kNotEnoughIngots, "3" kNoPurchasesLeft. Other
    // arguments change nothing, not even a refusal already armed.
    if (argument == "2" || argument == "3") mall->m_nNextRefusal = static_cast<uint16_t>(argument[0] - '0');
    return Messages{};
  };
}

void AddSampleMallGains(nettest::SGameScript& script, SampleBagGain gain) {
  // The capture keeps a copy of the reply installed before, which the assignment then replaces.
  script.replies[NMSG_C_GS_MallGoodsInfo] = [buy = script.replies[NMSG_C_GS_MallGoodsInfo], gain](
                                                nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    Messages answer = buy(current, msg);
    SMallGoodsInfoCmd request;
    // A purchase made is answered with the ingots left after it.
    if (answer.size() < 2 ||
        !ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "mall", __FILE__, __LINE__) ||
        request.m_Command != SMallGoodsInfoCmd::kPurchase) {
      return answer;
    }
    // Only the id, icon and name are needed here, so a fresh list does and the mall's lock is not
    // taken.
    for (const SGoods& goods : SampleMallGoods()) {
      if (goods.m_GoodsID != request.m_FirstInt) continue;
      SGLItemInfo bought;
      // Goods 5 become item 40005; the same goods always give the same item id.
      bought.m_ExcelID = 40000 + static_cast<uint32_t>(goods.m_GoodsID);
      bought.m_Kind = kItemKind_Goods;
      bought.m_Icon = static_cast<uint32_t>(goods.m_ItemID);
      bought.m_Quality = 2;
      // The stack count is one byte: 300 pieces are capped at 255, where a bare cast would leave
      // 44.
      bought.m_StackCount = static_cast<uint8_t>(std::min(request.m_SecondInt, 255));
      bought.m_strName = goods.m_Name;
      for (auto& given : gain(current, {bought})) answer.push_back(std::move(given));
    }
    return answer;
  };
}
