/*
 * Checks the arena's battle log, from the stored event record to the lines drawn and the
 * counter-attack they offer. Store replaces the record in the global game data, and
 * RefreshChatList then builds the lines from it; a test has to call both, in that order. Some
 * tests skip the list and ask MakeArenaLogLine for a single line. Refused counter-attacks are read
 * from the root's floating notices, the accepted ones from the log and the recorder.
 */
#include "game/dialogs/competition/CSmUIGymkhana.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/root/CSmUIMessageBoxList.h"
#include "gx/text/GxTextMarkup.h"

namespace competitiontest {
namespace {

// The result is the challenger's: 0 means the challenger won, 1 that he lost, whichever side the
// player was on. The default ranks 3 and 9 differ so that a line shows which of them it used.
SPlayerEventLogCmd::SPlayerEventLogInfo Event(uint32_t challenger, const std::string& name, int result,
                                              int attackRank = 3, int defenceRank = 9) {
  SPlayerEventLogCmd::SPlayerEventLogInfo event;
  event.m_AttackerID = challenger;
  // The record holds names in GB18030, while the test's literals and the drawn lines are UTF-8.
  event.m_OpponentName = UTF8ToGB18030(name);
  event.m_Result = result;
  event.m_RankOnAttack = attackRank;
  event.m_RankOnDefence = defenceRank;
  return event;
}

class BattleLogTest : public CompetitionTest {
 protected:
  // The UI root's message box shows the refusals.
  BattleLogTest() : CompetitionTest(true) {}
  void SetUp() override {
    CompetitionTest::SetUp();
    m_pArena = NewDialog<CSmUIGymkhana>();
    // The notices live in the root's own list, which needs its boxes built before one can show.
    CSmUIMessageBoxList& notices = (**m_pRoot).m_UIMessageBoxList;
    (**m_pRoot).addChild(&notices, 10);
    notices.BuildBoxes();
  }
  // The texts of the root's floating notices that show.
  Log Notices() {
    // Goes by box index and skips hidden boxes, so an earlier notice still on screen is counted
    // again.
    Log shown;
    for (int i = 0; i < CSmUIMessageBoxList::kBoxCount; ++i) {
      CSmUIMessageBox* box = (**m_pRoot).m_UIMessageBoxList.GetBox(i);
      if (box->isVisible()) shown.push_back(TextOf(box->GetLabel("label_text")));
    }
    return shown;
  }
  void Store(const std::vector<SPlayerEventLogCmd::SPlayerEventLogInfo>& events) {
    SPlayerEventLogCmd& log = g_GameData.m_EventLog;
    log.m_ShowFlag = 1;
    log.m_Events = events;
    // The record carries its count beside the vector, and the two are kept equal here.
    log.m_nEventCount = static_cast<int>(events.size());
  }
  CSmUIXMLScrollBase* List() { return m_pArena->GetScrollWindow("scroll_view"); }

