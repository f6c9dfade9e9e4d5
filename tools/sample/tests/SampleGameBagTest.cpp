// The sample game server's bag: what it sends once the map is built, read
// with the client's own readers, and how its answers to the bag's requests
// change what it keeps; and what a later built map brings of what play has
// changed (the bag, the worn items, the purse, the role, the souls, the
// silver exchange).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/VipRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameCompose.h"
#include "tools/sample/servers/SampleGameFortune.h"
#include "tools/sample/servers/SampleGameGems.h"
#include "tools/sample/servers/SampleGameRelive.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleGameSkillDlg.h"
#include "tools/sample/servers/SampleGameSouls.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

using namespace sample;
using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

struct SBagServer {
  SBagServer() : login(SampleLoginScript(SSamplePorts().m_nGame)), script(SampleGameScript(login)) {}
  Messages Answer(const nettest::SClientMsg& msg) { return script.replies.at(msg.id)(script, msg); }
  // The bag list among the built map's messages (the worn panel is the other 35302).
  SGS2CC_ApplyPanelItemReturn Bag() {
    for (const auto& [id, payload] : nettest::BuiltMapMessages(script)) {
      if (id != NMSG_GS_C_ITEM_ApplyPanelItemReturn) continue;
      auto list = ReadPayload<SGS2CC_ApplyPanelItemReturn>(payload);
      if (list.m_PanelInfo.m_Panel == 0) return list;
    }
    return {};
  }

  nettest::SLoginScript login;
  nettest::SGameScript script;
};

// The fight power an answer brings last (35153); -1 for none.
long long FightPowerOf(const Messages& answer) {
  if (answer.empty() || answer.back().first != NMSG_GS_C_PlayerInfo) return -1;
  const auto record = ReadPayload<SActPlayerInfo>(answer.back().second);
  return record.m_UpdateFlags.IsHaveFlag(ePlayerField_CreditBoard) ? record.m_CharInfo.m_CreditBoard.m_Value4 : -1;
}

// (change, panel, item id, position) of each item update of an answer; the
// hero's attributes and the fight power that follow a change of what the
// hero wears are read apart.
std::vector<std::vector<unsigned long long>> Updates(const Messages& answer) {
  std::vector<std::vector<unsigned long long>> updates;
  for (const auto& [id, payload] : answer) {
    if (id == NMSG_GS_C_PlayerInfo || id == NMSG_GS_C_Buddy1) continue;
    EXPECT_EQ(id, NMSG_GS_C_ITEM_UpdatePanelItem);
    const auto update = ReadPayload<SGS2CC_UpdatePanelItem>(payload);
    updates.push_back({update.m_Change, update.m_PanelInfo.m_Panel, update.m_Item.m_ItemID, update.m_Item.m_Pos});
  }
  return updates;
}

SCC2GS_Item_ChangePos Swap(unsigned long long fromBag, unsigned long long worn) {
  SCC2GS_Item_ChangePos swap;
  swap.m_Info = {fromBag, worn, 0, 0, 5, 0, 0};
  return swap;
}

