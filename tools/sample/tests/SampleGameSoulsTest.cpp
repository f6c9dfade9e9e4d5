// The sample game server's fate souls: what the built map brings, read with
// the client's own readers, and its answers to soul moves, swaps and the
// soul bag's sort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameSouls.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

using namespace sample;
using Rows = std::vector<std::vector<unsigned long long>>;

// Hands encoded client requests straight to the server script's replies and checks the (id,
// payload) messages they return. A request is packed by ClientRequest, answered by the reply
// registered under its message id, and read back with ReadPayload. What a reply changes stays in
// that server, so later requests to it build on earlier ones, and a check that needs the starting
// souls makes a new SSoulServer. Item updates go through SoulUpdates, which flattens them to rows
// of numbers, so that one comparison covers their content, count and order. An empty answer is how
// the server turns down a move, a swap or an invalid request.
constexpr uint8_t kBag = kSoulBagPanel;
constexpr uint8_t kWorn = kSoulWornPanel;
// The bag's updates carry no sub-index: it reads as 255.
constexpr unsigned long long kNoSub = 255;

struct SSoulServer {
  SSoulServer() : login(SampleLoginScript(SSamplePorts().m_nGame)), script(SampleGameScript(login)) {}
  // at() throws for an id that has no registered reply, so a missing reply breaks the test instead
  // of passing for a refusal, which is an empty answer.
  SampleMessages Answer(const nettest::SClientMsg& msg) { return script.replies.at(msg.id)(script, msg); }
  SampleMessages Move(unsigned long long id, uint8_t from, uint16_t fromPos, uint8_t to, uint16_t toPos) {
    SCC2GS_Item_MovePos move;
    // The place is sent as the caller gives it, unchecked, so a case can claim a cell where the
    // soul does not lie.
    move.m_Info = {id, from, fromPos, to, toPos, 0};
    return Answer(ClientRequest(NMSG_C_GS_Item_MovePos, move));
  }
  SampleMessages Swap(unsigned long long one, uint8_t panel1, uint16_t pos1, unsigned long long other, uint8_t panel2,
                      uint16_t pos2) {
    SCC2GS_Item_ChangePos swap;
    // The record wants both ids first and then the two places, unlike this method's parameters,
    // which keep each soul beside its place.
    swap.m_Info = {one, other, panel1, pos1, panel2, pos2, 0};
    return Answer(ClientRequest(NMSG_C_GS_Item_ChangePos, swap));
  }
  // The built map's list of that panel.
  SGS2CC_ApplyPanelItemReturn List(uint8_t panel) {
    // Several panels arrive under the same message id, so the payload has to be read before the
    // panel is known. The first list of the panel wins; with none, the caller gets a default
    // record and its size check fails.
    for (const auto& [id, payload] : nettest::BuiltMapMessages(script)) {
      if (id != NMSG_GS_C_ITEM_ApplyPanelItemReturn) continue;
      auto list = ReadPayload<SGS2CC_ApplyPanelItemReturn>(payload);
      if (list.m_PanelInfo.m_Panel == panel) return list;
    }
    return {};
  }

  // Must stay declared before script: members are initialized in declaration order, and the script
  // is built from the login.
  nettest::SLoginScript login;
  nettest::SGameScript script;
};

// (change, panel, sub-index, item id, position) of each item update.
Rows SoulUpdates(const SampleMessages& answer) {
  Rows updates;
  for (const auto& [id, payload] : answer) {
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A message of
    // another kind is reported but still read as an update, so callers with mixed answers pass
    // only the item updates, such as {answer[0]}.
    EXPECT_EQ(id, NMSG_GS_C_ITEM_UpdatePanelItem);
    const auto update = ReadPayload<SGS2CC_UpdatePanelItem>(payload);
    updates.push_back({update.m_Change, update.m_PanelInfo.m_Panel, update.m_PanelInfo.m_SubIndex,
                       update.m_Item.m_ItemID, update.m_Item.m_Pos});
  }
  return updates;
}

