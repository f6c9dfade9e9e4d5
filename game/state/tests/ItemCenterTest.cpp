/*
 * Feeds panel messages and direct calls into a CCItemCenter and checks its lists, its answers and
 * the redraws, sounds and tips it asks for. The recording hooks play the rest of the game: they
 * supply the player's level, figure and line-up and whether the tips dialog is busy, and they note
 * each call in order. Bag items sit in list 0 sorted by position; equipment is stored by companion
 * slot but listed by line-up position; souls in the bag lie outside the store, in g_GameData.
 * Tests set up the bag size, the line-up and the worn items first, clear the notes, and then act.
 */
#include "game/state/ItemCenter.h"

#include <gtest/gtest.h>

#include "game/state/GameData.h"
#include "game/state/tests/RecordingHooks.h"

namespace {

using Notes = std::vector<std::string>;

// The name is built from the id, so a text such as Name2 shows which of several records with the
// same m_ExcelID was picked.
SGLItemInfo MakeItem(unsigned long long id, unsigned short pos, uint32_t excelID = 100,
                     uint8_t kind = kItemKind_Goods, uint8_t panel = kItemPanel_Bag) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_Pos = pos;
  item.m_ExcelID = excelID;
  item.m_Kind = kind;
  item.m_Panel = panel;
  item.m_strName = "Name" + std::to_string(id);
  return item;
}

// Equipment for slot `slot`, lying in that slot of the equipment panel.
SGLItemInfo MakeEquip(unsigned long long id, uint8_t slot, int firstValue, uint8_t panel = kItemPanel_Equip) {
  // Slot and position start out equal, as AddEquipItem expects; tests of other combinations change
  // m_Pos afterwards.
  SGLItemInfo item = MakeItem(id, slot, 500 + slot, kItemKind_Equip, panel);
  item.m_EquipSlot = slot;
  // Profession and level decide whether a tip may appear: profession 2 in place of 1, or a player
  // of level 9, is enough to suppress it in the tests below.
  item.m_Profession = 1;
  item.m_NeedLevel = 10;
  item.m_AttrID[0] = 3;
  // The first value is what the tips compare; m_AttrGrow is the gain for each strengthening level.
  item.m_AttrValue[0] = firstValue;
  item.m_AttrGrow[0] = 4;
  return item;
}

SGS2CC_ApplyPanelItemReturn PanelList(uint8_t panel, uint8_t subIndex, unsigned short size,
                                      std::vector<SGLItemInfo> items) {
  SGS2CC_ApplyPanelItemReturn msg;
  msg.m_PanelInfo.m_Panel = panel;
  msg.m_PanelInfo.m_SubIndex = subIndex;
  msg.m_PanelInfo.m_BaseSize = size;
  msg.m_Items = std::move(items);
  return msg;
}

// The default slot 255 is meant for bag updates, which reach list 0 whatever slot they name.
// Equipment updates must pass a companion slot.
SGS2CC_UpdatePanelItem Update(uint8_t change, uint8_t panel, const SGLItemInfo& item, uint8_t slot = 255) {
  SGS2CC_UpdatePanelItem msg;
  msg.m_Change = change;
  msg.m_PanelInfo.m_Panel = panel;
  msg.m_PanelInfo.m_SubIndex = slot;
  msg.m_Item = item;
  return msg;
}

class ItemCenterTest : public ::testing::Test {
 protected:
  // The soul data is the only part of g_GameData that these tests change, so the rest is left
  // alone.
  void SetUp() override { g_GameData.m_MingGeData = SMingGeData(); }
  void TearDown() override { g_GameData.m_MingGeData = SMingGeData(); }

