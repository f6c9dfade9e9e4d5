// The dispatcher's companion cases beside the lists and line-ups: pills,
// blood essence, dice results and fostering, and which role windows a
// companion message refreshes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/net/RecordBytes.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/BuddySpermRecords.h"
#include "game/protocol/CookPillRecords.h"
#include "game/protocol/FosterRecords.h"
#include "game/scene/SceneAccessors.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"
#include "gx/labels/GxLabelBMFont.h"

namespace {

using namespace shelltest;
using nettest::Bytes;
using nettest::CTagged;

template <class T>
Bytes Payload(T record) {
  // The buffer is local, so its bytes are copied into the returned vector before it goes.
  const CMemoryBuffer bytes = WriteRecord(record);
  return Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

struct CompanionCases : GameLayerStage {
  // The tests write pill values, the essence list and foster costs into the global game data.
  // Replacing it with a fresh value keeps them from the next test.
  void TearDown() override {
    g_GameData = SGameData();
    GameLayerStage::TearDown();
  }
  // Removes every entry equal to the given one and keeps the order of the rest, so a test can
  // compare what a message caused besides ending the wait.
  Events Without(const std::string& event) const {
    Events rest;
    for (const std::string& e : events) {
      if (e != event) rest.push_back(e);
    }
    return rest;
  }
};

// Only kind 1 with result 0, read whole, is stored. The other three cases each change one of these
// conditions, so a failure points at the condition that broke.
TEST_F(CompanionCases, PillsHideTheWaitingBoxAndStoreOnlyASuccess) {
  const struct {
    uint8_t kind;
    uint16_t result;
    bool whole;
    bool stored;
  } cases[] = {{1, 0, true, true}, {1, 3, true, false}, {0, 0, true, false}, {1, 0, false, false}};
  for (const auto& c : cases) {
    // -1 differs from the 42 that is sent, so a value left untouched can be told from a stored
    // one. It is set again for each case because the first one stores 42.
    g_GameData.m_5XingDanValues[2] = -1;
    events.clear();
    S5XingDanCmd cmd;
    cmd.m_Kind = c.kind;
    cmd.m_Result = c.result;
    cmd.m_ElementValues[2] = 42;
    Bytes payload = Payload(cmd);
    if (!c.whole) payload.erase(payload.end() - 3, payload.end());
    EXPECT_TRUE(Dispatch(NMSG_GS_C_5XingDan, payload));
    // Expected for the cut payload too: ending the wait does not depend on reading the record.
    EXPECT_EQ(events, Events{"waiting hidden"}) << int(c.kind) << " " << c.result;
    EXPECT_EQ(g_GameData.m_5XingDanValues[2], c.stored ? 42 : -1) << int(c.kind) << " " << c.result;
  }
}

// Starts with one list entry, id 5 at level 1 with amounts 10 and 20, and a watched message box
// whose texts appear in the log as "message ...".
struct EssenceCases : CompanionCases {
  void SetUp() override {
    CompanionCases::SetUp();
    SSperm entry;
    entry.m_ID = 5;
    entry.m_strName = UTF8ToGB18030("小龙%s");  // a name is never a format
    entry.m_Level = 1;
    entry.m_Amounts[0] = 10;
    entry.m_Amounts[1] = 20;
    g_GameData.m_SpermList = {entry};
    WatchMessageBox();
  }
  // The result code travels in m_Values[0], beside the amounts 7 and 8 and the level 4. These
  // differ from the entry's starting values, so each field that a message moves is visible.
  static SBuddySpermCmd Result(uint8_t kind, uint32_t id, uint8_t subKind, uint16_t result) {
    SBuddySpermCmd cmd;
    cmd.m_Kind = kind;
    cmd.m_ID = id;
    cmd.m_SubKind = subKind;
    cmd.m_Values[0] = result;
    cmd.m_Values[1] = 7;  // first amount
    cmd.m_Values[2] = 8;  // second amount
    cmd.m_Byte = 4;       // level
    return cmd;
  }
};

TEST_F(EssenceCases, RebirthAndRecruitingResultsShowTheirTextsAndMoveTheAmounts) {
  // On success m_Values[2] (8) lands in m_Amounts[0] and m_Values[1] (7) in m_Amounts[1], so 10
  // and 20 become 8 and 7. On failure only m_Amounts[0] changes, giving 8 and 20. Success is
  // result 0 for sub-kind 3 but result 2 for sub-kind 2, and only sub-kind 3 takes the level, 1 to
  // 4.
  const struct {
    uint8_t kind, subKind;
    uint32_t id;
    uint16_t result;
    Events shown;
    unsigned short first, second;
    uint8_t level;
  } cases[] = {
      {2, 3, 5, 0, {"message 恭喜<小龙%s>转生到：4级"}, 8, 7, 4},
      {2, 2, 5, 2, {"message 恭喜成功招募到<小龙%s>"}, 8, 7, 1},
      {2, 3, 5, 1, {"message 转生失败，精血数量不足！"}, 8, 20, 1},
      {2, 2, 5, 1, {"message 招募失败，精血数量不足！"}, 8, 20, 1},
      {2, 4, 5, 0, {}, 10, 20, 1},  // another sub-kind
      {2, 3, 6, 0, {}, 10, 20, 1},  // an id not in the list is silent
      {1, 3, 5, 0, {}, 10, 20, 1},  // kind 1 only ends the wait
  };
  for (const auto& c : cases) {
    // A reference into the global list: the cases share this entry, so its level and amounts are
    // put back before each one.
    SSperm& entry = g_GameData.m_SpermList[0];
    entry.m_Level = 1;
    entry.m_Amounts[0] = 10;
    entry.m_Amounts[1] = 20;
    m_pBox->Hide();  // the last case's message has gone
    events.clear();
    Dispatch(NMSG_GS_C_BuddySpermCmd, Payload(Result(c.kind, c.id, c.subKind, c.result)));
    // front() on an empty log would be undefined, so the case stops here if nothing was logged.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "waiting hidden") << "hidden before the record is read";
    EXPECT_EQ(Without("waiting hidden"), c.shown) << int(c.kind) << " " << int(c.subKind) << " " << c.result;
    EXPECT_EQ(entry.m_Amounts[0], c.first);
    EXPECT_EQ(entry.m_Amounts[1], c.second);
    EXPECT_EQ(entry.m_Level, c.level);
  }
}

TEST_F(EssenceCases, TheListKindIsKeptWhole) {
  SBuddySpermCmd list = Result(kBuddySperm_List, 0, 0, 0);
  list.m_Flag = 1;
  // Two companions with only the second marked, so the check on 33 shows that the list is kept
  // beyond its first element.
  list.m_Buddies.resize(2);
  list.m_Buddies[1].m_ExcelID = 33;
  Dispatch(NMSG_GS_C_BuddySpermCmd, Payload(list));
  EXPECT_EQ(g_GameData.m_BuddySperm.m_Kind, kBuddySperm_List);
  ASSERT_EQ(g_GameData.m_BuddySperm.m_Buddies.size(), 2u);
  EXPECT_EQ(g_GameData.m_BuddySperm.m_Buddies[1].m_ExcelID, 33u);
  // Unlike the result kinds, the list brings no message text.
  EXPECT_EQ(Without("waiting hidden"), Events{});
}

TEST_F(CompanionCases, TheDiceResultsEndTheWaitOrAreDropped) {
  EXPECT_TRUE(Dispatch(NMSG_GS_C_BuddyOpenDice, Payload(S_GS_C_BuddyOpenDiceRt())));
  EXPECT_EQ(events, Events{"waiting hidden"});
  events.clear();
  Dispatch(NMSG_GS_C_BuddyOpenDice, Bytes{5, 1});  // cut short: the wait goes on
  EXPECT_TRUE(events.empty());
  // A whole reply, yet it leaves the waiting box alone, unlike the reply to opening the dice.
  EXPECT_TRUE(Dispatch(NMSG_GS_C_BuddyDoDice, Payload(S_GS_C_Buddy_Do_DiceRt())));
  EXPECT_TRUE(events.empty()) << "read and dropped, no family sees it";
}

TEST_F(CompanionCases, FosterCostsAreStoredBeforeThePageRedrawsAndResultsGoToThePage) {
  S_GS_C_RequestFosterConsume costs;
  costs.m_Costs[0] = 100;
  costs.m_Costs[1] = 200;
  costs.m_Costs[2] = 300;
  Dispatch(NMSG_GS_C_RequestFosterConsume, Payload(costs));
  EXPECT_EQ(g_GameData.m_FosterConsume.m_Costs[2], 300u);
  // The role window's fashion-refining page takes the new costs: the wait for them ends.
  EXPECT_EQ(events, Events{"waiting hidden"});
  // The own role window's fashion-refining page offers a result for an own companion.
  BuildRoleWindows();
  // Companion 22 has to be in the own list before the result arrives, as the result names its
  // companion by m_BuddyTableID. The windows are built first because the label checked below
  // belongs to them.
  SActBuddyInfo fostered;
  fostered.m_ExcelID = 22;
  GetMyBuddyMng()->AddOrUpdateBuddy(fostered);
  gx::GxLabelBMFont* offered = m_pGame->GetUIRoot().m_UIRoleWnd.GetFosterPage().GetResultText(0);
  ASSERT_NE(offered, nullptr);
  S_GS_C_RoleFosterAttr result;
  result.m_Attributes[0] = 3;
  result.m_BuddyTableID = 22;
  events.clear();
  Dispatch(NMSG_GS_C_RoleFosterAttr, Payload(result));
  EXPECT_EQ(std::string(offered->getString()), "3");
  // A result does not end the wait; the costs message above did.
  EXPECT_TRUE(events.empty());
  // Cut short after two bytes: the page keeps the 3 of the last whole result.
  Dispatch(NMSG_GS_C_RoleFosterAttr, Bytes{4, 1});
  EXPECT_EQ(std::string(offered->getString()), "3");
  EXPECT_TRUE(events.empty());
}

// Which role windows are shown: the own one, the inspecting one.
struct SShownRoleWindows {
  bool own, inspect;
};

struct RoleWindowRefresh : CompanionCases, testing::WithParamInterface<SShownRoleWindows> {};

// Each window's role index serves as the probe: it starts at 0 and turns to -1 only if the message
// refreshed that window.
TEST_P(RoleWindowRefresh, ACompanionMessageRefreshesOnlyTheShownRoleWindows) {
  const auto [own, inspect] = GetParam();
  CSmUIBase& root = m_pGame->GetUIRoot();
  root.m_UIRoleWnd.setVisible(own);
  root.m_UICheckRoleWnd.setVisible(inspect);
  // If an index did not start at 0, the values below could not tell a refreshed window from one
  // left alone.
  for (CSmUIRoleWnd* wnd : {&root.m_UIRoleWnd, &root.m_UICheckRoleWnd}) ASSERT_EQ(wnd->GetRoleAttrIndex(), 0);
  events.clear();
  // A shown window takes its role index again at once: without a line-up,
  // no role (-1).
  Dispatch(NMSG_GS_C_Buddy1, CTagged().UChar(0).UChar(1).UChar(0).UChar(4).ULong(10));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(root.m_UIRoleWnd.GetRoleAttrIndex(), own ? -1 : 0);
  EXPECT_EQ(root.m_UICheckRoleWnd.GetRoleAttrIndex(), inspect ? -1 : 0);
}

// All four combinations, so each window is checked shown and hidden with the other in either
// state.
INSTANTIATE_TEST_SUITE_P(Shown, RoleWindowRefresh,
                         testing::Values(SShownRoleWindows{false, false}, SShownRoleWindows{true, false},
                                         SShownRoleWindows{false, true}, SShownRoleWindows{true, true}));

}  // namespace
