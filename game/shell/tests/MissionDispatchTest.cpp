// The battle preparation (35218) through the dispatcher: its kind enters a
// mission, a PVP fight or a dead war, or only hides the waiting box.
#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/data/CMissionSelTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/battle/tests/HudLayouts.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/StoryRecords.h"
#include "game/net/RecordBytes.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace shelltest;

struct MissionDispatch : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    std::string text;
    for (const char* id : {"0", "100", "101", "3000"}) {
      std::vector<std::string> cells(33);
      cells[0] = id;
      cells[25] = "7";
      std::string line = cells[0];
      for (size_t i = 1; i < cells.size(); ++i) line += "\t" + cells[i];
      text += line + "\r\n";
    }
    m_Bundle.write(std::string(kDataTableFolder) + "MissionSel.tx_", text);
    GetMissionSelTable().LoadTableFile((std::string(kDataTableFolder) + "MissionSel.txt").c_str());
    WriteTileMap(m_Bundle, "field.tmx", 40, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "1280"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    ASSERT_TRUE(m_pGame->GetScene()->EnterMap(SCENE_ID(7, 0), 0, 0));
    events.clear();
  }
  void TearDown() override {
    GetMissionSelTable().Clear();
    GetCorrespondControlMng().Reset();
    GameLayerStage::TearDown();
  }
  // The map preload runs to the built scene.
  void Load() {
    for (int frame = 0; frame < 20 && !m_pGame->UpdateMapLoading(); ++frame) {
    }
  }
  // The own figure stands on the built map, which is then ready.
  void Ready() {
    OwnPlayer();
    m_pGame->GetScene()->UpdateScene(0.5f);
  }
  // 35218 kind 2: a challenge of role 4242, whose line-up holds companions
  // 11 and 12, fought on the PVP mission's map.
  void Challenge() {
    SGodBattleNew_Prepare record;
    record.m_Values.AddInt(2);
    record.m_Values.AddInt(4242);
    for (uint32_t id : {11u, 12u}) {
      SActBuddyInfo companion;
      companion.m_ExcelID = id;
      record.m_Side1.push_back(companion);
    }
    EXPECT_TRUE(Dispatch(35218, RecordBytes(record)));
    Load();
    ASSERT_EQ(m_pGame->GetMissionID(), 3000);
  }
  // 35218 with the given ints 1 and 2.
  void Prepare(std::optional<int> kind, std::optional<int> value) {
    SGodBattleNew_Prepare record;
    if (kind) record.m_Values.AddInt(*kind);
    if (value) record.m_Values.AddInt(*value);
    const CMemoryBuffer bytes = WriteRecord(record);
    EXPECT_TRUE(Dispatch(35218, std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetLength())));
  }
  // Mission 101 entered from map 7 and built, then given up (its result 0 sent).
  void EnterAndGiveUp() {
    Connect();
    Prepare(0, 101);
    Load();
    ASSERT_EQ(m_pGame->GetMissionID(), 101);
    events.clear();
    GetBattleUnitHooks().AbortMission();
    ASSERT_EQ(SentIds(1), std::vector<uint16_t>{NMSG_C_GS_BattleMissionBegin});
  }
  // The ids of every message the game server received, up to a fence sent
  // now, which all messages sent before it precede.
  std::vector<uint16_t> SentUpToFence() {
    SCC2GSMessageBase fence;
    SendMsgClientToGameServer(NMSG_C_GS_BattleFinished, fence, false);
    size_t count = conn->Messages().size();
    while ((conn->Messages().empty() || conn->Messages().back().id != NMSG_C_GS_BattleFinished) &&
           conn->WaitMessages(++count)) {
    }
    std::vector<uint16_t> ids;
    for (const nettest::SClientMsg& msg : conn->Messages()) ids.push_back(msg.id);
    return ids;
  }
  CSmPlayer* OwnPlayer() {
    CSmPlayer* player = CSmPlayer::create();
    player->setTag(7);
    player->SetPersonType(PERSON_TYPE_PLAYER);
    m_pGame->GetScene()->AttachSelfPlayer(player, 1);
    return player;
  }
};

