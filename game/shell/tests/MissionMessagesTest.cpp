// The mission and battle messages through the game layer's dispatcher: the
// stage list to the first stage dialog shown, the bought run's tip, the
// stamina costs stored by kind with the displays of that kind, and the world
// boss's lists and running activities.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/CExcelWorldBossActivityTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/missions/CSmUIBossInner.h"
#include "game/dialogs/missions/CSmUIBossResult.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/MainScreenWatch.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WorldBossRecords.h"
#include "game/shell/GameDispatchTable.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/tests/LayoutXml.h"
#include "gx/labels/GxLabelBMFont.h"

namespace {

using namespace shelltest;

struct MissionMessages : GameLayerStage {
  void SetUp() override {
    GameLayerStage::SetUp();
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
  // The dialogs of the layer's UI root that took a chapter's stage list.
  std::string Receivers(uint32_t chapter) {
    CSmUIBase& root = m_pGame->GetUIRoot();
    std::string receivers;
    const auto add = [&receivers](bool took, const char* name) {
      if (took) receivers += (receivers.empty() ? "" : ", ") + std::string(name);
    };
    add(root.m_UIMissionSelDlg.HasZhangList(chapter), "stages");
    add(root.m_UIJingYingMissionSelDlg.HasZhangList(chapter), "elite");
    add(root.m_UIActivityMissionDlg.HasZhangList(chapter), "activity");
    const SGodMissionInfo* first = root.m_UITeamEyptSel.GetEypteWnd()->GetMissionInfo(0);
    add(first != nullptr && first->m_MissionID == chapter, "expedition");
    add(root.m_UIBigHeroDlg.GetBigHeroChild2Dlg()->HasChapterList(chapter), "big heroes");
    return receivers;
  }
  // The stamina labels of the stage and elite dialogs, the main screen and
  // the arena, each dialog built from a layout of its label; the main screen
  // is the watched one (WatchOwnDisplays), whose stage-run badge is logged
  // as "stage count <n>" when it changed (110 runs show as 99), read before
  // each line of the log.
  void BuildStaminaLabels() {
    using dialog_test::Digits;
    using dialog_test::Plain;
    ASSERT_NO_FATAL_FAILURE(WatchOwnDisplays());
    Probe([this] {
      const std::string badge = m_pMainWatch->TrackBadge();
      if (badge == m_Badge) return std::string();
      m_Badge = badge;
      return "stage count " + badge;
    });
    dialogkit::WriteLayout(m_Bundle, "ui_mission_sel_dlg.layout",
                           {Plain("mission_sel", 0, 0, 960, 640, {Digits("label_tili", 200, 560, 300, 590)})});
    CSmUIBase& root = m_pGame->GetUIRoot();
    ASSERT_TRUE(root.m_UIMissionSelDlg.BuildDlg());
    ASSERT_TRUE(root.m_UIJingYingMissionSelDlg.BuildDlg());
    BuildArena();
    m_StaminaLabels = {root.m_UIMissionSelDlg.GetLabelBMFont("label_tili"),
                       root.m_UIJingYingMissionSelDlg.GetLabelBMFont("label_tili"),
                       root.m_UIMain.GetLabelBMFont("text_tili"), root.m_UIGymkhana.GetLabelBMFont("lab_top_zi2")};
    for (gx::GxLabelBMFont* label : m_StaminaLabels) ASSERT_NE(label, nullptr);
  }
  // "stages, elite, main, arena" as their labels read; "-" for one not redrawn.
  std::string Stamina() {
    std::string text;
    for (gx::GxLabelBMFont* label : m_StaminaLabels) text += (text.empty() ? "" : ", ") + std::string(label->getString());
    return text;
  }
  void ClearStamina() {
    for (gx::GxLabelBMFont* label : m_StaminaLabels) label->setString("-");
  }
  static std::vector<uint8_t> Running(uint32_t activity) {
    SSimpleComMsg msg;
    msg.AddULong(activity);
    return RecordBytes(msg);
  }

  std::string m_Badge;
  std::vector<gx::GxLabelBMFont*> m_StaminaLabels;
  VigorConsumeInfo m_SavedVigor;
  SRefreshNewActivitySync m_SavedRunning;
};

TEST_F(MissionMessages, EveryMissionAndBattleMessageIsACaseOfItsOwn) {
  for (uint16_t id : {35184, 35212, 35215, 35216, 35217, 35218, 35219, 37018, 37110, 37231, 37232, 37233, 37235,
                      37236, 37237}) {
    EXPECT_EQ(GetGameMessageRoute(id), EGameMessageRoute::eCase) << id;
  }
}

// In order: the stages, the elite stages, the activity stages (their dialog
// or the activity window), the team expedition, the big-hero chapters. Each
// hides the waiting box, whichever chapter the list is of.
TEST_F(MissionMessages, AStageListGoesToTheFirstStageDialogShownOnly) {
  CSmUIBase& root = m_pGame->GetUIRoot();
  CSmUIXMLBase* const stages = &root.m_UIMissionSelDlg;
  CSmUIXMLBase* const elite = &root.m_UIJingYingMissionSelDlg;
  CSmUIXMLBase* const activity = &root.m_UIActivityMissionDlg;
  CSmUIXMLBase* const activityWindow = &root.m_UIActivitySelWnd;
  CSmUIXMLBase* const expedition = &root.m_UITeamEyptSel;
  CSmUIXMLBase* const bigHero = &root.m_UIBigHeroDlg;
  const struct {
    std::vector<CSmUIXMLBase*> shown;
    const char* receivers;
    Events expected;
  } cases[] = {
      {{stages, elite}, "stages", {"waiting hidden"}},
      {{elite, bigHero}, "elite", {"waiting hidden"}},
      {{activity}, "activity", {"waiting hidden"}},
      {{activityWindow, expedition}, "activity", {"waiting hidden"}},
      {{expedition, bigHero}, "expedition", {"waiting hidden"}},
      {{bigHero}, "big heroes", {"waiting hidden"}},
      {{}, "", {}},
  };
  uint32_t chapter = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.receivers);
    for (CSmUIXMLBase* dialog : {stages, elite, activity, activityWindow, expedition, bigHero}) {
      dialog->CSmUIXMLBase::setVisible(false);
    }
    for (CSmUIXMLBase* dialog : c.shown) dialog->CSmUIXMLBase::setVisible(true);
    // Each case its own chapter, with one stage of the chapter's number.
    SGodMissionListStruct list;
    list.m_ChapterID = ++chapter;
    list.m_Missions.resize(1);
    list.m_Missions[0].m_MissionID = chapter;
    events.clear();
    EXPECT_TRUE(Dispatch(35217, RecordBytes(list)));
    EXPECT_EQ(Receivers(chapter), c.receivers);
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(MissionMessages, TheBoughtRunsTipShowsWhateverThePayload) {
  WatchTip();
  for (const std::vector<uint8_t>& payload : {std::vector<uint8_t>{}, std::vector<uint8_t>{1, 2, 3}}) {
    events.clear();
    Dispatch(37018, payload);
    EXPECT_EQ(events, Events{"tip 购买副本次数成功!"});
  }
}

// The stamina labels show the own stamina (42 of 120) once redrawn; the
// main screen's stage-run badge the stage kind's runs (110, shown as 99);
// the activity window's panel is redrawn after them.
TEST_F(MissionMessages, StaminaCostsAreStoredByKindAndRedrawTheirDisplays) {
  ASSERT_NO_FATAL_FAILURE(BuildStaminaLabels());
  ASSERT_NO_FATAL_FAILURE(WatchActivityPanel("activity info"));
  m_pGame->GetPlayerInfo()->m_CharInfo.m_Vigor = 42;
  m_pGame->GetPlayerInfo()->m_CharInfo.m_MaxVigor = 120;
  const struct {
    uint8_t kind;
    std::vector<int> changed;  // kinds whose entries B to E take the new values
    bool wholeA;
    const char* stamina;
    Events expected;
  } cases[] = {
      {100, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true, "42, 42, 42/120, -", {"stage count 99", "activity info"}},
      {0, {0}, false, "42, -, -, -", {"stage count 99", "activity info"}},
      {1, {1}, false, "-, -, -, -", {}},
      {2, {2}, false, "-, -, 42/120, 42", {"activity info"}},
      {3, {3}, false, "-, 42, -, -", {}},
      {4, {4}, false, "-, -, -, -", {"activity info"}},
      {5, {5}, false, "-, -, -, -", {"activity info"}},
      {6, {6}, false, "-, -, -, -", {"activity info"}},
      {7, {}, false, "-, -, -, -", {}},
      {101, {}, false, "-, -, -, -", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    g_GameData.m_VigorConsumeInfo = Vigor(VigorConsumeInfo::kWholeTable, 0);
    ClearStamina();
    m_pGame->GetUIRoot().m_UIMain.SetTrackBadge(0);
    events.clear();
    EXPECT_TRUE(Dispatch(37110, RecordBytes(Vigor(c.kind, 100))));
    EXPECT_EQ(Stamina(), c.stamina);
    EXPECT_EQ(Log(), c.expected);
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
}

// The own record's stamina field redraws the stage dialogs' stamina; its
// other fields do not. The main screen's stamina is among the own displays,
// redrawn by every own record; the level field redraws the main screen's
// level while it is merged, and the own displays then redraw it again.
TEST_F(MissionMessages, TheOwnStaminaRedrawsTheStageDialogsStamina) {
  ASSERT_NO_FATAL_FAILURE(BuildStaminaLabels());
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 7;
  m_pGame->GetPlayerInfo()->m_CharInfo.m_MaxVigor = 120;
  const struct {
    EPlayerInfoField field;
    const char* stamina;
    Events levels;
  } cases[] = {{ePlayerField_Vigor, "42, 42, 42/120, -", {"own displays"}},
               {ePlayerField_Level, "-, -, 42/120, -", {"own displays", "own displays"}}};
  for (const auto& [field, stamina, levels] : cases) {
    SActPlayerInfo update;
    update.m_UpdateType = ePlayerInfo_Fields;
    update.m_CharInfo.m_GlobalID = 7;
    update.m_UpdateFlags.SetFlag(field);
    update.m_CharInfo.m_Vigor = 42;
    update.m_CharInfo.m_Level = 3;
    ClearStamina();
    events.clear();
    Dispatch(35153, RecordBytes(update));
    EXPECT_EQ(Log(), levels) << field;
    EXPECT_EQ(Stamina(), stamina) << field;
  }
  EXPECT_EQ(m_pGame->GetPlayerInfo()->m_CharInfo.m_Vigor, 42);
}

// The leaders show the boss's inner panel, the ranking its result dialog,
// and the own entry then fills the inner panel's rank.
TEST_F(MissionMessages, TheWorldBossListsGoToTheirDialogs) {
  dialogkit::WriteLayout(m_Bundle, "ui_BossNeiBu.layout",
                         {dialog_test::Plain("boss_inner", 0, 0, 300, 400, {dialog_test::Text("lab_zi2", 0, 0, 100, 30)})});
  CSmUIBase& root = m_pGame->GetUIRoot();
  CSmUIBossInner& inner = root.m_UIBossInner;
  ASSERT_TRUE(inner.BuildDlg());
  const auto rank = [&inner] { return std::string(inner.GetLabel("lab_zi2")->getString()); };
  dialogkit::WatchShows(inner, [this, &inner](bool shown) {
    events.push_back(std::string(shown ? "boss panel shown with " : "boss panel hidden with ") +
                     std::to_string(inner.GetFrontList().m_List.size()) + " leaders");
  });
  CSmUIBossResult& ranking = root.m_UIBossResult;
  dialogkit::WatchShows(ranking, [this, &ranking, rank](bool shown) {
    events.push_back(std::string(shown ? "ranking shown with " : "ranking hidden with ") +
                     std::to_string(ranking.GetSortInfo().m_Sort.m_List.size()) + " ranked, own rank '" + rank() + "'");
  });
  events.clear();
  PlayerHitBossInfo self;
  self.m_PlayerID = 9;
  self.m_Rank = 4;
  PlayerHitBossFrontList front;
  front.m_List = {self, self};
  SHitBossSortInfo sort;
  sort.m_Self = self;
  sort.m_Sort.m_List = {self};
  Dispatch(37231, RecordBytes(front));
  Dispatch(37232, RecordBytes(sort));
  Dispatch(37233, RecordBytes(self));
  EXPECT_EQ(events, (Events{"boss panel shown with 2 leaders", "ranking shown with 1 ranked, own rank ''"}));
  EXPECT_EQ(rank(), "4");
}

// A change of the running set redraws the world-boss dialog's running
// activities: the main screen's boss mark shows while one of its table runs.
// The mark is set against what a redraw would make of it before each
// message, so that a redraw shows.
TEST_F(MissionMessages, RunningActivitiesChangeOnlyWhenTheyDoAndKeepIdsAboveTheSignBit) {
  constexpr uint32_t kHigh = 0x80000005u;
  constexpr int kBossMark = 6;
  m_Bundle.write(std::string(kDataTableFolder) + "WorldBoss.tx_",
                 std::to_string(kHigh) + "\t1200\t1\t0\t0\t0\tset:T image:red\r\n");
  g_WorldBossActivityTable.LoadTableFile((std::string(kDataTableFolder) + "WorldBoss.txt").c_str());
  ASSERT_EQ(g_WorldBossActivityTable.GetWorldBossActivityNum(), 1u);
  dialogkit::WriteImageset(m_Bundle);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  dialogkit::CMainScreenWatch main(m_Bundle, m_pGame->GetUIRoot());
  // The world-boss dialog stands hidden, as the root's build steps leave it.
  m_pGame->GetUIRoot().m_UIBoss.setVisible(false);
  const auto markAgainst = [&main](bool runs) {
    main.ClearMarks();
    if (!runs) main.SetMark(kBossMark);
  };
  g_GameData.m_sCurDoingNewAcivity.m_Activities = {{3, 1}};
  const struct {
    uint16_t id;
    std::vector<uint8_t> payload;
    std::map<uint32_t, uint8_t> running;
    bool redrawn;
  } cases[] = {
      {37235, Running(3), {{3, 1}}, false},
      {37236, Running(4), {{3, 1}}, false},
      {37235, Running(kHigh), {{3, 1}, {kHigh, 0}}, true},
      {37236, Running(3), {{kHigh, 0}}, true},
      {37235, RecordBytes(SSimpleComMsg()), {{kHigh, 0}}, false},
      {37236, Running(kHigh), {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // A redraw shows the mark exactly while the table's activity runs.
    const bool runs = c.running.count(kHigh) != 0;
    markAgainst(runs);
    events.clear();
    EXPECT_TRUE(Dispatch(c.id, c.payload));
    EXPECT_EQ(g_GameData.m_sCurDoingNewAcivity.m_Activities, c.running);
    EXPECT_EQ(main.Marks(), (c.redrawn ? runs : !runs) ? "6" : "");
    EXPECT_TRUE(events.empty());
  }
  SRefreshNewActivitySync sync;
  sync.m_Activities = {{kHigh, 0}, {8, 0}};
  markAgainst(true);
  Dispatch(37237, RecordBytes(sync));
  EXPECT_EQ(g_GameData.m_sCurDoingNewAcivity.m_Activities, sync.m_Activities);
  EXPECT_EQ(main.Marks(), "6");
  g_WorldBossActivityTable.Clear();
}

}  // namespace
