/*
 * Checks the goods item record, which reads a longer form than it writes: the server's full form
 * has a level byte and further groups that the client's short form leaves out. The helpers build
 * the common head in either form and each test appends the part that belongs to the item's kind. A
 * test usually reads full bytes, looks at the fields and then writes the same record and compares
 * it with the short bytes. Writing can change the record's sale price, so price checks depend on
 * whether they come before or after it. The last tests cover ordering, gem levels, panel headers
 * and prizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/protocol/ItemRecords.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

// Needs more than 32 bits, so an id cut to 32 bits on the way would show.
constexpr unsigned long long kItemID = 0x1234567890ULL;

// The common part up to the kind part; `full` adds what only servers send.
Bytes ItemHead(uint8_t kind, uint8_t subKind, uint8_t panel, bool full, const Bytes& gemValues = {}) {
  Bytes out = Cat({U8(kind), U8(subKind), U8(panel), U16(17), U32(4001), U32(9)});
  // Items on the panel without ids have no 64-bit id in either form.
  if (panel != kItemPanel_NoItemID) {
    out = Cat({out, U64(kItemID)});
  }
  out = Cat({out, U8(1), U8(2)});
  if (full) {
    out = Cat({out, U8(6)});  // level
  }
  // Both prices are 50, so copying the base price into the sale price while writing does not alter
  // these bytes.
  out = Cat({out, Str("名字"), Str("desc"), Str("t3"), Str("t4"), U32(77), U8(1), U32(50), U32(50), U8(1), U32(2),
             U16(30)});
  // In the short form the gem values are dropped even when the caller passes them.
  return full ? Cat({out, gemValues}) : out;
}

// One item kind with the bytes that differ between the forms. Full bytes are head, extra values
// and full part; short bytes are head and short part. Both end with the carve element.
struct SKindCase {
  const char* name;
  uint8_t kind;
  uint8_t subKind;
  uint8_t panel;
  Bytes fullOnlyBeforePart;  // read only, after the common fields
  Bytes fullPart;
  Bytes shortPart;
};

TEST(ItemRecords, EachKindReadsTheFullFormAndWritesTheShortForm) {
  const Bytes gemValues = Cat({U32(1), U32(2), U32(3), U32(4), U32(5)});
  // A soul shares its experience, level and maximum level between the forms; the three ints and
  // the byte after them are only read.
  const Bytes soulShort = Cat({U32(1200), U8(3), U8(4)});
  const std::vector<SKindCase> cases = {
      {"goods", 2, 1, 0, {}, Cat({U8(3), U8(0), Str("goods")}), Cat({U8(3), U8(0), Str("goods")})},
      {"essence", 2, 8, 0, {}, Cat({U8(2), U8(1), Str("essence")}), Cat({U8(2), U8(1), Str("essence")})},
      {"goods 4", 4, 0, 0, {}, Cat({U8(1), U8(0), Str("x")}), Cat({U8(1), U8(0), Str("x")})},
      {"gem", 3, 0, 0, gemValues, Cat({U8(4), U8(2), U8(5)}), Cat({U8(4), U8(2), U8(5)})},
      {"fate soul", 5, 0, 23, {}, Cat({soulShort, I32(100), I32(35), I32(2000), U8(1)}), soulShort},
      {"other kind", 7, 0, 0, {}, {}, {}},
      {"panel 29", 2, 1, kItemPanel_NoItemID, {}, Cat({U8(1), U8(0), Str("shop")}), Cat({U8(1), U8(0), Str("shop")})},
  };
  for (const SKindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The closing 3 is the carve element. It lands in its field only if the kind part before it
    // was read to its exact length.
    const Bytes full = Cat({ItemHead(c.kind, c.subKind, c.panel, true, c.fullOnlyBeforePart), c.fullPart, U8(3)});
    const Bytes shortForm = Cat({ItemHead(c.kind, c.subKind, c.panel, false), c.shortPart, U8(3)});
    SGLItemInfo item;
    ASSERT_TRUE(Read(item, full));
    // Where no id travels, the field keeps its default of all ones.
    EXPECT_EQ(item.m_ItemID, c.panel == kItemPanel_NoItemID ? ~0ULL : kItemID);
    EXPECT_EQ(item.m_Level, 6);
    EXPECT_EQ(item.m_strName, "名字");
    EXPECT_EQ(item.m_CarveElement, 3);
    EXPECT_EQ(Write(item), shortForm);
  }
}

TEST(ItemRecords, KindPartsLandInTheirFields) {
  SGLItemInfo essence;
  // Kind 2 with sub kind 8 has the same layout as other goods, but its text goes into a field of
  // its own and the ordinary item text stays empty.
  ASSERT_TRUE(Read(essence, Cat({ItemHead(2, 8, 0, true), U8(2), U8(1), Str("essence"), U8(0)})));
  EXPECT_EQ(essence.m_strEssenceText, "essence");
  EXPECT_EQ(essence.m_strItemText, "");
  EXPECT_EQ(essence.m_StackCount, 2);

  SGLItemInfo gem;
  // The five gem values sit between the common fields and the kind part. In the part itself, grade
  // 2 and quality 5 follow the first byte.
  ASSERT_TRUE(Read(gem, Cat({ItemHead(3, 0, 0, true, Repeat(U32(8), 5)), U8(4), U8(2), U8(5), U8(1)})));
  EXPECT_EQ(gem.m_FiveValues[4], 8u);
  EXPECT_EQ(gem.m_Grade, 2);
  EXPECT_EQ(gem.m_Quality, 5);

  SGLItemInfo soul;
  ASSERT_TRUE(Read(soul, Cat({ItemHead(5, 0, 23, true), U32(1200), U8(3), U8(4), I32(100), I32(35), I32(2000), U8(1),
                              U8(0)})));
  EXPECT_EQ(soul.m_Exp, 1200u);
  EXPECT_EQ(soul.m_SoulLevel, 3);
  EXPECT_EQ(soul.m_EffectAttr, 100);
  EXPECT_EQ(soul.m_ExpNeeded, 2000);
}

// Bytes of one set gem: its id comes first, and the last number, 66, is the attribute value the
// tests look for.
Bytes Gem(uint32_t id) { return Cat({U32(id), U8(1), U8(2), U8(3), U32(55), U16(4), U32(66), Str("g")}); }
Bytes ItemAttr(uint8_t id, uint16_t v2, int v) { return Cat({U8(id), U16(v2), I32(v)}); }

TEST(ItemRecords, EquipmentWithEveryExtraReadsInFullAndWritesItsShortForm) {
  // The last number is a sale price of 900. It travels in the full form here, where the first two
  // bytes are 2 and 3, and is absent in the next test, where both are 0.
  const Bytes lead = Cat({U8(2), U8(3), F32(1.5f), U8(4), U32(8), U32(900)});
  const Bytes attrs = Cat({U8(2), U8(3), I32(10), I32(2), U8(7), I32(20), I32(3)});
  const Bytes tail = Cat({U8(1), Gem(215), U8(1), ItemAttr(9, 1, 40), U16(28), I32(5), I32(6)});
  // Read but never written back. The flag 1 announces two bytes and two texts; the id 5 then
  // announces the four compose ids, and 7 follows in either case.
  const Bytes extras = Cat({U8(1), U8(11), U8(12), Str("e1"), Str("e2"), U32(5), U32(101), U32(102), U32(103),
                            U32(104), U32(7)});
  // Also only read. After the star values, the second 1 says the item is identified, which brings
  // a byte, the attribute count, the attributes and the scroll count.
  const Bytes identified = Cat({U8(1), U32(33), U8(1), U8(2), I32(1), ItemAttr(4, 0, 15), U8(3)});
  const Bytes full = Cat({ItemHead(1, 0, 5, true), lead, attrs, extras, tail, identified, U8(0)});

  SGLItemInfo item;
  ASSERT_TRUE(Read(item, full));
  EXPECT_EQ(item.m_SalePrice, 900u);  // the equipment part replaces the common price
  EXPECT_FLOAT_EQ(item.m_Factor, 1.5f);
  EXPECT_EQ(item.GetAttrNumber(), 2);
  EXPECT_EQ(item.m_AttrGrow[1], 3);
  EXPECT_EQ(item.m_strExtra2, "e2");
  EXPECT_EQ(item.m_ComposeIDs[3], 104u);
  EXPECT_EQ(item.m_Value3, 7u);
  ASSERT_EQ(item.m_Gems.size(), 1u);
  EXPECT_EQ(item.m_Gems[0].m_AttrValue, 66u);
  ASSERT_EQ(item.m_IdentifiedAttrs.size(), 1u);
  EXPECT_EQ(item.m_IdentifiedAttrs[0].m_Value, 15);
  EXPECT_EQ(item.m_IdentifyScrollCount, 3);
  EXPECT_EQ(item.m_StarValue3, 33u);

  // The base price is copied into the sale price before writing.
  const Bytes shortLead = Cat({U8(2), U8(3), F32(1.5f), U8(4), U32(8), U32(50)});
  // The extras and the identified group are missing here, and the price in the lead is 50 where
  // the server sent 900.
  EXPECT_EQ(Write(item), Cat({ItemHead(1, 0, 5, false), shortLead, attrs, tail, U8(0)}));
  // Writing changes the record itself: the 900 that was read is gone after the write.
  EXPECT_EQ(item.m_SalePrice, 50u);
}

TEST(ItemRecords, UnstrengthenedEquipmentKeepsTheCommonPriceAndSkipsAbsentGroups) {
  // The full form ends this lead without a price, so the 50 from the common part remains. The
  // short form does write a price at this place.
  const Bytes lead = Cat({U8(0), U8(0), F32(1.0f), U8(4), U32(8)});
  const Bytes rest = Cat({U8(0), U8(0), U16(0), I32(0), I32(0)});
  // The id 0xFFFFFFFF stands where the last test had 5, and no compose ids follow it. Near the
  // end, 0 means not identified, so the next byte is already the carve element 2.
  const Bytes full = Cat({ItemHead(1, 0, 5, true), lead, U8(0), U8(0), U32(0xFFFFFFFF), U32(7), rest, U8(9), U32(1),
                          U8(0), U8(2)});
  SGLItemInfo item;
  ASSERT_TRUE(Read(item, full));
  EXPECT_EQ(item.m_SalePrice, 50u);
  EXPECT_EQ(item.m_ComposeIDs[1], 0xFFFFFFFFu);
  EXPECT_EQ(item.m_Identified, 0);
  EXPECT_EQ(item.m_CarveElement, 2);
  EXPECT_EQ(Write(item), Cat({ItemHead(1, 0, 5, false), lead, U32(50), U8(0), rest, U8(2)}));
}

TEST(ItemRecords, PricedItemWritesTheBasePriceTwice) {
  SGLItemInfo item;
  item.m_Kind = 7;
  item.m_Panel = kItemPanel_NoItemID;
  item.m_Priced = 1;
  item.m_BasePrice = 40;
  item.m_SalePrice = 30;
  const Bytes bytes = Write(item);
  const Bytes twice = Cat({U8(1), U32(40), U32(40)});
  // Two prices of 40 in a row prove the copy, as the record was given 30 for the sale price; their
  // place in the item is not under test.
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), twice.begin(), twice.end()), bytes.end());
  EXPECT_EQ(item.m_SalePrice, 40u);
}

// Every slot gets a value and a growth, including those with id 255, so a slot wrongly taken as
// used would show in the bytes. Slot 2, for example, holds 30 and 3.
SGLItemInfo EquipWithSlots(std::array<uint8_t, 4> ids) {
  SGLItemInfo item;
  item.m_Kind = kItemKind_Equip;
  item.m_Panel = 5;
  for (int i = 0; i < 4; ++i) {
    item.m_AttrID[i] = ids[i];
    item.m_AttrValue[i] = 10 * (i + 1);
    item.m_AttrGrow[i] = i + 1;
  }
  return item;
}

// The count is the number of slots in use and not the position of the first gap: ids 3, 255, 7,
// 255 give a count of 2, and id 7 travels with the 30 and 3 of slot 2.
TEST(ItemRecords, EveryAttributeSlotInUseTravelsEvenAfterAGap) {
  const Bytes after = Cat({U8(0), U8(0), U16(0), I32(0), I32(0), U8(0)});
  struct SCase {
    std::array<uint8_t, 4> ids;
    Bytes attrs;
  };
  const std::vector<SCase> cases = {
      {{3, 7, 255, 255}, Cat({U8(2), U8(3), I32(10), I32(1), U8(7), I32(20), I32(2)})},
      {{3, 255, 7, 255}, Cat({U8(2), U8(3), I32(10), I32(1), U8(7), I32(30), I32(3)})},
      {{255, 255, 255, 255}, U8(0)},
  };
  for (const SCase& c : cases) {
    SGLItemInfo item = EquipWithSlots(c.ids);
    SGLItemInfo plain = EquipWithSlots({255, 255, 255, 255});
    const Bytes lead = Write(plain);
    // Cuts the attribute count of 0 and everything behind it from the plain item's bytes. What
    // remains is the common start, to which each case adds its own attributes.
    const Bytes head(lead.begin(), lead.end() - static_cast<long>(U8(0).size() + after.size()));
    EXPECT_EQ(Write(item), Cat({head, c.attrs, after}));
  }
}

TEST(ItemRecords, ReadingAttributesFillsSlotsFromTheFirstAndDropsSurplusEntries) {
  const Bytes lead = Cat({ItemHead(1, 0, 5, true), U8(0), U8(0), F32(1.0f), U8(4), U32(8)});
  const Bytes rest = Cat({U8(0), U32(0xFFFFFFFF), U32(0), U8(0), U8(0), U16(0), I32(0), I32(0), U8(0), U32(0), U8(0),
                          U8(4)});
  SGLItemInfo item = EquipWithSlots({1, 2, 5, 6});
  ASSERT_TRUE(Read(item, Cat({lead, U8(2), U8(3), I32(10), I32(1), U8(7), I32(20), I32(2), rest})));
  // Two entries arrive and overwrite slots 0 and 1. Slots 2 and 3 are not reset, so 5, 6 and the
  // value 30 remain from before the read.
  EXPECT_EQ(item.m_AttrID, (std::array<uint8_t, 4>{3, 7, 5, 6}));
  EXPECT_EQ(item.m_AttrValue[2], 30);

  // Six entries for four slots: the last two must be consumed without being stored, or the bytes
  // after them would be read at the wrong place.
  Bytes six = U8(6);
  for (int i = 0; i < 6; ++i) {
    six = Cat({six, U8(static_cast<uint8_t>(i)), I32(i), I32(i)});
  }
  SGLItemInfo many;
  ASSERT_TRUE(Read(many, Cat({lead, six, rest})));
  EXPECT_EQ(many.m_AttrID, (std::array<uint8_t, 4>{0, 1, 2, 3}));
  EXPECT_EQ(many.m_CarveElement, 4);  // the surplus entries were read past
}

// The gems are read into an emptied list; the identified attributes are
// appended to what the record holds.
TEST(ItemRecords, GemsAreReadIntoAnEmptiedListIdentifiedAttributesAppended) {
  const Bytes lead = Cat({ItemHead(1, 0, 5, true), U8(0), U8(0), F32(1.0f), U8(4), U32(8), U8(0), U8(0),
                          U32(0xFFFFFFFF), U32(0)});
  const Bytes full = Cat({lead, U8(1), Gem(103), U8(0), U16(0), I32(0), I32(0), U8(0), U32(0), U8(1), U8(0), I32(1),
                          ItemAttr(4, 0, 1), U8(0), U8(0)});
  SGLItemInfo item;
  ASSERT_TRUE(Read(item, full));
  // The second read goes into the same record on purpose. One gem stays one gem, while the
  // identified attribute is there twice.
  ASSERT_TRUE(Read(item, full));
  EXPECT_EQ(item.m_Gems.size(), 1u);
  EXPECT_EQ(item.m_IdentifiedAttrs.size(), 2u);
  // A record that is to be reused must be cleared first, or identified attributes pile up with
  // each read.
  item.Clear();
  EXPECT_TRUE(item.m_IdentifiedAttrs.empty());
}

// Apart from its ids, bytes of kind, panel, quality and attribute kinds, its
// position, stack count and factor, a new or cleared item holds 0.
TEST(ItemRecords, ANewItemHasNoIconAndZeroSoulLevelAndExtraValue) {
  const SGLItemInfo item;
  EXPECT_EQ(item.m_Icon, 0xFFFFFFFFu);
  EXPECT_EQ(item.m_SoulLevel, 0);
  EXPECT_EQ(item.m_SoulMaxLevel, 0);
  EXPECT_EQ(item.m_ExtraValue, 0u);
  EXPECT_EQ(item.m_StackCount, 1);
  EXPECT_EQ(item.m_Factor, 1.0f);
  SGLItemInfo read;
  read.m_SoulLevel = 7;
  read.m_ExtraValue = 9;
  read.Clear();
  EXPECT_EQ(read.m_SoulLevel, 0);
  EXPECT_EQ(read.m_ExtraValue, 0u);
}

// The cases fit a level of id % 100 and a kind of id / 100 % 3: 515 gives level 15 and kind 2. On
// equal levels the first gem wins, so 108 before 208 gives kind 1. An id of 0xFFFFFFFF is passed
// over, and without a usable gem the kind becomes 255.
TEST(ItemRecords, TopGemLevel) {
  struct SCase {
    std::vector<uint32_t> gems;
    uint8_t level;
    uint8_t kind;
  };
  const std::vector<SCase> cases = {
      {{103, 215, 208}, 15, 2}, {{108, 208}, 8, 1}, {{}, 0, 255}, {{0xFFFFFFFF}, 0, 255}, {{300}, 0, 0}, {{515}, 15, 2},
  };
  for (const SCase& c : cases) {
    SGLItemInfo item;
    for (uint32_t id : c.gems) {
      item.m_Gems.emplace_back().m_GemID = id;
    }
    uint8_t kind = 0;
    EXPECT_EQ(GetEquipTopGemLevel(item, kind), c.level);
    EXPECT_EQ(kind, c.kind);
  }
}

TEST(ItemRecords, OrderLevelTextAndEssenceKind) {
  std::vector<SGLItemInfo> items(4);
  items[0].m_Level = 2, items[0].m_ItemID = 9;
  items[1].m_Level = 5, items[1].m_ItemID = 8;
  items[2].m_Level = 2, items[2].m_Grade = 3, items[2].m_ItemID = 7;
  items[3].m_Level = 2, items[3].m_ItemID = 1;
  // Higher levels sort first, then higher grades, then lower ids. Id 8 leads with level 5, id 7
  // follows with grade 3, and 1 comes before 9 on the id alone.
  std::sort(items.begin(), items.end());
  std::vector<unsigned long long> ids;
  for (const auto& item : items) {
    ids.push_back(item.m_ItemID);
  }
  EXPECT_EQ(ids, (std::vector<unsigned long long>{8, 7, 1, 9}));
  EXPECT_EQ(GetLevelText(5), "5级");
  EXPECT_EQ(GetLevelText(0), "");
  // Both numbers must match; neither kind 2 nor sub kind 8 is enough alone.
  EXPECT_TRUE(IsItemKindBuddyJingXue(2, 8));
  EXPECT_FALSE(IsItemKindBuddyJingXue(4, 8));
  EXPECT_FALSE(IsItemKindBuddyJingXue(2, 7));
}

TEST(ItemRecords, PanelHeaderCarriesTheSubIndexOnlyForRolePanels) {
  for (uint8_t panel : {0, 23, 29}) {
    EXPECT_EQ(ReadsBackTheSame<SGLItemPanelInfo>(Cat({U8(panel), U16(40), U16(8)})).GetPanelSize(), 48);
  }
  // These panels have one more byte in their header. Reading it for another panel, or leaving it
  // out here, would shift whatever follows the header.
  for (uint8_t panel : {5, 22, 25, 26}) {
    EXPECT_EQ(ReadsBackTheSame<SGLItemPanelInfo>(Cat({U8(panel), U16(40), U16(8), U8(3)})).m_SubIndex, 3);
  }
  SGLItemPanelInfo wrap;
  // The size is a 16-bit sum that wraps around: 65535 + 2 gives 1.
  wrap.m_BaseSize = 0xFFFF;
  wrap.m_ExtraSize = 2;
  EXPECT_EQ(wrap.GetPanelSize(), 1);
}

TEST(ItemRecords, SystemPrizeTravelsKindIdValueItemThenList) {
  const Bytes item = Cat({U8(1), U32(5), U16(6), Str("p")});
  const auto prize = ReadsBackTheSame<SSysPrizeCmd>(Cat({U8(2), U32(3), U16(4), item, U32(2), item, item}));
  EXPECT_EQ(prize.m_Value, 4);
  EXPECT_EQ(prize.m_Item.m_strText, "p");
  EXPECT_EQ(prize.m_All.m_Items.size(), 2u);

  SSysPrizeItemAll all;
  all.m_Items.resize(3);
  // The list had three entries before the read and has one after it, so reading replaces the list
  // instead of adding to it.
  ASSERT_TRUE(Read(all, Cat({U32(1), item})));
  EXPECT_EQ(all.m_Items.size(), 1u);
  SSysPrizeCmd empty;
  // The single item travels even when nothing was set, with its own defaults, and the list behind
  // it is just a count of 0.
  EXPECT_EQ(Write(empty), Cat({U8(0), U32(0xFFFFFFFF), U16(0), U8(0), U32(0xFFFFFFFF), U16(0), Str(""), U32(0)}));
}

}  // namespace
