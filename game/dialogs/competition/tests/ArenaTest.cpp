/*
 * Checks the arena dialog from the server's reply to the requests its buttons send. The first
 * tests call the head name and merge functions directly; the others feed a made reply to the
 * dialog, show it, and press or tap its controls. What happened is read back from three places:
 * the labels, the shared log of waiting and message boxes, and a recorder on the game connection.
 * A recorder is made before the press whose request it must catch.
 */
#include <functional>

#include "game/dialogs/competition/CSmUIGymkhana.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/testing/GxTouchDriver.h"

namespace competitiontest {
namespace {

// Keeps the order of the list, so the merge test compares order as well as content.
std::vector<uint32_t> Gids(const std::vector<SCreditBoardRoleInfo>& list) {
  std::vector<uint32_t> gids;
  for (const SCreditBoardRoleInfo& entry : list) gids.push_back(entry.m_Base.m_ID);
  return gids;
}

// An opponent's face: "NanZhuJue" for sex 1, "NvZhuJue" for any other,
// and the profession as the centre server sends it.
TEST(ArenaOpponentsTest, TheCardHeadIsTheSexsNameAndTheProfession) {
  const struct {
    int sex, profession;
    const char* head;
  } cases[] = {{1, 2, "NanZhuJue2"}, {0, 3, "NvZhuJue3"}, {2, 1, "NvZhuJue1"},
               {1, 5, "NanZhuJue5"}, {-1, 0, "NvZhuJue0"}};
  for (const auto& c : cases) EXPECT_EQ(BoardCardHeadName(c.sex, c.profession), c.head) << c.sex << " " << c.profession;
}

// The merge takes the second list up to the player, then those of the first list ranked below the
// last entry taken. The result holds the first list's part in its own order, then the second
// list's part reversed. When nothing is taken from the second list, the first adds nothing either.
TEST(ArenaOpponentsTest, MergesTheSecondListUpToThePlayerThenTheFirstListBelowIt) {
  // First list: ranks 0..4 of gids 100..104; the second list names the
  // player's neighbours.
  std::vector<SCreditBoardRoleInfo> first;
  for (uint32_t r = 0; r < 5; ++r) first.push_back(Entry(r, 100 + r));
  // Unranked, all bits set: below every place when compared unsigned.
  first.push_back(Entry(0xFFFFFFFF, 109));
  // In the middle case 201 (rank 1) is the last taken before the player, so ranks 2, 3, 4 and the
  // unranked 109 follow. Measured from the player's own rank 3, the result would lack 102 and 103.
  // In the last case 0x80000000 would be negative as a signed number and let the whole first list
  // in; unsigned, just 0xFFFFFFFF lies beyond it.
  const struct {
    const char* what;
    std::vector<SCreditBoardRoleInfo> second;
    std::vector<uint32_t> expected;
  } cases[] = {
      {"the player first", {Entry(0, kOwnGid), Entry(1, 200)}, {}},
      {"an empty second list", {}, {}},
      {"the player absent: the whole list, then first-list entries ranked below it",
       {Entry(1, 201), Entry(2, 202)},
       {103, 104, 109, 202, 201}},
      {"the player in the middle", {Entry(1, 201), Entry(3, kOwnGid), Entry(4, 204)}, {102, 103, 104, 109, 201}},
      {"a threshold above every signed place", {Entry(0x80000000u, 201)}, {109, 201}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Gids(MergeArenaOpponents(first, c.second, kOwnGid)), c.expected);
  }
}

class ArenaTest : public CompetitionTest {
 protected:
  // The UI root's message box shows the refusals.
  ArenaTest() : CompetitionTest(true) {}
  void SetUp() override {
    // The base writes the layouts and sets the hooks and the own player, which the dialogs built
    // below rely on.
    CompetitionTest::SetUp();
    m_pArena = NewDialog<CSmUIGymkhana>();
    m_pCheck = m_Stage.Add<CSmUIRoleWnd>(2);
    // The role window is the one neighbour handed over, so leaving for another dialog is seen here
    // as the arena hiding.
    m_pArena->SetDialogs(nullptr, nullptr, m_pCheck);
  }
  // A reply with opponents of gids 301.. ranked 10.. in the second list.
  static SCS2CC_QueryRoleCreditBoardInfoRet ArenaReply(int opponents, uint32_t rank = 30) {
    // Opponent i gets rank 10 + i, gid 301 + i and level 5 + i. None carries kOwnGid and the first
    // list is empty, so the arena lists as many opponents as were asked for.
    std::vector<SCreditBoardRoleInfo> second;
    for (int i = 0; i < opponents; ++i) {
      second.push_back(Entry(10 + static_cast<uint32_t>(i), 301 + static_cast<uint32_t>(i), "", 5 + i));
    }
    return Reply(0, 2, rank, {}, second);
  }
  CSmUIXMLScrollBase* Opponents() { return m_pArena->GetSub().GetScrollWindow("ScrollItems"); }
  gx::GxNode* Left(const char* name) { return m_pArena->GetWindow("DouFa_left")->FindWnd(name); }
  std::string LeftText(const char* name) { return TextOf(dynamic_cast<CSmLabel*>(Left(name))); }
  // A failed ASSERT here leaves this helper alone, not the calling test, which then goes on to its
  // own checks.
  void PressOpponent(unsigned row) {
    CSmUIXMLBase* cell = Row(Opponents(), row);
    ASSERT_NE(cell, nullptr) << row;
    // The rows belong to the arena's sub-dialog, so the callback goes there and not to the arena.
    Press(&m_pArena->GetSub(), cell->GetMenuItem("bt_tiaozhan1"));
  }
  // A finger down and up on the middle of the node, as the player taps it.
  void Tap(gx::GxNode* node) {
    ASSERT_NE(node, nullptr);
    const gx::GxSize& size = node->getContentSize();
    // Half the content size is the middle in the node's own coordinates, while the touch is given
    // in world coordinates. Unlike Press, which calls menuCallback directly, a tap has to find its
    // way through whatever lies over the node.
    const gx::GxPoint at = node->convertToWorldSpace(gx::GxPoint(size.width / 2, size.height / 2));
    m_Touch.begin(1, at.x, at.y);
    m_Touch.end(1, at.x, at.y);
  }

