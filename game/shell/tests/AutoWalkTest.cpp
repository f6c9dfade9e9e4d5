#include <initializer_list>
#include <string>
#include <vector>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/CMissionSelTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/StoryRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/mission/CSmMissionScene.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/shell/tests/GameLayerStage.h"

namespace {

using namespace shelltest;
using Ids = std::vector<uint16_t>;

// NPC tags on the person layer, apart from the own player's and the map's.
constexpr int kWalkNpcTagBase = 80000;

// Maps 1 and 7 as in the stage; mission 900 runs on map 7.
struct AutoWalk : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    // Maps 1 and 7 with a person layer, where the NPCs stand.
    for (const char* map : {"town.tmx", "field.tmx"}) WriteTileMap(m_Bundle, map, 40, 20, {{{{"PlayerLayer", "true"}}, {}}});
  }
  void TearDown() override {
    GetCorrespondControlMng().Reset();
    GetMissionSelTable().Clear();
    GameLayerStage::TearDown();
  }
  // The room of the map entered and its scene built.
  void EnterBuilt(uint16_t map) {
    nettest::CTagged room;
    room.UChar(1).ULong(map).ULong(0xFFFFFFFF).Float(320).Float(200).Float(0);
    const nettest::Bytes bytes = room.Get();
    m_pGame->OnEnterRoom(bytes.data(), static_cast<uint32_t>(bytes.size()));
    Preload();
  }
  // Preload frames until the map is built.
  void Preload() {
    for (int frame = 0; frame < 20 && (!m_pGame->UpdateMapLoading() || m_pGame->IsMapLoading()); ++frame) {
    }
  }
  // What the scene does when its build has finished.
  void SceneReady() { m_pGame->GetScene()->OnBuildFinished(); }
  // Friendly NPCs of the attribute-table ids on the shown map.
  void PlaceNpcs(std::initializer_list<uint32_t> ids) {
    for (uint32_t id : ids) {
      CSmNpc* npc = CSmNpc::create();
      npc->SetPersonType(PERSON_TYPE_GOOD_NPC);
      npc->SetAttrExcelID(id);
      npc->setTag(kWalkNpcTagBase + static_cast<int>(id));
      m_pGame->GetScene()->GetPersonLayer()->addChild(npc);
    }
  }
  // The attribute-table id of the NPC the scene selected to walk to; -1 for none.
  int WalkedTo() const {
    const auto* npc = dynamic_cast<const CSmNpc*>(m_pGame->GetScene()->GetSelectPerson());
    return npc != nullptr ? static_cast<int>(npc->GetAttrExcelID()) : -1;
  }
  void LoadMissionOnMap7() {
    std::vector<std::string> cells(33);
    cells[0] = "900";
    cells[25] = "7";
    std::string line = cells[0];
    for (size_t i = 1; i < cells.size(); ++i) line += "\t" + cells[i];
    m_Bundle.write(std::string(kDataTableFolder) + "MissionSel.tx_", line + "\r\n");
    GetMissionSelTable().LoadTableFile((std::string(kDataTableFolder) + "MissionSel.txt").c_str());
  }
  // The line with whether the mission scene still runs a dead war.
  static std::string InDeadWar(std::string line) {
    const CSmMissionScene* scene = GetMissionScene();
    if (scene != nullptr && scene->IsDeadWar()) line += " in a dead war";
    return line;
  }
};

TEST_F(AutoWalk, OnTheShownMapOrMapZeroTheWalkStartsAtOnce) {
  Connect();
  EnterBuilt(1);
  PlaceNpcs({5, 42, 9999});
  struct SCase {
    int npc;
    int walk;
  } cases[] = {{10005, 5}, {42, 42}, {19999, 9999}};
  for (const SCase& c : cases) {
    events.clear();
    m_pGame->AutoWalkToNpc(c.npc);
    EXPECT_EQ(WalkedTo(), c.walk) << c.npc;
    EXPECT_TRUE(Log().empty()) << c.npc;
    EXPECT_EQ(m_pGame->GetAutoWalkNpc(), c.npc);
  }
  // Nothing went to the server besides the scene's report.
  m_pGame->ChangeMap(7);
  EXPECT_EQ(SentIds(3), (Ids{30923, 30159, 30141}));
}

