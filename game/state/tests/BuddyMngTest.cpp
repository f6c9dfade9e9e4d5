/*
 * Checks the companion manager through its public calls: how messages change the list, how line-up
 * records are stored, and how lookups treat open and locked places. Small builders make the
 * records and messages, and a recording hooks object collects what the manager tells the screens
 * as lines of text. Tests compare those notes in order, so a changed order of refreshes fails as
 * well as a missing one. Notes pile up until cleared, which is why they are emptied before each
 * step under test.
 */
#include "game/state/CSmBuddyMng.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/tests/RecordingHooks.h"

namespace {

using Notes = std::vector<std::string>;
using Ids = std::vector<uint32_t>;
// Stands both for an empty place and for the result of a lookup that finds nothing.
constexpr uint32_t kNone = 0xFFFFFFFF;

// The second text is built from the id, "b20" for 20, so a test can tell whose record it got.
SActBuddyInfo Buddy(uint32_t id, uint8_t kind = eBuddyInfo_Full, unsigned short level = 1, long long exp = 0) {
  SActBuddyInfo buddy;
  buddy.m_ExcelID = id;
  buddy.m_UpdateType = kind;
  buddy.m_Level = level;
  buddy.m_Exp = exp;
  buddy.m_strTexts[1] = "b" + std::to_string(id);
  return buddy;
}

// The single record and the list are both filled in, so a case can show which of them an operation
// reads.
S_GS_C_Buddy Message(uint8_t operation, const SActBuddyInfo& buddy, std::vector<SActBuddyInfo> list = {}) {
  S_GS_C_Buddy msg;
  msg.m_Operation = operation;
  msg.m_Buddy = buddy;
  msg.m_Buddies = std::move(list);
  return msg;
}

// Keeps the list order, so comparisons also prove that merges stay in place and new ids go to the
// end.
Ids IdsOf(CSmBuddyMng& mng) {
  Ids ids;
  for (const SActBuddyInfo& buddy : mng.GetBuddyInfoList()) ids.push_back(buddy.m_ExcelID);
  return ids;
}

// Places without a given id keep the defaults of a fresh record. At most six ids may be passed.
SGodLineupSInfo Lineup(uint8_t count, std::initializer_list<uint32_t> ids, uint8_t otherPlayer = 0) {
  SGodLineupSInfo lineup;
  lineup.m_OtherPlayer = otherPlayer;
  lineup.m_Count = count;
  int pos = 0;
  for (uint32_t id : ids) lineup.m_IDs[pos++] = id;
  return lineup;
}

class BuddyMngTest : public ::testing::Test {
 protected:
  // Companions 10, 20 and 30 at levels 1, 2 and 3.
  void SetUp() override {
    // Dividing the id by 10 gives the level: 10, 20 and 30 become 1, 2 and 3.
    for (uint32_t id : {10u, 20u, 30u}) m_Mng.AddOrUpdateBuddy(Buddy(id, eBuddyInfo_Full, id / 10));
    // Drops whatever the set-up reported, so each test starts with no notes.
    m_Hooks.m_Notes.clear();
  }

  // Declared before the manager, so the hooks exist first and are destroyed last.
  CRecordingHooks m_Hooks;
  CSmBuddyMng m_Mng;
};

}  // namespace

TEST_F(BuddyMngTest, EachOperationAddsMergesRemovesOrLeavesTheList) {
  // The level of companion 20 tells a merge from a no-op: it starts at 2, and a changed value
  // proves that the record was copied.
  const struct {
    const char* what;
    S_GS_C_Buddy msg;
    Ids ids;
    unsigned short levelOf20;  // 0: 20 is not held
  } cases[] = {
      {"1 merges in place", Message(1, Buddy(20, eBuddyInfo_Full, 9)), {10, 20, 30}, 9},
      {"1 appends a new id", Message(1, Buddy(40)), {10, 20, 30, 40}, 2},
      {"4 appends a new id", Message(4, Buddy(40, eBuddyInfo_None)), {10, 20, 30, 40}, 2},
      {"4 merges by the record's kind", Message(4, Buddy(20, eBuddyInfo_Level, 7)), {10, 20, 30}, 7},
      {"2 removes", Message(2, Buddy(20, eBuddyInfo_Show)), {10, 30}, 0},
      {"2 of an id not held", Message(2, Buddy(99)), {10, 20, 30}, 2},
      {"3 merges each and keeps the others",
       Message(3, SActBuddyInfo(), {Buddy(50), Buddy(20, eBuddyInfo_Show, 8), Buddy(60)}),
       {10, 20, 30, 50, 60},
       8},
      {"0 changes nothing", Message(0, Buddy(40)), {10, 20, 30}, 2},
      {"5 changes nothing", Message(5, Buddy(40)), {10, 20, 30}, 2},
  };
  for (const auto& c : cases) {
    // A fresh manager per row keeps one operation's effect out of the next.
    CSmBuddyMng mng;
    for (uint32_t id : {10u, 20u, 30u}) mng.AddOrUpdateBuddy(Buddy(id, eBuddyInfo_Full, id / 10));
    mng.UpdateBuddy(c.msg);
    EXPECT_EQ(IdsOf(mng), c.ids) << c.what;
    const SActBuddyInfo* twenty = mng.GetBuddyInfoByID(20);
    // 0 can stand for "not held" because no companion in these rows ends at level 0.
    EXPECT_EQ(twenty ? twenty->m_Level : 0, c.levelOf20) << c.what;
  }
}