  CSmUIGymkhana* m_pArena = nullptr;
  CSmUIRoleWnd* m_pCheck = nullptr;
  gx::test::TouchDriver m_Touch;
};

TEST_F(ArenaTest, TheFirstSixRowsChallengeAndTheOthersView) {
  m_pArena->SetCreditBoardInfo(ArenaReply(8));
  m_pArena->ShowDlg(true);
  ASSERT_EQ(m_pArena->GetSub().GetOpponents().size(), 8u);
  // Reversed: row 0 is the last of the second list (gid 308, level 12).
  for (unsigned row = 0; row < 8; ++row) {
    SCOPED_TRACE(row);
    CSmUIXMLBase* cell = Row(Opponents(), row);
    ASSERT_NE(cell, nullptr);
    // Row 0 is level 12 at rank index 17, shown as place 18; both fall by one per row. From row 6
    // on the button offers viewing instead of a challenge.
    const std::string expected = row < 6 ? "Lv " + std::to_string(12 - row) + "挑战" : "查看";
    EXPECT_EQ(ButtonText(cell->GetMenuItem("bt_tiaozhan1")), expected);
    EXPECT_EQ(TextOf(cell->GetLabel("label_player_sort_num_1")), "第" + std::to_string(18 - row) + "名");
  }
}

// The opponent list lies over the arena's own buttons; taps reach them, and
// the list's buttons, all the same.
TEST_F(ArenaTest, TapsReachTheArenasButtonsAndTheOpponentsOnes) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  m_pArena->SetCreditBoardInfo(ArenaReply(7));
  const struct {
    const char* what;
    // A function rather than a pointer, so the button is looked up after ShowDlg has run for the
    // case.
    std::function<gx::GxNode*()> button;
    bool shownAfter;
    Log log;
    uint16_t sent;  // 0: nothing
  } cases[] = {
      {"兑换 claims the prize", [this] { return m_pArena->GetMenuItem("bt_duihuan"); }, true, {},
       NMSG_C_GS_DeadWarGetBoardPrize},
      {"排行榜 leaves for the ranking", [this] { return m_pArena->GetMenuItem("bt_jingji"); }, false, {}, 0},
      {"the close button closes", [this] { return m_pArena->GetMenuItem("close_bt"); }, false, {}, 0},
      // Closing the arena for the role window is the top bar's, not here.
      {"the seventh opponent's view button", [this] { return Row(Opponents(), 6)->GetMenuItem("bt_tiaozhan1"); },
       true, {"waiting"}, NMSG_C_GS_ApplyPlayerInfo},
  };
  // Counts the requests over all cases, because the recorder's list keeps growing. A stray request
  // from a case that should send nothing makes the total too large at the next sending case.
  size_t sentCount = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_pArena->ShowDlg(true);
    m_Log.clear();
    Tap(c.button());
    EXPECT_EQ(m_pArena->isVisible(), c.shownAfter);
    EXPECT_EQ(m_Log, c.log);
    if (c.sent == 0) continue;
    const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(sentCount + 1);
    ASSERT_LE(sent.size(), sentCount + 1);
    EXPECT_EQ(sent.size(), sentCount + 1) << "nothing sent";
    if (sent.size() > sentCount) EXPECT_EQ(sent.back().m_nId, c.sent);
    sentCount = sent.size();
  }
  // A tap on a row beside its button selects the row.
  m_pArena->ShowDlg(true);
  // The label is no button, so the touch has to fall through to the table, which moves the frame
  // to row 2 and leaves row 0 without one.
  Tap(Row(Opponents(), 2)->GetLabel("label_player_name_1"));
  EXPECT_TRUE(Shown(Row(Opponents(), 2)->FindWnd("huangkuang1")));
  EXPECT_FALSE(Shown(Row(Opponents(), 0)->FindWnd("huangkuang1")));
}