TEST(SampleGameSouls, TheBuiltMapBringsTwoOpenSlotsTheSoulBagAndTheHerosSoul) {
  SSoulServer server;
  // Keeps its default if the soul message never comes; the reads below then fail, and open stays
  // at -1, which is no valid count.
  SSimpleComMsg data;
  for (const auto& [id, payload] : nettest::BuiltMapMessages(server.script)) {
    if (id == NMSG_GS_C_MINGGE_SoulData) data = ReadPayload<SSimpleComMsg>(payload);
  }
  int open = -1;
  EXPECT_TRUE(data.GetInt(8, open));
  EXPECT_EQ(open, kSampleOpenSoulSlots);
  int mask = 0;
  EXPECT_TRUE(data.GetInt(1, mask));
  // Bit n stands for level n, so levels 1 and 2 give 2 + 4 = 6 and bit 0 stays clear.
  EXPECT_EQ(mask, (1 << 1) | (1 << 2)) << "levels 1 and 2 lit";

  const SGS2CC_ApplyPanelItemReturn bag = server.List(kBag);
  EXPECT_EQ(bag.m_PanelInfo.GetPanelSize(), kSampleSoulBagSize);
  // Has to stop the test on a wrong count, since items 0 and 2 are read by index below.
  ASSERT_EQ(bag.m_Items.size(), 3u);
  const SGLItemInfo& tiger = bag.m_Items[0];
  EXPECT_EQ(GB18030ToUTF8(tiger.m_strName), "猛虎魂");
  EXPECT_EQ(tiger.m_Kind, kItemKind_MingGe);
  // Level 3, attribute 1, value 40 and 300 experience to the next level. The devour test builds on
  // this 300.
  EXPECT_EQ(std::vector<int>({tiger.m_SoulLevel, tiger.m_EffectAttr, tiger.m_EffectValue, tiger.m_ExpNeeded}),
            std::vector<int>({3, 1, 40, 300}));
  EXPECT_EQ(bag.m_Items[2].m_Quality, 100) << "the crystal";

  const SGS2CC_ApplyPanelItemReturn worn = server.List(kWorn);
  EXPECT_EQ(worn.m_PanelInfo.m_SubIndex, 0);
  ASSERT_EQ(worn.m_Items.size(), 1u);
  EXPECT_EQ(worn.m_Items[0].m_ItemID, kWolfSoulID);
  // The worn wolf and the tiger in the bag share an attribute, which the swap test relies on when
  // it trades one for the other.
  EXPECT_EQ(worn.m_Items[0].m_EffectAttr, tiger.m_EffectAttr);
}

// Each row on a fresh server: a soul moved from (panel, position) to (panel,
// position) and the updates the server answers, none when it refuses.
TEST(SampleGameSouls, AMoveIsAnsweredOnlyIntoAnEmptyCellOrAnOpenSlotTheSoulMayTake) {
  struct SCase {
    const char* what;
    unsigned long long id;
    uint8_t from;
    uint16_t fromPos;
    uint8_t to;
    uint16_t toPos;
    Rows updates;
  };
  // An accepted move is a Remove at the old place followed by an Add at the new one. Worn rows
  // carry sub-index 0, bag rows kNoSub. Positions count from 0: cell 17 takes the wolf while 18 is
  // past the capacity, and with two open slots, 0 and 1, slot 2 is locked.
  const SCase cases[] = {
      {"into the open slot", kTortoiseSoulID, kBag, 1, kWorn, 1,
       {{kItemChange_Remove, kBag, kNoSub, kTortoiseSoulID, 1}, {kItemChange_Add, kWorn, 0, kTortoiseSoulID, 1}}},
      {"taken off", kWolfSoulID, kWorn, 0, kBag, 17,
       {{kItemChange_Remove, kWorn, 0, kWolfSoulID, 0}, {kItemChange_Add, kBag, kNoSub, kWolfSoulID, 17}}},
      {"second attack soul", kTigerSoulID, kBag, kNoSub, kWorn, 1, {}},
      {"locked slot", kTortoiseSoulID, kBag, 1, kWorn, 2, {}},
      {"crystal", kSoulCrystalID, kBag, 2, kWorn, 1, {}},
      {"past the capacity", kTortoiseSoulID, kBag, 1, kBag, 18, {}},
      {"onto a soul", kTortoiseSoulID, kBag, 1, kBag, 0, {}},
      {"not at that cell", kTortoiseSoulID, kBag, kNoSub, kBag, 5, {}},
  };
  for (const SCase& c : cases) {
    // Made anew for each case, because an accepted move would leave the tortoise or the wolf
    // somewhere other than where the next rows expect it.
    SSoulServer server;
    EXPECT_EQ(SoulUpdates(server.Move(c.id, c.from, c.fromPos, c.to, c.toPos)), c.updates) << c.what;
  }
}