TEST(SampleGameBag, TheBuiltMapBringsTheVipBagSizesAndTheBagInTheServersFullForm) {
  SBagServer server;
  SGS2CC_VipTypeInitInfo vip;
  for (const auto& [id, payload] : nettest::BuiltMapMessages(server.script)) {
    if (id == NMSG_GS_C_VipTypeInitInfo) vip = ReadPayload<SGS2CC_VipTypeInitInfo>(payload);
  }
  ASSERT_EQ(vip.m_Levels.size(), 3u);
  EXPECT_EQ(vip.m_Levels[1].m_SecondValue, kVipBagSizes[1]);
  EXPECT_EQ(vip.m_Levels[2].m_ThirdValue, kVipOpenLevels[2]);

  const SGS2CC_ApplyPanelItemReturn bag = server.Bag();
  EXPECT_EQ(bag.m_PanelInfo.m_BaseSize, kSampleBagSize);
  ASSERT_EQ(bag.m_Items.size(), 16u);
  const SGLItemInfo& sword = bag.m_Items[0];
  EXPECT_EQ(GB18030ToUTF8(sword.m_strName), "玄铁重剑");
  EXPECT_EQ(sword.m_Profession, server.script.character.profession);
  EXPECT_EQ(sword.m_AttrValue[0], kBroadswordAttack);
  EXPECT_EQ(sword.m_StrengthenLevel, 2);
  EXPECT_EQ(sword.m_Gems.size(), 3u);
  EXPECT_EQ(sword.m_CarveAttrs.size(), 1u);
  EXPECT_EQ(sword.m_StarLevel, 20);
  EXPECT_EQ(sword.m_IdentifiedAttrs.size(), 2u);
  EXPECT_EQ(std::vector<int>({bag.m_Items[1].m_Identified, bag.m_Items[1].m_IdentifyByte}), std::vector<int>({1, 0}))
      << "the ring waits for its identification";
  EXPECT_EQ(bag.m_Items[2].m_StackCount, kRedGemStack);
  EXPECT_EQ(bag.m_Items[2].m_BasePrice, 7u);
  EXPECT_EQ(bag.m_Items[4].m_StackCount, kPotionStack);
  EXPECT_EQ(bag.m_Items[5].m_StarLevel, 75);
  EXPECT_EQ(bag.m_Items[6].m_StackCount, kChestStack);
  EXPECT_EQ(std::vector<uint32_t>({bag.m_Items[7].m_ExcelID, bag.m_Items[8].m_ExcelID, bag.m_Items[9].m_ExcelID}),
            std::vector<uint32_t>({kPrimaryStarStone, kPrimaryStarStone, kAdvancedStarStone}));
  EXPECT_EQ(bag.m_Items[7].m_Pos, 16) << "the star stones lie on the second page";
  EXPECT_EQ(bag.m_Items[10].m_ItemID, kSpareWeaponID);
  EXPECT_EQ(bag.m_Items[10].m_Value3, kSpareSmeltCost);
  // The worn sword's first attack is below the broadsword's.
  EXPECT_LT(SampleWornItems(server.script)[0].m_AttrValue[0], kBroadswordAttack);
}

TEST(SampleGameBag, ASwapMovesBothItemsAndTheServerKeepsWhereTheyAre) {
  SBagServer server;
  // The broadsword leaves cell 0 for the weapon slot; the sword takes the
  // cell. Moved items arrive as changes, not additions, which the client
  // would announce as gained; the better sword raises the fight power.
  const Messages swapped = server.Answer(ClientRequest(NMSG_C_GS_Item_ChangePos, Swap(kBroadswordID, kWornSwordID)));
  EXPECT_EQ(Updates(swapped), (std::vector<std::vector<unsigned long long>>{{kItemChange_Remove, 0, kBroadswordID, 0},
                                                                            {kItemChange_Remove, 5, kWornSwordID, 0},
                                                                            {kItemChange_Update, 5, kBroadswordID, 0},
                                                                            {kItemChange_Update, 0, kWornSwordID, 0}}));
  const long long raised = FightPowerOf(swapped);
  EXPECT_GT(raised, 0);
  // The broadsword is no longer in the bag: the same swap changes nothing.
  EXPECT_TRUE(server.Answer(ClientRequest(NMSG_C_GS_Item_ChangePos, Swap(kBroadswordID, kWornSwordID))).empty());
  // Taken off into cell 10; a second take-off finds nothing worn.
  SCC2GS_Item_MovePos off;
  off.m_Info = {kBroadswordID, 5, 0, 0, 10, 0};
  const std::vector<std::vector<unsigned long long>> offUpdates = {{kItemChange_Remove, 5, kBroadswordID, 0},
                                                                   {kItemChange_Update, 0, kBroadswordID, 10}};
  const Messages takenOff = server.Answer(ClientRequest(NMSG_C_GS_Item_MovePos, off));
  EXPECT_EQ(Updates(takenOff), offUpdates);
  // Nothing in the weapon slot: the sword's part of the fight power is gone.
  EXPECT_LT(FightPowerOf(takenOff), raised);
  EXPECT_TRUE(server.Answer(ClientRequest(NMSG_C_GS_Item_MovePos, off)).empty());
}

