// The sample game server gives what the won camp and the card granted show:
// the coins reach the purse and the items the bag, there on the next map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/data/TextConvert.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/MallRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameAward.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTables.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// The names of the items an answer adds to the bag, each in a cell no other
// bag item holds.
std::vector<std::string> Added(const Messages& answer) {
  std::vector<std::string> names;
  for (const auto& [id, payload] : answer) {
    if (id != 35303) continue;
    const auto update = ReadPayload<SGS2CC_UpdatePanelItem>(payload);
    if (update.m_Change == kItemChange_Add && update.m_PanelInfo.m_Panel == 0)
      names.push_back(GB18030ToUTF8(update.m_Item.m_strName));
  }
  return names;
}

TEST(SampleGameRewardsGiven, TheWonCampAndTheGrantedCardReachPurseAndBag) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const long long silver = script.silver;
  S_C_GS_BattleMissionBegin finish;
  finish.m_MissionID = static_cast<uint32_t>(sample::kCampMission);
  finish.m_Sweep = 3;
  const Messages won =
      script.replies.at(NMSG_C_GS_BattleMissionBegin)(script, ClientRequest(NMSG_C_GS_BattleMissionBegin, finish));
  EXPECT_EQ(Added(won), (std::vector<std::string>{"精钢剑", "铁盔"}));
  EXPECT_EQ(script.silver, silver + sample::kStageWinCoins);
  const auto purse = std::find_if(won.begin(), won.end(), [](const auto& m) { return m.first == 35153; });
  ASSERT_NE(purse, won.end());
  EXPECT_EQ(ReadPayload<SActPlayerInfo>(purse->second).GetMoney(), silver + sample::kStageWinCoins);

  const auto card = [&script](uint8_t kind) {
    SBattleRandAward_C_GS request;
    request.m_Kind = kind;
    request.m_Step = 0;
    return script.replies.at(NMSG_C_GS_BattleRandAward)(script, ClientRequest(NMSG_C_GS_BattleRandAward, request));
  };
  EXPECT_TRUE(Added(card(0)).empty());
  EXPECT_TRUE(Added(card(1)).empty());
  EXPECT_EQ(Added(card(2)), std::vector<std::string>{"锦衣"});

  // The next map's bag holds the three, each in a cell of its own.
  const Messages built = nettest::BuiltMapMessages(script);
  const auto bag = std::find_if(built.begin(), built.end(), [](const auto& m) {
    return m.first == 35302 && ReadPayload<SGS2CC_ApplyPanelItemReturn>(m.second).m_PanelInfo.m_Panel == 0;
  });
  ASSERT_NE(bag, built.end());
  const auto items = ReadPayload<SGS2CC_ApplyPanelItemReturn>(bag->second).m_Items;
  std::vector<std::string> names;
  std::vector<uint16_t> cells;
  for (const SGLItemInfo& item : items) {
    names.push_back(GB18030ToUTF8(item.m_strName));
    cells.push_back(item.m_Pos);
  }
  for (const char* given : {"精钢剑", "铁盔", "锦衣"}) EXPECT_EQ(std::count(names.begin(), names.end(), given), 1);
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
}

// A purchase made puts what it bought into the bag, its count in one stack;
// a refused one gives nothing.
TEST(SampleGameRewardsGiven, APurchaseMadePutsTheGoodsIntoTheBag) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const auto purchase = [&script](int goods, int count) {
    SMallGoodsInfoCmd request;
    request.m_Command = SMallGoodsInfoCmd::kPurchase;
    request.m_FirstInt = goods;
    request.m_SecondInt = count;
    return script.replies.at(NMSG_C_GS_MallGoodsInfo)(script, ClientRequest(NMSG_C_GS_MallGoodsInfo, request));
  };
  const Messages bought = purchase(1, 3);
  EXPECT_EQ(Added(bought), std::vector<std::string>{"回春丹"});
  const auto added = std::find_if(bought.begin(), bought.end(), [](const auto& m) { return m.first == 35303; });
  ASSERT_NE(added, bought.end());
  EXPECT_EQ(ReadPayload<SGS2CC_UpdatePanelItem>(added->second).m_Item.m_StackCount, 3);
  // More than the ingots left pay: refused, nothing given.
  EXPECT_TRUE(Added(purchase(1, 100)).empty());
}

}  // namespace
