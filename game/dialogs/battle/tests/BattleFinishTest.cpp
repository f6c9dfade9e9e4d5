// The battle screen at the end of a battle: what each kind of result leads
// to, the steps of leaving the battle view, and the revive dialogue with its
// price and requests as the server receives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/CExcelTableMissionZhangTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/battle/CBattleRelive.h"
#include "game/dialogs/battle/tests/BattleScreenFixture.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/dialogs/main/CSmUIGutTalk.h"
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/main/CSmUINewHand.h"
#include "game/dialogs/main/CSmUITask.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/tests/SilentUnitHooks.h"
#include "game/ui/CSmLabel.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScene.h"

namespace battletest {
namespace {

using Calls = std::vector<std::string>;

// The scene's answers with the mission left recorded.
class CFinishSceneHooks : public CPlayerHooks {
 public:
  void LeaveMissionScene(int reason) override { m_pCalls->push_back("leave " + std::to_string(reason)); }
  Calls* m_pCalls = nullptr;
};

// The running mission: its id, the story mission's, and its abort.
class CMissionHooks : public CSilentUnitHooks {
 public:
  int GetMissionID() override { return m_nMission; }
  int GetSpecialMissionID() override { return 100; }
  void AbortMission() override { m_pCalls->push_back("abort"); }
  int m_nMission = 101;
  Calls* m_pCalls = nullptr;
};

class BattleFinishTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    // The UI root whose settlement, failure and stage dialogs the finish
    // leads to, and whose field-combat HUD the finish and the revive hide
    // and show; its message box is watched.
    m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), m_Stage.Scene());
    g_BattlePresentMng.SetHooks(&m_pScreen->GetPresentHooks());
    m_SceneHooks.m_pCalls = m_Mission.m_pCalls = &m_Calls;
    m_SceneHooks.m_Player = m_Scene.m_Player;
    SetSceneHooks(&m_SceneHooks);
    SetBattleUnitHooks(&m_Mission);
    WatchMessageBox(**m_pRoot, [this](const std::string& text, bool okCancel) {
      m_Calls.push_back(std::string(okCancel ? "ask " : "box ") + text);
    });
    m_Game.m_pCalls = &m_Calls;
    m_pBarWatch = std::make_unique<dialogkit::CTopBarWatch>(
        m_Stage.Resources(), **m_pRoot, [this](const std::string& line) { Record(line == "bar hidden" ? line : "bar back"); });
    m_pRecorder = std::make_unique<dialogkit::CSendRecorder>(m_Game.m_Connection.GetNet(),
                                                             dialogkit::CSendRecorder::ESide::kGame);
    ASSERT_TRUE(m_pRecorder->IsConnected());
    m_SavedRule = g_GameData.m_sCurSceneRule;
    gFormulaPara_Orlyx.m_ReliveFactor = 20;
  }
  void TearDown() override {
    m_Game.m_Connection.GetNet().Disconnect();
    m_pRecorder.reset();
    // The settlement and the story dialogue are not built into the root's
    // tree: their actions stop here, before the root goes.
    Settlement().cleanup();
    (*m_pRoot)->m_UIGutTalk.cleanup();
    m_pBarWatch.reset();
    m_pBoxWatch.reset();
    m_pRoot.reset();
    g_MissionZhangTable.Clear();
    m_Game.m_pCalls = nullptr;
    SetBattleUnitHooks(nullptr);
    GetCorrespondControlMng().Reset();
    CSmUIGutTalk::s_bMainAfterTalk = CSmUIGutTalk::s_bBarAfterTalk = false;
    g_GameData.m_sCurSceneRule = m_SavedRule;
    if (CClientTeam* team = GetTeamClientSystem()) team->Reset();
    // A result that ends the playback without any step.
    SGodBattle_Result none;
    none.m_Kind = eGodBattle_Story;
    none.m_Won = 1;
    g_BattlePresentMng.OnBattleResult(none);
    BattleScreenTest::TearDown();
  }

  void Record(const std::string& call) { m_Calls.push_back(call); }
  CBattleControlDlg& Hud() { return (*m_pRoot)->m_BattleControlDlg; }
  void Finish(uint8_t kind, uint8_t won, uint8_t noShow = 0) {
    SGodBattle_Result result;
    result.m_Kind = kind;
    result.m_Won = won;
    result.m_NoShow = noShow;
    result.m_Mission.m_Exp = 300;
    result.m_Arena.m_WarSoul = 7;
    result.m_DeadWar.m_StarsWon = 2;
    m_Calls.clear();
    Settlement().cleanup();
    Settlement().setVisible(false);
    (*m_pRoot)->m_UIMissionFail.setVisible(false);
    g_BattlePresentMng.OnBattleResult(result);
  }
  // The settlement was asked to show a result: it appears after a delay.
  CSmUIMissionSucceed& Settlement() { return (*m_pRoot)->m_UIMissionSucceed; }
  bool SettlementComing() { return Settlement().numberOfRunningActions() > 0; }
  // The stage dialog with its task's stage challenged, as the battle's last
  // mission task: chapter 1's stage 5.
  CSmUIMissionSelDlg& ChallengeTheTasksStage() {
    m_Stage.Resources().write(std::string(kDataTableFolder) + "MissionZhang.tx_", "1\tc1\r\n");
    g_MissionZhangTable.LoadTableFile((std::string(kDataTableFolder) + "MissionZhang.txt").c_str());
    CSmUIMissionSelDlg& stages = (*m_pRoot)->m_UIMissionSelDlg;
    SGodTaskMissionStruct task;
    task.m_Value = 1;
    task.m_Chapters.push_back({1, 1});
    SGodMissionInfo stage;
    stage.m_MissionID = 5;
    stage.m_Stars = 3;
    stage.m_FreeRuns = 3;
    SGodMissionListStruct list;
    list.m_ChapterID = 1;
    list.m_Missions = {stage};
    stages.SetNowTaskSceneID(5);
    stages.ShowDlg(task);
    stages.OnMissionList(list);
    stages.DoChallenge();
    EXPECT_TRUE(stages.IsLastMissionTask());
    return stages;
  }
  // The requests the server received since the last look, up to `count`
  // of them, a marker closing the wait so that nothing further hides.
  std::vector<dialogkit::SSentMsg> Sent(size_t count) {
    SCC2GS_TxpReLive marker;
    marker.m_Mode = 99;
    SendMsgClientToGameServer(NMSG_C_GS_RELIVE_TxpReLive, marker, false);
    std::vector<dialogkit::SSentMsg> all = m_pRecorder->WaitSent(m_nSeen + count + 1);
    std::vector<dialogkit::SSentMsg> fresh(all.begin() + static_cast<long>(std::min(m_nSeen, all.size())), all.end());
    m_nSeen = all.size();
    EXPECT_FALSE(fresh.empty());
    if (!fresh.empty()) fresh.pop_back();
    return fresh;
  }
  void SetPoints(long long points, int reliveCount) {
    m_SceneHooks.m_Player.m_CharInfo.m_Currency.m_llPoint = points;
    m_SceneHooks.m_Player.m_ReliveCount = reliveCount;
  }

  Calls m_Calls;
  CFinishSceneHooks m_SceneHooks;
  CMissionHooks m_Mission;
  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  std::unique_ptr<dialogkit::CTopBarWatch> m_pBarWatch;  // the root's top bar in the calls
  std::unique_ptr<dialogkit::CSendRecorder> m_pRecorder;
  size_t m_nSeen = 0;
  S_GS_C_DynamicSceneShowRule m_SavedRule;
};