// One server runs through all the steps, so their order matters: the last swap finds the wolf in
// bag cell 0 only because the second one put it there.
TEST(SampleGameSouls, ASwapReplacesTheSoulOfTheSameAttributeButNeverWearsTheCrystal) {
  SSoulServer server;
  // Being refused, this leaves the wolf worn in slot 0 for the next swap.
  EXPECT_TRUE(server.Swap(kSoulCrystalID, kBag, 2, kWolfSoulID, kWorn, 0).empty());
  // Both removes come before both adds, so each place is vacated before the other soul is put into
  // it.
  EXPECT_EQ(SoulUpdates(server.Swap(kTigerSoulID, kBag, 0, kWolfSoulID, kWorn, 0)),
            (Rows{{kItemChange_Remove, kBag, kNoSub, kTigerSoulID, 0},
                  {kItemChange_Remove, kWorn, 0, kWolfSoulID, 0},
                  {kItemChange_Add, kWorn, 0, kTigerSoulID, 0},
                  {kItemChange_Add, kBag, kNoSub, kWolfSoulID, 0}}));
  // The server keeps it: the same swap again finds other souls there.
  EXPECT_TRUE(server.Swap(kTigerSoulID, kBag, 0, kWolfSoulID, kWorn, 0).empty());
  // Two bag souls trade cells.
  EXPECT_EQ(SoulUpdates(server.Swap(kWolfSoulID, kBag, 0, kTortoiseSoulID, kBag, 1)),
            (Rows{{kItemChange_Remove, kBag, kNoSub, kWolfSoulID, 0},
                  {kItemChange_Remove, kBag, kNoSub, kTortoiseSoulID, 1},
                  {kItemChange_Add, kBag, kNoSub, kWolfSoulID, 1},
                  {kItemChange_Add, kBag, kNoSub, kTortoiseSoulID, 0}}));
}

TEST(SampleGameSouls, TheSoulBagsSortListsItFromTheFirstCell) {
  SSoulServer server;
  // Leaves cell 0 empty and the tiger behind the others, so the sort has work to do. The two
  // messages are the Remove and the Add; a refused move would make the rest meaningless.
  ASSERT_EQ(server.Move(kTigerSoulID, kBag, 0, kBag, 12).size(), 2u);
  SCC2GS_Item_PanelSort sort;
  sort.m_Panel = kBag;
  const SampleMessages sorted = server.Answer(ClientRequest(NMSG_C_GS_Item_PanelSort, sort));
  // The sort is answered with one whole list of the panel, not with an update for each soul.
  ASSERT_EQ(sorted.size(), 1u);
  const auto list = ReadPayload<SGS2CC_ApplyPanelItemReturn>(sorted[0].second);
  EXPECT_EQ(list.m_PanelInfo.m_Panel, kBag);
  std::vector<std::vector<unsigned long long>> cells;
  // Collects position as well as order. Merely closing the gaps would give tortoise 0, crystal 1,
  // tiger 2; the expected result has the tiger back in front, in cell 0.
  for (const SGLItemInfo& soul : list.m_Items) cells.push_back({soul.m_ItemID, soul.m_Pos});
  EXPECT_EQ(cells, (Rows{{kTigerSoulID, 0}, {kTortoiseSoulID, 1}, {kSoulCrystalID, 2}}));
}

// A request of plain values, as the summon and devour dialogs send them.
nettest::SClientMsg SoulRequest(uint16_t id, std::initializer_list<int> ints, std::initializer_list<long long> ids = {}) {
  SSimpleComMsg request;
  for (long long value : ids) request.AddLongLong(value);
  for (int value : ints) request.AddInt(value);
  return ClientRequest(id, request);
}

