// The team room over the team system of the process: its places from the
// team's records or the game layer's, the captain's and a member's buttons,
// the ready and start requests in their states, kicks through the team
// system, the leave when the team empties, and the reward buttons.
#include "game/dialogs/missions/tests/TeamEyptFixture.h"
#include "game/dialogs/social/TeamNotices.h"
#include "game/ui/IconParts.h"

namespace missiontest {
namespace {

using Requests = std::vector<std::pair<uint16_t, wire::Bytes>>;

// The start, ready and withdraw requests share message 30072 and differ only in its one-byte kind,
// so one helper builds the expected list for the three.
Requests EnterRoom(uint8_t kind) { return {{30072, wire::U8(kind)}}; }

// A button without a picture child and one whose picture is hidden both count as showing nothing,
// as does a null button. The clearing of a button may therefore either remove or hide its picture.
bool IconShown(gx::GxNode* button) {
  gx::GxNode* picture = button != nullptr ? button->getChildByTag(kIconPictureTag) : nullptr;
  return picture != nullptr && picture->isVisible();
}

class EyptCreateTest : public TeamEyptTest {
 protected:
  // Delivered as a message from the server about a named player, while Answer hands the room the
  // reply to the player's own request directly.
  void Ready(uint32_t player, bool ready) {
    STeamRoomReadyNotify notify;
    notify.m_PlayerID = player;
    notify.m_bReady = ready ? 1 : 0;
    Deliver(NMSG_GS_C_TeamRoomReady, notify);
  }
  void Answer(bool ready) {
    STeamRoomReadyReturn reply;
    reply.m_Result = ready ? 1 : 0;
    m_pRoom->OnReadyResult(reply);
  }
  // The shown buttons among start, ready and withdraw.
  Log Buttons() {
    // The loop's order is fixed and the hidden buttons are left out, so comparing with a list of
    // one name also checks that the other two buttons are hidden.
    Log shown;
    for (const char* name : {"bt_kaishi", "bt_zhunbei", "bt_quxiao"}) {
      if (ShownIn(m_pRoom, name)) shown.push_back(name);
    }
    return shown;
  }
  // The log is emptied after the showing, so a test reads only what its own steps add.
  void Open() {
    m_pRoom->setVisible(true);
    m_Log.clear();
  }
};

TEST_F(EyptCreateTest, PlacesShowTheTeamsRecordsThenTheGameLayersThenNothing) {
  m_Players.m_Own.m_CharInfo.m_Level = 30;
  // The name holds a "%s" on purpose: the label must show it unchanged, which fails if the name is
  // ever used as a format string.
  MakeCaptain({Member(20, "甲%s", 12)});
  STeamDataInfo* data = nullptr;
  GetTeamClientSystem()->GetTeamData(data);
  // Only the id 40 joins the team here, without a name or level. Those have to come from the game
  // layer's record, which is filled in next.
  data->AddMember(40);
  SActPlayerInfo& stranger = m_Players.m_Others[40];
  stranger.m_CharInfo.m_GlobalID = 40;
  stranger.m_CharInfo.m_strName = UTF8ToGB18030("远客");
  stranger.m_CharInfo.m_Level = 33;
  Open();
  // Place 1 is the captain, place 2 comes from the team's record of player 20, and place 3 from
  // the game layer's record of player 40.
  const struct {
    int place;
    const char *name, *level, *runs;
  } cases[] = {{1, "名字：花间月", "等级：30", "参加：0"},
               {2, "名字：甲%s", "等级：12", "参加：0"},
               {3, "名字：远客", "等级：33", "参加：0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    const std::string n = std::to_string(c.place);
    EXPECT_EQ(TextIn(m_pRoom, "lab_mingzi_" + n), c.name);
    EXPECT_EQ(TextIn(m_pRoom, "lab_dengji_" + n), c.level);
    EXPECT_EQ(TextIn(m_pRoom, "lab_wenben" + n), c.runs);
    EXPECT_FALSE(ShownIn(m_pRoom, "pic_suo" + n)) << "the lock is always hidden";
  }
  // Slots count from 0 and the layout's names from 1, so slot 1 is place 2, and slot 2 below is
  // place 3.
  EXPECT_EQ(m_pRoom->GetSlotMember(1)->m_ShowValue, 2000);
  EXPECT_TRUE(ShownIn(m_pRoom, "bt_kick_3"));
  // Player 40 stays in the team, but now neither source has a record of him. Erasing the map entry
  // tells the room nothing, hence the explicit refresh.
  m_Players.m_Others.erase(40);
  m_pRoom->RefreshMembers();
  EXPECT_EQ(m_pRoom->GetSlotMember(2), nullptr) << "nobody knows player 40";
  for (const char* part : {"lab_mingzi_3", "lab_dengji_3", "lab_wenben3", "pic_zhandouli_3", "bt_kick_3"}) {
    EXPECT_FALSE(ShownIn(m_pRoom, part)) << part;
  }
  EXPECT_EQ(m_pRoom->GetSlotMember(6), nullptr);
}

TEST_F(EyptCreateTest, TheCaptainStartsOnceAllAreReadyAndALoneCaptainAtOnce) {
  MakeCaptain({});
  Open();
  EXPECT_EQ(Buttons(), Log{"bt_kaishi"});
  // With no other member to wait for, the start goes out at once and the room closes.
  PressOn(m_pRoom, "bt_kaishi");
  EXPECT_EQ(SentMsgs(), EnterRoom(CSmUIEyptCreate::kStart)) << "alone in the room";
  EXPECT_FALSE(m_pRoom->isVisible());

  // The joins and the first ready notice arrive while the room is hidden, and the marks must still
  // be right once it opens.
  Deliver(NMSG_GS_C_TeamPlayerJoin, Member(20, "甲"));
  Deliver(NMSG_GS_C_TeamPlayerJoin, Member(30, "乙"));
  Ready(20, true);
  Open();
  EXPECT_TRUE(ShownIn(m_pRoom, "pic_yi_2"));
  EXPECT_FALSE(ShownIn(m_pRoom, "pic_yi_3"));
  // Player 20 is ready and player 30 is not. One unready member is enough to refuse the start: a
  // message shows, nothing is sent and the room stays open.
  PressOn(m_pRoom, "bt_kaishi");
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 队员尚未准备就绪!"});
  EXPECT_EQ(SentMsgs(), Requests{});
  EXPECT_TRUE(m_pRoom->isVisible());
  Ready(30, true);
  PressOn(m_pRoom, "bt_kaishi");
  EXPECT_EQ(SentMsgs(), EnterRoom(CSmUIEyptCreate::kStart));
  EXPECT_FALSE(m_pRoom->isVisible());
}

TEST_F(EyptCreateTest, AMemberSendsReadyAndWithdrawOnlyInTheirStates) {
  JoinAsMember({Member(20, "队长"), Member(kOwn, "花间月"), Member(30, "丙")});
  Open();
  EXPECT_EQ(Buttons(), Log{"bt_zhunbei"});
  // The withdraw button is hidden in this state but pressed all the same, so the handler has to
  // check the state itself and not count on the button being out of reach.
  PressOn(m_pRoom, "bt_quxiao");
  EXPECT_EQ(SentMsgs(), Requests{}) << "not ready: nothing to withdraw";
  PressOn(m_pRoom, "bt_zhunbei");
  EXPECT_EQ(SentMsgs(), EnterRoom(CSmUIEyptCreate::kReady));
  EXPECT_FALSE(m_pRoom->IsReady()) << "the server's answer decides";
  // Only this reply changes the state. The request sent above left the room not ready, so a
  // refused or lost request cannot show the wrong button.
  Answer(true);
  EXPECT_EQ(Buttons(), Log{"bt_quxiao"});
  EXPECT_EQ(NewestChatLine(), "【世界】:【系统】就绪成功！");
  PressOn(m_pRoom, "bt_zhunbei");
  EXPECT_EQ(SentMsgs(), Requests{}) << "ready already";
  PressOn(m_pRoom, "bt_quxiao");
  EXPECT_EQ(SentMsgs(), EnterRoom(CSmUIEyptCreate::kWithdraw));
  Answer(false);
  EXPECT_EQ(Buttons(), Log{"bt_zhunbei"});
  EXPECT_EQ(NewestChatLine(), "【世界】:【系统】取消就绪！");
}

TEST_F(EyptCreateTest, KicksGoThroughTheTeamSystemWhichOnlyTheCaptainPasses) {
  MakeCaptain({Member(20, "甲")});
  Open();
  PressOn(m_pRoom, "bt_kick_3");
  EXPECT_EQ(SentMsgs(), Requests{}) << "an empty place";
  PressOn(m_pRoom, "bt_kick_2");
  // The last value is player 20, the member at place 2. The outer parentheses keep the commas
  // inside the braces from splitting the macro's arguments.
  EXPECT_EQ(SentMsgs(), (Requests{{30057, wire::Cat({wire::U16(0), wire::U32(90), wire::U32(20)})}}));
  // The captain's team has to go before the player can join another as a plain member; the refresh
  // then brings the open room in line with the new team.
  GetTeamClientSystem()->Reset();
  JoinAsMember({Member(20, "队长"), Member(kOwn, "花间月"), Member(30, "丙")});
  m_pRoom->RefreshMembers();
  EXPECT_TRUE(ShownIn(m_pRoom, "bt_kick_3")) << "shown to every player";
  PressOn(m_pRoom, "bt_kick_3");
  PressOn(m_pRoom, "bt_kick_2");
  EXPECT_EQ(SentMsgs(), Requests{}) << "a member kicks nobody, not even himself";
}

// The room is the UI root's, which the team system reaches.
TEST_F(EyptCreateTest, AnEmptiedTeamRunsTheLeaveOnNoticesEightAndNine) {
  // Each notice gets a newly joined team and a room opened again, since the pass before ended with
  // the room closed.
  for (const uint16_t notice : {uint16_t{8}, uint16_t{9}}) {
    SCOPED_TRACE(notice);
    GetTeamClientSystem()->Reset();
    JoinAsMember({Member(20, "队长"), Member(kOwn, "花间月")});
    Open();
    ASSERT_TRUE(m_pBackdrop->isVisible()) << "the room's backdrop";
    // The room is made ready first, so that the check for not ready below shows that the leave
    // cleared the state. If it stayed, the next team would start with the withdraw button.
    Answer(true);
    Sent();
    STeamCallBack left;
    left.Init(0, 91, kOwn);
    OnTeamNotice(notice, &left);
    EXPECT_FALSE(m_pRoom->isVisible());
    EXPECT_FALSE(m_pRoom->IsReady());
    EXPECT_FALSE(m_pBackdrop->isVisible()) << "hidden with the room";
    m_Log.clear();
  }
}

TEST_F(EyptCreateTest, TheFirstFourDropsShowAndButtonsPastTheDropsAreCleared) {
  // The picture is 4 by 4 pixels of 4 bytes, 64 bytes in all, and is written before the icons need
  // it.
  dialogkit::WritePicture(m_Stage.Resources(), "Images/god_res/item_icon/item_001.png", 4, 4,
                          std::vector<unsigned char>(4 * 4 * 4, 200));
  MakeCaptain({});
  // Five drops meet four reward buttons, so the fifth has no button to show on.
  SGodMissionInfo dungeon = Stage(12, 0, 0, 2, {Drop(1, 2), Drop(2, 2), Drop(3, 2), Drop(4, 2), Drop(5, 2)});
  dungeon.m_Value2 = 77;
  m_pRoom->SetMissionInfo(dungeon);
  Open();
  EXPECT_EQ(TextIn(m_pRoom, "lab_jingyan"), "经验");
  EXPECT_EQ(TextIn(m_pRoom, "lab_txt1"), "120");
  EXPECT_EQ(TextIn(m_pRoom, "lab_yinliang"), "银两");
  EXPECT_EQ(TextIn(m_pRoom, "lab_txt2"), "77");
  EXPECT_EQ(TextIn(m_pRoom, "lab_mingzi"), "stage 12");
  gx::GxMenuItem* fourth = m_pRoom->GetMenuItem("bt_gold_4");
  EXPECT_TRUE(IconShown(fourth));
  EXPECT_FLOAT_EQ(fourth->getScale(), 0.5f);

  // Going from five drops to one leaves buttons 2 to 4 with pictures of the earlier dungeon, which
  // the refresh must take away.
  m_pRoom->SetMissionInfo(Stage(13, 0, 0, 2, {Drop(9, 2)}));
  m_pRoom->RefreshRoomInfo();
  EXPECT_TRUE(IconShown(m_pRoom->GetMenuItem("bt_gold_1")));
  for (const char* cleared : {"bt_gold_2", "bt_gold_3", "bt_gold_4"}) {
    EXPECT_FALSE(IconShown(m_pRoom->GetMenuItem(cleared))) << cleared;
  }
  // A cleared button must also forget its drop, or the press would open a tip for an item of the
  // earlier dungeon.
  PressOn(m_pRoom, "bt_gold_3");
  EXPECT_FALSE(m_pItemTip->isVisible()) << "no drop behind the button";
  PressOn(m_pRoom, "bt_gold_1");
  EXPECT_TRUE(m_pItemTip->isVisible());
  EXPECT_FLOAT_EQ(m_pItemTip->getPosition().x, 90);
}

}  // namespace
}  // namespace missiontest
