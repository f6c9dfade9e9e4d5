/*
 * Drives the global g_GameData and the free MingGe functions with hand-built server messages, then
 * checks the stored state and the calls that reach the hooks. Souls in the bag live in
 * g_GameData.m_MingGeData.m_SoulBag, worn souls in the panel lists of the item store. The
 * recording hooks append one note per call to m_Notes, and the tests compare the whole list, so
 * both the set of refreshes and their order are fixed. A test that acts in several steps clears
 * the notes in between. The last tests check plain start values and the minute arithmetic of
 * SSmTimeSpan.
 */
#include "game/state/GameData.h"

#include <gtest/gtest.h>

#include "game/state/ItemCenter.h"
#include "game/state/SmTimeSpan.h"
#include "game/state/tests/RecordingHooks.h"

namespace {

using Notes = std::vector<std::string>;

// The panel is passed as a raw number: the tests pair 23 with kItemPanel_MingGeBag and 22 with
// kItemPanel_MingGeWorn.
SGLItemInfo Soul(unsigned long long id, unsigned short pos, uint8_t panel) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_Pos = pos;
  item.m_Panel = panel;
  item.m_Kind = kItemKind_MingGe;
  item.m_strName = "Soul" + std::to_string(id);
  return item;
}

// Values are appended in the order given, so a value's place in the braces is its field in the
// message. Fewer values make a short message, which several tests use on purpose.
SSimpleComMsg Ints(std::initializer_list<int> values) {
  SSimpleComMsg msg;
  for (int v : values) msg.AddInt(v);
  return msg;
}

class GameDataTest : public ::testing::Test {
 protected:
  // g_GameData outlives the fixture, so anything a test leaves in it would reach the next one.
  // Resetting on both sides also protects this test from state left elsewhere.
  void SetUp() override { g_GameData = SGameData(); }
  void TearDown() override { g_GameData = SGameData(); }

  // Declared before the store, so the hooks exist while the store is built and are still there
  // when it is destroyed.
  CRecordingHooks m_Hooks;
  CCItemCenter m_Store;
};

// Pages of nine are rounded up with a minimum of one: 20 + 8 = 28 cells need 4 pages, 0 cells
// still give 1. The count for fourteen is no plain division of the size: 1 cell already gives 4,
// 28 cells give 6, and an empty bag gives 1.
TEST_F(GameDataTest, SoulBagArrivesSortedWithItsPages) {
  struct Case {
    unsigned short base;
    unsigned short extra;
    int pagesOfNine;
    int pagesOfFourteen;
  };
  // An empty bag after a larger one still shows one page of each kind.
  const Case cases[] = {{9, 0, 1, 5}, {9, 1, 2, 5}, {1, 0, 1, 4}, {20, 8, 4, 6}, {0, 0, 1, 1}};
  // g_GameData is not reset between cases, so the size check of 2 in each round also proves that a
  // new bag replaces the old one instead of being appended to it.
  for (const Case& c : cases) {
    SGS2CC_ApplyPanelItemReturn msg;
    msg.m_PanelInfo.m_Panel = kItemPanel_MingGeBag;
    msg.m_PanelInfo.m_BaseSize = c.base;
    msg.m_PanelInfo.m_ExtraSize = c.extra;
    // The souls arrive in the wrong order, position 5 before position 0; soul 2 must come out
    // first.
    msg.m_Items = {Soul(1, 5, 23), Soul(2, 0, 23)};
    g_GameData.ApplySoulBag(msg);
    const SMingGeData& data = g_GameData.m_MingGeData;
    EXPECT_EQ(data.m_BagSize, c.base + c.extra);
    EXPECT_EQ(data.m_CurPage, 1);
    EXPECT_EQ(data.m_PagesOfNine, c.pagesOfNine) << c.base + c.extra;
    EXPECT_EQ(data.m_PagesOfFourteen, c.pagesOfFourteen) << c.base + c.extra;
    ASSERT_EQ(data.m_SoulBag.size(), 2u);
    EXPECT_EQ(data.m_SoulBag[0].m_ItemID, 2u);
  }
  // Only visible dialogs turn to page 1 of the new bag.
  EXPECT_TRUE(m_Hooks.m_Notes.empty());
  m_Hooks.m_bDialogsVisible = true;
  g_GameData.ApplySoulBag(SGS2CC_ApplyPanelItemReturn());
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"MingGe page 1", "ZhaoHun page 1", "HeCheng list", "HeCheng page 1"}));
}