TEST(SampleGameBag, ADiscardRemovesTheItemAndASortListsTheRestFromTheFirstCell) {
  SBagServer server;
  SCC2GS_Item_Destroy discard;
  discard.m_Info = {kRingID, 0, 1};
  EXPECT_EQ(Updates(server.Answer(ClientRequest(NMSG_C_GS_Item_Destroy, discard))),
            (std::vector<std::vector<unsigned long long>>{{kItemChange_Remove, 0, kRingID, 1}}));
  EXPECT_TRUE(server.Answer(ClientRequest(NMSG_C_GS_Item_Destroy, discard)).empty());

  SCC2GS_Item_PanelSort sort;
  sort.m_Panel = 0;
  const Messages sorted = server.Answer(ClientRequest(NMSG_C_GS_Item_PanelSort, sort));
  ASSERT_EQ(sorted.size(), 1u);
  EXPECT_EQ(sorted[0].first, NMSG_GS_C_ITEM_ApplyPanelItemReturn);
  const auto list = ReadPayload<SGS2CC_ApplyPanelItemReturn>(sorted[0].second);
  std::vector<unsigned long long> ids;
  for (size_t i = 0; i < list.m_Items.size(); ++i) {
    EXPECT_EQ(list.m_Items[i].m_Pos, i);
    ids.push_back(list.m_Items[i].m_ItemID);
  }
  // Equipment, then goods, then gems.
  EXPECT_EQ(ids, (std::vector<unsigned long long>{kBroadswordID, kAmuletID, kSpareWeaponID, kPotionID, kChestID,
                                                  kPrimaryStonesID, kMorePrimaryStonesID, kAdvancedStonesID, kLifeGemID,
                                                  kLikeGemIDs[0], kLikeGemIDs[1], kLikeGemIDs[2], kRedGemID, kBlueGemID,
                                                  kDefenceGemID}));
}

// A chest used: its stack one lower, the blade (better than the worn sword)
// and two stacks added; a second chest raises the stacks only; other items
// are not usable here.
TEST(SampleGameBag, AChestGivesTheBladeAndTwoStacks) {
  SBagServer server;
  SCC2GS_Item_UseItem use;
  use.m_ItemID = kChestID;
  const std::vector<std::vector<unsigned long long>> first = {{kItemChange_Update, 0, kChestID, 6},
                                                              {kItemChange_Add, 0, kDragonBladeID, 7},
                                                              {kItemChange_Add, 0, kSpiritStoneID, 8},
                                                              {kItemChange_Add, 0, kHerbID, 9}};
  const Messages opened = server.Answer(ClientRequest(NMSG_C_GS_Item_UseItem, use));
  EXPECT_EQ(Updates(opened), first);
  ASSERT_EQ(opened.size(), 4u);
  const SGLItemInfo blade = ReadPayload<SGS2CC_UpdatePanelItem>(opened[1].second).m_Item;
  EXPECT_GT(blade.m_AttrValue[0], SampleWornItems(server.script)[0].m_AttrValue[0]);
  EXPECT_EQ(blade.m_StrengthenLevel, 0);
  const std::vector<std::vector<unsigned long long>> second = {{kItemChange_Update, 0, kChestID, 6},
                                                               {kItemChange_Update, 0, kSpiritStoneID, 8},
                                                               {kItemChange_Update, 0, kHerbID, 9}};
  EXPECT_EQ(Updates(server.Answer(ClientRequest(NMSG_C_GS_Item_UseItem, use))), second);
  EXPECT_EQ(Updates(server.Answer(ClientRequest(NMSG_C_GS_Item_UseItem, use)))[0],
            (std::vector<unsigned long long>{kItemChange_Remove, 0, kChestID, 6}));
  EXPECT_TRUE(server.Answer(ClientRequest(NMSG_C_GS_Item_UseItem, use)).empty());
  use.m_ItemID = kPotionID;
  EXPECT_TRUE(server.Answer(ClientRequest(NMSG_C_GS_Item_UseItem, use)).empty());
}