TEST(SampleGameSouls, ASummonPutsTheNewSoulInTheBagBeforeTheResultThatNamesIt) {
  SSoulServer server;
  // Has to pay for every summon here: one at level 1, then ten in the batch, which runs at level
  // 2, the highest lit. Too little silver would bring refusals instead.
  server.script.silver = 100000;
  const SampleMessages answer = server.Answer(SoulRequest(NMSG_C_GS_MINGGE_Summon, {1}));
  ASSERT_EQ(answer.size(), 3u);
  // Only the first message is passed on, as SoulUpdates reports any other kind. The bag starts
  // with cells 0 to 2 taken, so the new soul lands in cell 3.
  EXPECT_EQ(SoulUpdates({answer[0]}), (Rows{{kItemChange_Add, kBag, kNoSub, kFirstSummonedSoulID, 3}}));
  const SGLItemInfo soul = ReadPayload<SGS2CC_UpdatePanelItem>(answer[0].second).m_Item;
  EXPECT_EQ(soul.m_Quality, 2) << "green at level 1";
  EXPECT_EQ(answer[1].first, NMSG_GS_C_PlayerInfo);
  ASSERT_EQ(answer[2].first, NMSG_GS_C_MINGGE_SummonResult);
  const auto result = ReadPayload<SSimpleComMsg>(answer[2].second);
  int silver = -1;
  long long id = 0;
  std::string name;
  EXPECT_TRUE(result.GetInt(1, silver) && result.GetLongLong(1, id) && result.GetString(1, name));
  EXPECT_EQ(silver, 0);
  EXPECT_EQ(static_cast<unsigned long long>(id), kFirstSummonedSoulID);
  EXPECT_EQ(name, soul.m_strName);
  // An unlit level is not answered; a batch of ten fills ten free cells.
  EXPECT_TRUE(server.Answer(SoulRequest(NMSG_C_GS_MINGGE_Summon, {4})).empty());
  // Ten item updates plus the two closing messages, just as the single summon gave 1 + 2 = 3. The
  // bag has room: 3 + 1 + 10 = 14 of its 18 cells.
  EXPECT_EQ(server.Answer(SoulRequest(NMSG_C_GS_MINGGE_BatchSummon, {0})).size(), 12u);
}

// The silver a purse holds after the answer; the refusal names its reason.
TEST(SampleGameSouls, SummonsAndTheLightingCostWhatTheDialogShows) {
  struct Case {
    uint16_t request;
    int value;               // the level or batch mode
    long long silver;        // before
    long long ingots;        // before
    long long silverAfter;
    long long ingotsAfter;
    size_t souls;            // summoned
    bool refused;
  };
  // The costs are indexed from 0 while levels count from 1, so level 1 is entry 0.
  const long long level1 = kSampleSummonCosts[0];
  const long long level2 = kSampleSummonCosts[1];
  // Refused rows keep the purse as it was. With 2 * level2 + 10 silver the batch pays twice and
  // stops with 10 left, so two souls come. Lighting takes ingots only: the exact price leaves 0,
  // one ingot less is refused, and the 50 silver stays.
  const Case cases[] = {
      {NMSG_C_GS_MINGGE_Summon, 1, level1 - 20, 100, level1 - 20, 100, 0, true},
      {NMSG_C_GS_MINGGE_Summon, 1, level1, 100, 0, 100, 1, false},
      {NMSG_C_GS_MINGGE_Summon, 2, level1 + 1000, 100, level1 + 1000 - level2, 100, 1, false},
      // A batch summons at the highest lit level while the silver lasts.
      {NMSG_C_GS_MINGGE_BatchSummon, 0, 2 * level2 + 10, 100, 10, 100, 2, false},
      {NMSG_C_GS_MINGGE_BatchSummon, 0, level2 - 1, 100, level2 - 1, 100, 0, true},
      {NMSG_C_GS_MINGGE_LightLevel4, 0, 50, kSampleLightIngots - 1, 50, kSampleLightIngots - 1, 0, true},
      {NMSG_C_GS_MINGGE_LightLevel4, 0, 50, kSampleLightIngots, 50, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.request << " " << c.value << " with " << c.silver);
    SSoulServer server;
    // Silver lies on the script and ingots on its character, so both are set after the server is
    // built and before the request.
    server.script.silver = c.silver;
    server.script.character.ingots = c.ingots;
    const SampleMessages answer = server.Answer(SoulRequest(c.request, {c.value}));
    EXPECT_EQ(server.script.silver, c.silverAfter);
    EXPECT_EQ(server.script.character.ingots, c.ingotsAfter);
    size_t souls = 0;
    bool refused = false;
    for (const auto& [id, payload] : answer) {
      // Adds 1 for each item update, as a true comparison counts as 1; each summoned soul brings
      // one.
      souls += id == NMSG_GS_C_ITEM_UpdatePanelItem;
      refused = refused || id == NMSG_GS_C_OpenBox;
      if (id != NMSG_GS_C_PlayerInfo) continue;
      const auto purse = ReadPayload<SActPlayerInfo>(payload);
      // The purse is checked twice, in the server's own state above and here in what the client is
      // told.
      EXPECT_EQ(purse.GetMoney(), c.silverAfter);
      EXPECT_EQ(purse.GetPoint(), c.ingotsAfter);
    }
    EXPECT_EQ(souls, c.souls);
    EXPECT_EQ(refused, c.refused);
    if (c.refused) {
      // A refusal brings its text alone, without a purse or a soul.
      ASSERT_EQ(answer.size(), 1u);
      // The text travels as GB18030 and is converted to match the UTF-8 literal. Only the shared
      // words for "not enough" are looked for, so the check serves silver and ingots alike.
      EXPECT_NE(GB18030ToUTF8(ReadPayload<S_GS_C_OpenBoxRt>(answer[0].second).m_Text).find("不足"), std::string::npos);
    }
  }
}