using Bytes = std::vector<uint8_t>;

// A request's bytes as the client writes its record.
template <class Record>
Bytes Wire(Record record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}
Bytes Relive(uint8_t mode) {
  SCC2GS_TxpReLive request;
  request.m_Mode = mode;
  return Wire(request);
}

TEST_F(BattleFinishTest, EachKindOfResultLeadsOnItsOwnWay) {
  struct SCase {
    uint8_t m_Kind;
    uint8_t m_Won;
    uint8_t m_NoShow;
    Calls m_Calls;
    bool m_bHudHidden;
    bool m_bScreenStays;
    bool m_bFinishedSent;
    bool m_bSettlement;  // the root's settlement shows the result
    int m_nWaitFight;    // the item pop-ups wait (1) while the battle view stays
  };
  const SCase cases[] = {
      {eGodBattle_Stage, 1, 0, {}, true, true, false, true, 1},
      {eGodBattle_Stage, 0, 0, {}, true, true, false, false, 1},
      {eGodBattle_Stage, 1, 1, {}, false, true, false, false, 1},
      {eGodBattle_LeaveMission, 1, 0, {"exit type 4", "leave 11"}, false, true, true, false, 1},
      // The dead war's and the won arena fight's results: below, with the UI root.
      {eGodBattle_DeadWar, 1, 0, {"bar back"}, true, true, false, false, 1},
      {eGodBattle_Arena, 1, 0, {}, false, true, true, false, 1},
      {eGodBattle_Story, 1, 0, {"story goes on", "bar back"}, false, false, false, false, 0},
      // An unknown kind leaves the view at once.
      {9, 1, 0, {"bar back"}, false, false, false, false, 0},
  };
  for (const SCase& c : cases) {
    m_pScreen->setVisible(true);
    Hud().setVisible(true);
    (*m_pRoot)->m_UIItemGetShowDlg.SetWaitFight(1);
    Finish(c.m_Kind, c.m_Won, c.m_NoShow);
    EXPECT_EQ((*m_pRoot)->m_UIItemGetShowDlg.GetWaitFight(), c.m_nWaitFight) << int(c.m_Kind);
    EXPECT_EQ(m_Calls, c.m_Calls) << int(c.m_Kind) << " " << int(c.m_Won);
    EXPECT_EQ(SettlementComing(), c.m_bSettlement) << int(c.m_Kind) << " " << int(c.m_Won);
    EXPECT_EQ(Hud().isVisible(), !c.m_bHudHidden) << int(c.m_Kind) << " " << int(c.m_Won);
    EXPECT_EQ(m_pScreen->isVisible(), c.m_bScreenStays) << int(c.m_Kind);
    const std::vector<dialogkit::SSentMsg> sent = Sent(c.m_bFinishedSent ? 1 : 0);
    ASSERT_EQ(sent.size(), c.m_bFinishedSent ? 1u : 0u) << int(c.m_Kind);
    if (c.m_bFinishedSent) {
      EXPECT_EQ(sent[0].m_nId, 30213);
      EXPECT_TRUE(sent[0].m_Payload.empty());
    }
  }
}