TEST(SampleGameBag, TheRingIsIdentifiedOnce) {
  SBagServer server;
  SCC2GS_DoJudgeObj identify;
  identify.m_ItemID = kRingID;
  const Messages answer = server.Answer(ClientRequest(NMSG_C_GS_DoJudgeObj, identify));
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(answer[0].first, NMSG_GS_C_Quaint_JudgeRt);
  const auto result = ReadPayload<SGS2CC_DoJudgeObjRt>(answer[0].second);
  EXPECT_EQ(result.m_Result, 1);
  EXPECT_EQ(result.m_Item.m_ItemID, kRingID);
  EXPECT_EQ(result.m_Item.m_IdentifyByte, 1);
  EXPECT_EQ(result.m_Item.m_IdentifiedAttrs.size(), 1u);
  EXPECT_EQ(Updates({answer[1]}), (std::vector<std::vector<unsigned long long>>{{kItemChange_Update, 0, kRingID, 1}}));
  EXPECT_TRUE(server.Answer(ClientRequest(NMSG_C_GS_DoJudgeObj, identify)).empty());
  identify.m_ItemID = kBroadswordID;
  EXPECT_TRUE(server.Answer(ClientRequest(NMSG_C_GS_DoJudgeObj, identify)).empty()) << "already identified";
}

// (message id, what it carries) of an answer to the strengthening: an
// item update's change, item id, strengthen and star levels and stack; the
// silver; a reply's result.
std::vector<std::vector<long long>> Carried(const Messages& answer) {
  std::vector<std::vector<long long>> carried;
  for (const auto& [id, payload] : answer) {
    if (id == NMSG_GS_C_ITEM_UpdatePanelItem) {
      const auto update = ReadPayload<SGS2CC_UpdatePanelItem>(payload);
      const SGLItemInfo& item = update.m_Item;
      carried.push_back({id, update.m_Change, static_cast<long long>(item.m_ItemID), item.m_StrengthenLevel,
                         item.m_StarLevel, item.m_StackCount});
    } else if (id == NMSG_GS_C_PlayerInfo) {
      // The purse; the fight power that follows a strengthening is read apart.
      const auto record = ReadPayload<SActPlayerInfo>(payload);
      if (record.m_UpdateFlags.IsHaveFlag(ePlayerField_Currency)) carried.push_back({id, record.GetMoney()});
    } else if (id == NMSG_GS_C_RefineEquipRt) {
      carried.push_back({id, ReadPayload<S_GS_C_RefineEquipRt>(payload).m_Result});
    } else if (id != NMSG_GS_C_Buddy1) {  // the hero's attributes are read apart
      const auto reply = ReadPayload<S_GS_C_EquipUpStarRt>(payload);
      carried.push_back({id, reply.m_Result, reply.m_StarLevel});
    }
  }
  return carried;
}

// The worn sword strengthened one level at a time, each dearer by 30 silver
// than the last, until the 500 silver do not cover the next: 120 + 150 + 180
// leave 50 against 210.
TEST(SampleGameBag, StrengtheningRaisesTheSwordWhileTheSilverLasts) {
  SBagServer server;
  S_C_GS_RefineEquip refine;
  refine.m_ItemID = kWornSwordID;
  refine.m_Panel = 5;
  const long long left[] = {380, 230, 50};
  for (int level = 1; level <= 3; ++level) {
    EXPECT_EQ(Carried(server.Answer(ClientRequest(NMSG_C_GS_RefineEquip, refine))),
              (std::vector<std::vector<long long>>{{NMSG_GS_C_ITEM_UpdatePanelItem, kItemChange_Update, 1, level,
                                                    kSwordStarLevel, 1},
                                                   {NMSG_GS_C_PlayerInfo, left[level - 1]},
                                                   {NMSG_GS_C_RefineEquipRt, 1}}));
  }
  EXPECT_EQ(Carried(server.Answer(ClientRequest(NMSG_C_GS_RefineAllEquip, refine))),
            (std::vector<std::vector<long long>>{{NMSG_GS_C_RefineEquipRt, 0}}))
      << "50 silver strengthen nothing";
  ASSERT_EQ(kSampleSilver, 500);
}