  // Ids count up from 1 in the order of the positions given. The whole bag is replaced by a server
  // message, and the redraw this causes is cleared so that a test starts with no notes.
  void FillBag(unsigned size, std::initializer_list<unsigned short> positions) {
    std::vector<SGLItemInfo> items;
    unsigned long long id = 1;
    for (unsigned short pos : positions) items.push_back(MakeItem(id++, pos));
    m_Store.OnApplyPanelItemReturn(PanelList(kItemPanel_Bag, 0, static_cast<unsigned short>(size), items));
    m_Hooks.m_Notes.clear();
  }

  CRecordingHooks m_Hooks;
  CCItemCenter m_Store;
};

// Constructing the fixture's member is all it takes; free functions that are handed no store
// depend on this.
TEST_F(ItemCenterTest, StoreRegistersItselfAsTheProgramsStore) { EXPECT_EQ(GetItemCenter(), &m_Store); }

// The free count is the size less the number of items, not below 0, while the first free position
// is the lowest cell no item claims, or -1. With two items on cell 0 and one on cell 1, a bag of 5
// has 5 - 3 = 2 free cells, and the first free one is 2.
TEST_F(ItemCenterTest, FreeCellsAndFirstFreePosition) {
  struct Case {
    unsigned size;
    std::initializer_list<unsigned short> positions;
    uint16_t free;
    int firstFree;
  };
  const Case cases[] = {
      {5, {0, 1, 3}, 2, 2},
      {5, {0, 1, 2, 3, 4}, 0, -1},
      {5, {0, 1, 2, 3, 4, 5, 6}, 0, -1},  // the server sent more than the capacity
      {3, {}, 3, 0},
      {5, {4, 1, 2}, 2, 0},
      {5, {0, 0, 1}, 2, 2},  // two items claiming one cell
  };
  for (const Case& c : cases) {
    FillBag(c.size, c.positions);
    EXPECT_EQ(m_Store.GetFreeSlotNum(), c.free) << c.size << " cells, " << c.positions.size() << " items";
    EXPECT_EQ(m_Store.GetFirstFreePos(), c.firstFree) << c.size << " cells, " << c.positions.size() << " items";
  }
}

TEST_F(ItemCenterTest, WholeBagIsSortedSizedAndRedrawn) {
  // Sub index 7 is out of range for equipment, but the bag has a single list, so the items still
  // land in list 0.
  m_Store.OnApplyPanelItemReturn(PanelList(kItemPanel_Bag, 7, 30, {MakeItem(1, 9), MakeItem(2, 3), MakeItem(3, 19)}));
  const std::vector<SGLItemInfo>& bag = m_Store.GetItemList(kItemPanel_Bag, 0);
  ASSERT_EQ(bag.size(), 3u);
  EXPECT_EQ(bag[0].m_Pos, 3);
  EXPECT_EQ(bag[2].m_Pos, 19);
  EXPECT_EQ(m_Store.GetMaxItemNum(), 30u);
  // A whole list leads to one redraw of the panel, not to a note for each cell.
  EXPECT_EQ(m_Hooks.m_Notes, Notes{"RefreshItemPanel"});
  // Column 3 of page 2 is bag position 19.
  ASSERT_NE(m_Store.GetItemByPos(3, 2, kItemPanel_Bag, 0), nullptr);
  EXPECT_EQ(m_Store.GetItemByPos(3, 2, kItemPanel_Bag, 0)->m_ItemID, 3u);
  EXPECT_EQ(m_Store.GetItemByPos(4, 2, kItemPanel_Bag, 0), nullptr);
}