// Mask 6 has bits 1 and 2 set and opens levels 0 and 1, so level n goes by bit n + 1: bit 2 is
// set, yet level 2 stays closed. Level 0 is open even with mask 0, as StartValues checks.
TEST_F(GameDataTest, SummonLevelsOpenByMask) {
  g_GameData.m_MingGeData.m_SummonMask = 6;
  const bool open[] = {true, true, false, false, false, false};
  for (int level = 0; level < 6; ++level) EXPECT_EQ(g_GameData.m_MingGeData.IsSummonLevelOpen(level), open[level]) << level;
  // Levels outside 0 to 5 count as closed, negative ones included.
  EXPECT_FALSE(g_GameData.m_MingGeData.IsSummonLevelOpen(6));
  EXPECT_FALSE(g_GameData.m_MingGeData.IsSummonLevelOpen(-1));
}

TEST_F(GameDataTest, WornSoulsAddUpdateAndRemove) {
  SGS2CC_UpdatePanelItem msg;
  msg.m_Change = kItemChange_Add;
  msg.m_PanelInfo.m_Panel = kItemPanel_MingGeWorn;
  msg.m_PanelInfo.m_SubIndex = 3;
  msg.m_Item = Soul(7, 2, 22);
  OnMingGeItemChange(msg);
  msg.m_Item = Soul(8, 1, 22);
  OnMingGeItemChange(msg);
  // A reference into the store, so the checks further down see the list as it is after each
  // change. Soul 8 comes first because its position 1 is below position 2 of soul 7, although it
  // was added later.
  const std::vector<SGLItemInfo>& worn = m_Store.GetItemList(kItemPanel_MingGeWorn, 3);
  ASSERT_EQ(worn.size(), 2u);
  EXPECT_EQ(worn[0].m_ItemID, 8u);
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"MingGe worn", "MingGe worn"}));

  // The update finds the soul in list 3 although the message names slot 0.
  m_Hooks.m_Notes.clear();
  msg.m_Change = kItemChange_Update;
  msg.m_PanelInfo.m_SubIndex = 0;
  msg.m_Item = Soul(7, 2, 22);
  msg.m_Item.m_SoulLevel = 9;
  OnMingGeItemChange(msg);
  EXPECT_EQ(worn[1].m_SoulLevel, 9);
  // An update refreshes the dialogs even while m_bDialogsVisible is false; removal, by contrast,
  // depends on that flag.
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"MingGe bag", "MingGe worn", "ZhaoHun bag", "HeCheng update 7", "HeCheng grid"}));

  m_Hooks.m_Notes.clear();
  m_Hooks.m_bDialogsVisible = true;
  msg.m_Change = kItemChange_Remove;
  // The message still names slot 0 while the soul lies in list 3, so removal also has to look
  // beyond the named list.
  OnMingGeItemChange(msg);
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"HeCheng remove 7", "MingGe worn", "ZhaoHun bag"}));

  // A slot above 5 and a panel without souls change nothing.
  m_Hooks.m_Notes.clear();
  msg.m_Change = kItemChange_Add;
  msg.m_PanelInfo.m_SubIndex = 6;
  OnMingGeItemChange(msg);
  msg.m_PanelInfo.m_Panel = kItemPanel_Bag;
  OnMingGeItemChange(msg);
  msg.m_Change = 3;
  OnMingGeItemChange(msg);
  EXPECT_TRUE(m_Hooks.m_Notes.empty());
  EXPECT_EQ(worn.size(), 1u);
}

