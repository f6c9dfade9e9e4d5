/*
 * Checks command records against byte sequences built by hand, so a field that moves or changes
 * width breaks a test. Replies are read from such bytes, and the record that comes back is checked
 * on the fields where order matters. Requests are filled in memory and written, which also pins
 * the defaults of fields left unset.
 */
#include <gtest/gtest.h>

#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/CookPillRecords.h"
#include "game/protocol/EventLogRecords.h"
#include "game/protocol/HomeRecords.h"
#include "game/protocol/MallRecords.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

// Default start of several commands: command byte 0, a 16-bit 0 and a 32-bit 0xFFFFFFFF. Records
// with another start spell it out.
const Bytes kHeader = Cat({U8(0), U16(0), U32(0xFFFFFFFF)});

// The count written is the smaller of the count field and the entries held, with a negative taken
// as 0. A count of 5 over 2 entries goes out as 2, or the reader would look for entries that are
// not there.
TEST(CommandRecords, CountFieldStandsForTheList) {
  const struct {
    const char* name;
    int count;
    size_t entries;
    int written;
  } cases[] = {
      {"zero", 0, 2, 0},
      {"negative", -4, 2, 0},
      {"all", 2, 2, 2},
      {"fewer than held", 1, 2, 1},
      {"never more than held", 5, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SPlayerEventLogCmd log;
    log.m_nEventCount = c.count;
    log.m_Events.resize(c.entries);
    const Bytes bytes = Write(log);
    SPlayerEventLogCmd read;
    ASSERT_TRUE(Read(read, bytes));
    EXPECT_EQ(read.m_nEventCount, c.written);
    EXPECT_EQ(read.m_Events.size(), static_cast<size_t>(c.written));
  }
  SPlayerEventLogCmd negative;
  // A negative count from the wire is read as an empty list and not refused.
  ASSERT_TRUE(Read(negative, Cat({kHeader, I32(1), I32(-3)})));
  EXPECT_TRUE(negative.m_Events.empty());
}

TEST(CommandRecords, EventLogAndMallReplies) {
  const Bytes event = Cat({U32(5), Str("foe"), Str(""), I32(0), I32(12), I32(0), I32(0), I32(0), I32(0)});
  const auto log = ReadsBackTheSame<SPlayerEventLogCmd>(Cat({kHeader, I32(1), I32(1), event}));
  EXPECT_EQ(log.m_Events[0].m_OpponentName, "foe");
  EXPECT_EQ(log.m_Events[0].m_RankOnAttack, 12);

  const Bytes page = Cat({I32(1), Str("tab"), I32(0), I32(0)});
  const Bytes goods = Cat({I32(10), I32(2001), I32(-1), I32(50), I32(3), I32(0), Str("pill"), Str(""), I32(0)});
  const auto mall = ReadsBackTheSame<SMallGoodsInfoCmd>(
      Cat({kHeader, I32(-1), I32(0), I32(0), I32(0), I32(-1), I32(1), page, I32(1), goods}));
  EXPECT_EQ(mall.m_Goods[0].m_Price, 50);
  SMallGoodsInfoCmd buy;
  buy.m_Command = 1;
  buy.m_FirstInt = 10;
  buy.m_SecondInt = 2;
  // After 10 and 2 come the unset numbers with their defaults, and the last two zeros are the
  // counts of the empty page and goods lists.
  EXPECT_EQ(Write(buy),
            Cat({U8(1), U16(0), U32(0xFFFFFFFF), I32(10), I32(2), I32(0), I32(0), I32(-1), I32(0), I32(0)}));
}

TEST(CommandRecords, WishTreeAlwaysCarriesItsFivePets) {
  SPlayerWishTreeInfoCmd ask;
  ask.m_Command = 0;
  ask.m_bData = true;
  const Bytes pet = Cat({I32(-1), I32(-1), I32(0), I32(0), Bool(false), I32(-1), F64(0.0), I32(0), Str("")});
  // No pet was set, yet five default ones are expected, with no count ahead of them.
  EXPECT_EQ(Write(ask), Cat({kHeader, I32(-1), I32(-1), Bool(false), Bool(true), I32(0), I32(0), I32(0), Str(""),
                             Str(""), I32(0), I32(0), Repeat(pet, 5)}));
  const Bytes wish = Cat({I32(1), I32(2), Str("a"), Str("b"), I32(5), Bool(true), I32(7), I32(8), I32(9)});
  const Bytes ripe = Cat({I32(2), I32(3), I32(10), I32(10), Bool(true), I32(0), F64(1.5), I32(4), Str("x")});
  // One filled pet and four default ones make up the five. Wishes do have a count, the I32(1)
  // right before the wish entry.
  const auto reply = ReadsBackTheSame<SPlayerWishTreeInfoCmd>(
      Cat({U8(3), U16(0), U32(1), I32(0), I32(2), Bool(false), Bool(false), I32(0), I32(100), I32(2), Str(""), Str(""),
           I32(3), I32(1), wish, ripe, Repeat(pet, 4)}));
  EXPECT_EQ(reply.m_Pets[0].m_Slot, 2);
  EXPECT_EQ(reply.m_Pets[0].m_Value6, 1.5);
  EXPECT_EQ(reply.m_Wishes[0].m_Value9, 9);
  EXPECT_EQ(reply.m_HarvestKind, 2);
}

// Command 2 with kind 0 ends at the kind byte, so the 16-bit number and the six values are both
// absent. Kind 1 or command 0 brings them back.
TEST(CommandRecords, FiveElementValuesTravelUnlessCommandTwoOfKindZero) {
  ReadsBackTheSame<S5XingDanCmd>(Cat({U8(2), U32(1), U8(0)}));
  const auto pills = ReadsBackTheSame<S5XingDanCmd>(Cat({U8(2), U32(1), U8(1), U16(0), Pattern("LLLLLL")}));
  // Pattern gives an L 1000 times its position, so the sixth is 6000.
  EXPECT_EQ(pills.m_ElementValues[5], 6000u);
  ReadsBackTheSame<S5XingDanCmd>(Cat({U8(0), U32(1), U8(0), U16(3), Pattern("LLLLLL")}));
}

TEST(CommandRecords, CookPillAndPetRecords) {
  SCookPillCmd ask;
  ask.m_Command = 1;
  // The eleven zeros are a fixed block without a count; the I32(0) after them counts the targets.
  EXPECT_EQ(Write(ask), Cat({U8(1), U32(0xFFFFFFFF), Str(""), U8(0), U16(0), I32(-1), I32(0), I32(-1), I32(-1), I32(0),
                             Str(""), Str(""), Bool(false), I32(0), I32(0), Repeat(I32(0), 11), I32(0)}));
  const Bytes target = Cat({Pattern("IIIII"), Str("t"), U8(1), U8(2)});
  const auto reply =
      ReadsBackTheSame<SCookPillCmd>(Cat({U8(1), U32(2), Str(""), U8(0), U16(0), Pattern("IIIII"), Str(""), Str(""),
                                          Bool(true), I32(6), I32(7), Repeat(I32(8), 11), I32(1), target}));
  EXPECT_EQ(reply.m_Targets[0].m_Flag2, 2);

  const auto system = ReadsBackTheSame<SGetCookPillSystemVariableCmd>(Cat({kHeader, Repeat(I32(-1), 12)}));
  EXPECT_EQ(system.m_Values[11], -1);

  SHomePetRewardCmd askRewards;
  askRewards.m_Command = 1;
  EXPECT_EQ(Write(askRewards), Cat({U8(1), F64(0.0), I32(0)}));
  const auto rewards = ReadsBackTheSame<SHomePetRewardCmd>(
      Cat({U8(1), F64(2.0), I32(2), U8(1), U32(10), U32(0), Str("银两"), U8(2), U32(5), U32(0), Str("元宝")}));
  // The amount is the first 32-bit number of an entry, ahead of the name.
  EXPECT_EQ(rewards.m_Reward.m_Items[1].m_Amount, 5u);
  const auto speech = ReadsBackTheSame<SHomePetSpeekCmd>(Cat({U32(1), U32(2), I32(2), Str("hi"), Str("yo")}));
  EXPECT_EQ(speech.m_Texts[1], "yo");
  const auto seeds = ReadsBackTheSame<SWishSeedInfoCmd>(
      Cat({U8(1), U16(0), U32(0), I32(1), Str("a"), Str("b"), I32(0), I32(301), Bool(false), I32(4), I32(-1)}));
  EXPECT_EQ(seeds.m_Seeds[0].m_SeedID, 4);
  const auto activities = ReadsBackTheSame<SGetActivityInfoCmd>(
      Cat({kHeader,     I32(-1), I32(0),  I32(0),  U8(0),      I32(1),       I32(10004),     I32(1),
           I32(2),      I32(3),  I32(1),  I32(3),  Bool(true), Str("lv"),    Pattern("LLL"), Str("title"),
           Str("text"), Str(""), Str(""), Str(""), Str(""),    Str("reward")}));
  EXPECT_EQ(activities.m_Activities[0].m_TotalCount, 3);
  EXPECT_TRUE(activities.m_Activities[0].m_bFlag);
}

}  // namespace