  CSmUIGymkhana* m_pArena = nullptr;
};

// A place changes when the challenger wins: the player rises to the attack rank or drops to the
// defence rank. The button comes with a loss on either side.
TEST_F(BattleLogTest, EachSideAndResultGivesItsLine) {
  const struct {
    const char* what;
    uint32_t challenger;
    int result;
    const char* drawn;
    bool button;
  } cases[] = {
      {"won a challenge", kOwnGid, 0, "你对【甲】挑战你战胜了排名升至3名。", false},
      {"lost a challenge", kOwnGid, 1, "你对【甲】挑战你战败了排名不变。", true},
      {"won a defence", 55, 1, "【甲】对你挑战你战胜了排名不变。", false},
      {"lost a defence", 55, 0, "【甲】对你挑战你战败了排名跌到9名。", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CSmUIGymkhana::ListChat line = MakeArenaLogLine(Event(c.challenger, "甲", c.result), kOwnGid);
    EXPECT_EQ(gx::gxStripMarkup(line.m_Text), c.drawn);
    EXPECT_EQ(line.m_bFanJi, c.button);
    // The target is the challenger even when that is the player, as in the first two cases; the
    // counter-attack test builds on this.
    EXPECT_EQ(line.m_TargetID, c.challenger);
  }
}

TEST_F(BattleLogTest, TheNewestLinesStayOnTopUpToTwoHundred) {
  std::vector<SPlayerEventLogCmd::SPlayerEventLogInfo> events;
  for (int i = 0; i < 201; ++i) events.push_back(Event(55, "p" + std::to_string(i), 1));
  Store(events);
  m_pArena->RefreshChatList();
  ASSERT_EQ(m_pArena->GetChatCount(), 200u);
  EXPECT_EQ(List()->GetCellCount(), 200);
  EXPECT_EQ(gx::gxStripMarkup(m_pArena->GetChat(0).m_Text), "【p200】对你挑战你战胜了排名不变。");
  EXPECT_EQ(gx::gxStripMarkup(m_pArena->GetChat(199).m_Text), "【p1】对你挑战你战胜了排名不变。");
  // An index past the end gives an empty line.
  EXPECT_TRUE(m_pArena->GetChat(200).m_Text.empty());
}

// The 99 rows are there before any refresh. After an empty record four blank rows remain, each a
// real cell whose button can still be pressed.
TEST_F(BattleLogTest, TheLogStartsWith99EmptyRowsAndAnEmptyRecordLeavesFour) {
  EXPECT_EQ(List()->GetCellCount(), 99);
  Store({});
  m_pArena->RefreshChatList();
  EXPECT_EQ(List()->GetCellCount(), 4);
  CSmUIXMLBase* row = Row(List(), 1);
  ASSERT_NE(row, nullptr);
  // A blank row's text is one space, not an empty string.
  EXPECT_EQ(TextOf(row->GetLabel("label_text")), " ");
  EXPECT_FALSE(Shown(row->FindWnd("pic_jian1")));
  EXPECT_FALSE(Shown(row->GetMenuItem("bt_fanji")));
  EXPECT_TRUE(Shown(row->FindWnd("txt_bg1")));
  EXPECT_FALSE(Shown(row->FindWnd("txt_bg")));
}

TEST_F(BattleLogTest, TheCounterAttackChallengesTheLinesPlayerAndAnEmptyRowNoOne) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  // Stored oldest first, so the lost defence against 55 becomes row 0 and the player's own lost
  // challenge row 1.
  Store({Event(kOwnGid, "乙", 1), Event(55, "甲", 0)});
  m_pArena->RefreshChatList();
  CSmUIXMLBase* lostDefence = Row(List(), 0);
  CSmUIXMLBase* lostChallenge = Row(List(), 1);
  ASSERT_NE(lostDefence, nullptr);
  ASSERT_NE(lostChallenge, nullptr);
  EXPECT_TRUE(Shown(lostDefence->GetMenuItem("bt_fanji")));
  EXPECT_TRUE(Shown(lostChallenge->GetMenuItem("bt_fanji")));
  Press(m_pArena, lostDefence->GetMenuItem("bt_fanji"));
  EXPECT_EQ(m_Log, Log{"waiting"});
  // A lost challenge names only the player, whom the server cannot fight:
  // a floating notice says so, the common message box stays free.
  m_Log.clear();
  Press(m_pArena, lostChallenge->GetMenuItem("bt_fanji"));
  EXPECT_EQ(Notices(), Log{"反击对象不存在！"});
  EXPECT_TRUE(m_Log.empty());
  // A button outside the rows takes the top line.
  m_Log.clear();
  m_pArena->OnFanJiClicked(nullptr);
  EXPECT_EQ(m_Log, Log{"waiting"});
  // An empty row of the cleared log.
  Store({});
  m_pArena->RefreshChatList();
  m_Log.clear();
  Press(m_pArena, Row(List(), 2)->GetMenuItem("bt_fanji"));
  // The notice from the earlier press still shows, hence the same text twice.
  EXPECT_EQ(Notices(), (Log{"反击对象不存在！", "反击对象不存在！"}));
  EXPECT_TRUE(m_Log.empty());
  // Two requests from four presses: the lost defence and the null button, both meaning 55.
  const std::vector<dialogkit::SSentMsg> sent = recorder.TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  for (const dialogkit::SSentMsg& msg : sent) {
    EXPECT_EQ(msg.m_nId, 40204);
    EXPECT_EQ(msg.m_Payload, CTagged().ULong(55).UChar(0).Get());
  }
}

TEST_F(BattleLogTest, ANameHoldingColourMarkupShowsAsTyped) {
  const std::string name = "[color=ff0000ff]x[/color]";
  const CSmUIGymkhana::ListChat line = MakeArenaLogLine(Event(55, name, 1), kOwnGid);
  // The name's brackets show as brackets and colour nothing: the line keeps
  // the three runs of its own text.
  EXPECT_EQ(gx::gxStripMarkup(line.m_Text), "【［color=ff0000ff］x［/color］】对你挑战你战胜了排名不变。");
  // Counts the opening tags in the raw line. The name's brackets were turned into full-width ones
  // and do not match; left as typed, the name would add a third.
  size_t colours = 0;
  for (size_t at = line.m_Text.find("[color="); at != std::string::npos; at = line.m_Text.find("[color=", at + 1)) ++colours;
  EXPECT_EQ(colours, 2u);
  // Nor is it a format.
  EXPECT_EQ(gx::gxStripMarkup(MakeArenaLogLine(Event(55, "%s%n", 1), kOwnGid).m_Text), "【%s%n】对你挑战你战胜了排名不变。");
  // Brackets that open no tag are text as any other.
  EXPECT_EQ(gx::gxStripMarkup(MakeArenaLogLine(Event(55, "[王]", 1), kOwnGid).m_Text), "【[王]】对你挑战你战胜了排名不变。");
}

// The added marker tells a rebuild from an early return: had the equal record been skipped, two
// lines would remain. After the second record, appending would give three lines instead of two.
TEST_F(BattleLogTest, EveryRecordRebuildsTheLog) {
  Store({Event(55, "甲", 0)});
  m_pArena->RefreshChatList();
  m_pArena->AddChat("marker", false, 1, false);
  m_pArena->RefreshChatList();
  EXPECT_EQ(m_pArena->GetChatCount(), 1u) << "the same record rebuilt";
  EXPECT_NE(m_pArena->GetChat(0).m_Text, "marker");
  Store({Event(55, "甲", 0), Event(55, "乙", 0)});
  m_pArena->RefreshChatList();
  EXPECT_EQ(m_pArena->GetChatCount(), 2u);
}

}  // namespace
}  // namespace competitiontest
