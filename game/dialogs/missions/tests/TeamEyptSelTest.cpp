// The team expedition selection: the dungeon list and its recruiting
// requests, the recruiting rows and their marks, the join and create
// buttons' refusals in order, and the team room opened whatever the team
// system did with the request.
#include "game/dialogs/missions/tests/TeamEyptFixture.h"

namespace missiontest {
namespace {

using Requests = std::vector<std::pair<uint16_t, wire::Bytes>>;

// The payload is three single bytes, 1, 0 and 0, followed by the mission id as a 32-bit value.
wire::Bytes TerraceRequest(uint32_t mission) { return wire::Cat({wire::U8(1), wire::U8(0), wire::U8(0), wire::U32(mission)}); }

class TeamEyptSelTest : public TeamEyptTest {
 protected:
  CSmUITeamEyptSub* Sub() { return m_pSel->GetEypteWnd(); }
  // Works for the dungeon list and the recruiting list alike, as both name their list
  // "ScrollItems". The cell has to exist; if not, the assertion leaves only this helper and the
  // test goes on.
  void TouchRow(CSmUIXMLBase* dialog, unsigned row) {
    CSmTableView* table = dialog->GetScrollWindow("ScrollItems")->GetTableView();
    ASSERT_NE(table->cellAtIndex(row), nullptr) << row;
    dialog->tableCellTouched(table, table->cellAtIndex(row));
  }
  // The dialog shown on a chapter of these missions and a recruiting list.
  void Open(std::vector<SGodMissionInfo> missions, std::vector<STeamTerrace_ZhaoRen> teams) {
    // The dialog is shown before the lists arrive. A mission list selects its first row and asks
    // for that row's teams, so the messages and log are emptied at the end and a test starts from
    // silence.
    m_pSel->setVisible(true);
    Sub()->SetMissionList(List(10009, std::move(missions)));
    m_pSel->SetTerraceList(Terraces(std::move(teams)));
    m_pSel->RefreshTerraceList();
    Sent();
    ClearLog();
  }
};

TEST_F(TeamEyptSelTest, AChapterIsAskedForBehindTheWaitingBoxAndMinusOneAsksNothing) {
  // With -1 neither a message nor the waiting box appears, so no box is left waiting for an
  // answer.
  Sub()->RequestMissionList(-1);
  EXPECT_EQ(SentMsgs(), Requests{});
  EXPECT_EQ(Lines(m_Log, "waiting"), Log{});
  Sub()->RequestMissionList(CSmUITeamEyptSub::kExpeditionChapter);
  EXPECT_EQ(SentMsgs(), (Requests{{30214, ZhangBytes(10009, true)}}));
  EXPECT_EQ(Lines(m_Log, "waiting"), Log{"waiting shown"});
}

TEST_F(TeamEyptSelTest, FourMissionsGiveFourRowsTheFirstSelectedAndOneRequestPerTouch) {
  m_pSel->setVisible(true);
  EXPECT_EQ(SentMsgs(), Requests{}) << "no mission yet, nothing asked";
  // The list's arrival alone selects row 0 and sends one request for mission 11; no touch is
  // needed.
  Sub()->SetMissionList(List(10009, {Stage(11, 0, 1, 3), Stage(12, 0), Stage(13, 0), Stage(14, 0)}));
  EXPECT_EQ(Sub()->GetScrollWindow("ScrollItems")->GetCellCount(), 4);
  EXPECT_EQ(SentMsgs(), (Requests{{40232, TerraceRequest(11)}}));
  CSmUIXMLBase* first = CellOf(Sub(), 0);
  CSmUIXMLBase* item = first != nullptr ? first->GetWindow("wnd_item_show_1") : nullptr;
  EXPECT_TRUE(ShownIn(item, "lin_huang"));
  EXPECT_EQ(TextIn(item, "lab_dengji"), "等级0");
  EXPECT_EQ(TextIn(item, "lab_dongfang_1"), "stage 11");
  // The runs made today stand before the free runs: Stage(11, 0, 1, 3) gives "1/3".
  EXPECT_EQ(TextIn(item, "lab_shengyu"), "1/3");
  EXPECT_EQ(TextIn(m_pSel, "lab_cishu"), "剩余次数");
  EXPECT_EQ(TextIn(m_pSel, "lab_ZhanLi"), "3");
  EXPECT_EQ(TextIn(m_pSel, "lab_mingzi"), "stage 11");

  TouchRow(Sub(), 2);
  EXPECT_EQ(SentMsgs(), (Requests{{40232, TerraceRequest(13)}}));
  EXPECT_EQ(Sub()->GetSelIndex(), 2);
  // The pointer to row 0's window was taken before the touch, so this shows that the highlight
  // left the old row as well as reaching row 2.
  EXPECT_FALSE(ShownIn(item, "lin_huang"));
  EXPECT_TRUE(ShownIn(CellOf(Sub(), 2)->GetWindow("wnd_item_show_1"), "lin_huang"));
  EXPECT_EQ(TextIn(m_pSel, "lab_mingzi"), "stage 13");
}

TEST_F(TeamEyptSelTest, RecruitingRowsShowTheirMarkKindAndBlankRowsFillTheWindow) {
  // Kinds 1 to 3 have a mark each, 4 shares the third, and 0 and 7 have none.
  const uint32_t kinds[] = {1, 2, 3, 4, 0, 7};
  std::vector<STeamTerrace_ZhaoRen> teams;
  // Each text starts with "%s", which would be damaged if it were ever used as a format. The ids
  // stay below 1000, so the team's m_ID and m_Short are equal, such as 501 for kind 1.
  for (uint32_t kind : kinds) teams.push_back(Recruiting(500 + kind, "%s队" + std::to_string(kind), kind));
  Open({Stage(11, 0)}, teams);
  CSmUIXMLScrollBase* list = m_pSel->GetScrollWindow("ScrollItems");
  // At least six, because blank rows may follow the real ones.
  EXPECT_GE(list->GetCellCount(), 6);
  const struct {
    uint32_t kind;
    bool marks[3];
  } cases[] = {{1, {true, false, false}}, {2, {false, true, false}}, {3, {false, false, true}},
               {4, {false, false, true}}, {0, {false, false, false}}, {7, {false, false, false}}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].kind);
    CSmUIXMLBase* row = CellOf(m_pSel, static_cast<unsigned>(i));
    ASSERT_NE(row, nullptr);
    for (int m = 0; m < 3; ++m) EXPECT_EQ(ShownIn(row, "pic_yuan" + std::to_string(m + 1)), cases[i].marks[m]) << m;
    EXPECT_EQ(TextIn(row, "lab_wenben1"), "%s队" + std::to_string(cases[i].kind)) << "a player's text, never a format";
    EXPECT_EQ(TextIn(row, "lab_wenben2"), std::to_string(500 + cases[i].kind));
    EXPECT_EQ(TextIn(row, "lab_wenben3"), "3");
    // Only the first row carries the highlight after a fresh list.
    EXPECT_EQ(ShownIn(row, "lin_huangxian"), i == 0);
  }
  // An empty list has to clear the old texts too, so row 0 is read again below.
  m_pSel->SetTerraceList(Terraces({}));
  m_pSel->RefreshTerraceList();
  EXPECT_EQ(list->GetCellCount(), list->GetMinCellCount()) << "blank rows still fill the window";
  EXPECT_EQ(TextIn(CellOf(m_pSel, 0), "lab_wenben1"), "");
}

