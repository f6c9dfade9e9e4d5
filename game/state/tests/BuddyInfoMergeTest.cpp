// Merging a received companion record: what each kind copies, and what a
// merge into a record of the own companions tells the dialogs and the figure.
#include "game/protocol/BuddyInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/tests/RecordingHooks.h"

namespace {

using Notes = std::vector<std::string>;
const std::string kLevelUpLine = "chat \xC4\xFA\xB5\xC4\xB5\xC8\xBC\xB6\xCC\xE1\xC9\xFD\xCE\xAA";  // 您的等级提升为

SActBuddyInfo Sample(uint8_t kind) {
  SActBuddyInfo b;
  b.m_UpdateType = kind;
  b.m_ExcelID = 20;
  b.m_strTexts = {"a", "Hero", "c"};
  b.m_Level = 4;
  b.m_Exp = 50;
  b.m_MaxExp = 90;
  b.m_Attr.m_Attr[0] = 300;
  b.m_Foster.m_Kind = 3;
  b.m_Byte1 = 1;
  b.m_Byte2 = 2;
  b.m_Values = {1, 2, 3, 4, 5};
  b.m_Value16 = 6;
  b.m_Value = 7;
  return b;
}

// A kind-5 update with only the first foster part changes that part and
// leaves the second as the companion held it.
TEST(BuddyInfoMerge, AttrUpdateMergesOnlyTheFosterPartSent) {
  CRecordingHooks hooks;
  SActBuddyInfo held = Sample(1);
  held.m_Foster.m_Kind = 0;
  held.m_Foster.m_First.fill(7);
  held.m_Foster.m_Second.fill(8);
  SActBuddyInfo received;
  received.m_UpdateType = eBuddyInfo_Attr;
  received.m_ExcelID = 20;
  received.m_Attr.m_Attr[0] = 500;
  received.m_Foster.m_Kind = 1;
  received.m_Foster.m_First.fill(9);
  held.UpdateFrom(received);
  EXPECT_EQ(held.m_Attr.GetAttr(0), 500);
  EXPECT_EQ(held.m_Foster.m_First, (std::array<int, 5>{9, 9, 9, 9, 9}));
  EXPECT_EQ(held.m_Foster.m_Second, (std::array<int, 5>{8, 8, 8, 8, 8}));
}

TEST(BuddyInfoMerge, MergeByKind) {
  CRecordingHooks hooks;
  const SActBuddyInfo stored0 = Sample(1);
  SActBuddyInfo received = Sample(1);
  received.m_strTexts = {"x", "y", "z"};
  received.m_Level = 5;
  received.m_Exp = 70;
  received.m_Attr.m_Attr[0] = 400;
  received.m_Byte2 = 9;
  received.m_Value = 99;
  received.m_Foster.m_Kind = 1;
  received.m_Foster.m_First = {8, 8, 8, 8, 8};
  received.m_Values = {0, 0, 0, 0, 1};

  struct SExpect {
    uint8_t kind;
    const char* third;
    unsigned short level;
    long long exp;
    int life;
    uint8_t byte2;
    int value;
    int foster;
    int lastValue;
    Notes notes;
  };
  const SExpect cases[] = {
      {1, "z", 5, 70, 400, 2, 7, 0, 1, {}},
      {2, "c", 5, 50, 400, 2, 7, 0, 5, {}},
      {3, "c", 4, 70, 300, 2, 7, 0, 5, {}},
      {4, "c", 4, 50, 300, 2, 7, 0, 5, {}},
      {5, "c", 4, 50, 400, 2, 7, 8, 5, {"foster page"}},
      // The line holds the record as it was before the change.
      {6, "c", 5, 70, 400, 2, 7, 0, 5, {"level-up 20 4>5", kLevelUpLine + "5"}},
      {7, "c", 4, 50, 300, 2, 7, 0, 5, {}},
      {8, "c", 4, 50, 300, 2, 7, 0, 5, {}},
  };
  for (const SExpect& e : cases) {
    SCOPED_TRACE(int(e.kind));
    hooks.m_Notes.clear();
    SActBuddyInfo stored = stored0;
    received.m_UpdateType = e.kind;
    stored.UpdateFrom(received);
    EXPECT_EQ(stored.m_UpdateType, e.kind);
    EXPECT_EQ(stored.m_strTexts[2], e.third);
    EXPECT_EQ(stored.m_Level, e.level);
    EXPECT_EQ(stored.m_Exp, e.exp);
    EXPECT_EQ(stored.m_Attr.GetAttr(0), e.life);
    EXPECT_EQ(stored.m_Byte2, e.byte2);
    EXPECT_EQ(stored.m_Value, e.value);
    EXPECT_EQ(stored.m_Foster.m_First[0], e.foster);
    EXPECT_EQ(stored.m_Values[4], e.lastValue);
    EXPECT_EQ(hooks.m_Notes, e.notes);
  }
  // An unchanged level queues no line.
  hooks.m_Notes.clear();
  SActBuddyInfo stored = stored0;
  received.m_UpdateType = 6;
  received.m_Level = 4;
  stored.UpdateFrom(received);
  EXPECT_EQ(hooks.m_Notes, Notes{});
}

// The own hero's record (kind 4 aside) reaches the own figure; an inspected
// player's companions tell nothing, not even with the own hero's id.
TEST(BuddyInfoMerge, OnlyTheOwnCompanionsReachTheDialogsAndTheFigure) {
  CRecordingHooks hooks;
  hooks.m_SelfBuddyID = 20;
  const struct {
    bool own;
    uint8_t kind;
    Notes notes;
  } cases[] = {
      {true, eBuddyInfo_Exp, {"own figure level 4"}},
      {true, eBuddyInfo_None, {}},
      {true, eBuddyInfo_Level, {"level-up 20 4>9", kLevelUpLine + "9", "own figure level 9"}},
      {false, eBuddyInfo_Level, {}},
      {false, eBuddyInfo_Attr, {}},
      {false, eBuddyInfo_Exp, {}},
  };
  for (const auto& c : cases) {
    hooks.m_bOwnRecords = c.own;
    hooks.m_Notes.clear();
    SActBuddyInfo held = Sample(1);
    SActBuddyInfo received = Sample(c.kind);
    received.m_Level = 9;
    held.UpdateFrom(received);
    EXPECT_EQ(hooks.m_Notes, c.notes) << (c.own ? "own " : "inspected ") << int(c.kind);
    EXPECT_EQ(held.m_Level, c.kind == eBuddyInfo_Level ? 9 : 4);
  }
}

}  // namespace