TEST_F(ItemCenterTest, WholeListsOfOtherPanelsKeepServerOrderAndBadIndexesAreDropped) {
  // The sub index does count for this panel: the items are found in list 2.
  m_Store.OnApplyPanelItemReturn(PanelList(kItemPanel_CheckEquip, 2, 0, {MakeItem(1, 9), MakeItem(2, 3)}));
  EXPECT_EQ(m_Store.FindItem(1, kItemPanel_CheckEquip, 2)->m_Pos, 9);
  EXPECT_EQ(m_Store.FindItem(2, kItemPanel_CheckEquip, 2)->m_Pos, 3);

  // Equipment list 6 is one past the last, and 64 and 255 are no panels. The lists are dropped
  // without a redraw, and later lookups answer with null or an empty list.
  m_Store.OnApplyPanelItemReturn(PanelList(kItemPanel_Equip, 6, 0, {MakeItem(5, 1)}));
  m_Store.OnApplyPanelItemReturn(PanelList(64, 0, 0, {MakeItem(6, 1)}));
  m_Store.OnApplyPanelItemReturn(PanelList(255, 0, 0, {MakeItem(7, 1)}));
  EXPECT_EQ(m_Store.FindItem(5, kItemPanel_Equip, 6), nullptr);
  EXPECT_EQ(m_Store.FindItem(6, 64, 0), nullptr);
  EXPECT_TRUE(m_Store.GetItemList(255, 0).empty());
  // No bag list has arrived, so the bag size is still 0.
  EXPECT_EQ(m_Store.GetMaxItemNum(), 0u);
  EXPECT_TRUE(m_Hooks.m_Notes.empty());
}

TEST_F(ItemCenterTest, BagUpdatesAddChangeAndRemove) {
  FillBag(10, {});
  SGLItemInfo stack = MakeItem(7, 4);
  stack.m_StackCount = 2;
  m_Store.OnUpdatePanelItem(Update(kItemChange_Add, kItemPanel_Bag, stack));
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"cell 4", "show 7"}));

  // A grown stack is shown; a shrunk one is not; both replace the record.
  m_Hooks.m_Notes.clear();
  stack.m_StackCount = 5;
  m_Store.OnUpdatePanelItem(Update(kItemChange_Update, kItemPanel_Bag, stack));
  // An update takes the old cell away, plays the sound and draws the cell again. The grown stack,
  // from 2 to 5, is shown before that; the shrunk one below skips only this step.
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"show 7", "cell 4 removed", "sound 110", "cell 4"}));
  EXPECT_EQ(m_Store.FindItem(7, kItemPanel_Bag, 0)->m_StackCount, 5);
  m_Hooks.m_Notes.clear();
  stack.m_StackCount = 1;
  m_Store.OnUpdatePanelItem(Update(kItemChange_Update, kItemPanel_Bag, stack));
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"cell 4 removed", "sound 110", "cell 4"}));
  EXPECT_EQ(m_Store.FindItem(7, kItemPanel_Bag, 0)->m_StackCount, 1);

  m_Hooks.m_Notes.clear();
  m_Store.OnUpdatePanelItem(Update(kItemChange_Remove, kItemPanel_Bag, stack));
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"cell 4 removed", "sound 110"}));
  EXPECT_TRUE(m_Store.GetItemList(kItemPanel_Bag, 0).empty());
  // The item is already gone, so a second removal reports false.
  EXPECT_FALSE(m_Store.RemoveItem(7));
}

TEST_F(ItemCenterTest, AddingKeepsPositionOrderAndRefusesDuplicatesAndStrays) {
  FillBag(10, {0, 5});
  // Position 2 goes between the items at 0 and 5, which leaves cell 1 as the first free one.
  EXPECT_TRUE(m_Store.AddItem(MakeItem(9, 2)));
  EXPECT_FALSE(m_Store.AddItem(MakeItem(9, 3)));                         // same id
  EXPECT_FALSE(m_Store.AddItem(MakeItem(kNoItemID, 3)));                 // no id
  EXPECT_FALSE(m_Store.AddItem(MakeItem(10, 3, 100, 2, kItemPanel_Equip)));  // not a bag item
  const std::vector<SGLItemInfo>& bag = m_Store.GetItemList(kItemPanel_Bag, 0);
  ASSERT_EQ(bag.size(), 3u);
  EXPECT_EQ(bag[1].m_ItemID, 9u);
  EXPECT_EQ(m_Store.GetFirstFreePos(), 1);
}

