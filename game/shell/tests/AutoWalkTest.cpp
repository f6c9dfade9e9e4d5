#include <string>
#include <vector>

#include "game/data/CMissionSelTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/shell/MissionSceneOps.h"
#include "game/shell/tests/GameLayerStage.h"

namespace {

using namespace shelltest;
using Ids = std::vector<uint16_t>;

// The mission scene as the game layer sees it: its walks and dead-war resets.
class CRecordingMissionScene : public CMissionSceneOps {
 public:
  explicit CRecordingMissionScene(Events& events) : m_Events(events) {}
  void GoToNpc(int npcId) override { m_Events.push_back("go to npc " + std::to_string(npcId)); }
  bool IsDeadWar() override { return m_bDeadWar; }
  void ResetDeadWarWaves() override { m_Events.push_back("dead-war waves reset"); }

  bool m_bDeadWar = false;

 private:
  Events& m_Events;
};

// Maps 1 and 7 as in the stage; mission 900 runs on map 7.
struct AutoWalk : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    m_pGame->SetMissionSceneOps(&missionScene);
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
  void LoadMissionOnMap7() {
    std::vector<std::string> cells(33);
    cells[0] = "900";
    cells[25] = "7";
    std::string line = cells[0];
    for (size_t i = 1; i < cells.size(); ++i) line += "\t" + cells[i];
    m_Bundle.write(std::string(kDataTableFolder) + "MissionSel.tx_", line + "\r\n");
    GetMissionSelTable().LoadTableFile((std::string(kDataTableFolder) + "MissionSel.txt").c_str());
  }

  CRecordingMissionScene missionScene{events};
};

TEST_F(AutoWalk, OnTheShownMapOrMapZeroTheWalkStartsAtOnce) {
  Connect();
  EnterBuilt(1);
  struct SCase {
    int npc;
    const char* walk;
  } cases[] = {{10005, "go to npc 5"}, {42, "go to npc 42"}, {19999, "go to npc 9999"}};
  for (const SCase& c : cases) {
    events.clear();
    m_pGame->AutoWalkToNpc(c.npc);
    EXPECT_EQ(events, Events{c.walk}) << c.npc;
    EXPECT_EQ(m_pGame->GetAutoWalkNpc(), c.npc);
  }
  // Nothing went to the server besides the scene's report.
  m_pGame->ChangeMap(7);
  EXPECT_EQ(SentIds(3), (Ids{30923, 30159, 30141}));
}

TEST_F(AutoWalk, AnNpcOnAnotherMapIsReachedAfterTheMapChangeOnceTheSceneIsBuilt) {
  Connect();
  EnterBuilt(1);
  events.clear();
  m_pGame->AutoWalkToNpc(70003);
  EXPECT_EQ(events, Events{"loading 10"});
  EXPECT_EQ(SentIds(3), (Ids{30923, 30159, 30141}));
  EXPECT_EQ(conn->Messages()[2].payload, (nettest::CTagged().ULong(7).Get()));
  EnterBuilt(7);
  EXPECT_FALSE(Has("go to npc 3"));
  SceneReady();
  EXPECT_EQ(events.back(), "go to npc 3");
  // The own player reached the NPC: the next scene walks nowhere.
  GetSceneHooks().ClearAutoWalk();
  EXPECT_EQ(m_pGame->GetAutoWalkNpc(), -1);
  events.clear();
  SceneReady();
  EXPECT_EQ(events, Events{"loading hidden"});
}

TEST_F(AutoWalk, TheWalkWaitsWhileTheTutorialManagerIsBusyAndMinusOneOnlyClearsIt) {
  EnterBuilt(1);
  // A tutorial task waiting to run keeps the manager busy.
  SCorrespondControlMng& manager = GetCorrespondControlMng();
  manager.AddNewHandTaskByType(5);
  events.clear();
  m_pGame->AutoWalkToNpc(10005);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(m_pGame->GetAutoWalkNpc(), 10005);
  manager.Reset();
  SceneReady();
  EXPECT_TRUE(Has("go to npc 5"));

  manager.AddNewHandTaskByType(5);
  m_pGame->AutoWalkToNpc(10006);
  m_pGame->AutoWalkToNpc(-1);
  EXPECT_EQ(m_pGame->GetAutoWalkNpc(), -1);
  events.clear();
  SceneReady();
  EXPECT_EQ(events, Events{"loading hidden"});
}

TEST_F(AutoWalk, LeavingADeadWarResetsItsWavesBeforeTheSavedMapLoads) {
  LoadMissionOnMap7();
  for (bool deadWar : {true, false}) {
    SCOPED_TRACE(deadWar);
    EnterBuilt(1);
    m_pGame->EnterDeadWarMission(900, 0);
    ASSERT_EQ(m_pGame->GetMissionKind(), 3);
    Preload();
    ASSERT_EQ(m_pGame->GetScene()->GetMapID(), 7);
    missionScene.m_bDeadWar = deadWar;
    events.clear();
    m_pGame->LeaveMissionScene(11);
    if (deadWar) {
      EXPECT_EQ(events, (Events{"message box hidden", "dead-war waves reset", "loading 20"}));
    } else {
      EXPECT_EQ(events, (Events{"message box hidden", "loading 20"}));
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

}  // namespace