// The dead war's gate result and the won arena fight's result are the UI
// root's dialogs: a lost gate with no star gained, the fight's war soul.
TEST_F(BattleFinishTest, TheDeadWarAndArenaResultsAreTheRootsDialogs) {
  competitiontest::WriteDeadWarLayouts(m_Stage.Resources());
  m_Stage.Resources().write("Images/ui_datafiles/fonts/Orlyx_ArialBlack_Red.fnt", dialog_test::BitmapFont());
  dialogkit::CTestRoot& root = *m_pRoot;
  CSmUIDeadWar_ResultDlg& gate = root->m_UIDeadWar_ResultDlg;
  CSmUIPVPResult& fight = root->m_UIPVPResult;
  ASSERT_TRUE(root.Build(gate));
  ASSERT_TRUE(root.Build(fight));
  Finish(eGodBattle_DeadWar, 0);
  EXPECT_TRUE(gate.isVisible());
  EXPECT_TRUE(gate.GetImage("pic_shibai")->isVisible());
  EXPECT_FALSE(gate.GetImage("pic_sheng")->isVisible());
  EXPECT_STREQ(gate.GetLabel("lbl_dexiing")->getString(), "×0");
  EXPECT_FALSE(fight.isVisible());
  Finish(eGodBattle_Arena, 1);
  EXPECT_TRUE(fight.isVisible());
  EXPECT_STREQ(fight.GetLabelBMFont("label_zhanhun")->getString(), "7");
}