TEST_F(ArenaTest, AChallengeNeedsTheStaminaCostOrAFreeChallenge) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  m_pArena->SetCreditBoardInfo(ArenaReply(2));
  m_pArena->ShowDlg(true);
  VigorConsumeInfo& vigor = g_GameData.m_VigorConsumeInfo;
  // Entry 2 holds the challenge's cost in m_C and the number of free challenges in m_B.
  vigor.m_C[2] = 10;
  const struct {
    const char* what;
    int stamina;
    uint16_t free;
    Log expected;
  } cases[] = {
      {"stamina equal to the cost", 10, 0, {"waiting"}},
      {"one less", 9, 0, {"message 对不起，您的体力已经耗尽！"}},
      {"one less with a free challenge", 9, 1, {"waiting"}},
  };
  // Stamina equal to the cost is enough, 10 against 10. With 9 the press is refused unless a free
  // challenge is left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_Players.m_Own.m_CharInfo.m_Vigor = c.stamina;
    vigor.m_B[2] = c.free;
    m_Log.clear();
    PressOpponent(0);
    EXPECT_EQ(m_Log, c.expected);
  }
  // Waits for one more than the two expected, so that a request sent by the refused press would
  // show up. Row 0 of two opponents is gid 302.
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(3);
  ASSERT_EQ(sent.size(), 2u);
  for (const dialogkit::SSentMsg& msg : sent) {
    EXPECT_EQ(msg.m_nId, 40204);
    EXPECT_EQ(msg.m_Payload, CTagged().ULong(302).UChar(0).Get());
  }
}

// The seventh row lies past the six challenge rows. With seven opponents it is the first of the
// reply, gid 301, and its request carries the zero byte before the gid, where a challenge has it
// after.
TEST_F(ArenaTest, ALaterRowViewsThePlayerAndComesBackToTheArena) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  m_pArena->SetCreditBoardInfo(ArenaReply(7));
  m_pArena->ShowDlg(true);
  m_Log.clear();
  PressOpponent(6);
  EXPECT_EQ(m_Log, Log{"waiting"});
  // The role window is told to return to the arena when it closes, which it could not know by
  // itself.
  EXPECT_TRUE(m_pCheck->IsNeedBackGymkhanaWnd());
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_ApplyPlayerInfo);
  EXPECT_EQ(sent[0].m_Payload, CTagged().UChar(0).ULong(301).Get());
}

