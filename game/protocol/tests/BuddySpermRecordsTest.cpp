/*
 * Checks a message that carries either a list of companions or a single one, depending on its kind
 * and flag. The companions use their shortest form, so the expected bytes show mostly the
 * message's own layout. The tests read those bytes and compare the fields, then cover stale lists,
 * bad counts, Clear and the comparison of an essence with an id.
 */
#include "game/protocol/BuddySpermRecords.h"

#include <gtest/gtest.h>

#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

// A companion in its shortest form (kind 4: kind and id).
Bytes Buddy(uint32_t id) { return Cat({U8(4), U32(id)}); }

TEST(BuddySpermRecords, FormsByKindAndFlag) {
  // Kind 3 is the list form, and flag 0 ends it right after these four fields. Kinds 1 and 2 send
  // one companion, and for kind 1 the flag 0 does not cut the record short.
  const Bytes head3 = Cat({U8(3), U32(77), U8(1), U8(2)});
  const Bytes middle = Cat({U16(9), U16(1), U16(2), U16(3), U8(5)});
  const struct {
    const char* what;
    Bytes bytes;
    size_t buddies;
    uint32_t buddyID;
  } cases[] = {
      {"list message without its flag", Cat({U8(3), U32(77), U8(0), U8(2)}), 0, SActBuddyInfo::kNoBuddy},
      {"list message", Cat({head3, middle, U16(2), Buddy(20), Buddy(21)}), 2, SActBuddyInfo::kNoBuddy},
      {"empty list", Cat({head3, middle, U16(0)}), 0, SActBuddyInfo::kNoBuddy},
      {"one companion, flag 0", Cat({U8(1), U32(77), U8(0), U8(2), middle, Buddy(30)}), 0, 30},
      {"one companion", Cat({U8(2), U32(77), U8(1), U8(0), middle, Buddy(31)}), 0, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SBuddySpermCmd cmd = ReadsBackTheSame<SBuddySpermCmd>(c.bytes);
    EXPECT_EQ(cmd.m_ID, 77u);
    EXPECT_EQ(cmd.m_Buddies.size(), c.buddies);
    EXPECT_EQ(cmd.m_Buddy.m_ExcelID, c.buddyID);
  }
  const SBuddySpermCmd list = ReadsBackTheSame<SBuddySpermCmd>(Cat({head3, middle, U16(2), Buddy(20), Buddy(21)}));
  EXPECT_EQ(list.m_Trailing, 9);
  EXPECT_EQ(list.m_Values[2], 3);
  EXPECT_EQ(list.m_Byte, 5);
  EXPECT_EQ(list.m_SubKind, 2);
  EXPECT_EQ(list.m_Buddies[1].m_ExcelID, 21u);
}

TEST(BuddySpermRecords, ReadingReplacesTheListAndRefusesHostileCounts) {
  const Bytes head = Cat({U8(3), U32(77), U8(1), U8(2), U16(9), U16(1), U16(2), U16(3), U8(5)});
  SBuddySpermCmd cmd;
  // Four stale entries stand here before the read; the one companion read must replace them, not
  // join them.
  cmd.m_Buddies.resize(4);
  ASSERT_TRUE(Read(cmd, Cat({head, U16(1), Buddy(20)})));
  ASSERT_EQ(cmd.m_Buddies.size(), 1u);

  SBuddySpermCmd hostile;
  // 60000 is a valid ushort, but the bytes behind it hold one companion.
  EXPECT_FALSE(Read(hostile, Cat({head, U16(60000), Buddy(20)})));
  EXPECT_FALSE(Read(hostile, Cat({head, U16(2), Buddy(20)})));  // cut short
}

TEST(BuddySpermRecords, ClearAndEssenceLookup) {
  SBuddySpermCmd cmd;
  cmd.m_Kind = 3;
  cmd.m_ID = 5;
  cmd.m_Flag = 1;
  cmd.m_Buddies.resize(2);
  cmd.m_Buddy.m_ExcelID = 9;
  cmd.Clear();
  // Clear leaves kind 0, which takes the single-companion form: the record ends with a default
  // companion, sent as kind 0 and the id that stands for none.
  EXPECT_EQ(Write(cmd), Cat({U8(0), U32(0xFFFFFFFF), U8(0), U8(0), U16(0), U16(0), U16(0), U16(0), U8(0),
                             U8(0), U32(0xFFFFFFFF)}));
  EXPECT_TRUE(cmd.m_Buddies.empty());

  SSperm sperm;
  sperm.m_ID = 12;
  // An essence compares equal to a bare id, which lets a list be searched by id.
  EXPECT_TRUE(sperm == 12u);
  EXPECT_FALSE(sperm == 13u);
}

}  // namespace