TEST_F(ItemCenterTest, EquipmentGoesToTheListOfTheLineupPosition) {
  // Position 0 of the line-up holds companion slot 2; position 1 slot 0.
  m_Hooks.m_Lineup.m_Pos[0] = 2;
  m_Hooks.m_Lineup.m_Pos[1] = 0;
  m_Hooks.m_Lineup.m_Pos[2] = 1;
  // Only the first three entries of m_Pos are in use, so companion slots 2, 0 and 1 are in the
  // line-up and slot 4, used at the end, is not.
  m_Hooks.m_Lineup.m_Count = 3;
  // The message names companion slot 2, but the dialog is told position 0, because that is where
  // the line-up holds slot 2.
  m_Store.OnUpdatePanelItem(Update(kItemChange_Add, kItemPanel_Equip, MakeEquip(1, 3, 50), 2));
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"slot 3 of 0", "sound 111"}));
  EXPECT_NE(m_Store.FindItem(1, kItemPanel_Equip, 2), nullptr);  // stored by companion slot
  ASSERT_EQ(m_Store.GetItemList(kItemPanel_Equip, 0).size(), 1u);  // read by line-up position
  EXPECT_TRUE(m_Store.GetItemList(kItemPanel_Equip, 1).empty());

  SGLItemInfo changed = MakeEquip(1, 3, 70);
  m_Hooks.m_Notes.clear();
  m_Store.OnUpdatePanelItem(Update(kItemChange_Update, kItemPanel_Equip, changed, 2));
  // Removal and new drawing come as a pair and the sound follows once at the end, unlike in the
  // bag, where it plays between the two.
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"slot 3 of 0 removed", "slot 3 of 0", "sound 111"}));
  EXPECT_EQ(m_Store.GetItemList(kItemPanel_Equip, 0)[0].m_AttrValue[0], 70);

  m_Store.OnUpdatePanelItem(Update(kItemChange_Remove, kItemPanel_Equip, changed, 2));
  EXPECT_TRUE(m_Store.GetItemList(kItemPanel_Equip, 0).empty());

  // A companion slot the line-up does not hold keeps no equipment.
  m_Store.OnUpdatePanelItem(Update(kItemChange_Add, kItemPanel_Equip, MakeEquip(2, 3, 50), 4));
  EXPECT_EQ(m_Store.FindItem(2, kItemPanel_Equip, 4), nullptr);
}

// An add for an id the store already holds is refused and changes nothing:
// no cell or slot redrawn, no sound, the held record kept.
TEST_F(ItemCenterTest, AnAddOfAHeldItemChangesNothing) {
  m_Store.SetBagSize(8);
  SGLItemInfo held = MakeEquip(1, 3, 50, kItemPanel_Bag);
  // The held item lies in cell 0 while the repeated adds carry position 3, so the last check can
  // tell that the old record was kept.
  held.m_Pos = 0;
  m_Store.AddItem(held);
  m_Hooks.m_Lineup.m_Count = 1;
  m_Store.AddEquipItem(MakeEquip(2, 3, 50), 0);
  m_Hooks.m_Notes.clear();
  EXPECT_FALSE(m_Store.AddItem(MakeEquip(1, 3, 50, kItemPanel_Bag)));
  // The value 60 differs from the held 50, so an overwrite would show.
  EXPECT_FALSE(m_Store.AddEquipItem(MakeEquip(2, 3, 60), 0));
  m_Store.OnUpdatePanelItem(Update(kItemChange_Add, kItemPanel_Equip, MakeEquip(2, 3, 60), 0));
  EXPECT_TRUE(m_Hooks.m_Notes.empty());
  ASSERT_EQ(m_Store.GetItemList(kItemPanel_Equip, 0).size(), 1u);
  EXPECT_EQ(m_Store.GetItemList(kItemPanel_Equip, 0)[0].m_AttrValue[0], 50);
  m_Store.OnUpdatePanelItem(Update(kItemChange_Add, kItemPanel_Bag, MakeEquip(1, 3, 50, kItemPanel_Bag)));
  ASSERT_EQ(m_Store.GetItemList(kItemPanel_Bag, 0).size(), 1u);
  EXPECT_EQ(m_Store.GetItemList(kItemPanel_Bag, 0)[0].m_Pos, 0);
}