// A lost arena battle shows the root's failure dialog, which on a repeated
// loss opens the main screen's first recharge: its package is asked for
// before the battle's end is sent.
TEST_F(BattleFinishTest, TheSecondLostArenaBattleInARowIsARepeatedLoss) {
  const auto ids = [this](size_t count) {
    std::vector<uint16_t> sent;
    for (const dialogkit::SSentMsg& msg : Sent(count)) sent.push_back(msg.m_nId);
    return sent;
  };
  // The failure sets no exit type of its own.
  Finish(eGodBattle_Arena, 0);
  EXPECT_EQ(m_Calls, Calls{"exit type 255"});
  EXPECT_TRUE((*m_pRoot)->m_UIMissionFail.isVisible());
  EXPECT_EQ(ids(1), (std::vector<uint16_t>{30213}));
  Finish(eGodBattle_Arena, 0);
  EXPECT_TRUE((*m_pRoot)->m_UIMissionFail.isVisible());
  EXPECT_EQ(ids(2), (std::vector<uint16_t>{NMSG_C_GS_RequestPackageInclude, 30213}));
  Finish(eGodBattle_Stage, 1);
  Finish(eGodBattle_Arena, 0);
  EXPECT_TRUE((*m_pRoot)->m_UIMissionFail.isVisible());
  EXPECT_EQ(ids(1), (std::vector<uint16_t>{30213}));
}

TEST_F(BattleFinishTest, AWonStageBattlePlaysAQueuedStoryTalkOfKindTwoFirst) {
  SExcelGutTalkTableListInfo talk;
  talk.m_Byte = 1;
  GetCorrespondControlMng().AddGutTalk(talk);
  (*m_pRoot)->m_BattleKnow.setVisible(true);
  Hud().setVisible(true);
  Finish(eGodBattle_Stage, 1);
  EXPECT_EQ(m_Calls, Calls{});
  EXPECT_TRUE(SettlementComing());
  EXPECT_FALSE(Hud().isVisible());
  EXPECT_FALSE((*m_pRoot)->m_BattleKnow.isVisible()) << "the battle-knowledge prompt gives way";
  EXPECT_EQ(GetCorrespondControlMng().GetGutTalks().size(), 1u);

  // The root's story dialogue plays the talk of kind 2 (one line); the
  // settlement comes once it ends.
  GetCorrespondControlMng().Reset();
  talk.m_Byte = 2;
  SExcelGutTalkTable line;
  line.m_LineID = 77;
  line.m_SpeakerKind = 2;
  line.m_TalkText = "x";
  talk.m_Lines.push_back(line);
  GetCorrespondControlMng().AddGutTalk(talk);
  CSmUIGutTalk& story = (*m_pRoot)->m_UIGutTalk;
  Finish(eGodBattle_Stage, 1);
  // Nothing but the top bar hears of it: the dialogue closes the dialogs
  // under the bar, each giving it back, and hides the root's bar.
  for (const std::string& call : m_Calls) EXPECT_EQ(call.rfind("bar ", 0), 0u) << call;
  EXPECT_TRUE((*m_pRoot)->m_UIMainUp.IsBarHidden());
  EXPECT_TRUE(story.isVisible());
  EXPECT_EQ(story.GetNowTalkId(), 77);
  EXPECT_FALSE(SettlementComing());
  EXPECT_TRUE(GetCorrespondControlMng().GetGutTalks().empty());
  // Taps complete the line, then end the dialogue.
  for (int tap = 0; tap < 3 && !SettlementComing(); ++tap) story.gxTouchBegan(nullptr, nullptr);
  EXPECT_TRUE(SettlementComing());
}