TEST_F(MissionDispatch, KindsZeroAndTwoEnterTheirMissions) {
  const struct {
    int kind;
    int mission;
    uint8_t type;
  } cases[] = {{0, 101, 0}, {2, 3000, 2}};
  for (const auto& c : cases) {
    Prepare(c.kind, 101);
    EXPECT_EQ(m_pGame->GetEnterMissionID(), c.mission) << c.kind;
    EXPECT_EQ(m_pGame->GetMissionKind(), c.type) << c.kind;
    EXPECT_TRUE(Has("waiting hidden"));
    // The layer's UI root's dungeon-end dialog learnt the mission entered.
    EXPECT_EQ(m_pGame->GetUIRoot().m_FuBenJieShuDlg.GetCurMissionID(), static_cast<uint32_t>(c.mission));
  }
}

// Kind 1 chooses the dead-war group of int 2 and enters the dead war of the
// group's rolls (none rolled: mission 0, kind 3): the dead-war background
// shows the battle, and the own figure trades its last dead-war bonus for
// the one its record now holds.
TEST_F(MissionDispatch, KindOneEntersTheDeadWarOfTheChosenGroup) {
  Prepare(1, 2);
  EXPECT_EQ(m_pGame->GetEnterMissionID(), -1);  // no own player: nothing
  EXPECT_FALSE(m_pGame->GetUIRoot().m_UIDeadWar_BgDlg.IsShowBattle());
  CSmPlayer* player = OwnPlayer();
  S_GS_C_DeadWar_SelGroup group;
  group.m_Bonuses[0] = 50;
  player->SetDeadWarSelGroup(group);
  player->SetMaxHP(100);
  player->SetHp(100);
  player->ApplyDeadWarBonus();
  ASSERT_EQ(player->GetMaxHP(), 150);
  group.m_Bonuses[0] = 10;
  player->SetDeadWarSelGroup(group);
  Prepare(1, 2);
  EXPECT_EQ(player->GetDeadWarSelGroup().m_ChosenGroup, 2);
  EXPECT_EQ(m_pGame->GetEnterMissionID(), 0);
  EXPECT_EQ(m_pGame->GetMissionKind(), 3);
  EXPECT_TRUE(m_pGame->GetUIRoot().m_UIDeadWar_BgDlg.IsShowBattle());
  EXPECT_EQ(player->GetHP(), 110);
  EXPECT_EQ(player->GetMaxHP(), 110);
}

// Kind 3, no kind, and kind 0 without a mission id only hide the waiting box.
TEST_F(MissionDispatch, OtherOrdersOnlyHideTheWaitingBox) {
  const std::pair<std::optional<int>, std::optional<int>> orders[] = {{3, 101}, {std::nullopt, std::nullopt}, {0, std::nullopt}};
  for (const auto& [kind, value] : orders) {
    events.clear();
    Prepare(kind, value);
    EXPECT_EQ(events, Events{"waiting hidden"});
    EXPECT_EQ(m_pGame->GetEnterMissionID(), -1);
  }
}

// A given-up mission sends its result and nothing more: no waiting box, and
// the player stays until the server's answer leads on.
TEST_F(MissionDispatch, AGivenUpMissionWaitsForTheServersAnswerAlone) {
  EnterAndGiveUp();
  m_pGame->SetLoadingProgress(100, true);
  m_pStage->frames(100, 0.1);
  EXPECT_EQ(Log(), Events{"loading hidden"});
  EXPECT_FALSE(m_pGame->IsMapLoading());
  EXPECT_EQ(m_pGame->GetMissionID(), 101);
}

// A battle result answers it: what it says leads on, the waiting box hidden.
TEST_F(MissionDispatch, AGivenUpMissionsAnswerLeadsOn) {
  EnterAndGiveUp();
  SGodBattle_Result answer;
  answer.m_Kind = eGodBattle_Stage;
  answer.m_Won = 1;
  answer.m_NoShow = 1;
  EXPECT_TRUE(Dispatch(35212, RecordBytes(answer)));
  EXPECT_TRUE(Has("waiting hidden"));
  m_pStage->frames(100, 0.1);
  EXPECT_FALSE(m_pGame->IsMapLoading());
  EXPECT_EQ(m_pGame->GetMissionID(), 101);
  g_GameData.m_LastBattleResult.Clear();
}

// A PVP challenge fights the line-up the battle screen holds: the
// opponent's companions stand on the field from the first tick, and the
// fight's result goes to the board against the challenged role.
TEST_F(MissionDispatch, APvpChallengeFightsTheOpponentsLineUpAndNamesItsRole) {
  Connect();
  Challenge();
  OwnPlayer();
  m_pGame->GetScene()->UpdateTimer(0.1f);
  EXPECT_EQ(m_pGame->GetMissionPlayers().size(), 2u);
  GetBattleUnitHooks().AbortMission();
  ASSERT_EQ(SentIds(1), std::vector<uint16_t>{40203});
  SCC2CS_CreditBoardFight result;
  result.m_RoleID = 4242;
  result.m_Byte = 0;
  EXPECT_EQ(conn->Messages()[0].payload, RecordBytes(result));
}