TEST_F(ItemCenterTest, WhichEquipmentIsAccepted) {
  struct Case {
    const char* what;
    SGLItemInfo item;
    bool added;
  };
  // Slot 3 in position 4 breaks the rule that slot and position agree.
  SGLItemInfo wrongCell = MakeEquip(2, 3, 1);
  wrongCell.m_Pos = 4;
  // Slot 4 also owns position 5. This record has no item id and names the bag panel, yet it is
  // accepted, so neither of those checks holds for the second cell.
  SGLItemInfo secondCell = MakeEquip(kNoItemID, 4, 1, kItemPanel_Bag);
  secondCell.m_Pos = 5;
  const Case cases[] = {
      {"slot equals position", MakeEquip(1, 3, 1), true},
      {"same id again", MakeEquip(1, 3, 1), false},
      {"slot differs from position", wrongCell, false},
      {"no item id", MakeEquip(kNoItemID, 2, 1), false},
      {"bag panel", MakeEquip(3, 2, 1, kItemPanel_Bag), false},
      {"slot 4 in its second cell", secondCell, true},
  };
  // The cases share one store and depend on their order: the second is refused only because the
  // first has added id 1.
  for (const Case& c : cases) EXPECT_EQ(m_Store.AddEquipItem(c.item, 0), c.added) << c.what;
  // A position that is no line-up position has no list to fill.
  EXPECT_FALSE(m_Store.AddEquipItem(MakeEquip(4, 1, 1), 6));
  EXPECT_TRUE(m_Store.GetItemList(kItemPanel_Equip, 6).empty());
  // Item 4 was refused just above and is in no list, so there is nothing to remove.
  EXPECT_FALSE(m_Store.RemoveEquipItem(4, 0));
}

// A tip needs a strictly higher value. With a worn item of level 3 and growth 4, a new value of 50
// counts as 50 + 2 * 4 = 58: no tip against 58, a tip against 57. An item that is itself
// strengthened gets none, even with 90 against 50. While the dialog is busy, the tip is queued
// instead of shown.
TEST_F(ItemCenterTest, BetterEquipmentTips) {
  struct Case {
    const char* what;
    int wornValue;
    uint8_t wornStrengthen;
    int newValue;
    uint8_t newStrengthen;
    uint32_t profession;
    bool tipsVisible;
    Notes notes;
    size_t queued;
  };
  const Case cases[] = {
      {"equal values", 50, 0, 50, 0, 1, false, {}, 0},
      {"higher first value", 50, 0, 51, 0, 1, false, {"tip 9 compare"}, 0},
      {"higher, dialog busy", 50, 0, 51, 0, 1, true, {}, 1},
      // Worn level 3: the new value gains 2 levels of the worn growth (4).
      {"growth counts", 58, 3, 50, 0, 1, false, {}, 0},
      {"growth not enough", 57, 3, 50, 0, 1, false, {"tip 9 compare"}, 0},
      {"other profession", 50, 0, 90, 0, 2, false, {}, 0},
      {"strengthened item", 50, 0, 90, 1, 1, false, {}, 0},
  };
  for (const Case& c : cases) {
    // A store of its own for each case keeps the worn item and the queue from carrying over.
    CCItemCenter store;
    m_Hooks.m_Notes.clear();
    m_Hooks.m_bTipsVisible = c.tipsVisible;
    SGLItemInfo worn = MakeEquip(1, 3, c.wornValue);
    worn.m_StrengthenLevel = c.wornStrengthen;
    ASSERT_TRUE(store.AddEquipItem(worn, 0));
    // Putting the worn item on leaves notes of its own, which must not mix with those of the tip.
    m_Hooks.m_Notes.clear();
    SGLItemInfo got = MakeEquip(9, 3, c.newValue, kItemPanel_Bag);
    got.m_Profession = c.profession;
    got.m_StrengthenLevel = c.newStrengthen;
    store.CheckEquipGetTips(got);
    EXPECT_EQ(m_Hooks.m_Notes, c.notes) << c.what;
    EXPECT_EQ(store.GetEquipGetTipsList().size(), c.queued) << c.what;
  }
}

