// What the sample game server answers to the buttons a player presses: the
// chief shop's purchase, the mail's take of everything, the hide-players
// setting and the activity window's way into the dead war and the wish tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/MailRecords.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameEntry.h"
#include "tools/sample/servers/SampleGameMail.h"
#include "tools/sample/servers/SampleGameMain.h"
#include "tools/sample/servers/SampleGameSettings.h"
#include "tools/sample/servers/SampleGameShop.h"
#include "tools/sample/tests/SampleReplies.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint16_t kGained = 35303;

// The bag as the tests see it: what it was given, each answered by one
// update; full, it takes nothing.
struct SBagStub {
  SampleBagGain Gain() {
    return [this](const nettest::SGameScript& /*script*/, const std::vector<SGLItemInfo>& items) {
      Messages answer;
      if (m_bFull) return answer;
      for (const SGLItemInfo& item : items) {
        m_Given.push_back(item);
        answer.emplace_back(kGained, nettest::Bytes{});
      }
      return answer;
    };
  }
  std::vector<SGLItemInfo> m_Given;
  bool m_bFull = false;
};

std::vector<uint16_t> IdsOf(const Messages& messages) {
  std::vector<uint16_t> ids;
  for (const auto& message : messages) ids.push_back(message.first);
  return ids;
}

class SampleGameShopBuy : public testing::Test {
 protected:
  SampleGameShopBuy() {
    m_Script.character.ingots = 100;
    AddSampleShop(m_Script, m_Bag.Gain());
  }
  Messages Buy(uint32_t goods) {
    SCC2GS_NormalShopTrade trade;
    trade.m_TradeKind = 1;
    trade.m_NpcObjectID = 77;
    trade.m_GoodsID = goods;
    trade.m_Count = 1;
    trade.m_ShopID = sample::kChiefShopID;
    trade.m_BuySource = 1;
    return m_Script.replies.at(NMSG_C_GS_NormalShopBuy)(m_Script, ClientRequest(NMSG_C_GS_NormalShopBuy, trade));
  }
  SGS2CC_NormalShopRet List() {
    SCC2GS_NormalShopReq open;
    open.m_NpcObjectID = 77;
    open.m_ShopID = sample::kChiefShopID;
    const Messages answer =
        m_Script.replies.at(NMSG_C_GS_NormalShopOpen)(m_Script, ClientRequest(NMSG_C_GS_NormalShopOpen, open));
    EXPECT_EQ(IdsOf(answer), std::vector<uint16_t>{NMSG_GS_C_NormalShopRet});
    return answer.empty() ? SGS2CC_NormalShopRet() : ReadPayload<SGS2CC_NormalShopRet>(answer[0].second);
  }

  nettest::SGameScript m_Script;
  SBagStub m_Bag;
};

// The goods carry the sample's item names and their own prices.
TEST_F(SampleGameShopBuy, TheListNamesTheSamplesItemsWithTheirPrices) {
  const SGS2CC_NormalShopRet list = List();
  ASSERT_EQ(list.m_Goods.size(), static_cast<size_t>(sample::kChiefShopGoods));
  EXPECT_EQ(GB18030ToUTF8(list.m_Goods[0].m_strName), "精钢剑");
  EXPECT_EQ(list.m_Goods[0].m_SalePrice, 30u);
  EXPECT_EQ(GB18030ToUTF8(list.m_Goods[7].m_strName), "金疮药");
  EXPECT_EQ(list.m_Goods[7].m_SalePrice, 5u);
  for (const SGLItemInfo& goods : list.m_Goods) {
    EXPECT_EQ(GB18030ToUTF8(goods.m_strName).find("货物"), std::string::npos);
  }
}

// A purchase the ingots pay for takes the price, puts the goods into the bag
// and answers the list again; one they do not pay for, or a full bag, only
// the list.
TEST_F(SampleGameShopBuy, APurchaseTakesItsPriceAndPutsTheGoodsIntoTheBag) {
  const uint32_t potion = sample::kFirstGoodsID + 8;  // 金疮药, 5 ingots
  const uint32_t blade = sample::kFirstGoodsID + 11;  // 龙吟刀, 90 ingots
  const struct {
    uint32_t goods;
    bool full;
    std::vector<uint16_t> ids;
    long long left;
  } cases[] = {
      {potion, false, {NMSG_GS_C_PlayerInfo, kGained, NMSG_GS_C_NormalShopRet}, 95},
      {blade, false, {NMSG_GS_C_PlayerInfo, kGained, NMSG_GS_C_NormalShopRet}, 5},
      {blade, false, {NMSG_GS_C_NormalShopRet}, 5},
      {potion, true, {NMSG_GS_C_NormalShopRet}, 5},
      {potion, false, {NMSG_GS_C_PlayerInfo, kGained, NMSG_GS_C_NormalShopRet}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    m_Bag.m_bFull = c.full;
    const Messages answer = Buy(c.goods);
    EXPECT_EQ(IdsOf(answer), c.ids);
    EXPECT_EQ(m_Script.character.ingots, c.left);
    if (c.ids.size() == 3) EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[0].second).GetPoint(), c.left);
  }
  ASSERT_EQ(m_Bag.m_Given.size(), 3u);
  EXPECT_EQ(GB18030ToUTF8(m_Bag.m_Given[1].m_strName), "龙吟刀");
  EXPECT_EQ(m_Bag.m_Given[1].m_StackCount, 1);
  EXPECT_TRUE(Buy(sample::kFirstGoodsID + sample::kChiefShopGoods + 1).empty());
}

