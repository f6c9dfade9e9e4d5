/*
 * Pins the tagged byte layout of chat, tip, bulletin, link, GM and voice records. Expected bytes
 * are built by hand with CTagged and compared with what a record writes; the same bytes are then
 * read into a fresh record where the two directions need separate checks. In many of these records
 * an early mask, kind, type or length decides which fields follow, so a wrong early byte shifts
 * everything after it. Further cases feed counts and lengths that do not match the data and check
 * both the result of the read and what the record holds afterwards.
 */
#include "game/protocol/SimpleComMsg.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/protocol/BulletinRecords.h"
#include "game/protocol/CommonTipsRecords.h"
#include "game/protocol/GmRecords.h"
#include "game/protocol/HyperlinkRecords.h"
#include "game/protocol/VoiceChatRecords.h"
#include "game/protocol/tests/TaggedBytes.h"

namespace {

using namespace prototest;

TEST(SimpleComMsg, ListsTravelByPresenceBit) {
  SSimpleComMsg msg;
  msg.AddInt(5);
  msg.AddInt(7);
  // Each value is a tag followed by its data: tag 1 with mask 1, tag 1 with count 2, then tag 4
  // with 0x85 and 0x87 for the small ints 5 and 7.
  EXPECT_EQ(Write(msg), (Bytes{0x01, 0x01, 0x01, 0x02, 0x04, 0x85, 0x04, 0x87}));
  EXPECT_EQ(msg.m_Mask, 1);
  int value = 0;
  // Positions count from 1, so 2 is the second value. Position 0 and positions past the end return
  // false and leave the output variable as it was.
  EXPECT_TRUE(msg.GetInt(2, value));
  EXPECT_EQ(value, 7);
  EXPECT_FALSE(msg.GetInt(3, value));
  EXPECT_FALSE(msg.GetInt(0, value));
  EXPECT_EQ(value, 7);

  SSimpleComMsg empty;
  // With no list filled only the zero mask travels; there are no zero counts for the absent lists.
  ExpectGolden(empty, Bytes{0x01, 0x00});

  SSimpleComMsg all;
  all.AddFloat(0.5f);
  all.AddString("名");
  all.AddLongLong(-2);
  all.AddULong(9);
  // This list is filled without an Add call and its bit still appears in the mask, so the mask
  // follows from what the lists hold.
  all.m_DoubleList = {1.0};
  // Mask 0x3E has bits 1 to 5 set: float 0x02, string 0x04, long long 0x08, unsigned long 0x10 and
  // double 0x20. Bit 0 belongs to the int list, which is empty here. The lists follow in bit
  // order, each behind its own count.
  const Bytes golden = CTagged()
                           .UChar(0x3E).UChar(1).Float(0.5f).UChar(1).Str("名").UChar(1).LongLong(-2)
                           .UChar(1).ULong(9).UChar(1).Double(1.0);
  ExpectGolden(all, golden);
  SSimpleComMsg read;
  ASSERT_TRUE(Read(golden, read));
  std::string text;
  long long big = 0;
  uint32_t id = 0;
  float f = 0;
  EXPECT_TRUE(read.GetString(1, text) && read.GetLongLong(1, big) && read.GetULong(1, id) && read.GetFloat(1, f));
  EXPECT_EQ(text, "名");
  EXPECT_EQ(big, -2);
  EXPECT_EQ(id, 9u);
}

// A count above 20 ends the record: the read succeeds without a log line and
// keeps the lists read before it; the lists from there on stay empty.
TEST(SimpleComMsg, CountAboveTwentyEndsTheRecordAndLeavesTheLaterListsEmpty) {
  // One value more than a list may hold.
  CTagged floats;
  for (int i = 0; i < 21; ++i) {
    floats.Float(1);
  }
  SSimpleComMsg msg;
  // A value already in the record shows whether the read empties lists it never reaches: 3 must be
  // gone afterwards, and the 8 in the bytes must not arrive.
  msg.AddULong(3);
  testing::internal::CaptureStdout();
  EXPECT_TRUE(ReadAsReceived(CTagged().UChar(0x12).UChar(21).Add(floats).UChar(1).ULong(8), msg));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // The mask keeps the bits that were read although both lists are empty, so a set bit does not
  // prove that a list has values.
  EXPECT_EQ(msg.m_Mask, 0x12);
  EXPECT_TRUE(msg.m_FloatList.empty());
  EXPECT_TRUE(msg.m_ULongList.empty());

  // Mask 3 announces ints and floats. The int list is complete before the count of 21 is met, so 4
  // and 9 stay.
  EXPECT_TRUE(ReadAsReceived(CTagged().UChar(3).UChar(2).Int(4).Int(9).UChar(21).Add(floats), msg));
  EXPECT_EQ(msg.m_IntList, (std::vector<int>{4, 9}));
  EXPECT_TRUE(msg.m_FloatList.empty());

  // A count within 20 that runs past the bytes still fails the read.
  EXPECT_FALSE(Read(CTagged().UChar(1).UChar(20).Int(4), msg));

  SSimpleComMsg full;
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(full.AddInt(i));
  }
  testing::internal::CaptureStdout();
  // The sending side keeps the same limit: the 21st value is refused with one printed line, and
  // the 20 already stored remain.
  EXPECT_FALSE(full.AddInt(20));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: SSimpleComMsg: a list holds at most 20 values\n");
  EXPECT_EQ(full.m_IntList.size(), 20u);
}