// Returning from the stage of the task the stage dialog remembered walks on
// with the main task (to the NPC of the task on offer) instead of reopening
// the stages; the items the battle gave pop up once the view is left.
TEST_F(BattleFinishTest, LeavingReturnsToTheRememberedTaskOrReopensTheStages) {
  // The stage dialog's last mission task is taken back either way.
  struct SCase {
    bool m_bReturning;
    bool m_bLastTask;
    bool m_bStagesAgain;
  };
  const SCase cases[] = {{true, true, false}, {false, true, true}, {true, false, true}};
  SGS2CCanAcceptTask offers;
  offers.m_Offers.resize(1);
  offers.m_Offers[0].m_TaskInfo.m_TargetNpc = 77;
  (*m_pRoot)->m_UITask.OnAcceptableTasks(offers);
  Finish(eGodBattle_Stage, 1);
  for (const SCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.m_bReturning) + " " + std::to_string(c.m_bLastTask));
    CSmUIMissionSelDlg& stages = (*m_pRoot)->m_UIMissionSelDlg;
    if (c.m_bLastTask) ChallengeTheTasksStage();
    stages.setVisible(false);
    (*m_pRoot)->m_UIItemGetShowDlg.SetWaitFight(1);
    m_Calls.clear();
    m_pScreen->setVisible(true);
    g_BattlePresentMng.ExitBattleShow(c.m_bReturning);
    // The bar comes back first; the stage list's opening has its own steps.
    ASSERT_FALSE(m_Calls.empty());
    EXPECT_EQ(m_Calls.front(), "bar back");
    if (!c.m_bStagesAgain) EXPECT_EQ(m_Calls, (Calls{"bar back", "walk to 77"}));
    EXPECT_EQ(std::count(m_Calls.begin(), m_Calls.end(), "walk to 77"), c.m_bStagesAgain ? 0 : 1);
    EXPECT_EQ(stages.isVisible(), c.m_bStagesAgain);
    EXPECT_FALSE(stages.IsLastMissionTask());
    EXPECT_FALSE(m_pScreen->isVisible());
    EXPECT_EQ((*m_pRoot)->m_UIItemGetShowDlg.GetWaitFight(), 0);
  }
  // An arena battle closes the dialogs and shows the small background; the
  // stage list the last case opened goes first, with its full-screen
  // background, under which the bar would stay hidden.
  (*m_pRoot)->m_UIMissionSelDlg.setVisible(false);
  dialogkit::BuildBackdropAndTip(m_Stage.Resources(), **m_pRoot);
  Finish(eGodBattle_Arena, 1);
  m_Calls.clear();
  g_BattlePresentMng.ExitBattleShow(true);
  EXPECT_EQ(dialogkit::Backdrop(**m_pRoot), "small");
  EXPECT_EQ(m_Calls, (Calls{"bar back", "bar back"})) << "the background's, then the battle's";
}

// Leaving the battle view points the tutorial step on: its types 8, 26, 36
// and 16 open the top bar's menu at entry 4, 3, 5 and 2 (of which the
// watch's bar holds entry 2, bt_qianghua, which drops in), its types 30 and
// 31 fly in the main screen's panel entry 2 and 1 (which open the menu
// first); other types point at nothing.
TEST_F(BattleFinishTest, LeavingPointsTheTutorialStepOnAtItsEntry) {
  struct SCase {
    uint8_t m_Type;
    bool m_bMenuOpens;
    bool m_bDropsIn;  // bt_qianghua
  };
  const SCase cases[] = {{7, false, false}, {8, true, false},  {26, true, false}, {36, true, false},
                         {30, true, false}, {31, true, false}, {16, true, true}};
  CSmUIMainUp& bar = (*m_pRoot)->m_UIMainUp;
  CSmUINewHand& guide = (*m_pRoot)->m_UINewHand;
  gx::GxMenuItem* entry = bar.GetMenuButton(2);
  ASSERT_NE(entry, nullptr);
  for (const SCase& c : cases) {
    SCOPED_TRACE(int(c.m_Type));
    // The step's own start points once; that is settled before the battle ends.
    guide.RunNewHandTask(c.m_Type);
    bar.OnInsertMenuGifEnd();
    entry->stopAllActions();
    entry->setVisible(false);
    bar.SetMenuOpen(false);
    ASSERT_EQ(guide.GetCurNewHandType(), c.m_Type);
    g_BattlePresentMng.ExitBattleShow(false);
    EXPECT_EQ(bar.IsMenuOpenOut(), c.m_bMenuOpens);
    EXPECT_EQ(entry->isVisible() && bar.IsInsertMenuGif(), c.m_bDropsIn);
  }
}