TEST_F(GameDataTest, SoulBagItemsAddUpdateAndRemove) {
  AddMingGeItem(Soul(1, 4, 23), kItemPanel_MingGeBag, 0);
  AddMingGeItem(Soul(2, 1, 23), kItemPanel_MingGeBag, 0);
  const std::vector<SGLItemInfo>& bag = g_GameData.m_MingGeData.m_SoulBag;
  ASSERT_EQ(bag.size(), 2u);
  EXPECT_EQ(bag[0].m_ItemID, 2u);

  SGLItemInfo changed = Soul(1, 4, 23);
  changed.m_Exp = 77;
  m_Hooks.m_Notes.clear();
  // The held soul is found by its id and takes the new record; the notes come although no dialog
  // is visible.
  UpdateMingGeItem(changed, kItemPanel_MingGeBag, 0);
  EXPECT_EQ(bag[1].m_Exp, 77u);
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"MingGe bag", "ZhaoHun bag", "HeCheng update 1", "HeCheng grid"}));

  m_Hooks.m_Notes.clear();
  // The soul leaves the bag whether or not a dialog is visible; only the refreshes are left out.
  DelMingGeItem(changed, kItemPanel_MingGeBag, 0);
  ASSERT_EQ(bag.size(), 1u);
  EXPECT_TRUE(m_Hooks.m_Notes.empty());  // no dialog is visible
  m_Hooks.m_bDialogsVisible = true;
  // An id that is not held leaves the bag alone but still causes the full round of refreshes,
  // including the HeCheng removal note for id 9.
  DelMingGeItem(Soul(9, 0, 23), kItemPanel_MingGeBag, 0);  // an id not held
  EXPECT_EQ(bag.size(), 1u);
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"MingGe bag", "ZhaoHun bag", "HeCheng remove 9"}));
}

// A soul the fate dialog has already moved comes again from the server
// (35303): it replaces the local copy in either list.
TEST_F(GameDataTest, ASoulAddedAgainReplacesItsCopy) {
  AddMingGeItem(Soul(1, 4, 23), kItemPanel_MingGeBag, 0);
  SGLItemInfo again = Soul(1, 5, 23);
  again.m_Exp = 9;
  AddMingGeItem(again, kItemPanel_MingGeBag, 0);
  const std::vector<SGLItemInfo>& bag = g_GameData.m_MingGeData.m_SoulBag;
  ASSERT_EQ(bag.size(), 1u);
  // Both the position and the experience come from the second soul: the record is replaced whole,
  // and the list does not grow.
  EXPECT_EQ(bag[0].m_Pos, 5);
  EXPECT_EQ(bag[0].m_Exp, 9u);
  // GetItemCenter gives the fixture's m_Store, which registered itself when it was built.
  std::vector<SGLItemInfo>& worn = GetItemCenter()->GetItemList(kItemPanel_MingGeWorn, 0);
  AddMingGeItem(Soul(7, 0, 22), kItemPanel_MingGeWorn, 0);
  AddMingGeItem(Soul(7, 2, 22), kItemPanel_MingGeWorn, 0);
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(worn[0].m_Pos, 2);
  worn.clear();
}

TEST_F(GameDataTest, SoulMessages) {
  SMingGeData& data = g_GameData.m_MingGeData;
  // Nine values in fixed order: the mask, six summon costs, the number of open slots, and one more
  // value. Here 10 to 60 fill m_SummonCosts[0] to [5].
  OnMingGeMessage(NMSG_GS_C_MINGGE_SoulData, Ints({6, 10, 20, 30, 40, 50, 60, 4, 99}));
  EXPECT_EQ(data.m_SummonMask, 6);
  EXPECT_EQ(data.m_SummonCosts[0], 10);
  EXPECT_EQ(data.m_SummonCosts[5], 60);
  EXPECT_EQ(data.m_OpenSoulSlots, 4);
  EXPECT_EQ(data.m_NinthValue, 99);
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"ZhaoHun levels", "ZhaoHun costs", "MingGe slots"}));

  // Values the message does not carry stay as they were.
  OnMingGeMessage(NMSG_GS_C_MINGGE_SoulData, Ints({2}));
  EXPECT_EQ(data.m_SummonMask, 2);
  EXPECT_EQ(data.m_SummonCosts[5], 60);
  // These two messages carry a single value each and set just the one field.
  OnMingGeMessage(NMSG_GS_C_MINGGE_SummonMask, Ints({14}));
  OnMingGeMessage(NMSG_GS_C_MINGGE_OpenSlots, Ints({5}));
  EXPECT_EQ(data.m_SummonMask, 14);
  EXPECT_EQ(data.m_OpenSoulSlots, 5);
}

