// The mission and battle messages through the game layer's dispatcher: the
// stage list to the first stage dialog shown, the bought run's tip, the
// stamina costs stored by kind with the displays of that kind, and the world
// boss's lists and running activities.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WorldBossRecords.h"
#include "game/shell/GameDispatchTable.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/MainScreenWatch.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"
#include "game/ui/CSmGUIImagesetMng.h"

namespace {

using namespace shelltest;
using EMissionListDlg = CGameLayerUi::EMissionListDlg;

const char* const kDlgNames[] = {"stages", "elite", "activity", "expedition", "big heroes"};

class CMissionUi : public CRecordingUi {
 public:
  using CRecordingUi::CRecordingUi;
  bool IsMissionListDlgShown(EMissionListDlg dlg) override { return m_Shown.count(dlg) != 0; }
  void OnMissionList(EMissionListDlg dlg, const SGodMissionListStruct& list) override {
    Add(std::string("list to ") + kDlgNames[static_cast<int>(dlg)], list.m_ChapterID);
  }
  void RefreshMissionTiLi() override { Note("stage stamina"); }
  void RefreshJingYingTiLi() override { Note("elite stamina"); }
  void RefreshMainVigor() override { Note("main vigor"); }
  void RefreshArenaPlayerInfo() override { Note("arena panel"); }
  void RefreshSelectedInfo() override { Note("activity info"); }
  void SetFrontList(const PlayerHitBossFrontList& list) override { Add("front list", list.m_List.size()); }
  void SetSortInfo(const SHitBossSortInfo& sort) override { Add("sort info", sort.m_Sort.m_List.size()); }
  void SetSelfInfo(const PlayerHitBossInfo& self) override { Add("self info", self.m_PlayerID); }
  void RefreshOpenActivity() override { Add("open activities"); }

  // The watched main screen's stage-run badge logged as "stage count <n>"
  // when it changed (110 runs show as 99), then the call (none for null), so
  // that the badge's redraw shows in order with the recorded calls.
  void Note(const char* call = nullptr) {
    const std::string badge = m_pMain != nullptr ? m_pMain->TrackBadge() : "";
    if (badge != m_Badge) Add("stage count " + badge);
    m_Badge = badge;
    if (call != nullptr) Add(call);
  }

  std::set<EMissionListDlg> m_Shown;
  const dialogkit::CMainScreenWatch* m_pMain = nullptr;
  std::string m_Badge;
};

struct MissionMessages : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
    m_pGame->SetUi(&m_Ui);
    m_SavedVigor = g_GameData.m_VigorConsumeInfo;
    m_SavedRunning = g_GameData.m_sCurDoingNewAcivity;
    events.clear();
  }
  void TearDown() override {
    g_GameData.m_VigorConsumeInfo = m_SavedVigor;
    g_GameData.m_sCurDoingNewAcivity = m_SavedRunning;
    GameLayerStage::TearDown();
  }
  // Every entry of every kind is its kind's number plus 10 × its table.
  static VigorConsumeInfo Vigor(uint8_t kind, uint16_t base) {
    VigorConsumeInfo info;
    info.m_Selector = kind;
    for (int k = 0; k < VigorConsumeInfo::kKindCount; ++k) {
      info.m_A[k] = static_cast<uint16_t>(base + k);
      info.m_B[k] = static_cast<uint16_t>(base + 10 + k);
      info.m_C[k] = static_cast<uint16_t>(base + 20 + k);
      info.m_D[k] = static_cast<uint16_t>(base + 30 + k);
      info.m_E[k] = static_cast<uint16_t>(base + 40 + k);
    }
    return info;
  }
  static std::vector<uint8_t> Running(uint32_t activity) {
    SSimpleComMsg msg;
    msg.AddULong(activity);
    return RecordBytes(msg);
  }

  CMissionUi m_Ui{events};
  VigorConsumeInfo m_SavedVigor;
  SRefreshNewActivitySync m_SavedRunning;
};

TEST_F(MissionMessages, EveryMissionAndBattleMessageIsACaseOfItsOwn) {
  for (uint16_t id : {35184, 35212, 35215, 35216, 35217, 35218, 35219, 37018, 37110, 37231, 37232, 37233, 37235,
                      37236, 37237}) {
    EXPECT_EQ(GetGameMessageRoute(id), EGameMessageRoute::eCase) << id;
  }
}