TEST_F(AutoWalk, AnNpcOnAnotherMapIsReachedAfterTheMapChangeOnceTheSceneIsBuilt) {
  Connect();
  EnterBuilt(1);
  m_pGame->SetLoadingProgress(100, true);  // the built map hides the loading screen
  events.clear();
  m_pGame->AutoWalkToNpc(70003);
  EXPECT_EQ(Log(), Events{"loading 10"});
  EXPECT_EQ(SentIds(3), (Ids{30923, 30159, 30141}));
  EXPECT_EQ(conn->Messages()[2].payload, (nettest::CTagged().ULong(7).Get()));
  EnterBuilt(7);
  PlaceNpcs({3});
  EXPECT_EQ(WalkedTo(), -1);
  SceneReady();
  EXPECT_EQ(WalkedTo(), 3);
  // The own player reached the NPC: the next scene walks nowhere.
  GetSceneHooks().ClearAutoWalk();
  EXPECT_EQ(m_pGame->GetAutoWalkNpc(), -1);
  events.clear();
  SceneReady();
  EXPECT_EQ(Log(), Events{"loading hidden"});
}

TEST_F(AutoWalk, TheWalkWaitsWhileTheTutorialManagerIsBusyAndMinusOneOnlyClearsIt) {
  EnterBuilt(1);
  PlaceNpcs({5});
  // A tutorial task waiting to run keeps the manager busy.
  SCorrespondControlMng& manager = GetCorrespondControlMng();
  manager.AddNewHandTaskByType(5);
  events.clear();
  m_pGame->AutoWalkToNpc(10005);
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(WalkedTo(), -1);
  EXPECT_EQ(m_pGame->GetAutoWalkNpc(), 10005);
  manager.Reset();
  SceneReady();
  EXPECT_EQ(WalkedTo(), 5);

  m_pGame->GetScene()->SetSelectPerson(nullptr);
  manager.AddNewHandTaskByType(5);
  m_pGame->AutoWalkToNpc(10006);
  m_pGame->AutoWalkToNpc(-1);
  EXPECT_EQ(m_pGame->GetAutoWalkNpc(), -1);
  events.clear();
  SceneReady();
  EXPECT_EQ(Log(), Events{"loading hidden"});
  EXPECT_EQ(WalkedTo(), -1);
}

TEST_F(AutoWalk, LeavingADeadWarResetsItsWavesBeforeTheSavedMapLoads) {
  LoadMissionOnMap7();
  // The message box and the loading screen note whether the mission scene
  // still runs a dead war when the box hides and the loading shows.
  CSmUIBase& root = m_pGame->GetUIRoot();
  dialogkit::CMessageBoxWatch box(m_Bundle, root, nullptr);
  dialogkit::WatchShows(root.m_UIMessageBox, [this](bool shown) {
    if (!shown) events.push_back(InDeadWar("message box hidden"));
  });
  dialogkit::WatchShows(root.m_UILoading, [this](bool shown) {
    if (shown) events.push_back(InDeadWar("loading shown"));
  });
  for (bool deadWar : {true, false}) {
    SCOPED_TRACE(deadWar);
    EnterBuilt(1);
    if (deadWar) {
      m_pGame->EnterDeadWarMission(900, 0);
    } else {
      m_pGame->EnterMission(900, 0, true);
    }
    ASSERT_EQ(m_pGame->GetMissionKind(), deadWar ? 3 : 0);
    Preload();
    ASSERT_EQ(m_pGame->GetScene()->GetMapID(), 7);
    ASSERT_EQ(GetMissionScene(), m_pGame->GetScene());
    ASSERT_EQ(m_pGame->GetScene()->IsDeadWar(), deadWar);
    // A message shows; the built mission's loading screen has gone.
    m_pGame->ShowMessage("message");
    m_pGame->SetLoadingProgress(100, true);
    events.clear();
    m_pGame->LeaveMissionScene(11);
    // The dead war's waves are reset (it runs no dead war any more) after
    // the message box hides and before the loading shows.
    if (deadWar) {
      EXPECT_EQ(Log(), (Events{"message box hidden in a dead war", "loading shown", "loading 20"}));
    } else {
      EXPECT_EQ(Log(), (Events{"message box hidden", "loading shown", "loading 20"}));
    }
    EXPECT_TRUE(m_pGame->IsMapLoading());
  }
}