// The HUD of a PVP fight asks the game layer: shown, it targets the smallest
// of the opponent's figures; its exit gives the fight up, which sends the
// result against the challenged role.
TEST_F(MissionDispatch, ThePvpFightsHudTargetsTheOpponentAndItsExitGivesTheFightUp) {
  Connect();
  Challenge();
  OwnPlayer();
  m_pGame->GetScene()->UpdateTimer(0.1f);
  const std::vector<uint32_t> opponents = m_pGame->GetMissionPlayers();
  ASSERT_EQ(opponents.size(), 2u);
  auto* hud = new CBattleControlDlg();
  hud->setVisible(true);
  EXPECT_EQ(hud->GetTargetID(), *std::min_element(opponents.begin(), opponents.end()));
  hud->OnExitMissionConfirm();
  hud->release();
  ASSERT_EQ(SentIds(1), std::vector<uint16_t>{40203});
}

// Back from a PVP fight, the map once ready opens the dialog of the exit
// kind the fight was left by, once.
TEST_F(MissionDispatch, BackFromAPvpFightTheExitKindsDialogOpens) {
  CSmUIBase& root = m_pGame->GetUIRoot();
  Watch(root.m_UIMingGeZhaoHun, "summoning shown", nullptr);
  Connect();
  const struct {
    int kind;
    const char* opened;
  } cases[] = {{2, "summoning shown"}, {4, "arena asked for"}};
  for (const auto& c : cases) {
    Challenge();
    m_pGame->SetMissionExitType(c.kind);
    m_pGame->LeaveMissionScene(11);
    events.clear();
    Load();
    Ready();
    ASSERT_EQ(m_pGame->GetScene()->GetMapID(), 7) << c.kind;
    if (root.m_UIGymkhana.IsWaitServerRt()) Note("arena asked for");
    EXPECT_TRUE(Has(c.opened)) << c.kind;
    root.m_UIMingGeZhaoHun.setVisible(false);
    // The exit kind is spent: the next ready map opens nothing.
    events.clear();
    m_pGame->BuildLoadedScene();
    Ready();
    EXPECT_FALSE(Has(c.opened)) << c.kind;
  }
}

// The map a PVP fight returns to keeps the fight's mission type, but a
// field fight there is no PVP fight: the HUD's exit leaves it as on any map,
// the map built anew with the main screen, and gives no fight up.
TEST_F(MissionDispatch, AFieldFightOnTheMapBackFromAPvpFightIsLeftAsOnAnyMap) {
  Connect();
  Challenge();
  m_pGame->LeaveMissionScene(11);
  Load();
  Ready();
  ASSERT_EQ(m_pGame->GetScene()->GetMapID(), 7);
  ASSERT_TRUE(m_pGame->GetScene()->IsPVPMission());
  Dispatch(37187);
  ASSERT_TRUE(m_pGame->GetScene()->IsNeedSyncBattleInfo());
  m_MainScreenShows.clear();
  CBattleControlDlg& hud = m_pGame->GetUIRoot().m_BattleControlDlg;
  hud.setVisible(true);
  hud.OnExitMissionConfirm();
  EXPECT_FALSE(hud.isVisible());
  Load();
  Ready();
  EXPECT_EQ(m_pGame->GetScene()->GetMapID(), 7);
  EXPECT_FALSE(m_pGame->GetScene()->IsNeedSyncBattleInfo());
  EXPECT_EQ(m_MainScreenShows, std::vector<bool>{true});
  const std::vector<uint16_t> sent = SentIds(2);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), NMSG_C_CS_BOARD_CreditBoardFightResult), 0);
}