TEST_F(MissionMessages, AStageListGoesToTheFirstStageDialogShownOnly) {
  SGodMissionListStruct list;
  list.m_ChapterID = 4;
  const struct {
    std::set<EMissionListDlg> shown;
    Events expected;
  } cases[] = {
      {{EMissionListDlg::eStages, EMissionListDlg::eElite}, {"list to stages 4"}},
      {{EMissionListDlg::eElite, EMissionListDlg::eBigHero}, {"list to elite 4"}},
      {{EMissionListDlg::eActivity}, {"list to activity 4"}},
      {{EMissionListDlg::eExpedition, EMissionListDlg::eBigHero}, {"list to expedition 4", "waiting hidden"}},
      {{EMissionListDlg::eBigHero}, {"list to big heroes 4"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    m_Ui.m_Shown = c.shown;
    events.clear();
    EXPECT_TRUE(Dispatch(35217, RecordBytes(list)));
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(MissionMessages, TheBoughtRunsTipShowsWhateverThePayload) {
  for (const std::vector<uint8_t>& payload : {std::vector<uint8_t>{}, std::vector<uint8_t>{1, 2, 3}}) {
    events.clear();
    Dispatch(37018, payload);
    EXPECT_EQ(events, Events{"tip 购买副本次数成功!"});
  }
}

TEST_F(MissionMessages, StaminaCostsAreStoredByKindAndRedrawTheirDisplays) {
  const struct {
    uint8_t kind;
    std::vector<int> changed;  // kinds whose entries B to E take the new values
    bool wholeA;
    Events expected;
  } cases[] = {
      {100, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true,
       {"stage stamina", "elite stamina", "main vigor", "stage count 99", "activity info"}},
      {0, {0}, false, {"stage stamina", "stage count 99", "activity info"}},
      {1, {1}, false, {}},
      {2, {2}, false, {"main vigor", "arena panel", "activity info"}},
      {3, {3}, false, {"elite stamina"}},
      {4, {4}, false, {"activity info"}},
      {5, {5}, false, {"activity info"}},
      {6, {6}, false, {"activity info"}},
      {7, {}, false, {}},
      {101, {}, false, {}},
  };
  dialogkit::WriteImageset(m_Bundle);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  dialogkit::CMainScreenWatch main(m_Bundle, m_pGame->GetUIRoot());
  m_Ui.m_pMain = &main;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    g_GameData.m_VigorConsumeInfo = Vigor(VigorConsumeInfo::kWholeTable, 0);
    m_pGame->GetUIRoot().m_UIMain.SetTrackBadge(0);
    m_Ui.Note();
    events.clear();
    EXPECT_TRUE(Dispatch(37110, RecordBytes(Vigor(c.kind, 100))));
    m_Ui.Note();
    EXPECT_EQ(events, c.expected);
    const VigorConsumeInfo& stored = g_GameData.m_VigorConsumeInfo;
    for (int k = 0; k < VigorConsumeInfo::kKindCount; ++k) {
      const bool changed = std::find(c.changed.begin(), c.changed.end(), k) != c.changed.end();
      const uint16_t base = changed ? 100 : 0;
      // The robbery's kind carries only its count and cost.
      const uint16_t baseDE = changed && c.kind != 1 ? 100 : 0;
      EXPECT_EQ(stored.m_B[k], base + 10 + k) << k;
      EXPECT_EQ(stored.m_C[k], base + 20 + k) << k;
      EXPECT_EQ(stored.m_D[k], baseDE + 30 + k) << k;
      EXPECT_EQ(stored.m_E[k], baseDE + 40 + k) << k;
      EXPECT_EQ(stored.m_A[k], (c.wholeA ? 100 : 0) + k) << k;
    }
  }
  m_Ui.m_pMain = nullptr;
}

// The own record's stamina field redraws the stage dialogs' stamina; its
// other fields do not.
TEST_F(MissionMessages, TheOwnStaminaRedrawsTheStageDialogsStamina) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 7;
  for (const auto& [field, expected] :
       {std::pair{ePlayerField_Vigor, Events{"own displays", "stage stamina", "elite stamina"}},
        {ePlayerField_Level, Events{"own displays"}}}) {
    SActPlayerInfo update;
    update.m_UpdateType = ePlayerInfo_Fields;
    update.m_CharInfo.m_GlobalID = 7;
    update.m_UpdateFlags.SetFlag(field);
    update.m_CharInfo.m_Vigor = 42;
    update.m_CharInfo.m_Level = 3;
    events.clear();
    Dispatch(35153, RecordBytes(update));
    EXPECT_EQ(events, expected) << field;
  }
  EXPECT_EQ(m_pGame->GetPlayerInfo()->m_CharInfo.m_Vigor, 42);
}

TEST_F(MissionMessages, TheWorldBossListsGoToTheirDialogs) {
  PlayerHitBossInfo self;
  self.m_PlayerID = 9;
  PlayerHitBossFrontList front;
  front.m_List = {self, self};
  SHitBossSortInfo sort;
  sort.m_Self = self;
  sort.m_Sort.m_List = {self};
  Dispatch(37231, RecordBytes(front));
  Dispatch(37232, RecordBytes(sort));
  Dispatch(37233, RecordBytes(self));
  EXPECT_EQ(events, (Events{"front list 2", "sort info 1", "self info 9"}));
}

TEST_F(MissionMessages, RunningActivitiesChangeOnlyWhenTheyDoAndKeepIdsAboveTheSignBit) {
  constexpr uint32_t kHigh = 0x80000005u;
  g_GameData.m_sCurDoingNewAcivity.m_Activities = {{3, 1}};
  const struct {
    uint16_t id;
    std::vector<uint8_t> payload;
    std::map<uint32_t, uint8_t> running;
    Events expected;
  } cases[] = {
      {37235, Running(3), {{3, 1}}, {}},
      {37236, Running(4), {{3, 1}}, {}},
      {37235, Running(kHigh), {{3, 1}, {kHigh, 0}}, {"open activities"}},
      {37236, Running(3), {{kHigh, 0}}, {"open activities"}},
      {37235, RecordBytes(SSimpleComMsg()), {{kHigh, 0}}, {}},
      {37236, Running(kHigh), {}, {"open activities"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    events.clear();
    EXPECT_TRUE(Dispatch(c.id, c.payload));
    EXPECT_EQ(g_GameData.m_sCurDoingNewAcivity.m_Activities, c.running);
    EXPECT_EQ(events, c.expected);
  }
  SRefreshNewActivitySync sync;
  sync.m_Activities = {{kHigh, 0}, {8, 0}};
  events.clear();
  Dispatch(37237, RecordBytes(sync));
  EXPECT_EQ(g_GameData.m_sCurDoingNewAcivity.m_Activities, sync.m_Activities);
  EXPECT_EQ(events, Events{"open activities"});
}

}  // namespace