TEST_F(ItemCenterTest, NewEquipmentForAnEmptySlotIsOfferedAtOnceOrQueued) {
  FillBag(10, {});
  SGLItemInfo got = MakeEquip(9, 2, 10, kItemPanel_Bag);
  m_Store.OnUpdatePanelItem(Update(kItemChange_Add, kItemPanel_Bag, got));
  // The order is fixed: the cell is drawn, then the tip offered, then the new item shown.
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"cell 2", "tip 9 empty", "show 9"}));

  m_Hooks.m_bTipsVisible = true;
  // Called directly, the check does not need the item to be in the bag.
  m_Store.CheckEquipGetTips(MakeEquip(10, 2, 10, kItemPanel_Bag));
  ASSERT_EQ(m_Store.GetEquipGetTipsList().size(), 1u);
  EXPECT_TRUE(m_Store.GetEquipGetTipsList()[0].m_bEmpty);
  EXPECT_EQ(m_Store.GetEquipGetTipsList()[0].m_Item.m_ItemID, 10u);

  // Too high a level, or no own figure: nothing.
  m_Hooks.m_Level = 9;
  m_Store.CheckEquipGetTips(MakeEquip(11, 2, 10, kItemPanel_Bag));
  // The level is raised again so that the missing figure is the only reason left for no tip.
  m_Hooks.m_Level = 30;
  m_Hooks.m_bHasFigure = false;
  m_Store.CheckEquipGetTips(MakeEquip(12, 2, 10, kItemPanel_Bag));
  EXPECT_EQ(m_Store.GetEquipGetTipsList().size(), 1u);
}