TEST_F(AutoWalk, StoryStepsTellTheTutorialManagerWhileTheyRunAndWhenReported) {
  // The manager's story flag, set to the other value first, is what the
  // message tells it; a message that tells nothing leaves either value.
  struct SCase {
    std::vector<int> ints;
    std::vector<bool> told;  // empty: nothing
  } cases[] = {
      {{1, 0, 12}, {true}},   // the guide's mission is entered
      {{2, 13}, {false}},     // camp chosen: the step is reported
      {{0, 555, 14}, {}},     // a person the scene does not have
      {{3}, {}},
  };
  SCorrespondControlMng& manager = GetCorrespondControlMng();
  for (const SCase& c : cases) {
    const std::vector<bool> befores = c.told.empty() ? std::vector<bool>{false, true} : std::vector<bool>{!c.told[0]};
    for (bool before : befores) {
      manager.SetStoryBusy(before);
      SSimpleComMsg msg;
      for (int value : c.ints) msg.AddInt(value);
      m_pGame->OnSimpleMsg(msg);
      EXPECT_EQ(manager.IsStoryBusy(), c.told.empty() ? before : c.told[0]) << c.ints[0] << " " << before;
    }
  }
  // The story step reported.
  manager.SetStoryBusy(true);
  m_pGame->SendNewGutStepGoNext();
  EXPECT_FALSE(manager.IsStoryBusy());
}

// A finished story battle (kind 5) has the game layer report the story step
// it holds and lets the tutorial manager go on.
TEST_F(AutoWalk, AFinishedStoryBattleReportsTheLayersStoryStep) {
  Connect();
  SSimpleComMsg msg;
  for (int value : {0, 555, 14}) msg.AddInt(value);
  m_pGame->OnSimpleMsg(msg);
  GetCorrespondControlMng().SetStoryBusy(true);
  g_BattlePresentMng.SetHooks(&m_pGame->GetUIRoot().m_UIBattle.GetPresentHooks());
  SGodBattle_Result story;
  story.m_Kind = eGodBattle_Story;
  g_BattlePresentMng.OnBattleResult(story);
  g_BattlePresentMng.SetHooks(nullptr);
  ASSERT_EQ(SentIds(1), Ids{NMSG_C_GS_NewGutStepGoNext});
  SCToSNewGutStepGoNext step;
  step.m_Step = 14;
  EXPECT_EQ(conn->Messages()[0].payload, RecordBytes(step));
  EXPECT_FALSE(GetCorrespondControlMng().IsStoryBusy());
}

// Entering the guide's mission readies the battle presentation for the story
// battle it holds (kind 5); the other story steps leave it as it was.
TEST_F(AutoWalk, TheGuidesMissionIsEnteredReadyForItsStoryBattle) {
  // A stage battle's result that leads to nothing more.
  SGodBattle_Result quiet;
  quiet.m_Kind = eGodBattle_Stage;
  quiet.m_NoShow = 1;
  const struct {
    std::vector<int> ints;
    uint8_t kind;
  } cases[] = {{{2, 13}, eGodBattle_Stage}, {{0, 555, 14}, eGodBattle_Stage}, {{1, 0, 12}, eGodBattle_Story}};
  for (const auto& c : cases) {
    g_BattlePresentMng.OnBattleResult(quiet);
    SSimpleComMsg msg;
    for (int value : c.ints) msg.AddInt(value);
    m_pGame->OnSimpleMsg(msg);
    EXPECT_EQ(g_BattlePresentMng.GetResult().m_Kind, c.kind) << c.ints[0];
  }
  g_BattlePresentMng.OnBattleResult(quiet);
}

}  // namespace