// The message holds a name, a silver amount and an item id, in that order. Silver 0 means success
// and leads to the soul being shown by its id; any other amount, such as 500, is reported as a
// failure with the amount in the text, and the id is not used.
TEST_F(GameDataTest, SummonResults) {
  g_GameData.m_MingGeData.m_SoulBag.push_back(Soul(42, 0, 23));
  struct Case {
    int silver;
    long long itemID;
    Notes notes;
  };
  // The literals are split before Fox and 500 because a hex escape swallows all hex digits that
  // follow it: the F and the 500 would otherwise become part of the last escape.
  const Case cases[] = {
      {0, 42, {"summoned \xD5\xD0\xBB\xEA\xB3\xC9\xB9\xA6\xA3\xA1\xBB\xF1\xB5\xC3\xBB\xEA\xC6\xC7" "Fox", "soul 42"}},
      {500, 43, {"failed \xD5\xD0\xBB\xEA\xCA\xA7\xB0\xDC\xA3\xA1\xB7\xB5\xBB\xB9\xD2\xF8\xC1\xBD" "500"}},
  };
  for (const Case& c : cases) {
    m_Hooks.m_Notes.clear();
    SSimpleComMsg msg;
    msg.AddString("Fox");
    msg.AddInt(c.silver);
    msg.AddLongLong(c.itemID);
    OnMingGeMessage(NMSG_GS_C_MINGGE_SummonResult, msg);
    EXPECT_EQ(m_Hooks.m_Notes, c.notes) << c.silver;
  }
}

// The first value is the experience, the optional second one the level. A message with only 30
// gives one note, {40, 3} gives two, and with the dialog hidden even a full message gives none.
TEST_F(GameDataTest, DevourResultShowsOnlyInTheVisibleDialog) {
  OnMingGeMessage(NMSG_GS_C_MINGGE_DevourResult, Ints({30, 2}));
  EXPECT_TRUE(m_Hooks.m_Notes.empty());
  m_Hooks.m_bDialogsVisible = true;
  OnMingGeMessage(NMSG_GS_C_MINGGE_DevourResult, Ints({30}));
  OnMingGeMessage(NMSG_GS_C_MINGGE_DevourResult, Ints({40, 3}));
  EXPECT_EQ(m_Hooks.m_Notes,
            (Notes{"HeCheng exp 30", "HeCheng exp 40", "HeCheng level 3"}));
}