// The star-up takes the sword's three stones from the bag's two stacks (2
// and 3) and its 100 silver; the next needs three again, of which two are
// left, and is refused.
TEST(SampleGameBag, StarringUpTakesTheStonesFromTheStacksInBagOrder) {
  SBagServer server;
  S_C_GS_EquipUpStar upStar;
  upStar.m_ItemID = kWornSwordID;
  const auto level = static_cast<long long>(kSwordStarLevel);
  EXPECT_EQ(Carried(server.Answer(ClientRequest(NMSG_C_GS_EquipUpStar, upStar))),
            (std::vector<std::vector<long long>>{
                {NMSG_GS_C_ITEM_UpdatePanelItem, kItemChange_Remove, kPrimaryStonesID, 0, 0, 1},
                {NMSG_GS_C_ITEM_UpdatePanelItem, kItemChange_Update, kMorePrimaryStonesID, 0, 0, 2},
                {NMSG_GS_C_ITEM_UpdatePanelItem, kItemChange_Update, 1, 0, level + 1, 1},
                {NMSG_GS_C_PlayerInfo, 400},
                {NMSG_GS_C_EquipUpStarRt, 1, level + 1}}));
  EXPECT_EQ(Carried(server.Answer(ClientRequest(NMSG_C_GS_EquipUpStar, upStar))),
            (std::vector<std::vector<long long>>{{NMSG_GS_C_EquipUpStarRt, 0, 0}}));
}

}  // namespace

// The gem pages: a like gem inlaid into the sword's hole 1 for its 30
// silver (removed from the bag, the sword's holes answered), the three like
// gems' next level asked and the composition of the two left refused, then
// a carving and the item records of purpose 2.
TEST(SampleGameBag, GemsGoIntoTheSwordsHolesComposeAndCarve) {
  SBagServer server;
  SCC2GS_EquipBeSetInfo inlay;
  inlay.m_ItemID = kWornSwordID;
  inlay.m_GemItemID = kLikeGemIDs[2];
  inlay.m_Hole = 1;
  const Messages inlaid = server.Answer(ClientRequest(NMSG_C_GS_EquipBeSetInfo, inlay));
  ASSERT_EQ(inlaid.size(), 4u);
  EXPECT_EQ(ReadPayload<SGS2CC_UpdatePanelItem>(inlaid[0].second).m_Change, kItemChange_Remove);
  const auto sword = ReadPayload<SGS2CC_UpdatePanelItem>(inlaid[1].second).m_Item;
  ASSERT_EQ(sword.m_Gems.size(), 3u);
  EXPECT_EQ(sword.m_Gems[1].m_Byte2, 2);
  EXPECT_EQ(sword.m_Gems[1].m_GemID, kLikeGemExcelID);
  const auto reply = ReadPayload<SGS2CC_EquipBeSetInfoRt>(inlaid[3].second);
  EXPECT_EQ(reply.m_Result, 1);
  EXPECT_EQ(reply.m_Hole, 1);
  ASSERT_EQ(reply.m_Gems.size(), 3u);
  EXPECT_EQ(reply.m_Gems[1].m_Byte2, 2);

  SGS2CC_GemCompose compose;
  for (unsigned long long id : kLikeGemIDs) compose.m_Stacks.push_back({id, 1});
  const Messages refused = server.Answer(ClientRequest(NMSG_C_GS_GemCompose, compose));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(ReadPayload<SGS2CC_GemCompseInfoRt>(refused[0].second).m_Result, 0) << "one of them is inlaid";

  SGLAskItemInfo ask;
  ask.m_Purpose = 2;
  ask.m_ExcelIDs = {kLikeGemExcelID + 1};
  const Messages records = server.Answer(ClientRequest(NMSG_C_GS_AskItemInfo, ask));
  ASSERT_EQ(records.size(), 1u);
  const auto list = ReadPayload<SGS2CAskItemListRt>(records[0].second);
  EXPECT_EQ(list.m_Purpose, 2);
  ASSERT_EQ(list.m_Items.size(), 1u);
  EXPECT_EQ(list.m_Items[0].m_ExcelID, kLikeGemExcelID + 1);

  SGS2CC_GemCarveInfo carve;
  carve.m_ItemID = kLikeGemIDs[0];
  const Messages carved = server.Answer(ClientRequest(NMSG_C_GS_GemCarveInfo, carve));
  ASSERT_EQ(carved.size(), 3u);
  const auto carveReply = ReadPayload<SGS2CC_GemCarveInfoRt>(carved[2].second);
  EXPECT_EQ(carveReply.m_Result, 1);
  EXPECT_EQ(carveReply.m_CarveElement, kSampleCarveElement);
}