// The map a PVP fight returns to keeps the fight's mission type, but no
// fight runs there: when the own figure falls in a field fight on it, after
// an arena battle with the revive offer declined, or after another battle
// at once, the mission scene gives no fight up and no arena result (40203)
// goes out for a fight never fought.
TEST_F(MissionDispatch, AFallOnTheMapBackFromAPvpFightGivesNoFightUp) {
  std::vector<std::string> questions;
  dialogkit::CMessageBoxWatch box(m_Bundle, m_pGame->GetUIRoot(), [&](const std::string& text, bool okCancel) {
    if (okCancel) questions.push_back(text);
  });
  Connect();
  const struct {
    const char* what;
    uint8_t lastBattle;
    size_t offers;
  } cases[] = {{"after an arena battle, the revive declined", eGodBattle_Arena, 1},
               {"after a stage battle", eGodBattle_Stage, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Challenge();
    m_pGame->LeaveMissionScene(11);
    Load();
    Ready();
    ASSERT_TRUE(m_pGame->GetScene()->IsPVPMission());
    Dispatch(37187);
    g_GameData.m_LastBattleResult.m_Kind = c.lastBattle;
    auto* self = dynamic_cast<CSmBattleUnit*>(m_pGame->GetScene()->GetSelfPlayer());
    ASSERT_NE(self, nullptr);
    // The own player's figure carries the player record's global id.
    self->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(m_pGame->GetPlayerInfo()->GetGID())));
    questions.clear();
    self->SetRoleBigState(BIG_STATE_DEAD);
    for (int frame = 0; frame < 40; ++frame) self->UpdatePerson(0.05f);  // the fall lands
    ASSERT_EQ(questions.size(), c.offers);
    if (c.offers != 0) ASSERT_TRUE(box.Cancel());
  }
  const std::vector<uint16_t> sent = SentUpToFence();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), NMSG_C_CS_BOARD_CreditBoardFightResult), 0);
  g_GameData.m_LastBattleResult.Clear();
}

// The auto-fight banner tells of the own figure's auto fight: the arena
// fight's end switches it off, and one switched on again after that end
// (the HUD still stands under the failure dialog) ends with the fight when
// the player leaves it, so that no banner stands over the map.
TEST_F(MissionDispatch, AnArenaFightsAutoFightAndItsBannerEndWithTheFight) {
  hudtest::WriteHudLayouts(m_Bundle);
  CSmUIBase& root = m_pGame->GetUIRoot();
  ASSERT_TRUE(root.m_InnerWnd.BuildDlg());
  root.m_InnerWnd.setVisible(false);
  g_BattlePresentMng.SetHooks(&root.m_UIBattle.GetPresentHooks());
  Connect();
  Challenge();
  CSmPlayer* self = OwnPlayer();
  // The own figure's AI, made as the server's figures make theirs: stopped.
  self->CreateAIControl();
  ASSERT_NE(self->GetAIControl(), nullptr);
  self->SetAutoFight(false);
  m_pGame->GetScene()->UpdateTimer(0.1f);
  root.m_BattleControlDlg.OnAutoFight();
  EXPECT_TRUE(root.m_InnerWnd.isVisible());
  // The countdown runs out, and the server answers with the lost arena battle.
  GetBattleUnitHooks().AbortMission();
  EXPECT_FALSE(root.m_InnerWnd.isVisible());
  SGodBattle_Result lost;
  lost.m_Kind = eGodBattle_Arena;
  lost.m_Won = 0;
  EXPECT_TRUE(Dispatch(35212, RecordBytes(lost)));
  EXPECT_FALSE(root.m_InnerWnd.isVisible());
  root.m_BattleControlDlg.OnAutoFight();
  ASSERT_TRUE(root.m_InnerWnd.isVisible());
  m_pGame->SetMissionExitType(2);
  m_pGame->LeaveMissionScene(11);
  Load();
  ASSERT_EQ(m_pGame->GetScene()->GetMapID(), 7);
  ASSERT_EQ(m_pGame->GetScene()->GetSelfPlayer(), self);
  EXPECT_FALSE(root.m_InnerWnd.isVisible());
  EXPECT_FALSE(self->GetAIControl()->IsPlay());
  g_BattlePresentMng.SetHooks(nullptr);
}

// A story of kind 1 waiting when a mission's map is built plays first, over
// a tinted screen; the mission starts when it ends.
TEST_F(MissionDispatch, TheStoryBeforeAMissionPlaysOverATint) {
  SExcelGutTalkTableListInfo story;
  story.m_Byte = 1;
  story.m_Lines.resize(1);
  GetCorrespondControlMng().AddGutTalk(story);
  Prepare(0, 101);
  Load();
  ASSERT_EQ(m_pGame->GetMissionID(), 101);
  Ready();
  EXPECT_TRUE(m_pGame->GetUIRoot().m_UIGutTalk.isVisible());
  EXPECT_TRUE(GetCorrespondControlMng().GetGutTalks().empty());
  EXPECT_NE(m_pGame->GetScene()->GetBattleShowTip()->GetSceneColor(), nullptr);
  EXPECT_FALSE(m_pGame->GetScene()->GetBattleShowTip()->IsStartBannerPlaying());
}