TEST(CommonTipsRecords, MapsTravelWithTheirCompanions) {
  SCommonTipsInfo tip;
  tip.m_TipKind = 1;
  tip.m_TextID = 3001;
  // The keys are given out of order on purpose; the map sorts them, so key 1 is written before key
  // 2.
  tip.m_TextParams = {{2, "b"}, {1, "a"}};
  tip.m_TextParamsEx = {{1, 9}};
  tip.m_NumParams = {{1, -5}};
  tip.m_FloatParams = {{4, 0.25f}};
  tip.m_FloatParamsEx = {{4, 1}};
  tip.m_TextIDParamsEx = {{1, 1}};  // without its value map: does not travel
  // Mask 0xD3 is 0x01 and 0x02 for the text parameters and their companion, 0x10 for the numbers,
  // and 0x40 and 0x80 for the floats and their companion. A companion has the bit just above its
  // value map, and its entries follow directly after that map.
  const Bytes golden = CTagged()
                           .UChar(1).ULong(3001).UChar(0).UChar(0xD3)
                           .UChar(2).UChar(1).Str("a").UChar(2).Str("b")
                           .UChar(1).UChar(1).UChar(9)
                           .UChar(1).UChar(1).Int(-5)
                           .UChar(1).UChar(4).Float(0.25f)
                           .UChar(1).UChar(4).UChar(1);
  // Writing and reading are checked apart because the record read back differs from the one
  // written: the companion without a value map is lost on the way.
  EXPECT_EQ(Write(tip), golden);
  SCommonTipsInfo read;
  ASSERT_TRUE(Read(golden, read));
  EXPECT_EQ(read.m_TextParams, tip.m_TextParams);
  EXPECT_EQ(read.m_TextParamsEx, tip.m_TextParamsEx);
  EXPECT_EQ(read.m_FloatParamsEx, tip.m_FloatParamsEx);
  EXPECT_TRUE(read.m_TextIDParamsEx.empty());

  SCommonTipsInfo companionOnly;
  companionOnly.m_TextParamsEx = {{1, 1}};
  // The mask is 0 although a map is filled, since a companion travels only beside its value map.
  ExpectGolden(companionOnly, CTagged().UChar(255).ULong(0xFFFFFFFF).UChar(0).UChar(0));

  // A companion bit without its value bit is not read.
  SCommonTipsInfo stray;
  // Mask 0x02 is followed by no bytes at all; the read can succeed only because it ignores that
  // bit.
  ASSERT_TRUE(Read(CTagged().UChar(0).ULong(1).UChar(0).UChar(0x02), stray));
  // The count says 200 entries but the bytes hold one, so the read fails.
  EXPECT_FALSE(Read(CTagged().UChar(0).ULong(1).UChar(0).UChar(0x10).UChar(200).UChar(1).Int(1), stray));
}

