// The sample game server's compose and smelting: the linked items asked for,
// the inherit onto the spare weapon and its smelting, read with the client's
// own readers.
#include <gtest/gtest.h>

#include <vector>

#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameCompose.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

using namespace sample;
using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// Drives the sample server's compose, inherit, smelt and dress handlers without a network and
// compares whole answers. A request record goes through Answer to the handler registered for its
// message id, and ComposeCarried flattens the returned messages into rows of numbers. Because the
// rows are compared as nested vectors, a missing, extra or reordered message fails a test.
// Handlers get the same script on each call, so a repeated request meets the state the earlier one
// left; each test builds its own server to start fresh.
struct SComposeServer {
  SComposeServer() : login(SampleLoginScript(SSamplePorts().m_nGame)), script(SampleGameScript(login)) {}
  Messages Answer(uint16_t id, const auto& record) {
    const nettest::SClientMsg msg = ClientRequest(id, record);
    // at() throws when no handler is registered for the id, so an empty result means a handler ran
    // and had nothing to send.
    return script.replies.at(msg.id)(script, msg);
  }

  // Must stay declared before script: members are initialized in declaration order, and script is
  // built from login.
  nettest::SLoginScript login;
  nettest::SGameScript script;
};

// (message id, what it carries): an item update's change, panel and item
// id; the silver; a reply's result and item id.
std::vector<std::vector<long long>> ComposeCarried(const Messages& answer) {
  std::vector<std::vector<long long>> carried;
  for (const auto& [id, payload] : answer) {
    if (id == NMSG_GS_C_ITEM_UpdatePanelItem) {
      const auto update = ReadPayload<SGS2CC_UpdatePanelItem>(payload);
      carried.push_back({id, update.m_Change, update.m_PanelInfo.m_Panel, static_cast<long long>(update.m_Item.m_ItemID)});
    } else if (id == NMSG_GS_C_PlayerInfo) {
      carried.push_back({id, ReadPayload<SActPlayerInfo>(payload).GetMoney()});
    } else if (id == NMSG_GS_C_ComposeEquipRt) {
      const auto reply = ReadPayload<S_GS_C_ComposeEquipRt>(payload);
      carried.push_back({id, reply.m_Result, static_cast<long long>(reply.m_Item.m_ItemID)});
    } else if (id == NMSG_GS_C_EquipSmeltRt) {
      const auto reply = ReadPayload<SGS2CC_EquipSmeltRt>(payload);
      carried.push_back({id, reply.m_Result, static_cast<long long>(reply.m_Item.m_ItemID)});
    } else {
      // Any id not matched above is read as an item list, so a new kind of reply needs its own
      // branch before this one.
      const auto reply = ReadPayload<SGS2CAskItemListRt>(payload);
      carried.push_back({id, reply.m_Purpose, static_cast<long long>(reply.m_Items.size()), reply.m_ListIndex});
    }
  }
  return carried;
}

TEST(SampleGameCompose, TheAskedLinkedItemsComeBackAsTheComposeListOfTheRole) {
  SComposeServer server;
  SGLAskItemInfo ask;
  // Two ids are asked for but the expected row counts one item; its last number is the list index
  // 2 sent back.
  ask.m_ExcelIDs = {30000 + static_cast<uint32_t>(kSpareWeaponID), 99};
  ask.m_ListIndex = 2;
  EXPECT_EQ(ComposeCarried(server.Answer(NMSG_C_GS_AskItemInfo, ask)),
            (std::vector<std::vector<long long>>{{NMSG_GS_C_AskItemListRt, 0, 1, 2}}));
}

TEST(SampleGameCompose, InheritingWearsTheSpareInTheSwordsPlaceOnce) {
  SComposeServer server;
  S_C_GS_EquipCompose inherit;
  inherit.m_ItemID1 = kWornSwordID;
  inherit.m_ItemID2 = kSpareWeaponID;
  const auto spare = static_cast<long long>(kSpareWeaponID);
  // Item 1 leaves panel 5 first, then the spare leaves panel 0 and enters panel 5; the result
  // comes last.
  EXPECT_EQ(ComposeCarried(server.Answer(NMSG_C_GS_EquipCompose, inherit)),
            (std::vector<std::vector<long long>>{{NMSG_GS_C_ITEM_UpdatePanelItem, kItemChange_Remove, 5, 1},
                                                 {NMSG_GS_C_ITEM_UpdatePanelItem, kItemChange_Remove, 0, spare},
                                                 {NMSG_GS_C_ITEM_UpdatePanelItem, kItemChange_Add, 5, spare},
                                                 {NMSG_GS_C_ComposeEquipRt, 1, spare}}));
  // The repeat brings only the refusal, result 0 with item id -1, and no item update.
  EXPECT_EQ(ComposeCarried(server.Answer(NMSG_C_GS_EquipCompose, inherit)),
            (std::vector<std::vector<long long>>{{NMSG_GS_C_ComposeEquipRt, 0, -1}}))
      << "the sword is gone";
}

TEST(SampleGameCompose, SmeltingTakesTheCostAndGivesAPieceOfJadeOnce) {
  SComposeServer server;
  S_C_GS_EquipSmelt smelt;
  smelt.m_ItemID = kSpareWeaponID;
  const auto gain = static_cast<long long>(kSmeltGainID);
  // The silver row is the balance left, not the cost: 500 less kSpareSmeltCost.
  EXPECT_EQ(ComposeCarried(server.Answer(NMSG_C_GS_EquipSmelt, smelt)),
            (std::vector<std::vector<long long>>{{NMSG_GS_C_ITEM_UpdatePanelItem, kItemChange_Remove, 0,
                                                  static_cast<long long>(kSpareWeaponID)},
                                                 {NMSG_GS_C_ITEM_UpdatePanelItem, kItemChange_Add, 0, gain},
                                                 {NMSG_GS_C_PlayerInfo, 500 - kSpareSmeltCost},
                                                 {NMSG_GS_C_EquipSmeltRt, 1, gain}}));
  // With no silver message in the expected answer, a refused smelt must not report a new balance.
  EXPECT_EQ(ComposeCarried(server.Answer(NMSG_C_GS_EquipSmelt, smelt)),
            (std::vector<std::vector<long long>>{{NMSG_GS_C_EquipSmeltRt, 0, -1}}));
  // The refusal here has another cause than the repeat above: this item has not been smelted
  // before.
  smelt.m_ItemID = kBroadswordID;
  EXPECT_EQ(ComposeCarried(server.Answer(NMSG_C_GS_EquipSmelt, smelt)),
            (std::vector<std::vector<long long>>{{NMSG_GS_C_EquipSmeltRt, 0, -1}}))
      << "it holds gems";
}

TEST(SampleGameCompose, APutOnDressIsKeptWithoutAnAnswer) {
  SComposeServer server;
  SCC2GS_Item_ChangeFashionDress dress;
  dress.m_FashionID = 4;
  EXPECT_TRUE(server.Answer(NMSG_C_GS_Item_ChangeFashionDress, dress).empty());
  // Calls the handler's function directly, since the empty answer cannot show which dress was read
  // from the request.
  EXPECT_EQ(OnSampleChangeDress(ClientRequest(NMSG_C_GS_Item_ChangeFashionDress, dress)), 4);
}

}  // namespace