// A ready map's dialogs: in town the stage dialogs go and a paused story goes
// on, covering the main screen that showed before it; in battle the stage
// dialogs, the arena and the story dialogue go.
TEST_F(MissionDispatch, AReadyMapHidesTheStageDialogsAndPausesOrResumesTheStory) {
  CSmUIBase& root = m_pGame->GetUIRoot();
  CSmUIXMLBase* stages[] = {&root.m_UIMissionSelDlg, &root.m_UIActivityMissionDlg, &root.m_UIJingYingMissionSelDlg,
                            &root.m_UIGymkhana};
  for (bool inBattle : {false, true}) {
    for (CSmUIXMLBase* dialog : stages) dialog->CSmUIXMLBase::setVisible(true);
    SExcelGutTalkTableListInfo paused;
    paused.m_Lines.resize(2);
    root.m_UIGutTalk.SetTalkInfo(paused);
    root.m_UIGutTalk.setVisible(inBattle);
    if (inBattle) {
      m_pGame->EnterMission(101, 0, true);
      Load();
      ASSERT_EQ(m_pGame->GetMissionID(), 101);
      // The own figure went into the mission with the player.
      m_pGame->GetScene()->UpdateScene(0.5f);
    } else {
      Ready();
    }
    for (CSmUIXMLBase* dialog : stages) EXPECT_FALSE(dialog->isVisible()) << inBattle;
    EXPECT_EQ(root.m_UIGutTalk.isVisible(), !inBattle);
    EXPECT_FALSE(root.m_UIMain.isVisible()) << inBattle;
  }
}

// Entering a mission leaves the stage dialogs and a shown big-hero dialog up
// through the loading; the ready map hides them.
TEST_F(MissionDispatch, EnteringAMissionLeavesTheStageDialogsToTheReadyMap) {
  CSmUIBase& root = m_pGame->GetUIRoot();
  CSmUIXMLBase* dialogs[] = {&root.m_UIMissionSelDlg, &root.m_UIJingYingMissionSelDlg, &root.m_UIActivityMissionDlg,
                             &root.m_UIBigHeroDlg};
  for (CSmUIXMLBase* dialog : dialogs) dialog->CSmUIXMLBase::setVisible(true);
  m_pGame->EnterMission(100, 0, true);
  EXPECT_EQ(root.m_FuBenJieShuDlg.GetCurMissionID(), 100u);
  for (size_t i = 0; i < std::size(dialogs); ++i) EXPECT_TRUE(dialogs[i]->isVisible()) << i;
  Load();
  Ready();
  for (size_t i = 0; i < std::size(dialogs); ++i) EXPECT_FALSE(dialogs[i]->isVisible()) << i;
}

// The own figure entering a battle mission's map hides the tutorial overlay,
// unless the mission is the guide's.
TEST_F(MissionDispatch, ABattleMissionOtherThanTheGuidesHidesTheTutorialOverlay) {
  Watch(m_pGame->GetUIRoot().m_UINewHand, nullptr, "tutorial hidden");
  for (int mission : {100, 101}) {
    events.clear();
    m_pGame->EnterMission(mission, 0, true);
    Load();
    ASSERT_EQ(m_pGame->GetMissionID(), mission);
    EXPECT_EQ(std::count(events.begin(), events.end(), "tutorial hidden"), mission == 101 ? 1 : 0) << mission;
  }
}

// Leaving the guide's mission lets the item pop-ups that waited for its fight
// go; leaving another mission leaves them waiting.
TEST_F(MissionDispatch, OnlyLeavingTheGuidesMissionEndsTheItemPopUpsWait) {
  CSmUIItemGetShowDlg& itemShow = m_pGame->GetUIRoot().m_UIItemGetShowDlg;
  for (const auto& [mission, wait] : {std::pair{100, 0}, std::pair{101, 1}}) {
    m_pGame->EnterMission(mission, 0, true);
    Load();
    ASSERT_EQ(m_pGame->GetMissionID(), mission);
    itemShow.SetWaitFight(1);
    m_pGame->LeaveMissionScene(1);
    Load();
    EXPECT_EQ(itemShow.GetWaitFight(), wait) << mission;
  }
}

}  // namespace