TEST_F(BattleFinishTest, LeavingAfterEliteAndActivityBattlesAsksForTheirStagesAgain) {
  g_BattlePresentMng.SetJingYingOpen();
  g_BattlePresentMng.SetActivityOpen();
  g_BattlePresentMng.SetActivityID(12);
  Finish(eGodBattle_LeaveMission, 1);
  g_BattlePresentMng.ExitBattleShow(false);
  // Each dialog's opening, then the activity window's request for the
  // activity's information (the elite stages are activity 10002).
  const std::vector<dialogkit::SSentMsg> sent = Sent(5);
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0].m_nId, 30213);
  EXPECT_EQ(sent[1].m_nId, 30219);
  EXPECT_TRUE(sent[1].m_Payload.empty());
  SGetActivityInfoCmd info;
  info.m_Command = 1;
  info.m_FirstInt = 10002;
  EXPECT_EQ(sent[2].m_nId, NMSG_C_GS_GetActivityInfo);
  EXPECT_EQ(sent[2].m_Payload, Wire(info));
  EXPECT_EQ(sent[3].m_nId, 30207);
  S_C_GS_OpenActivityMissionDlg open;
  open.m_Activity = 12;
  EXPECT_EQ(sent[3].m_Payload, Wire(open));
  info.m_FirstInt = 12;
  EXPECT_EQ(sent[4].m_nId, NMSG_C_GS_GetActivityInfo);
  EXPECT_EQ(sent[4].m_Payload, Wire(info));
  EXPECT_TRUE(g_BattlePresentMng.IsCommonMission());
  g_BattlePresentMng.SetActivityID(-1);
}

// The question shows on top of the other dialogs' boxes (z-order 610, not
// 510), in the team scene as elsewhere.
TEST_F(BattleFinishTest, TheQuestionShowsThePriceAndExactlyEnoughIngotsPay) {
  SetPoints(60, 2);  // 20 × (2 + 1)
  g_GameData.m_sCurSceneRule.m_RuleKind = 5;
  GetBattleRelive().AskRelive();
  EXPECT_EQ((*m_pRoot)->m_UIMessageBox.getZOrder(), 610);
  ASSERT_TRUE(m_pBoxWatch->Cancel());
  g_GameData.m_sCurSceneRule.m_RuleKind = 0;
  m_Calls.clear();
  GetBattleRelive().AskRelive();
  EXPECT_EQ((*m_pRoot)->m_UIMessageBox.getZOrder(), 610);
  EXPECT_EQ(m_Calls, (Calls{"ask 复活需要60元宝，是否要复活继续战斗？"}));
  ASSERT_TRUE(m_pBoxWatch->Ok());
  const std::vector<dialogkit::SSentMsg> sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 30702);
  EXPECT_EQ(sent[0].m_Payload, Relive(0));
  EXPECT_EQ(m_Game.m_Waiting, std::vector<bool>{true});
}