// Taking everything a mail holds answers the items' take, puts them into the
// bag, then answers the silver's take and puts it into the purse: the mail
// holds nothing more, so its mark and button go.
TEST(SampleGameMailTake, TakingEverythingAlsoTakesTheSilver) {
  nettest::SGameScript script;
  script.silver = 500;
  SBagStub bag;
  AddSampleMail(script, std::make_shared<CSampleCharacters>(), bag.Gain());
  SAttachmentRecvRequest take;
  take.m_Type = kMailAttachItems;
  take.m_MailID = sample::kSampleItemMailID;
  const Messages answer =
      script.replies.at(NMSG_C_GS_RecvAttachment)(script, ClientRequest(NMSG_C_GS_RecvAttachment, take));
  EXPECT_EQ(IdsOf(answer), (std::vector<uint16_t>{NMSG_GS_C_RecvAttachmentRet, kGained, kGained, kGained,
                                                  NMSG_GS_C_RecvAttachmentRet, NMSG_GS_C_PlayerInfo}));
  ASSERT_EQ(answer.size(), 6u);
  const auto money = ReadPayload<SAttachmentRecvReturn>(answer[4].second);
  EXPECT_EQ(money.m_Result, 1u);
  EXPECT_EQ(money.m_Type, kMailAttachMoney);
  EXPECT_EQ(money.m_MailID, sample::kSampleItemMailID);
  EXPECT_EQ(money.m_Money.m_llMoney, sample::kSampleMailSilver);
  EXPECT_EQ(script.silver, 500 + sample::kSampleMailSilver);
  EXPECT_EQ(bag.m_Given.size(), 3u);
  // Taken again, the mail has nothing left to give.
  const Messages again =
      script.replies.at(NMSG_C_GS_RecvAttachment)(script, ClientRequest(NMSG_C_GS_RecvAttachment, take));
  EXPECT_EQ(IdsOf(again), std::vector<uint16_t>{NMSG_GS_C_RecvAttachmentRet});
  EXPECT_EQ(script.silver, 500 + sample::kSampleMailSilver);
}

// Hiding the other players takes the figure beside the own one off the map
// and every map built after; showing them stands it again.
TEST(SampleGameHidePlayers, HidingTakesTheOtherPlayersFigureOffTheMaps) {
  nettest::SGameScript script;
  const nettest::SLoginCharacter beside{1, 1002, 5002, "other", 2, 2, 8, 0};
  StandSampleFigures(script, &beside);
  AddSampleHidePlayers(script);
  const auto figures = [&script] {
    std::vector<uint32_t> objects;
    for (const auto& message : BuiltMapMessages(script)) {
      if (message.first == NMSG_GS_C_SCENE_ActiveObj) objects.push_back(ReadPayload<SGS2CC_GSActiveObj>(message.second).m_ObjID);
    }
    return objects;
  };
  const auto choose = [&script](int hide) {
    SSimpleComMsg choice;
    choice.AddInt(hide);
    return script.replies.at(NMSG_C_GS_SETTING_HideOtherPlayers)(
        script, ClientRequest(NMSG_C_GS_SETTING_HideOtherPlayers, choice));
  };
  const std::vector<uint32_t> both = {kSampleSelfObject, kSampleSelfObject + 1};
  EXPECT_EQ(figures(), both);
  Messages answer = choose(1);
  ASSERT_EQ(IdsOf(answer), std::vector<uint16_t>{NMSG_GS_C_SCENE_DisableActiveObj});
  EXPECT_EQ(ReadPayload<SGS2CC_GSDisableActiveObj>(answer[0].second).m_ObjID, kSampleSelfObject + 1);
  EXPECT_EQ(figures(), std::vector<uint32_t>{kSampleSelfObject});
  EXPECT_TRUE(choose(1).empty());
  answer = choose(0);
  ASSERT_EQ(IdsOf(answer), std::vector<uint16_t>{NMSG_GS_C_SCENE_ActiveObj});
  EXPECT_EQ(ReadPayload<SGS2CC_GSActiveObj>(answer[0].second).m_ObjID, kSampleSelfObject + 1);
  EXPECT_EQ(figures(), both);
}

// The activity window's dead war (menu entry 9) and wish tree (15) open at a
// level both sample characters have (12 and 8).
TEST(SampleGameMenuLevels, TheDeadWarAndTheWishTreeOpenForBothCharacters) {
  const auto levels = SampleMenuOpenLevels();
  EXPECT_LE(levels[9], 8);
  EXPECT_LE(levels[15], 8);
}

}  // namespace