// Sets no ingots, so it relies on the sample character starting with at least kSampleLightIngots.
TEST(SampleGameSouls, LightingLevel4SendsTheNewMask) {
  SSoulServer server;
  const SampleMessages answer = server.Answer(SoulRequest(NMSG_C_GS_MINGGE_LightLevel4, {}));
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(answer[1].first, NMSG_GS_C_MINGGE_SummonMask);
  int mask = 0;
  EXPECT_TRUE(ReadPayload<SSimpleComMsg>(answer[1].second).GetInt(1, mask));
  // 2 + 4 + 16 = 22: level 4 is lit while level 3 stays dark, so the mask can have gaps.
  EXPECT_EQ(mask, (1 << 1) | (1 << 2) | (1 << 4));
}

TEST(SampleGameSouls, ADevourGrowsTheDevourerRemovesTheVictimAndReportsTheGain) {
  SSoulServer server;
  // The request carries signed values and the ids are unsigned, hence the casts. The devourer's id
  // goes first, the victim's second.
  const long long tiger = static_cast<long long>(kTigerSoulID);
  const long long tortoise = static_cast<long long>(kTortoiseSoulID);
  // The bonus above the server's bound counts as the bound.
  const SampleMessages answer = server.Answer(SoulRequest(NMSG_C_GS_MINGGE_Devour, {0, 5000}, {tiger, tortoise}));
  ASSERT_EQ(answer.size(), 3u);
  EXPECT_EQ(SoulUpdates({answer[0], answer[1]}),
            (Rows{{kItemChange_Update, kBag, kNoSub, kTigerSoulID, 0}, {kItemChange_Remove, kBag, kNoSub, kTortoiseSoulID, 1}}));
  const SGLItemInfo grown = ReadPayload<SGS2CC_UpdatePanelItem>(answer[0].second).m_Item;
  // The gain of 300 carries the tiger past the 300 that level 3 asks for; it stands at level 4
  // with 120 towards the next 400.
  EXPECT_EQ(std::vector<int>({grown.m_SoulLevel, static_cast<int>(grown.m_Exp), grown.m_ExpNeeded}),
            std::vector<int>({4, 120, 400}));
  ASSERT_EQ(answer[2].first, NMSG_GS_C_MINGGE_DevourResult);
  int gain = 0;
  int level = 0;
  const auto result = ReadPayload<SSimpleComMsg>(answer[2].second);
  EXPECT_TRUE(result.GetInt(1, gain) && result.GetInt(2, level));
  EXPECT_EQ(std::vector<int>({gain, level}), std::vector<int>({300, 4}));
  // The eaten soul is gone: a second devour of it is not answered.
  EXPECT_TRUE(server.Answer(SoulRequest(NMSG_C_GS_MINGGE_Devour, {0, 0}, {tiger, tortoise})).empty());
}

}  // namespace