TEST_F(TeamEyptSelTest, RefusalsComeInOrderAndOnlyCreateWritesTheLimitToTheChat) {
  const std::string noTeam = "message 请选择要加入的队伍！";
  const std::string noMission = "message 请选择闯关副本！";
  const std::string overLimit = "message 该副本今日次数已超上限,请选择闯关副本！";
  // Joining checks for a team, then a dungeon, then its runs; creating starts at the dungeon. In
  // the last case both a team and runs are lacking, so join names the team while create names the
  // limit. Three runs made of three free ones already count as used up.
  const struct {
    const char* name;
    std::vector<SGodMissionInfo> missions;
    std::vector<STeamTerrace_ZhaoRen> teams;
    std::string join, create;
  } cases[] = {
      {"nothing received", {}, {}, noTeam, noMission},
      {"a team but no dungeon", {}, {Recruiting(501, "a", 1)}, noMission, noMission},
      {"3 of 3 runs made", {Stage(11, 0, 3, 3)}, {Recruiting(501, "a", 1)}, overLimit, overLimit},
      {"no team, runs used up", {Stage(11, 0, 3, 3)}, {}, noTeam, overLimit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The chat is emptied for each case, so a limit line from the case before cannot be taken for
    // a new one.
    GetClientChatSystem()->Reset();
    Open(c.missions, c.teams);
    PressOn(m_pSel, "bt_anniu1");
    EXPECT_EQ(NewestChatLine(), "") << "joining writes no chat line";
    m_pBoxWatch->Hide();  // the refusal floated away
    PressOn(m_pSel, "bt_anniu2");
    // The log was cleared in Open, so it must hold exactly these two messages, join's first.
    EXPECT_EQ(Lines(m_Log, "message"), (Log{c.join, c.create}));
    const bool limit = c.create == overLimit;
    EXPECT_EQ(NewestChatLine(), limit ? "【世界】:【系统】该副本今日次数已超上限,请选择闯关副本！" : "");
    // A refusal sends nothing and leaves the selection open with the room still closed.
    EXPECT_EQ(SentMsgs(), Requests{});
    EXPECT_TRUE(m_pSel->isVisible());
    EXPECT_FALSE(m_pRoom->isVisible());
  }
}

TEST_F(TeamEyptSelTest, ASelectedTeamRowPastAShorterListJoinsNothing) {
  std::vector<STeamTerrace_ZhaoRen> six;
  for (uint32_t i = 0; i < 6; ++i) six.push_back(Recruiting(600 + i, "t", 1));
  Open({Stage(11, 0)}, six);
  TouchRow(m_pSel, 5);
  EXPECT_EQ(m_pSel->GetSelIndex(), 5);
  // Three teams replace six, so the kept index 5 now points past the end. Joining must treat that
  // as no team chosen.
  m_pSel->SetTerraceList(Terraces({Recruiting(700, "a", 1), Recruiting(701, "b", 1), Recruiting(702, "c", 1)}));
  m_pSel->RefreshTerraceList();
  EXPECT_EQ(m_pSel->GetSelIndex(), 5) << "kept when a new list arrives";
  PressOn(m_pSel, "bt_anniu1");
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 请选择要加入的队伍！"});
  // Row 4 exists on screen but lies past the three teams, so touching it leaves the index at 5.
  TouchRow(m_pSel, 4);
  EXPECT_EQ(m_pSel->GetSelIndex(), 5) << "a blank row is not selected";
  TouchRow(m_pSel, 1);
  PressOn(m_pSel, "bt_anniu1");
  // Row 1 now means the second team of the new list, 701. The request carries that id and the own
  // player's name in GB18030.
  EXPECT_EQ(SentMsgs(), (Requests{{30054, wire::Cat({wire::U32(701), wire::Str(UTF8ToGB18030("花间月"))})}}));
  EXPECT_TRUE(m_pRoom->isVisible());
  EXPECT_FALSE(m_pSel->isVisible());
}

TEST_F(TeamEyptSelTest, CreateFoundsATeamOfThreeAndGivesTheRoomItsDungeon) {
  SGodMissionInfo dungeon = Stage(12, 0, 0, 2);
  // Names travel in GB18030, while the label is compared with UTF-8 text further down.
  dungeon.m_Name = UTF8ToGB18030("血战");
  Open({Stage(11, 0), dungeon}, {});
  TouchRow(Sub(), 1);
  // The touch asked for the dungeon's teams; that message is dropped, so the create request must
  // be the only one left.
  Sent();
  PressOn(m_pSel, "bt_anniu2");
  const std::vector<dialogkit::SSentMsg> sent = Sent();
  // A fatal check, because sent[0] is read next and an empty list has no such element.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 30051);
  EXPECT_TRUE(m_pRoom->isVisible());
  EXPECT_EQ(m_pRoom->GetMissionInfo().m_MissionID, 12u);
  EXPECT_EQ(TextIn(m_pRoom, "lab_mingzi"), "血战");
  EXPECT_TRUE(m_pBackdrop->isVisible()) << "the room's backdrop";
}

// A captain already: the team system sends neither request, and the room
// opens all the same, on the dungeon chosen for a create.
TEST_F(TeamEyptSelTest, ARefusedCreateOrJoinOpensTheRoomAllTheSame) {
  // Captain of team 90 from here on, which is why the team system turns down both requests.
  MakeCaptain({});
  Open({Stage(11, 0)}, {Recruiting(501, "a", 1)});
  PressOn(m_pSel, "bt_anniu2");
  EXPECT_TRUE(m_pRoom->isVisible());
  EXPECT_EQ(m_pRoom->GetMissionInfo().m_MissionID, 11u);
  EXPECT_FALSE(m_pSel->isVisible());
  // Both windows are put back by hand, so the second press has to open the room by itself.
  m_pRoom->setVisible(false);
  m_pSel->setVisible(true);
  // Messages up to here are dropped, so the final check covers the join press alone.
  Sent();
  PressOn(m_pSel, "bt_anniu1");
  EXPECT_TRUE(m_pRoom->isVisible());
  EXPECT_FALSE(m_pSel->isVisible());
  EXPECT_EQ(SentMsgs(), Requests{});
}

}  // namespace
}  // namespace missiontest