TEST_F(GameDataTest, VigorCostsByKind) {
  VigorConsumeInfo info;
  // Each number tells its table and its kind, for example 23 is m_C for kind 3, so a value copied
  // to the wrong place is recognised at once.
  for (int k = 0; k < VigorConsumeInfo::kKindCount; ++k) {
    info.m_B[k] = static_cast<uint16_t>(10 + k);
    info.m_C[k] = static_cast<uint16_t>(20 + k);
    info.m_D[k] = static_cast<uint16_t>(30 + k);
    info.m_E[k] = static_cast<uint16_t>(40 + k);
  }
  struct Case {
    uint8_t kind;
    bool stored;
    uint16_t b, c, d, e;  // entry `kind` afterwards (entry 0 for kinds without one)
  };
  // Kind 1 stores only its B and C costs and leaves D and E at 0. Kinds 7, 99 and 101 are refused
  // and store nothing.
  const Case cases[] = {
      {0, true, 10, 20, 30, 40}, {1, true, 11, 21, 0, 0}, {3, true, 13, 23, 33, 43}, {6, true, 16, 26, 36, 46},
      {7, false, 0, 0, 0, 0},    {99, false, 0, 0, 0, 0}, {101, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Starting each case from an empty table keeps an entry stored by the case before from
    // satisfying the checks.
    g_GameData.m_VigorConsumeInfo = VigorConsumeInfo();
    info.m_Selector = c.kind;
    EXPECT_EQ(g_GameData.ApplyVigorConsume(info), c.stored) << int(c.kind);
    const VigorConsumeInfo& held = g_GameData.m_VigorConsumeInfo;
    // A kind at or past kKindCount would index outside the arrays, so entry 0 is read instead,
    // which must still be zero.
    const int k = c.kind < VigorConsumeInfo::kKindCount ? c.kind : 0;
    EXPECT_EQ(held.m_B[k], c.b) << int(c.kind);
    EXPECT_EQ(held.m_C[k], c.c) << int(c.kind);
    EXPECT_EQ(held.m_D[k], c.d) << int(c.kind);
    EXPECT_EQ(held.m_E[k], c.e) << int(c.kind);
    EXPECT_EQ(held.m_B[8], 0) << "entry 8 changes only with the whole table";
  }
  // This selector copies all kinds at once; entry 8 of m_E becomes 40 + 8 = 48.
  info.m_Selector = VigorConsumeInfo::kWholeTable;
  EXPECT_TRUE(g_GameData.ApplyVigorConsume(info));
  EXPECT_EQ(g_GameData.m_VigorConsumeInfo.m_E[8], 48);
}

TEST_F(GameDataTest, VipCountersTakeOnlyIndexesThatExist) {
  g_GameData.m_sVipInfo.m_Counters.resize(2);
  // The first value is an index into m_Counters, the second goes to m_Values[2] of that counter.
  EXPECT_TRUE(g_GameData.ApplyVipDayCounter(Ints({1, 7})));
  EXPECT_EQ(g_GameData.m_sVipInfo.m_Counters[1].m_Values[2], 7);
  // Index 2 equals the size and is already out of range. Negative, huge and incomplete messages
  // are refused too, and the size check afterwards shows that the table is not grown to fit an
  // index.
  for (const SSimpleComMsg& bad : {Ints({2, 7}), Ints({-1, 7}), Ints({1}), Ints({}), Ints({0x7FFFFFFF, 1})}) {
    EXPECT_FALSE(g_GameData.ApplyVipDayCounter(bad));
  }
  EXPECT_EQ(g_GameData.m_sVipInfo.m_Counters.size(), 2u);

  // Unlike the day counters, a key that is not yet held gets an entry. The second message
  // overwrites the count: 4, not 3 + 4.
  EXPECT_TRUE(g_GameData.ApplyVipKeyCounter(Ints({900, 3})));
  EXPECT_TRUE(g_GameData.ApplyVipKeyCounter(Ints({900, 4})));
  EXPECT_EQ(g_GameData.m_sVipInfo.GetUsedCountByID(900), 4);
  // A message without a count must be refused before the map is touched, or an empty entry for 901
  // would remain.
  EXPECT_FALSE(g_GameData.ApplyVipKeyCounter(Ints({901})));
  EXPECT_EQ(g_GameData.m_sVipInfo.m_CountersByID.count(901), 0u);
}

TEST_F(GameDataTest, VipTypeTableRaisesTheHighestValue) {
  SGS2CC_VipTypeInitInfo info;
  info.m_Levels[1].m_SecondValue = 5;
  info.m_Levels[2].m_SecondValue = 12;
  g_GameData.ApplyVipTypeInitInfo(info);
  EXPECT_EQ(g_GameData.m_HighestVipTypeValue, 12);
  // The new table has only 5 and a value too large for an int, yet the highest value stays 12: it
  // can rise but does not fall. The table itself is replaced, leaving levels 1 and 3.
  info.m_Levels.erase(2);
  info.m_Levels[3].m_SecondValue = 0xFFFFFFFF;  // no int: not taken
  g_GameData.ApplyVipTypeInitInfo(info);
  EXPECT_EQ(g_GameData.m_HighestVipTypeValue, 12);
  EXPECT_EQ(g_GameData.m_sVipTypeInitInfo.m_Levels.size(), 2u);
}

// The answer tells whether an activity was removed: an id that is not held and a message without
// an id both give false.
TEST_F(GameDataTest, DynamicActivityRemoval) {
  g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities[5].m_ActivityID = 5;
  EXPECT_FALSE(g_GameData.RemoveDynamicActivity(Ints({6})));
  EXPECT_FALSE(g_GameData.RemoveDynamicActivity(Ints({})));
  EXPECT_TRUE(g_GameData.RemoveDynamicActivity(Ints({5})));
  EXPECT_TRUE(g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities.empty());
}

TEST_F(GameDataTest, FiveElementPillValuesArriveOnlyWithKindOneAndResultZero) {
  S5XingDanCmd cmd;
  // The values are 5, 15, 25, 35, 45 and 55, so each index can be told from its value.
  for (int i = 0; i < 6; ++i) cmd.m_ElementValues[i] = static_cast<uint32_t>(i * 10 + 5);
  const struct {
    uint8_t kind;
    uint16_t result;
    bool stored;
  } cases[] = {{0, 0, false}, {1, 3, false}, {2, 0, false}, {1, 0, true}};
  for (const auto& c : cases) {
    // The message never carries -1, so finding it afterwards proves that nothing was stored. Only
    // kind 1 together with result 0 may replace it with 55.
    g_GameData.m_5XingDanValues[5] = -1;
    cmd.m_Kind = c.kind;
    cmd.m_Result = c.result;
    g_GameData.Apply5XingDan(cmd);
    EXPECT_EQ(g_GameData.m_5XingDanValues[5], c.stored ? 55 : -1) << int(c.kind) << " " << c.result;
  }
  EXPECT_EQ(g_GameData.m_5XingDanValues[1], 15);
  EXPECT_EQ(g_GameData.m_5XingDanValues[0], 0) << "value 0 is not kept";
}

// The flags travel inside the sign-in record but are also held beside it in m_FuLiData. Applying
// the record must overwrite that second copy, so the 9 days set here become 4.
TEST_F(GameDataTest, SignInRecordBringsItsFlags) {
  g_GameData.m_FuLiData.m_FuLiFlag.m_Days = 9;
  SGodQianDaoAtrr qianDao;
  qianDao.m_FuLiFlag.m_Days = 4;
  qianDao.m_FuLiFlag.m_ChestStates[2] = 1;
  qianDao.m_Item.m_ItemID = 77;
  qianDao.m_Text = "day 4";
  g_GameData.ApplyQianDao(qianDao);
  EXPECT_EQ(g_GameData.m_FuLiData.m_QianDao.m_Item.m_ItemID, 77u);
  EXPECT_EQ(g_GameData.m_FuLiData.m_QianDao.m_Text, "day 4");
  EXPECT_EQ(g_GameData.m_FuLiData.m_FuLiFlag.m_Days, 4);
  EXPECT_EQ(g_GameData.m_FuLiData.m_FuLiFlag.m_ChestStates[2], 1);
}

TEST_F(GameDataTest, DynamicActivityBatchesMergeByID) {
  auto activity = [](const char* title) {
    SDynamicActivityToClientData data;
    data.m_Texts[0] = title;
    return data;
  };
  g_GameData.m_sDynamicActivityGroup = {{1, activity("one")}, {2, activity("two")}};
  SDynamicActivityToClientGroup batch;
  batch.m_Activities = {{2, activity("two again")}, {3, activity("three")}};
  // Id 1 is absent from the batch and stays, id 2 is replaced, id 3 is added. The empty batch
  // after it must remove nothing.
  g_GameData.ApplyDynamicActivityGroup(batch);
  g_GameData.ApplyDynamicActivityGroup(SDynamicActivityToClientGroup());
  const auto& held = g_GameData.m_sDynamicActivityGroup;
  const std::pair<uint32_t, const char*> expected[] = {{1, "one"}, {2, "two again"}, {3, "three"}};
  ASSERT_EQ(held.size(), std::size(expected));
  for (const auto& [id, title] : expected) EXPECT_EQ(held.at(id).m_Texts[0], title) << id;
}

// The return value tells whether the message held both values, not whether a flag changed: group 3
// gives true without any effect. Clearing writes 0 under the key instead of erasing it, so even a
// group that was empty holds one entry afterwards.
TEST_F(GameDataTest, RewardClaimFlagClearsOnlyWithinTheThreeGroups) {
  struct Case {
    std::vector<uint32_t> values;  // group, key
    bool applied;
    int group;  // -1: no group changes
  };
  const Case cases[] = {{{0, 5}, true, 0}, {{2, 8}, true, 2}, {{3, 8}, true, -1}, {{0xFFFFFFFF, 1}, true, -1},
                        {{1}, false, -1}, {{}, false, -1}};
  for (const Case& c : cases) {
    // 99 marks the case that has no values in the trace output.
    SCOPED_TRACE(c.values.size() ? c.values[0] : 99);
    g_GameData = SGameData();
    SSimpleComMsg msg;
    for (uint32_t v : c.values) msg.AddULong(v);
    EXPECT_EQ(g_GameData.ApplyFuLiClearRewardFlag(msg), c.applied);
    for (int g = 0; g < SFuliRewardInfoNewTotal::kGroupCount; ++g) {
      const auto& claimed = g_GameData.m_sFuLiRewardInfoNewTotal.m_Groups[g].m_ClaimedKeys;
      if (g == c.group) {
        ASSERT_EQ(claimed.size(), 1u);
        EXPECT_EQ(claimed.at(c.values[1]), 0);
      } else {
        EXPECT_TRUE(claimed.empty()) << g;
      }
    }
  }
}

TEST_F(GameDataTest, StartValues) {
  // A fresh local object, so the defaults are read independently of g_GameData.
  const SGameData data;
  EXPECT_EQ(data.m_sSettings.m_nMusicOn, 1);
  EXPECT_EQ(data.m_sSettings.m_nSoundEffectOn, 1);
  EXPECT_EQ(data.m_sSettings.m_nHideOtherPlayers, 0);
  EXPECT_EQ(data.m_VigorReward, 0);
  EXPECT_EQ(data.m_HighestVipTypeValue, 0);
  for (float f : data.m_sPlayerDynamicActivityCoff.m_Factors) EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(data.m_MingGeData.m_SummonMask, 0);
  EXPECT_TRUE(data.m_MingGeData.IsSummonLevelOpen(0));
  EXPECT_EQ(data.m_LastBattleResult.m_Arena.m_Stars, 1);
  EXPECT_EQ(data.m_LastBattleResult.m_DeadWar.m_StarsWon, 0);
  EXPECT_EQ(data.m_LastBattleResult.m_DeadWar.m_Byte4, 0);
  EXPECT_TRUE(data.m_sDynamicActivityGroup.empty());
  for (const auto& group : data.m_sFuLiRewardInfoNewTotal.m_Groups) EXPECT_TRUE(group.m_ClaimedKeys.empty());
}

TEST(SmTimeSpan, MinutesOfTheHour) {
  // Whole hours are dropped first: 3725 seconds are 1 hour, 2 minutes and 5 seconds, which gives
  // 2; 90061 seconds are 25 hours, 1 minute and 1 second, which gives 1.
  const std::pair<long long, long long> cases[] = {{0, 0}, {59, 0}, {60, 1}, {3725, 2}, {3599, 59}, {3600, 0}, {90061, 1}};
  for (const auto& [seconds, minutes] : cases) EXPECT_EQ(SSmTimeSpan(seconds).GetMinutes(), minutes) << seconds;
}

}  // namespace