// The kind selects the fields, and kind 2 has a second selector: sub kind 2 carries a text, 1
// carries an id and 0 carries nothing more. Fields the selected layout does not use are not
// written.
TEST(BulletinRecords, EachKindCarriesItsFields) {
  const struct {
    const char* name;
    std::function<void(SGS2CCCBulletinInfo&)> fill;
    Bytes golden;
  } cases[] = {
      {"kind 1",
       [](SGS2CCCBulletinInfo& b) {
         b.m_Kind = 1;
         b.m_BulletinID = 4;
         b.m_Value3 = 60;
         b.m_Bytes = {1, 0, 2};
         b.m_strText = "hi";
       },
       CTagged().UChar(1).ULong(4).ULong(0).ULong(60).UChar(1).UChar(0).UChar(2).Str("hi")},
      {"kind 2 text",
       [](SGS2CCCBulletinInfo& b) {
         b.m_Kind = 2;
         b.m_SubKind = 2;
         b.m_strText = "t";
       },
       CTagged().UChar(2).UChar(2).Str("t")},
      {"kind 2 id",
       [](SGS2CCCBulletinInfo& b) {
         b.m_Kind = 2;
         b.m_SubKind = 1;
         b.m_ID = 5;
       },
       CTagged().UChar(2).UChar(1).ULong(5)},
      {"kind 2 other", [](SGS2CCCBulletinInfo& b) { b.m_Kind = 2; }, CTagged().UChar(2).UChar(0)},
      {"kind 3", [](SGS2CCCBulletinInfo& b) { b.m_Kind = 3; }, CTagged().UChar(3).ULong(0xFFFFFFFF)},
      {"kind 4", [](SGS2CCCBulletinInfo& b) { b.m_Kind = 4; }, CTagged().UChar(4)},
  };
  SGS2CCCBulletinListInfo list;
  CTagged listBytes;
  // This count is written before the loop and must equal the number of cases above, so adding a
  // case means raising it.
  listBytes.Int(6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SGS2CCCBulletinInfo bulletin;
    c.fill(bulletin);
    ExpectGolden(bulletin, c.golden);
    list.m_List.push_back(bulletin);
    // The same bytes serve for the bulletin alone and inside the list, as list entries follow one
    // another with nothing in between.
    listBytes.Add(c.golden);
  }
  ExpectGolden(list, listBytes);
  SGS2CCCBulletinListInfo hostile;
  // A million entries are announced and the bytes hold a single one-byte bulletin; the read must
  // fail.
  EXPECT_FALSE(Read(CTagged().Int(1000000).UChar(4), hostile));
}