namespace {

// The list of that panel among a built map's messages.
SGS2CC_ApplyPanelItemReturn BuiltPanel(const Messages& built, uint8_t panel) {
  SGS2CC_ApplyPanelItemReturn found;
  for (const auto& [id, payload] : built) {
    if (id != NMSG_GS_C_ITEM_ApplyPanelItemReturn) continue;
    auto list = ReadPayload<SGS2CC_ApplyPanelItemReturn>(payload);
    if (list.m_PanelInfo.m_Panel == panel) found = list;
  }
  return found;
}

// The ids of a panel's items in the order of their positions.
std::vector<long long> BuiltItemIDs(const Messages& built, uint8_t panel) {
  std::vector<SGLItemInfo> items = BuiltPanel(built, panel).m_Items;
  std::sort(items.begin(), items.end(), [](const SGLItemInfo& a, const SGLItemInfo& b) { return a.m_Pos < b.m_Pos; });
  std::vector<long long> ids;
  for (const SGLItemInfo& item : items) ids.push_back(static_cast<long long>(item.m_ItemID));
  return ids;
}

// The last record of that id a built map brings.
template <class T>
T BuiltRecord(const Messages& built, uint16_t messageId) {
  T record;
  for (const auto& [id, payload] : built) {
    if (id == messageId) record = ReadPayload<T>(payload);
  }
  return record;
}

// The last player record of a built map that carries the field.
SActPlayerInfo BuiltPlayerField(const Messages& built, unsigned short field) {
  SActPlayerInfo found;
  for (const auto& [id, payload] : built) {
    if (id != NMSG_GS_C_PlayerInfo) continue;
    const auto record = ReadPayload<SActPlayerInfo>(payload);
    if (record.m_UpdateFlags.IsHaveFlag(field)) found = record;
  }
  return found;
}

template <class T>
std::vector<nettest::SClientMsg> PlayOne(uint16_t id, T record) {
  return {ClientRequest(id, record)};
}

SSimpleComMsg BuiltMapSoulRequest(int level) {
  SSimpleComMsg request;
  request.AddInt(level);
  return request;
}

}  // namespace