TEST_F(BattleFinishTest, TooFewIngotsSendNothingAndTheRefusalAbortsTheMission) {
  SetPoints(59, 2);
  GetBattleRelive().AskRelive();
  ASSERT_TRUE(m_pBoxWatch->Ok());
  EXPECT_EQ(m_Calls.back(), "box 元宝不足！");
  ASSERT_TRUE(m_pBoxWatch->Ok());
  EXPECT_EQ(m_Calls.back(), "abort");
  EXPECT_TRUE(Sent(0).empty());
  // Cancel takes the same way out.
  GetBattleRelive().AskRelive();
  ASSERT_TRUE(m_pBoxWatch->Cancel());
  EXPECT_EQ(m_Calls.back(), "abort");
}

TEST_F(BattleFinishTest, ThePriceIsReckonedIn64Bits) {
  gFormulaPara_Orlyx.m_ReliveFactor = 1 << 30;
  SetPoints(1LL << 32, 3);
  EXPECT_EQ(CBattleRelive::GetRelivePrice(), 1LL << 32);
  EXPECT_TRUE(CBattleRelive::CanAffordRelive());
  GetBattleRelive().AskRelive();
  EXPECT_EQ(m_Calls, (Calls{"ask 复活需要4294967296元宝，是否要复活继续战斗？"}));
}

TEST_F(BattleFinishTest, TheTeamSceneRevivesAsATeamAndItsCancelRestartsTheTeamBattle) {
  g_GameData.m_sCurSceneRule.m_RuleKind = 5;
  SetPoints(20, 0);
  GetBattleRelive().AskRelive();
  ASSERT_TRUE(m_pBoxWatch->Ok());
  std::vector<dialogkit::SSentMsg> sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_Payload, Relive(1));

  // Without a team the cancel sends nothing; with one it restarts its mission.
  GetBattleRelive().ReliveCancel();
  EXPECT_TRUE(Sent(0).empty());
  CClientTeam* team = GetTeamClientSystem();
  ASSERT_NE(team, nullptr);
  ASSERT_TRUE(team->CreateTeam("", 6, false, 0, 0, 0, 0, 0, 4001));
  ASSERT_EQ(Sent(1).size(), 1u);  // the team's creation
  SetPoints(19, 0);
  GetBattleRelive().TeamReliveOk();
  EXPECT_EQ(m_Calls.back(), "box 元宝不足！");
  ASSERT_TRUE(m_pBoxWatch->Ok());
  sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 30211);
  S_C_GS_BattleMissionBegin begin;
  begin.m_MissionID = 4001;
  EXPECT_EQ(sent[0].m_Payload, Wire(begin));
}

TEST_F(BattleFinishTest, TheStoryMissionRevivesAtOnceAndTheCountdownSceneUsesItsBox) {
  m_Mission.m_nMission = 100;
  Hud().setVisible(false);
  GetBattleRelive().ReliveOk();
  EXPECT_TRUE(m_Calls.empty());
  EXPECT_TRUE(Hud().isVisible());  // revived at once: the HUD is back
  EXPECT_TRUE(Sent(0).empty());
  m_Mission.m_nMission = 101;
  g_GameData.m_sCurSceneRule.m_RuleKind = 4;
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_MessageBoxAskRelive.layout",
                         {dialog_test::Plain("box", 240, 220, 720, 420,
                                             {Text("label_text", 40, 20, 440, 60), Button("bt_ok", 60, 140, 180, 180),
                                              Button("bt_cancel", 300, 140, 420, 180)})});
  CSmUIMessageBoxAskRelive& box = (*m_pRoot)->m_UIMessageBoxAskRelive;
  ASSERT_TRUE(box.BuildDlg());
  box.setVisible(false);
  m_Calls.clear();
  GetBattleRelive().AskRelive();
  EXPECT_TRUE(m_Calls.empty());
  EXPECT_TRUE(box.isVisible());
  // The paid revive's question, at the price of a first revive.
  const std::string question = box.GetLabel("label_text")->getString();
  EXPECT_EQ(question.rfind("立即复活需要花费20元宝，是否立即复活？", 0), 0u) << question;
}

}  // namespace
}  // namespace battletest