TEST_F(BuddyMngTest, EveryMessageRefreshesTheCompanionDisplays) {
  // The dialogs are hidden here, so the experience bar is the only display left to report.
  m_Mng.UpdateBuddy(Message(7, Buddy(40)));
  EXPECT_EQ(m_Hooks.m_Notes, Notes{"exp bar"}) << "an unknown operation too; hidden dialogs are left alone";

  m_Hooks.m_Notes.clear();
  // With the dialogs visible, the same kind of call must also report each of them, in a fixed
  // order.
  m_Hooks.m_bRoleWndVisible = m_Hooks.m_bLineupVisible = m_Hooks.m_bRoleSelectVisible = true;
  m_Mng.UpdateBuddy(Message(2, Buddy(10)));
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"inspect window", "role window", "line-up shown", "exp bar"}));

  m_Hooks.m_Notes.clear();
  m_Mng.UpdateBuddy(Message(3, SActBuddyInfo(), {Buddy(70)}));
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"role select", "inspect window", "role window", "line-up shown", "exp bar"}))
      << "a whole list also refreshes the role selection";
}

TEST_F(BuddyMngTest, AMergeReportsLevelUpsFosterUpdatesAndTheOwnHero) {
  m_Hooks.m_SelfBuddyID = 30;
  m_Mng.AddOrUpdateBuddy(Buddy(20, eBuddyInfo_Level, 5));
  // The note shows the level before the merge, 2, and after it, 5. The literal is split before "5"
  // because a hex escape takes every hex digit that follows and would swallow it.
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"level-up 20 2>5", "chat \xC4\xFA\xB5\xC4\xB5\xC8\xBC\xB6\xCC\xE1\xC9\xFD\xCE\xAA" "5"}));

  const struct {
    SActBuddyInfo record;
    Notes notes;
  } cases[] = {
      {Buddy(20, eBuddyInfo_Level, 5), {}},  // the same level: no level-up
      {Buddy(20, eBuddyInfo_Attr), {"foster page"}},
      {Buddy(30, eBuddyInfo_Exp, 0, 500), {"own figure level 3"}},
      {Buddy(30, eBuddyInfo_Attr), {"foster page", "own figure level 3"}},
      {Buddy(30, eBuddyInfo_None), {}},  // kind 4 never reaches the figure
      {Buddy(80, eBuddyInfo_Level, 9), {}},  // appended, not merged
  };
  // The rows share one manager and depend on their order: the first repeats the level 5 set above.
  // The experience row carries level 0, yet the figure reports 3, so that kind leaves the level
  // alone.
  for (const auto& c : cases) {
    m_Hooks.m_Notes.clear();
    // True is expected for a merge and for an append alike.
    EXPECT_TRUE(m_Mng.AddOrUpdateBuddy(c.record));
    EXPECT_EQ(m_Hooks.m_Notes, c.notes) << c.record.m_ExcelID << " kind " << int(c.record.m_UpdateType);
  }
  // The later records for 30 carry experience 0, so 500 also proves that their kinds do not copy
  // it.
  EXPECT_EQ(m_Mng.GetBuddyInfoByID(30)->m_Exp, 500);
}