// Each case plays requests that change what the server keeps; the built map
// brings the state the player entered with before them and what they left
// after (as after a fight or a mission, whose end builds the map again).
TEST(SampleGameBag, ABuiltMapBringsTheBagTheWornItemsAndThePurseAsPlayLeftThem) {
  const uint32_t hero = SampleHeroID(SBagServer().script);
  // The first character's fight power: level 12, its foster values, two
  // companions of levels 12 and 9 in the line-up, the three worn items.
  const long long wornGear = SampleFightPower(12, kHeroFoster, {}, SampleWornItems(SBagServer().script)).m_Gear;
  const long long power = SampleFightPower(12, kHeroFoster, {12, 9}, SampleWornItems(SBagServer().script)).Total();
  const long long none = 0xFFFFFFFF;
  using Play = std::vector<nettest::SClientMsg> (*)(const nettest::SGameScript&);
  using Read = std::function<std::vector<long long>(const Messages&)>;
  const Play equip = [](const nettest::SGameScript&) { return PlayOne(NMSG_C_GS_Item_ChangePos, Swap(kBroadswordID, kWornSwordID)); };
  const Read purse = [](const Messages& built) {
    const SActPlayerInfo record = BuiltPlayerField(built, ePlayerField_Currency);
    return std::vector<long long>{record.GetMoney(), record.GetPoint()};
  };
  const struct {
    std::string what;
    Play play;
    Read read;
    std::vector<long long> atLogin;
    std::vector<long long> afterPlay;
  } cases[] = {
      // The sword takes the broadsword's cell 0.
      {"the bag after an equip", equip,
       [](const Messages& built) {
         const std::vector<long long> ids = BuiltItemIDs(built, 0);
         return std::vector<long long>{ids.empty() ? -1 : ids.front(), static_cast<long long>(ids.size())};
       },
       {kBroadswordID, 16}, {kWornSwordID, 16}},
      {"the worn items after an equip", equip, [](const Messages& built) { return BuiltItemIDs(built, 5); },
       {1, 2, 3}, {101, 2, 3}},
      // The better broadsword worn raises the fight power by its gear part
      // alone: (the rest, whether the gear part rose).
      {"the fight power after an equip", equip,
       [wornGear](const Messages& built) {
         const auto& board = BuiltPlayerField(built, ePlayerField_CreditBoard).m_CharInfo.m_CreditBoard;
         return std::vector<long long>{board.m_Value4 - board.m_Values5To8[2], board.m_Values5To8[2] > wornGear};
       },
       {power - wornGear, 0}, {power - wornGear, 1}},
      {"the bag after a chest is opened",
       [](const nettest::SGameScript&) {
         SCC2GS_Item_UseItem use;
         use.m_ItemID = kChestID;
         return PlayOne(NMSG_C_GS_Item_UseItem, use);
       },
       [](const Messages& built) {
         const std::vector<long long> ids = BuiltItemIDs(built, 0);
         return std::vector<long long>{static_cast<long long>(ids.size()),
                                       std::count(ids.begin(), ids.end(), static_cast<long long>(kDragonBladeID))};
       },
       {16, 0}, {19, 1}},
      {"the purse after a strengthen",
       [](const nettest::SGameScript&) {
         S_C_GS_RefineEquip refine;
         refine.m_ItemID = kWornSwordID;
         refine.m_Panel = 5;
         return PlayOne(NMSG_C_GS_RefineEquip, refine);
       },
       purse, {kSampleSilver, kSampleIngots}, {kSampleSilver - kSwordRefineCost, kSampleIngots}},
      {"the purse after a paid revive",
       [](const nettest::SGameScript&) {
         SCC2GS_TxpReLive revive;
         revive.m_Mode = 1;
         return PlayOne(NMSG_C_GS_RELIVE_TxpReLive, revive);
       },
       purse, {kSampleSilver, kSampleIngots}, {kSampleSilver, kSampleIngots - kReliveFactor}},
      {"the purse and the exchanges left after a silver exchange",
       [](const nettest::SGameScript&) {
         SCC2GS_VipTypeUse use;
         use.m_Type = 0;
         return PlayOne(NMSG_C_GS_VipTypeUse, use);
       },
       [](const Messages& built) {
         const SActPlayerInfo record = BuiltPlayerField(built, ePlayerField_Currency);
         return std::vector<long long>{record.GetMoney(), BuiltRecord<S_GS_C_ZhaoCaiShenFu>(built, NMSG_GS_C_ZhaoCaiShenFu).m_UsesLeft};
       },
       {kSampleSilver, kSampleExchangesLeft}, {kSampleSilver + kSampleExchangeSilver, kSampleExchangesLeft - 1}},
      // Seven fosters of 50 ZhanHun, each raising the first value by 3.
      {"the fight power, ZhanHun and foster after the fosters",
       [](const nettest::SGameScript& script) {
         SCC2GS_RoleFosterAttr foster;
         foster.m_BuddyTableID = SampleHeroID(script);
         return PlayOne(NMSG_C_GS_RoleFosterOneGo, foster);
       },
       [](const Messages& built) {
         const SActPlayerInfo standing = BuiltPlayerField(built, ePlayerField_CreditBoard);
         const auto buddies = BuiltRecord<S_GS_C_Buddy>(built, NMSG_GS_C_Buddy1);
         return std::vector<long long>{standing.m_CharInfo.m_CreditBoard.m_Value4, standing.GetZhanHun(),
                                       buddies.m_Buddies.empty() ? -1 : buddies.m_Buddies[0].m_Foster.m_First[0]};
       },
       {power, kSampleZhanHun, kHeroFoster[0]},
       {power + 7 * kPowerPerFoster * (3 + 2 + 2 + 1 + 1), kSampleZhanHun - 7 * 50, kHeroFoster[0] + 7 * 3}},
      {"the line-up after a change",
       [](const nettest::SGameScript&) {
         S_C_GS_GodLineupChange change;
         change.m_BuddyID = kThirdCompanion;
         change.m_FromPos = SGodLineupSInfo::kNone;
         change.m_ToPos = 3;
         return PlayOne(NMSG_C_GS_GodLineupChange, change);
       },
       [](const Messages& built) {
         const auto lineup = BuiltRecord<SGodLineupSInfo>(built, NMSG_GS_C_GodLineup);
         return std::vector<long long>(lineup.m_IDs, lineup.m_IDs + 4);
       },
       {hero, kFirstCompanion, kSecondCompanion, none}, {hero, kFirstCompanion, kSecondCompanion, kThirdCompanion}},
      {"the companions after a refining",
       [](const nettest::SGameScript&) {
         S_C_GS_Buddy refine;
         refine.m_Operation = 2;
         refine.m_BuddyID = kFirstCompanion;
         return PlayOne(NMSG_C_GS_Buddy, refine);
       },
       [](const Messages& built) {
         std::vector<long long> ids;
         for (const SActBuddyInfo& buddy : BuiltRecord<S_GS_C_Buddy>(built, NMSG_GS_C_Buddy1).m_Buddies) ids.push_back(buddy.m_ExcelID);
         return ids;
       },
       {hero, kFirstCompanion, kSecondCompanion, kThirdCompanion, kFourthCompanion},
       {hero, kSecondCompanion, kThirdCompanion, kFourthCompanion}},
      {"the souls after a summon and level 4 lit",
       [](const nettest::SGameScript&) {
         return std::vector<nettest::SClientMsg>{ClientRequest(NMSG_C_GS_MINGGE_Summon, BuiltMapSoulRequest(1)),
                                                 ClientRequest(NMSG_C_GS_MINGGE_LightLevel4, SSimpleComMsg())};
       },
       [](const Messages& built) {
         std::vector<long long> souls = BuiltItemIDs(built, kSoulBagPanel);
         int mask = 0;
         BuiltRecord<SSimpleComMsg>(built, NMSG_GS_C_MINGGE_SoulData).GetInt(1, mask);
         souls.push_back(mask);
         return souls;
       },
       {kTigerSoulID, kTortoiseSoulID, kSoulCrystalID, kSampleSummonMask},
       {kTigerSoulID, kTortoiseSoulID, kSoulCrystalID, kFirstSummonedSoulID, kSampleSummonMask | 1 << 4}},
      {"the worn souls after one is taken off",
       [](const nettest::SGameScript&) {
         SCC2GS_Item_MovePos off;
         off.m_Info = {kWolfSoulID, kSoulWornPanel, 0, kSoulBagPanel, 5, 0};
         return PlayOne(NMSG_C_GS_Item_MovePos, off);
       },
       [](const Messages& built) {
         std::vector<long long> ids = BuiltItemIDs(built, kSoulBagPanel);
         ids.push_back(static_cast<long long>(BuiltPanel(built, kSoulWornPanel).m_Items.size()));
         return ids;
       },
       {kTigerSoulID, kTortoiseSoulID, kSoulCrystalID, 1}, {kTigerSoulID, kTortoiseSoulID, kSoulCrystalID, kWolfSoulID, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SBagServer server;
    EXPECT_EQ(c.read(nettest::BuiltMapMessages(server.script)), c.atLogin);
    for (const nettest::SClientMsg& request : c.play(server.script)) EXPECT_FALSE(server.Answer(request).empty());
    EXPECT_EQ(c.read(nettest::BuiltMapMessages(server.script)), c.afterPlay);
    EXPECT_EQ(c.read(nettest::BuiltMapMessages(server.script)), c.afterPlay) << "a second built map brings the same";
  }
}
