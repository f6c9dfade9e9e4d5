/*
 * Pins the byte layout of the player records: character, foster, sword-point, attribute and
 * player-info records are written and compared with bytes spelled out by hand or with their own
 * earlier output, and several are read back. SampleCharacter and CharacterBytes describe one
 * character from two sides, as fields and as wire bytes, and the larger player-info cases join
 * those bytes with Head and further blocks. The character's reader wants a sword-point block that
 * its writer leaves out, so SwardPointBytes is added wherever character bytes are to be read
 * whole.
 */
#include "game/protocol/PlayerInfo.h"

#include <gtest/gtest.h>

#include "game/protocol/SwardPointRecords.h"
#include "game/protocol/tests/TaggedBytes.h"

namespace {

using namespace prototest;

// CharacterBytes spells these values out by position, so a change here needs the same change
// there. Fields left unset rely on their defaults, which also show up in those bytes.
SActCharacterInfo SampleCharacter() {
  SActCharacterInfo c;
  c.m_Slot = 1;
  c.m_GlobalID = 501;
  c.m_CharacterID = 77;
  c.m_fPosX = 1.5f;
  c.m_strName = "Lin";
  c.m_ZhiYe = 2;
  c.m_Level = 30;
  c.m_Currency.m_llMoney = 9000;
  c.m_Currency.m_llPoint = 12;
  c.m_llExp = 400;
  c.m_Vigor = 80;
  c.m_llZhanHun = 5;
  c.m_CreditBoard.m_Value4 = 1234;
  return c;
}

// The character as its writer sends it (no sword-point block).
CTagged CharacterBytes() {
  CTagged t;
  t.UChar(1).UChar(0).ULong(501).ULong(77).Float(1.5f).Float(0).Str("Lin").Str("")
      .UChar(0).UChar(0).UChar(2).UChar(0).UShort(30).ULong(0)
      .LongLong(9000).LongLong(12)
      .LongLong(400).LongLong(0).Int(0).Bool(false).Int(80).Int(0).LongLong(5).Int(0).UChar(1)
      .Int(0).Int(0).Int(0).Int(0).Int(0)
      .ULong(0).ULong(0).LongLong(0).ULong(0).LongLong(0);
  for (int i = 0; i < 8; ++i) {
    t.UShort(0);
  }
  t.ULong(1234).ULong(0).ULong(0).ULong(0).ULong(0);
  return t;
}

// The sword-point block a server appends after each listed character.
CTagged SwardPointBytes(CTagged t) {
  // The nonzero 1, 9 and 2 are there to be lost: a character read with this block and written
  // again must not send them.
  return t.UShort(0).UShort(0).UShort(0).Int(0).UChar(0).UChar(0).UChar(1).ULong(9).UChar(2)
      .ULong(0).ULong(0).ULong(0).ULong(0).UShort(0);
}

TEST(PlayerRecords, EmptyCharacterIsItsSlotByte) {
  SActCharacterInfo empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_EQ(Write(empty), B(CTagged().UChar(255)));
  SActCharacterInfo read;
  read.m_strName = "x";
  // Slot 7 alone is a complete record too. The read succeeds after one byte and leaves the other
  // fields as they were instead of clearing them, so a reused record keeps its old name.
  ASSERT_TRUE(Read(B(CTagged().UChar(7)), read));
  EXPECT_EQ(read.m_Slot, 7);
  EXPECT_EQ(read.m_strName, "x");
}

TEST(PlayerRecords, CharacterWriterOmitsTheBlockTheReaderExpects) {
  SActCharacterInfo c = SampleCharacter();
  const Bytes written = B(CharacterBytes());
  EXPECT_EQ(Write(c), written);

  // Own writer's bytes: every field is read, then the sword-point block is missing.
  SActCharacterInfo short_read;
  EXPECT_FALSE(Read(written, short_read));
  EXPECT_EQ(short_read.m_strName, "Lin");
  EXPECT_EQ(short_read.m_CreditBoard.m_Value4, 1234u);

  // The server form reads whole and writes back as the client form.
  SActCharacterInfo read;
  ASSERT_TRUE(Read(B(SwardPointBytes(CharacterBytes())), read));
  EXPECT_EQ(Write(read), written);
  EXPECT_EQ(read.GetClientShowLevel(), 30);
  EXPECT_FALSE(read.IsNewCreate());
}

TEST(PlayerRecords, CharacterDefaultsAndLevels) {
  SActCharacterInfo c;
  EXPECT_EQ(c.GetGlobalID(), 0xFFFFFFFFu);
  EXPECT_EQ(c.m_Byte5, 1);
  EXPECT_TRUE(c.m_SceneID.IsInvalid());
  EXPECT_EQ(c.GetClientShowLevel(), 1);
  EXPECT_FALSE(c.IsNewCreate());  // the kept creation mark starts at 1
  c.m_CreateMark = 0;
  EXPECT_TRUE(c.IsNewCreate());
}

// The kind picks what follows it: 0 sends both parts, 1 the first, 2 the second, while 3 sends
// nothing more. m_ByteA and m_ValueB go with the second part, since kind 1 omits them.
TEST(PlayerRecords, FosterByKind) {
  SGodRoleAttrFoster f;
  f.m_Kind = 3;
  EXPECT_EQ(Write(f), B(CTagged().UChar(3)));
  f.m_Kind = 1;
  f.m_First = {1, 2, 3, 4, 5};
  EXPECT_EQ(Write(f), B(CTagged().UChar(1).Int(1).Int(2).Int(3).Int(4).Int(5)));
  f.m_Kind = 0;
  f.m_ByteA = 4;
  f.m_ValueB = 6;
  f.m_Second = {-1, 0, 0, 0, 9};
  // Kind 0 interleaves the arrays instead of sending one after the other: {1, 2, 3, 4, 5} and {-1,
  // 0, 0, 0, 9} travel as the pairs 1 -1, 2 0, 3 0, 4 0, 5 9.
  ExpectGolden(f, CTagged().UChar(0).UChar(4).UShort(6).Int(1).Int(-1).Int(2).Int(0).Int(3).Int(0).Int(4).Int(0)
                      .Int(5).Int(9));
  f.m_Kind = 2;
  ExpectGolden(f, CTagged().UChar(2).UChar(4).UShort(6).Int(-1).Int(0).Int(0).Int(0).Int(9));

  // Assignment copies only the parts the source's kind names.
  SGodRoleAttrFoster stored;
  stored.m_First = {7, 7, 7, 7, 7};
  // f is of kind 2 here, so m_First keeps its sevens and m_Second is taken over. With kind 5
  // below, m_Second is not copied either and its eights stay.
  stored = f;
  EXPECT_EQ(stored.m_First[0], 7);
  EXPECT_EQ(stored.m_Second[0], -1);
  f.m_Kind = 5;
  stored.m_Second.fill(8);
  stored = f;
  EXPECT_EQ(stored.m_Second[0], 8);
}

TEST(PlayerRecords, FosterReadAsReceivedIsTheRecordOnTheWire) {
  const struct {
    const char* name;
    CTagged bytes;
    uint8_t kind;
    uint8_t byteA;
    unsigned short valueB;
    int first;
    int second;
  } cases[] = {
      {"both parts", CTagged().UChar(0).UChar(4).UShort(6).Int(1).Int(-1).Int(2).Int(0).Int(3).Int(0).Int(4).Int(0)
                         .Int(5).Int(9),
       0, 4, 6, 5, 9},
      {"first part", CTagged().UChar(1).Int(1).Int(2).Int(3).Int(4).Int(5), 1, 0, 0, 5, 0},
      {"kind 3", CTagged().UChar(3), 3, 0, 0, 0, 0},
      {"kind 255", CTagged().UChar(255), 255, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SGodRoleAttrFoster read;
    ASSERT_TRUE(ReadAsReceived(B(c.bytes), read));
    EXPECT_EQ(read.m_Kind, c.kind);
    EXPECT_EQ(read.m_ByteA, c.byteA);
    EXPECT_EQ(read.m_ValueB, c.valueB);
    // The last elements, 5 and 9, come out right only if the pairs are split correctly to the end.
    // A part that the kind leaves out is zero in a fresh record.
    EXPECT_EQ(read.m_First[4], c.first);
    EXPECT_EQ(read.m_Second[4], c.second);
    EXPECT_EQ(Write(read), B(c.bytes));
  }
}

TEST(PlayerRecords, SwardPointCountIsOneByte) {
  SActiveSwardPointInfo info;
  // The count is capped and not wrapped: 300 points go out as 255, where cutting 300 to one byte
  // would leave 44.
  info.m_Points.resize(300);
  const Bytes bytes = Write(info);
  SActiveSwardPointInfo read;
  ASSERT_TRUE(Read(bytes, read));
  EXPECT_EQ(read.m_Points.size(), 255u);
}

// An empty record carries 1 in its first value and 0 in every other.
TEST(PlayerRecords, AnEmptySwardPointRecordStartsWithOne) {
  SActiveSwardPointInfo empty;
  EXPECT_EQ(empty.m_Value1, 1);
  EXPECT_EQ(empty.m_nDrawCount, 0);
  EXPECT_EQ(empty.m_nBoardPos, 0);
  EXPECT_EQ(empty.m_nActivePoint, 0);
  SActiveSwardPointInfo read;
  read.m_Value1 = 0;
  ASSERT_TRUE(Read(Write(empty), read));
  EXPECT_EQ(read.m_Value1, 1);

  read.m_Value1 = 4;
  read.m_nDrawCount = 2;
  read.m_nActivePoint = 30;
  read.m_Points.resize(3);
  read.m_Values[3] = 8;
  read.m_Value5 = 6;
  read.Clear();
  EXPECT_EQ(read.m_Value1, 1);
  EXPECT_EQ(read.m_nDrawCount, 0);
  EXPECT_EQ(read.m_nActivePoint, 0);
  EXPECT_TRUE(read.m_Points.empty());
  EXPECT_EQ(read.m_Values[3], 0u);
  EXPECT_EQ(read.m_Value5, 0);
}

TEST(PlayerRecords, AttrBlocksOutOfRange) {
  SActRoleAttrInfo info;
  info.GetAttrBlock(2).m_Attr[25] = 4;
  EXPECT_EQ(info.GetAttrBlock(2).GetAttr(25), 4);
  EXPECT_EQ(info.GetAttrBlock(2).GetAttr(26), 0);
  // Indexes 13 and 99 give the same block, so a value stored through one would be seen through the
  // other.
  EXPECT_EQ(&info.GetAttrBlock(13), &info.GetAttrBlock(99));
  info.GetAttrBlock(2).m_Extra[0] = 3;
  // ClearGod resets m_Attr but leaves m_Extra alone.
  info.ClearGod();
  EXPECT_EQ(info.GetAttrBlock(2).GetAttr(25), 0);
  EXPECT_EQ(info.GetAttrBlock(2).m_Extra[0], 3);
}

CTagged Head(uint8_t kind) { return CTagged().UChar(kind).UChar(9); }

TEST(PlayerRecords, WholeAndBriefForms) {
  SActPlayerInfo info;
  info.m_UpdateSubType = 9;
  info.m_CharInfo = SampleCharacter();
  info.m_QiShuAttr.m_Value[7] = 3;
  info.m_RoleAttrInfo.GetAttrBlock(0).m_Attr[0] = 100;

  CTagged qishu;
  for (int i = 0; i < 8; ++i) {
    qishu.UShort(0).ULong(i == 7 ? 3 : 0).UShort(0);
  }
  CTagged block0;
  block0.Int(100);
  for (int i = 1; i < 26; ++i) {
    block0.Int(0);
  }
  // Kinds 5 and 9 consist of the two head bytes alone. Kind 6 is a shortened character followed by
  // attribute block 0; after 1234 it sends three more numbers, not four as the full character
  // does.
  const struct {
    uint8_t kind;
    Bytes bytes;
  } cases[] = {
      {1, B(Head(1).Add(CharacterBytes()).Add(qishu))},
      {2, B(Head(2).Add(CharacterBytes()))},
      {3, B(Head(3).ULong(501).Add(qishu))},
      {5, B(Head(5))},
      {6, B(Head(6).ULong(501).Str("Lin").UChar(0).UChar(0).UChar(2).UShort(30).ULong(1234).ULong(0).ULong(0).ULong(0)
              .Add(block0))},
      {9, B(Head(9))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    info.m_UpdateType = c.kind;
    EXPECT_EQ(Write(info), c.bytes);
  }
  // Kinds 1 and 2 are read with the server's trailing block.
  SActPlayerInfo read;
  ASSERT_TRUE(Read(B(Head(2).Add(SwardPointBytes(CharacterBytes()))), read));
  EXPECT_EQ(read.GetMoney(), 9000);
  EXPECT_EQ(read.GetPoint(), 12);
  EXPECT_EQ(read.GetZhanHun(), 5);
  SActPlayerInfo brief;
  // Index 4 is the kind 6 row, so a row added above it shifts this lookup. That form needs no
  // sword-point block and reads back from its own writer's bytes.
  ASSERT_TRUE(Read(cases[4].bytes, brief));
  EXPECT_EQ(Write(brief), cases[4].bytes);
}

TEST(PlayerRecords, PartialFormCarriesTheSetFlags) {
  SActPlayerInfo info;
  info.m_UpdateType = 4;
  info.m_CharInfo.m_GlobalID = 501;
  // The flags travel as a bit mask, lowest flag in the lowest bit: 3, 4 and 6 make 0x08 + 0x10 +
  // 0x40 = 0x58, and 13 to 15 make 0x20 + 0x40 + 0x80 = 0xE0 in the second byte. The fields follow
  // in flag order.
  for (unsigned short flag : {3, 4, 6, 13, 14, 15}) {
    info.m_UpdateFlags.SetFlag(flag);
  }
  info.m_CharInfo.m_SceneID = SCENE_ID(3, 1);
  info.m_CharInfo.m_Currency.m_llMoney = 10;
  info.m_CharInfo.m_CreditBoard.m_Value4 = 50;
  info.m_ReliveCount = 2;
  const Bytes golden = B(CTagged().UChar(4).UChar(0).ULong(501).Block({0x58, 0xE0})
                           .ULong(0x00010003).LongLong(10).LongLong(0)
                           .ULong(50).ULong(0).ULong(0).ULong(0).ULong(0).Int(2));
  ExpectGolden(info, golden);
  SActPlayerInfo read;
  ASSERT_TRUE(Read(golden, read));
  EXPECT_EQ(read.m_CharInfo.m_SceneID, SCENE_ID(3, 1));
  EXPECT_TRUE(read.m_UpdateFlags.IsHaveFlag(15));

  // Each flag alone, field by field.
  const struct {
    unsigned short flag;
    Bytes bytes;
  } fields[] = {
      {0, B(CTagged().ULong(501))},      {1, B(CTagged().ULong(0xFFFFFFFF))},
      {2, B(CTagged().Str(""))},         {4, {}},
      {5, B(CTagged().UShort(0))},       {7, B(CTagged().LongLong(0).LongLong(0))},
      {8, B(CTagged().Int(0))},          {9, B(CTagged().Int(0))},
      {10, B(CTagged().Int(0))},         {11, B(CTagged().UChar(0))},
      {12, B(CTagged().LongLong(0))},    {15, {}},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(f.flag);
    CMemoryBuffer buffer;
    CSerializer ar;
    ar.BeginWriting(buffer, true);
    info.SerializeField(f.flag, ar);
    ar.EndWriting();
    EXPECT_EQ(Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength()), f.bytes);
  }
}

}  // namespace