// An id in the line-up is not enough for a lookup by place: the place must be open and the
// companion held.
TEST_F(BuddyMngTest, LookupsByIdAndByPlaceSeeOnlyTheOpenPlaces) {
  // Three open places: 20, empty, 99 (not held); 30 stands in locked place 4.
  m_Mng.UpdateLineup(Lineup(3, {20, kNone, 99, kNone, 30}));
  const struct {
    uint8_t pos;
    uint32_t id;  // GetBuddyIDByPos
  } places[] = {{0, 20}, {1, kNone}, {2, kNone}, {3, kNone}, {4, kNone}, {6, kNone}, {255, kNone}};
  for (const auto& p : places) {
    const SActBuddyInfo* buddy = m_Mng.GetBuddyInfoByPos(p.pos);
    EXPECT_EQ(buddy ? buddy->m_ExcelID : kNone, p.id) << int(p.pos);
    // Place 2 holds 99 but gives no id, because no such companion is in the list.
    EXPECT_EQ(m_Mng.GetBuddyIDByPos(p.pos), p.id) << int(p.pos);
  }
  const struct {
    uint32_t id;
    uint8_t pos;
  } ids[] = {{20, 0}, {99, 2}, {30, 255}, {10, 255}, {kNone, 1}};
  // The search by id does not ask whether the companion is held, so 99 is found at 2. 255 means
  // not found, as for 30 in its locked place. The empty id matches the first empty place, 1.
  for (const auto& i : ids) EXPECT_EQ(m_Mng.GetLineupPos(i.id), i.pos) << i.id;

  // An entry carrying id -1 is never found by id.
  m_Mng.AddOrUpdateBuddy(Buddy(kNone));
  // The entry is appended like any other; only the lookup by id refuses it.
  EXPECT_EQ(IdsOf(m_Mng), (Ids{10, 20, 30, kNone}));
  EXPECT_EQ(m_Mng.GetBuddyInfoByID(kNone), nullptr);
  EXPECT_EQ(m_Mng.GetBuddyInfoByID(10)->m_strTexts[1], "b10");
  EXPECT_EQ(m_Mng.GetBuddyInfoByID(11), nullptr);
}

TEST_F(BuddyMngTest, SetBuddyWritesPlacesBelowSixWhateverTheCount) {
  // Two places are open and all are empty, so every id seen later comes from `SetBuddy`.
  m_Mng.UpdateLineup(Lineup(2, {}));
  m_Mng.SetBuddy(1, 10);
  m_Mng.SetBuddy(5, 30);
  // 6 is the first value past the last place and 255 the largest possible; neither may write
  // anything.
  m_Mng.SetBuddy(6, 20);
  m_Mng.SetBuddy(255, 20);
  EXPECT_EQ(m_Mng.GetLineupInfo().m_IDs[1], 10u);
  EXPECT_EQ(m_Mng.GetLineupInfo().m_IDs[5], 30u);
  EXPECT_EQ(m_Mng.GetBuddyIDByPos(1), 10u);
  // The id was stored in place 5, but the lookup by place still hides it because only two places
  // are open.
  EXPECT_EQ(m_Mng.GetBuddyIDByPos(5), kNone) << "place 5 is locked";
  EXPECT_EQ(m_Mng.GetMaxLineupNum(), 2);
  for (int pos : {0, 2, 3, 4}) EXPECT_EQ(m_Mng.GetLineupInfo().m_IDs[pos], kNone) << pos;
}

TEST_F(BuddyMngTest, ALineupIsCopiedWholeAndTheTopBarGetsTheOwnFreePlaces) {
  m_Mng.GetLineupInfoW().m_Pos[0] = 4;  // a local swap, replaced by the next record
  SGodLineupSInfo received = Lineup(4, {10, kNone, 30, kNone, 20, kNone}, 1);
  // These two entries differ from a fresh record, so the copy of `m_Pos` can be told from its
  // defaults.
  received.m_Pos[0] = 2;
  received.m_Pos[5] = 9;
  // The own line-up (the hooks' answer) has five open places, three empty.
  m_Hooks.m_Lineup = Lineup(5, {10, kNone, kNone, 30, kNone, kNone});
  m_Hooks.m_bRoleSelectVisible = true;
  m_Mng.UpdateLineup(received);

  const SGodLineupSInfo& held = m_Mng.GetLineupInfo();
  EXPECT_EQ(held.m_OtherPlayer, 1);
  EXPECT_EQ(held.m_Count, 4);
  EXPECT_EQ(std::vector<uint32_t>(held.m_IDs, held.m_IDs + 6), (Ids{10, kNone, 30, kNone, 20, kNone}));
  // The untouched entries read 1 to 4, their own indexes, and the local 4 written at the start is
  // gone.
  EXPECT_EQ(std::vector<int>(held.m_Pos, held.m_Pos + 6), (std::vector<int>{2, 1, 2, 3, 4, 9}));
  // The bar shows 3, counted from the hooks' line-up; the received record would have given 2.
  EXPECT_EQ(m_Hooks.m_Notes, (Notes{"role select", "free places 3"}));

  // Four places are open and two of them empty. The empty sixth place is locked and does not
  // count.
  EXPECT_EQ(CSmBuddyMng::GetFreeLineupNum(received), 2);
  EXPECT_EQ(CSmBuddyMng::GetFreeLineupNum(Lineup(0, {})), 0);
  // A count of 200 is treated as six places, and two are taken, which leaves 4.
  EXPECT_EQ(CSmBuddyMng::GetFreeLineupNum(Lineup(200, {1, 2})), 4) << "never more than six places";
}
