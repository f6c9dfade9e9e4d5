/*
 * Checks the records of item requests and their replies. Records with the same layout in both
 * directions are read from bytes and must write those bytes again. Replies that hold an item or a
 * list of gems are read only, or are compared with a shorter output, because an item arrives in
 * its full form and gem lists are not written back. Items come from the GoodsItem helper, whose
 * stack count and text are chosen per call so that each item can be recognised after the read.
 */
#include <gtest/gtest.h>

#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/tests/ItemBytes.h"

namespace {

using namespace wire;

TEST(ItemRequestRecords, RequestsAndSymmetricRepliesRoundTrip) {
  ReadsBackTheSame<SCC2GS_ApplyPanelItem>(U8(5));
  ReadsBackTheSame<SCC2GS_Item_PanelSort>(U8(0));
  ReadsBackTheSame<SCC2GS_Item_MovePos>(Cat({U64(kGoodsItemID), U8(5), U16(2), U8(0), U16(9), U8(1)}));
  ReadsBackTheSame<SCC2GS_Item_ChangePos>(Cat({U64(kGoodsItemID), U64(7), U8(0), U16(3), U8(5), U16(2), U8(0)}));
  ReadsBackTheSame<SCC2GS_Item_Destroy>(Cat({U64(kGoodsItemID), U8(0), U16(12)}));
  ReadsBackTheSame<SCC2GS_Item_UseItem>(Cat({U64(kGoodsItemID), U32(2001)}));
  // The number is signed, so a negative value must survive the trip.
  ReadsBackTheSame<SCC2GS_Item_ChangeFashionDress>(I32(-3));
  ReadsBackTheSame<SItemInfoRequestCmd>(U32(99));
  ReadsBackTheSame<S_C_GS_RefineEquip>(Cat({U64(kGoodsItemID), U8(5), U16(1), U8(2)}));
  ReadsBackTheSame<S_GS_C_RefineEquipRt>(Cat({U8(1), U64(kGoodsItemID), U8(5), U16(1), U8(2)}));
  ReadsBackTheSame<S_C_GS_EquipCompose>(Cat({U64(kGoodsItemID), U64(8)}));
  ReadsBackTheSame<S_C_GS_EquipUpStar>(U64(kGoodsItemID));
  ReadsBackTheSame<S_C_GS_EquipSmelt>(U64(kGoodsItemID));
  ReadsBackTheSame<SCC2GS_DoJudgeObj>(U64(kGoodsItemID));
  ReadsBackTheSame<SCC2GS_EquipBeSetInfo>(Cat({U64(kGoodsItemID), U64(5), U8(2)}));
  ReadsBackTheSame<SCC2GS_GemTakeOffInfo>(Cat({U64(kGoodsItemID), U8(1)}));
  ReadsBackTheSame<SGS2CC_GemCarveInfo>(U64(kGoodsItemID));
  ReadsBackTheSame<SGS2CC_GemCarveInfoRt>(Cat({U8(1), U8(4)}));
  ReadsBackTheSame<SGS2CC_GemCompseInfoRt>(U8(1));
  ReadsBackTheSame<SGS2CC_ItemChangePanelSize>(Cat({U8(0), U16(40), U16(10)}));
  // The ids follow a 32-bit count, here 3, and one more byte comes after them; that byte would be
  // misread if the count were wrong.
  const auto ask = ReadsBackTheSame<SGLAskItemInfo>(Cat({U8(0), I32(3), U32(101), U32(102), U32(104), U8(2)}));
  EXPECT_EQ(ask.m_ExcelIDs, (std::vector<uint32_t>{101, 102, 104}));
  const auto star =
      ReadsBackTheSame<S_GS_C_EquipUpStarRt>(Cat({U8(1), U32(9), I32(8), I32(7), U8(6), U16(5), U64(kGoodsItemID)}));
  SGLItemInfo item;
  // Applying the reply copies its values into an existing item: the 16-bit 5 becomes the star
  // level and the leading 9 becomes m_StarValue3.
  star.ApplyTo(item);
  EXPECT_EQ(item.m_StarLevel, 5);
  EXPECT_EQ(item.m_StarValue3, 9u);
}

TEST(ItemRequestRecords, DefaultsOfTheClientRequests) {
  SGS2CC_GemCompose compose;
  for (int i = 0; i < 3; ++i) {
    compose.m_Stacks.push_back({kGoodsItemID + i, 1});
  }
  const Bytes stack = Cat({U64(kGoodsItemID), U8(1)});
  // The count of stacks is a single byte. The id after the stacks was never set and travels as all
  // ones.
  EXPECT_EQ(Write(compose),
            Cat({U8(3), stack, U64(kGoodsItemID + 1), U8(1), U64(kGoodsItemID + 2), U8(1), U64(~0ULL)}));
  EXPECT_EQ(ReadsBackTheSame<SGS2CC_GemCompose>(Write(compose)).m_Stacks.size(), 3u);
  SCC2GS_Item_Destroy destroy;
  EXPECT_EQ(Write(destroy), Cat({U64(~0ULL), U8(255), U16(0xFFFF)}));
  SCC2GS_Item_MovePos move;
  // A new move request has positions of 0, while the destroy request above starts at 0xFFFF; the
  // defaults are not shared between the requests.
  EXPECT_EQ(Write(move), Cat({U64(~0ULL), U8(255), U16(0), U8(255), U16(0), U8(255)}));
}

TEST(ItemRequestRecords, UpdateCarriesWhatTheChangeKindNeeds) {
  const Bytes panel = Cat({U8(0), U16(40), U16(0)});
  SGS2CC_UpdatePanelItem removed;
  removed.m_Change = kItemChange_Remove;
  // The first byte is the kind of change. With 2, only the item's id and position follow the panel
  // header, and they land in m_Item, whose other fields are not sent.
  ASSERT_TRUE(Read(removed, Cat({U8(2), U8(9), panel, U64(kGoodsItemID), U16(14)})));
  EXPECT_EQ(removed.m_Item.m_ItemID, kGoodsItemID);
  EXPECT_EQ(removed.m_Item.m_Pos, 14);
  EXPECT_EQ(Write(removed), Cat({U8(2), U8(9), panel, U64(kGoodsItemID), U16(14)}));

  SGS2CC_UpdatePanelItem other;
  // Change 5 ends after the panel header: no part of an item is read or written.
  ASSERT_TRUE(Read(other, Cat({U8(5), U8(0), panel})));
  EXPECT_EQ(Write(other), Cat({U8(5), U8(0), panel}));

  SGS2CC_UpdatePanelItem added;
  // Change 0 brings the whole item in its full form. Panel 5 has a sub index, so the item starts
  // one byte later than it would for panel 0.
  ASSERT_TRUE(Read(added, Cat({U8(0), U8(0), Cat({U8(5), U16(6), U16(0), U8(1)}), GoodsItem(4, "x")})));
  EXPECT_EQ(added.m_PanelInfo.m_SubIndex, 1);
  EXPECT_EQ(added.m_Item.m_StackCount, 4);
  EXPECT_EQ(added.m_Item.m_ItemID, kGoodsItemID);
}

TEST(ItemRequestRecords, ItemListsReadEachItemIntoAFreshRecord) {
  // The second item's text is empty and its stack count 1: nothing of the
  // first item may show through.
  const Bytes first = GoodsItem(9, "first");
  const Bytes second = GoodsItem(1, "");
  SGS2CC_ApplyPanelItemReturn panel;
  // This reply counts its items in 16 bits, whereas the list reply below uses 32 bits and puts its
  // list index after the items.
  ASSERT_TRUE(Read(panel, Cat({U8(0), U16(40), U16(0), U16(2), first, second})));
  ASSERT_EQ(panel.m_Items.size(), 2u);
  EXPECT_EQ(panel.m_Items[1].m_strItemText, "");

  SGS2CAskItemListRt list;
  ASSERT_TRUE(Read(list, Cat({U8(2), I32(2), first, second, U8(3)})));
  ASSERT_EQ(list.m_Items.size(), 2u);
  EXPECT_EQ(list.m_Items[0].m_strItemText, "first");
  EXPECT_EQ(list.m_Items[1].m_strItemText, "");
  EXPECT_EQ(list.m_Items[1].m_StackCount, 1);
  EXPECT_EQ(list.m_ListIndex, 3);

  SGS2CC_ApplyPanelItemReturn equip;
  // The sub index 2 comes before the item count, and a count of 0 is a valid reply.
  ASSERT_TRUE(Read(equip, Cat({U8(5), U16(6), U16(0), U8(2), U16(0)})));
  EXPECT_EQ(equip.m_PanelInfo.m_SubIndex, 2);
}

TEST(ItemRequestRecords, RepliesWithAnItemOrGemsRead) {
  const Bytes gem = Cat({U32(215), U8(1), U8(2), U8(3), U32(55), U16(4), U32(66), Str("g")});
  SGS2CC_EquipBeSetInfoRt inlay;
  // The gem that was set comes first, then a 32-bit count and the item's full list of gems. Two
  // equal gems are kept as two entries.
  ASSERT_TRUE(Read(inlay, Cat({U64(kGoodsItemID), U8(1), U8(2), gem, I32(2), gem, gem})));
  EXPECT_EQ(inlay.m_Gems.size(), 2u);
  EXPECT_EQ(inlay.m_Gem.m_GemID, 215u);
  EXPECT_EQ(Write(inlay), Cat({U64(kGoodsItemID), U8(1), U8(2), gem}));  // the gem list is only read

  SCC2GS_GemTakeOffInfoRt takeOff;
  ASSERT_TRUE(Read(takeOff, Cat({U64(kGoodsItemID), U8(0), U8(1), I32(1), gem})));
  EXPECT_EQ(takeOff.m_Gems.size(), 1u);
  // The output stops before the gem count, so the list cannot be recovered from what this record
  // writes.
  EXPECT_EQ(Write(takeOff), Cat({U64(kGoodsItemID), U8(0), U8(1)}));

  SGS2CC_DoJudgeObjRt judge;
  // The item follows the result byte even when the result is kJudgeResult_NoScroll, so it has to
  // be read for that result too.
  ASSERT_TRUE(Read(judge, Cat({U8(kJudgeResult_NoScroll), GoodsItem(1, "j")})));
  EXPECT_EQ(judge.m_Item.m_strItemText, "j");
  SGS2CC_EquipSmeltRt smelt;
  ASSERT_TRUE(Read(smelt, Cat({U8(1), U64(kGoodsItemID), GoodsItem(2, "s")})));
  EXPECT_EQ(smelt.m_Item.m_StackCount, 2);
  S_GS_C_ComposeEquipRt compose;
  // Three values of 8, 16 and 8 bits lie between the result and the item; checking the last of
  // them and reading the item confirms their widths.
  ASSERT_TRUE(Read(compose, Cat({U8(1), U8(2), U16(3), U8(4), GoodsItem(1, "c")})));
  EXPECT_EQ(compose.m_Byte3, 4);
  SItemInfoResponseCmd link;
  ASSERT_TRUE(Read(link, Cat({U32(99), GoodsItem(1, "l")})));
  EXPECT_EQ(link.m_LinkID, 99u);
  EXPECT_EQ(link.m_Item.m_strItemText, "l");
}

}  // namespace
