#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/scene/CSmScene.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"

namespace {

using namespace shelltest;
using Ids = std::vector<uint16_t>;

// A 35158 payload: room kind, scene id (map, copy), second id, birth point.
nettest::Bytes EnterRoom(uint16_t map, uint16_t copy = 0) {
  nettest::CTagged t;
  t.UChar(1).ULong(map | static_cast<uint32_t>(copy) << 16).ULong(0xFFFFFFFF).Float(320).Float(200).Float(0);
  return t.Get();
}

struct SceneEntering : GameLayerStage {
  void Enter(uint16_t map) {
    const nettest::Bytes room = EnterRoom(map);
    m_pGame->OnEnterRoom(room.data(), static_cast<uint32_t>(room.size()));
  }
  // Runs preload frames until the map is built; the count of frames.
  int PreloadFrames() {
    int frames = 0;
    while (frames < 20) {
      ++frames;
      if (!m_pGame->UpdateMapLoading() && !m_pGame->IsMapLoading()) break;
    }
    return frames;
  }
};

TEST_F(SceneEntering, RoomPreloadsEachTilesetInAFrameThenBuildsAndReports) {
  CSmUIItemGetShowDlg& itemShow = m_pGame->GetUIRoot().m_UIItemGetShowDlg;
  itemShow.SetWaitFight(1);
  Connect();
  Enter(1);
  EXPECT_TRUE(m_pGame->IsMapLoading());
  EXPECT_EQ(Log(), (Events{"loading 20"}));
  // Two tilesets: two frames of one image each (2 points each on the
  // loading screen), then the build.
  EXPECT_FALSE(m_pGame->UpdateMapLoading());
  Log();
  EXPECT_FALSE(m_pGame->UpdateMapLoading());
  Log();
  EXPECT_TRUE(m_pGame->IsMapLoading());
  EXPECT_FALSE(m_pGame->UpdateMapLoading());
  EXPECT_FALSE(m_pGame->IsMapLoading());
  EXPECT_TRUE(m_pGame->UpdateMapLoading());
  EXPECT_EQ(m_pGame->GetScene()->GetMapID(), 1);
  EXPECT_EQ(SentIds(2), (Ids{30923, 30159}));
  EXPECT_EQ(conn->Messages()[0].payload, (nettest::CTagged().ULong(1).UChar(0).Get()));
  EXPECT_EQ(conn->Messages()[1].payload, (nettest::CTagged().UChar(0).UChar(1).ULong(1).Get()));
  EXPECT_EQ(Log(), (Events{"loading 20", "loading 22", "loading 24", "waiting hidden", "loading 50"}));
  EXPECT_FLOAT_EQ(m_pGame->GetBirthX(), 320);
  // Only leaving the guide's mission lets the item pop-ups go.
  EXPECT_EQ(itemShow.GetWaitFight(), 1);
}

TEST_F(SceneEntering, EnteringTheShownMapAgainRebuildsAndReportsAgain) {
  Connect();
  Enter(1);
  PreloadFrames();
  Enter(1);
  EXPECT_EQ(PreloadFrames(), 3);
  EXPECT_EQ(SentIds(4), (Ids{30923, 30159, 30923, 30159}));
}

TEST_F(SceneEntering, MapsThatCannotBePreloadedLeaveAUsableState) {
  // Map 2's tile map cannot be read; map 3 has no scene file.
  for (uint16_t map : {2, 3}) {
    events.clear();
    Enter(map);
    EXPECT_FALSE(m_pGame->IsMapLoading()) << map;
    EXPECT_TRUE(m_pGame->UpdateMapLoading()) << map;
    EXPECT_EQ(Log(), (Events{"loading 20", "loading hidden"})) << map;
  }
  Connect();
  Enter(1);
  EXPECT_EQ(PreloadFrames(), 3);
  EXPECT_EQ(SentIds(2), (Ids{30923, 30159}));
}

TEST_F(SceneEntering, AnUnreadableRoomChangesNothing) {
  const uint8_t bytes[] = {9, 9};
  m_pGame->OnEnterRoom(bytes, sizeof bytes);
  EXPECT_FALSE(m_pGame->IsMapLoading());
  EXPECT_TRUE(Log().empty());
}

TEST_F(SceneEntering, ChangeMapAsksForAnotherMapOnly) {
  Connect();
  Enter(1);
  PreloadFrames();
  m_pGame->SetLoadingProgress(100, true);  // the built map hides the loading screen
  m_pGame->ChangeMap(1);
  m_pGame->ChangeMap(7);
  EXPECT_EQ(SentIds(3), (Ids{30923, 30159, 30141}));
  EXPECT_EQ(conn->Messages()[2].payload, (nettest::CTagged().ULong(7).Get()));
  EXPECT_EQ(Log().back(), "loading 10");
}

TEST_F(SceneEntering, UnknownMissionLeavesTheSceneAsItIs) {
  Enter(1);
  PreloadFrames();
  events.clear();
  m_pGame->EnterMission(4242, 0, false);
  EXPECT_FALSE(m_pGame->IsMapLoading());
  EXPECT_EQ(m_pGame->GetEnterMissionID(), -1);
  EXPECT_EQ(Log(), (Events{"loading hidden"}));
}

TEST_F(SceneEntering, DeadWarKindsOutsideZeroToTwoDoNothing) {
  for (int kind : {3, -1}) {
    m_pGame->EnterDeadWarMission(1, kind);
    EXPECT_EQ(m_pGame->GetEnterMissionID(), -1);
  }
  EXPECT_TRUE(Log().empty());
}

// Field combat on a map, outside any mission: leaving it builds the shown
// map again, which ends the fight and reports the map as a room entered.
TEST_F(SceneEntering, LeavingFieldCombatOnAMapBuildsTheMapAgain) {
  Connect();
  Enter(1);
  PreloadFrames();
  WatchMessageBox();
  events.clear();
  m_pGame->LeaveMissionScene(11);  // no fight on: nothing to leave
  EXPECT_TRUE(Log().empty());
  m_pGame->GetScene()->EnterSyncBattleMode();
  // A message shows; the built map's loading screen has gone.
  m_pGame->ShowMessage("fight");
  m_pGame->SetLoadingProgress(100, true);
  events.clear();
  m_pGame->LeaveMissionScene(11);
  EXPECT_EQ(Log(), (Events{"message box hidden", "loading 20"}));
  EXPECT_TRUE(m_pGame->IsMapLoading());
  EXPECT_EQ(PreloadFrames(), 3);
  EXPECT_EQ(m_pGame->GetScene()->GetMapID(), 1);
  EXPECT_FALSE(m_pGame->GetScene()->IsNeedSyncBattleInfo());
  EXPECT_EQ(SentIds(4), (Ids{30923, 30159, 30923, 30159}));
  EXPECT_EQ(conn->Messages()[2].payload, (nettest::CTagged().ULong(1).UChar(0).Get()));
}

// The map's rule holds until the server sends another: a room on the same
// map or on another keeps it and its dialogs as they are.
TEST_F(SceneEntering, TheRuleHoldsUntilTheServerSendsAnother) {
  const S_GS_C_DynamicSceneShowRule saved = g_GameData.m_sCurSceneRule;
  Enter(1);
  PreloadFrames();
  const struct {
    uint8_t kind;
    uint16_t map;
    Events dialogs;  // as the room is entered
    uint8_t kept;
  } cases[] = {
      {4, 1, {}, 4},
      {5, 1, {}, 5},
      {4, 2, {}, 4},
      {5, 3, {}, 5},
      {0, 2, {}, 0},
  };
  for (const auto& c : cases) {
    S_GS_C_DynamicSceneShowRule rule;
    rule.m_RuleKind = c.kind;
    rule.m_Value = 7;
    Dispatch(36024, RecordBytes(rule));
    events.clear();
    Enter(c.map);
    Events dialogs;
    for (const std::string& event : Log()) {
      if (event.rfind("loading", 0) != 0) dialogs.push_back(event);
    }
    EXPECT_EQ(dialogs, c.dialogs) << int(c.kind) << " map " << c.map;
    EXPECT_EQ(g_GameData.m_sCurSceneRule.m_RuleKind, c.kept) << int(c.kind) << " map " << c.map;
    PreloadFrames();
  }
  g_GameData.m_sCurSceneRule = saved;
}

TEST_F(SceneEntering, LeavingBeforeAnyMissionDoesNothing) {
  m_pGame->LeaveMissionScene(11);
  EXPECT_FALSE(m_pGame->IsMapLoading());
  EXPECT_TRUE(events.empty());
}

}  // namespace