TEST_F(ItemCenterTest, ItemTextsForPriceLines) {
  FillBag(20, {});
  SGLItemInfo soulGem = MakeItem(1, 0, 300, kItemKind_Gem);
  m_Store.AddItem(soulGem);
  m_Store.AddItem(MakeItem(2, 1, 300, kItemKind_Goods));
  m_Store.AddItem(MakeItem(3, 2, 400, kItemKind_Equip));
  SGLItemInfo worn = MakeEquip(4, 1, 1);
  worn.m_ExcelID = 600;
  worn.m_StrengthenLevel = 7;
  m_Store.AddEquipItem(worn, 2);
  SGLItemInfo wornSoul = MakeItem(5, 0, 700, kItemKind_MingGe, kItemPanel_MingGeWorn);
  wornSoul.m_SoulLevel = 4;
  // The soul is pushed straight into the worn list, past the add functions, so no dialog is
  // involved.
  m_Store.GetItemList(kItemPanel_MingGeWorn, 3).push_back(wornSoul);
  g_GameData.m_MingGeData.m_SoulBag.push_back(MakeItem(6, 0, 800, kItemKind_MingGe, kItemPanel_MingGeBag));

  struct Case {
    uint32_t excelID;
    int amount;
    std::string text;
  };
  // Name23 is Name2 followed by the amount 3. An amount above 1 is appended with a unit that
  // differs between goods and equipment; the soul in the bag shows its name alone even for 5. Worn
  // items carry their level instead, and an unknown id gives an empty text. The literal for 700 is
  // split before the 4 because the hex escape would otherwise swallow that digit.
  const Case cases[] = {
      {300, 1, "Name2"},  // the gem before it is passed over
      {300, 3, "Name23\xB8\xF6"},
      {400, 1, "Name3"},
      {400, 2, "Name32\xBC\xFE"},
      {600, 1, "Name4(\xB5\xB1\xC7\xB0\xD7\xB0\xB1\xB8\xD6\xD0\xA3\xAC\xC7\xBF\xBB\xAF\xB5\xC8\xBC\xB6+7)"},
      {700, 1, "Name5(\xB5\xB1\xC7\xB0\xD7\xB0\xB1\xB8\xD6\xD0\xA3\xAC\xBB\xEA\xC6\xC7\xB5\xC8\xBC\xB6" "4)"},
      {800, 5, "Name6"},
      {900, 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(m_Store.GetItemTextByExcelID(c.excelID, c.amount), c.text) << c.excelID;
}

TEST_F(ItemCenterTest, CountsStacksEverywhereThePlayerKeepsItems) {
  FillBag(20, {});
  SGLItemInfo a = MakeItem(1, 0, 300);
  a.m_StackCount = 4;
  SGLItemInfo b = MakeItem(2, 1, 300);
  b.m_StackCount = 2;
  m_Store.AddItem(a);
  m_Store.AddItem(b);
  SGLItemInfo worn = MakeEquip(3, 1, 1);
  worn.m_ExcelID = 300;
  m_Store.AddEquipItem(worn, 5);
  SGLItemInfo soul = MakeItem(4, 0, 300, kItemKind_MingGe, kItemPanel_MingGeBag);
  soul.m_StackCount = 3;
  g_GameData.m_MingGeData.m_SoulBag.push_back(soul);
  // The bag stacks give 4 + 2, the worn item 1 and the soul bag 3, which makes 10.
  EXPECT_EQ(m_Store.GetItemNumByExcelID(300), 10);
  EXPECT_EQ(m_Store.GetItemNumByExcelID(301), 0);
}

TEST_F(ItemCenterTest, CountsWornItemsBelowThePlayersLevel) {
  m_Hooks.m_Level = 10;
  // Only levels strictly below the player's 10 count, here 9 and 0. Both items are in list 0, so
  // the result of 2 is a number of items, not of companions.
  const uint8_t levels[] = {9, 10, 0, 11};
  for (uint8_t slot = 0; slot < 4; ++slot) {
    SGLItemInfo item = MakeEquip(slot + 1, slot, 1);
    item.m_StrengthenLevel = levels[slot];
    m_Store.AddEquipItem(item, 0);
  }
  m_Store.AddEquipItem(MakeEquip(9, 0, 1), 1);  // another companion
  EXPECT_EQ(m_Store.GetBuddyNumWhoNeedRefine(), 2);
}

TEST(ItemCenterHelpers, GemGradeWeightsAndProfessionNames) {
  // Grade 1 weighs 10000 and each further grade a tenth of the one before, down to 1 for grade 5.
  // Grades outside 1 to 5 weigh nothing.
  const std::pair<int, int> grades[] = {{0, 0}, {1, 10000}, {2, 1000}, {3, 100}, {4, 10}, {5, 1}, {6, 0}, {-1, 0}};
  for (const auto& [grade, value] : grades) EXPECT_EQ(GetGemGradeValue(grade), value) << grade;
  EXPECT_EQ(GetEquipZhiYeNeedName(1), "\xD5\xBD\xCA\xBF");
  EXPECT_EQ(GetEquipZhiYeNeedName(2), "\xB4\xCC\xBF\xCD");
  EXPECT_EQ(GetEquipZhiYeNeedName(3), "\xB7\xA8\xCA\xA6");
  // Values outside 1 to 3 share one fallback text.
  EXPECT_EQ(GetEquipZhiYeNeedName(0), "\xCE\xB4\xD6\xAA");
  EXPECT_EQ(GetEquipZhiYeNeedName(4), "\xCE\xB4\xD6\xAA");
}

}  // namespace