// Ranks count from 0 and show plus one, so 41 reads 42. Unranked is 0xFFFFFFFF, which wraps to 0
// when one is added: the left panel replaces it with words, the sort line shows the 0.
TEST_F(ArenaTest, TheLeftPanelShowsTheRankOrNotRanked) {
  const struct {
    uint32_t rank;
    const char* left;
    const char* sortLine;
    bool first;
  } cases[] = {{0xFFFFFFFF, "未进榜", "你的排名：0", false}, {0, "1", "你的排名：1", true}, {41, "42", "你的排名：42", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    // Rank 0 comes with an empty opponent list, so the first-place message is checked without
    // rows.
    m_pArena->SetCreditBoardInfo(ArenaReply(c.rank == 0 ? 0 : 2, c.rank));
    EXPECT_EQ(LeftText("label_player_paiming_num"), c.left);
    EXPECT_EQ(TextOf(m_pArena->GetLabel("label_my_sort_num")), c.sortLine);
    EXPECT_EQ(Shown(m_pArena->GetWindow("mid_dlg")->FindWnd("label_my_first_msg")), c.first);
  }
}

// A reply that nobody waits for leaves the arena hidden, which is why the other tests call ShowDlg
// themselves. The wait flag is used up by the reply it lets through.
TEST_F(ArenaTest, OnlyAWaitedReplyOpensTheArena) {
  m_pArena->SetCreditBoardInfo(ArenaReply(2));
  EXPECT_FALSE(m_pArena->isVisible());
  m_pArena->SetWaitServerRtToOpen();
  m_pArena->SetCreditBoardInfo(ArenaReply(2));
  EXPECT_TRUE(m_pArena->isVisible());
  EXPECT_FALSE(m_pArena->IsWaitServerRt());
  // One entry for two replies: the first, not waited for, did not touch the waiting box.
  EXPECT_EQ(m_Log, Log{"waiting hidden"});
}

TEST_F(ArenaTest, APrizePutsTheEffectOnTheClaimButtonWhichClaimsIt) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  gx::GxNode* claim = m_pArena->GetMenuItem("bt_duihuan");
  ASSERT_NE(claim, nullptr);
  // The tag under which the effect hangs on the button; finding a child with it is how the test
  // sees the effect.
  const int effectTag = 101100 + 10;
  m_pArena->RefreshPlayerInfo();
  EXPECT_EQ(claim->getChildByTag(effectTag), nullptr);
  m_pArena->SetPerGetPrize(5);
  m_pArena->RefreshPlayerInfo();
  EXPECT_NE(claim->getChildByTag(effectTag), nullptr);
  EXPECT_EQ(LeftText("label_player_jingjizhi_num"), "5");
  m_pArena->SetPerGetPrize(0);
  m_pArena->RefreshPlayerInfo();
  EXPECT_EQ(claim->getChildByTag(effectTag), nullptr);
  // Pressed with the prize back at 0: the request goes out all the same, and without the waiting
  // box.
  Press(m_pArena, claim);
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_DeadWarGetBoardPrize);
  EXPECT_EQ(sent[0].m_Payload, CTagged().UChar(0).UChar(1).UChar(0).Get());
  EXPECT_TRUE(m_Log.empty());
}

// No second reply is fed between closing and opening, so the three opponents and the last row must
// come from what the dialog kept.
TEST_F(ArenaTest, ReopeningShowsTheKeptOpponentsWithoutARequest) {
  m_pArena->SetCreditBoardInfo(ArenaReply(3));
  m_pArena->ShowDlg(true);
  m_pArena->ShowDlg(false);
  m_pArena->ShowDlg(true);
  EXPECT_EQ(m_pArena->GetSub().GetOpponents().size(), 3u);
  EXPECT_NE(Row(Opponents(), 2), nullptr);
}

}  // namespace
}  // namespace competitiontest