// A link starts with its type and, for the types in this table other than 8, an id that defaults
// to 0xFFFFFFFF. Type 8 puts its own values first and its 0xFFFFFFFF near the end. Type 2 is
// tested with the item links below.
TEST(HyperlinkRecords, LinkTypesAndFreeSlots) {
  const struct {
    uint8_t type;
    std::function<void(SHyperlinkData&)> fill;
    Bytes golden;
  } cases[] = {
      {1, [](SHyperlinkData&) {}, CTagged().UChar(1).ULong(0xFFFFFFFF)},
      {3, [](SHyperlinkData& l) { l.m_ID1 = 3; }, CTagged().UChar(3).ULong(0xFFFFFFFF).ULong(3)},
      {4, [](SHyperlinkData& l) { l.m_ID2 = 4; }, CTagged().UChar(4).ULong(0xFFFFFFFF).ULong(4)},
      {5, [](SHyperlinkData& l) { l.m_strText1 = "npc"; }, CTagged().UChar(5).ULong(0xFFFFFFFF).ULong(0).Str("npc")},
      {6, [](SHyperlinkData& l) { l.m_ID3 = 6; }, CTagged().UChar(6).ULong(0xFFFFFFFF).ULong(6).Str("")},
      {7, [](SHyperlinkData& l) { l.m_strText2 = "s"; }, CTagged().UChar(7).ULong(0xFFFFFFFF).Str("s")},
      {8,
       [](SHyperlinkData& l) {
         l.m_Value = 1;
         l.m_Short = 2;
         l.m_Value2 = -3;
         l.m_strText3 = "x";
       },
       CTagged().UChar(8).ULong(1).UShort(2).Int(0).Int(-3).ULong(0xFFFFFFFF).Str("x")},
      {9, [](SHyperlinkData& l) { l.m_LastValue = 9; }, CTagged().UChar(9).ULong(0xFFFFFFFF).ULong(9)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    SHyperlinkData link;
    // The type is set before the fill function runs, since it decides which of the filled fields
    // are written.
    link.m_Type = c.type;
    c.fill(link);
    EXPECT_FALSE(link.IsAvaiable());
    ExpectGolden(link, c.golden);
  }
  SHyperlinkData free;
  EXPECT_TRUE(free.IsAvaiable());
  // Type 10 counts as a free slot just like the default type, so a slot can be free without its
  // type being the default.
  free.m_Type = 10;
  EXPECT_TRUE(free.IsAvaiable());
}

TEST(HyperlinkRecords, SystemMessageWithLinks) {
  SGS2CC_SystemMsg msg;
  msg.m_strText = "notice";
  msg.m_NoticeKind = 3;
  msg.m_Accessory.m_OwnerID = 1;
  msg.m_Accessory.m_Links[1].m_Type = 5;
  msg.m_Accessory.m_Links[1].m_ID3 = 12;
  // Type 12 has no body in the expected bytes, but its type byte still travels and must come back
  // unchanged.
  msg.m_Accessory.m_Links[2].m_Type = 12;
  // The types of the three slots come first, 0, 5 and 12, and the link bodies after them. Only
  // slot 1 has a body, and that body repeats its type 5.
  const Bytes golden = CTagged()
                           .Str("notice").UChar(3).UChar(0).ULong(1).Str("")
                           .UChar(0).UChar(5).UChar(12)
                           .UChar(5).ULong(0xFFFFFFFF).ULong(12).Str("");
  ExpectGolden(msg, golden);
  SGS2CC_SystemMsg read;
  ASSERT_TRUE(Read(golden, read));
  EXPECT_EQ(read.m_Accessory.m_Links[1].m_ID3, 12u);
  EXPECT_EQ(read.m_Accessory.m_Links[2].m_Type, 12);
}

TEST(HyperlinkRecords, ItemLinksCarryTheItemInItsShortForm) {
  SBaseAccessoryData out;
  out.m_Links[0].m_Type = 9;
  out.m_Links[1].m_Type = kLinkType_Item;
  SGLItemInfo& item = out.m_Links[1].m_Item;
  item.m_Kind = 7;  // a kind without a kind part
  // On this panel the item's 64-bit id is left out of its bytes.
  item.m_Panel = kItemPanel_NoItemID;
  item.m_strName = "剑";
  const Bytes itemBytes = CTagged()
                              .UChar(7).UChar(0).UChar(29).UShort(0xFFFF).ULong(0xFFFFFFFF).ULong(0)
                              .UChar(0).UChar(0).Str("剑").Str("").Str("").Str("").ULong(0xFFFFFFFF).UChar(0)
                              .UChar(0).ULong(0).UShort(0).UChar(0);
  const Bytes golden = CTagged()
                           .ULong(0xFFFFFFFF).Str("").UChar(9).UChar(2).UChar(0)
                           .UChar(9).ULong(0xFFFFFFFF).ULong(0)
                           .UChar(2).ULong(0xFFFFFFFF).Add(itemBytes);
  // Only the writing direction is checked here, because a read expects the full item with its
  // level byte.
  EXPECT_EQ(Write(out), golden);

  // Servers send the item in full form: the level byte follows the two bytes.
  const Bytes fullItem = CTagged()
                             .UChar(7).UChar(0).UChar(29).UShort(0xFFFF).ULong(0xFFFFFFFF).ULong(0)
                             .UChar(0).UChar(0).UChar(4).Str("剑").Str("").Str("").Str("").ULong(0).UChar(0)
                             .UChar(0).ULong(0).UShort(0).UChar(0);
  SBaseAccessoryData in;
  ASSERT_TRUE(Read(CTagged().ULong(1).Str("").UChar(2).UChar(0).UChar(0).UChar(2).ULong(5).Add(fullItem), in));
  EXPECT_EQ(in.m_Links[0].m_Item.m_strName, "剑");
  // If the reader missed the level byte, it would take the 4 for the start of the name, so the
  // name and the level are checked together.
  EXPECT_EQ(in.m_Links[0].m_Item.m_Level, 4);
}

TEST(GmRecords, ConsoleAndGmRecords) {
  SGS2CC_ConsoleMsg console;
  console.m_strText = "c";
  ExpectGolden(console, CTagged().Str("c"));
  SCC2GS_GMCmd cmd;
  cmd.m_strCmd = "..gm level 10";
  // The field in front of the command text is left unset and travels as 0xFFFF.
  ExpectGolden(cmd, CTagged().UShort(0xFFFF).Str("..gm level 10"));
  SActActiveGMRightInfo rights;
  rights.m_PlayerID = 77;
  rights.m_strText = "key";
  ExpectGolden(rights, CTagged().ULong(77).Int(0).Str("key"));
  SGS2CC_ActiveGmRightReturn level;
  level.m_GmLevel = 3;
  ExpectGolden(level, CTagged().Int(3));
}

TEST(VoiceChatRecords, ClipTravelsOnlyWhenPresent) {
  S_C_GS_GetVoiceChatData ask;
  ExpectGolden(ask, CTagged().ULong(0).Str(""));  // the request starts at voice 0, the reply at -1
  ask.m_VoiceID = 12;
  ExpectGolden(ask, CTagged().ULong(12).Str(""));
  S_GS_C_GetVoiceChatData none;
  // With no clip the length is 0 and the record ends after the second int; no empty block is
  // written.
  ExpectGolden(none, CTagged().ULong(0xFFFFFFFF).Int(0).Int(0));
  S_GS_C_GetVoiceChatData clip;
  clip.m_VoiceID = 12;
  clip.m_Voice = {'#', '!', 'A', 'M', 'R'};
  // The length 5 is derived from the clip's size, and the block follows after the second int.
  ExpectGolden(clip, CTagged().ULong(12).Int(5).Int(0).Block({'#', '!', 'A', 'M', 'R'}));
}

TEST(VoiceChatRecords, HostileClipLengthsFailBeforeAllocating) {
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"beyond the bytes left", CTagged().ULong(1).Int(100).Int(0).Block({1, 2, 3})},
      {"above the cap", CTagged().ULong(1).Int(0x7FFFFFFF).Int(0).Block({1})},
      {"negative", CTagged().ULong(1).Int(-5).Int(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    S_GS_C_GetVoiceChatData clip;
    EXPECT_FALSE(Read(c.bytes, clip));
    // The clip must still be empty after the failure, so no buffer sized by the bad length is left
    // behind.
    EXPECT_TRUE(clip.m_Voice.empty());
  }
  // All announced bytes are present here, so only the length cap, exceeded by one, can make this
  // read fail.
  Bytes big(kMaxVoiceClipLength + 1, 0);
  S_GS_C_GetVoiceChatData clip;
  EXPECT_FALSE(Read(CTagged().ULong(1).Int(static_cast<int>(big.size())).Int(0).Block(big), clip));
}

}  // namespace
