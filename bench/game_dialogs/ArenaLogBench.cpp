// The arena's battle log: 200 events rebuilt into lines and their 200 rows
// filled (names converted and made markup-safe, texts formatted, the list
// reloaded, each row's coloured label set), beside 200 plain labels made
// with the same texts; the same record handed in again, which the log
// rebuilds all the same (it keeps nothing between refreshes); and touching
// the ranking board's rows of one player again and again, each touch
// building that player's figure. The figures are the CPU time of one round,
// which ends, as a frame does, with the release of its autoreleased
// objects; the first two give the ratio of a rebuilt log to plain labels.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchStage.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/dialogs/competition/CSmUIGymkhana.h"
#include "game/dialogs/competition/CUICreditBaord.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/competition/tests/CompetitionLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/data/TextConvert.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/labels/GxLabelTTF.h"

namespace {

constexpr int kEvents = 200;
constexpr uint32_t kOwnGid = 7;

struct CPlayers : CSilentSceneHooks {
  SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
  SActPlayerInfo m_Own;
};

SPlayerEventLogCmd Record(int variant) {
  SPlayerEventLogCmd log;
  log.m_ShowFlag = 1;
  for (int i = 0; i < kEvents; ++i) {
    SPlayerEventLogCmd::SPlayerEventLogInfo event;
    event.m_AttackerID = i % 2 == 0 ? kOwnGid : 100 + static_cast<uint32_t>(i);
    event.m_OpponentName = UTF8ToGB18030("对手" + std::to_string(i + variant));
    event.m_Result = i % 3 == 0 ? 1 : 0;
    event.m_RankOnAttack = i;
    event.m_RankOnDefence = i + 1;
    log.m_Events.push_back(event);
  }
  log.m_nEventCount = kEvents;
  return log;
}

struct SArenaLogStage {
  SArenaLogStage() {
    if (!stage.IsOpen()) return;
    competitiontest::WriteLayouts(stage.Resources());
    stage.LoadImagesets();
    players.m_Own.m_CharInfo.m_GlobalID = kOwnGid;
    SetSceneHooks(&players);
    arena = stage.Add<CSmUIGymkhana>(2);
    board = stage.Add<CUICreditBaord>(2);
    if (!arena->BuildDlg() || !board->BuildDlg()) return;
    records[0] = Record(0);
    records[1] = Record(1);
    g_GameData.m_EventLog = records[0];
    arena->RefreshChatList();
    const std::vector<CSmUIXMLBase*> windows =
        GetCellWindows(arena->GetScrollWindow("scroll_view")->GetTableView()->cellAtIndex(0));
    if (!windows.empty()) row = windows.front();
  }
  ~SArenaLogStage() { SetSceneHooks(nullptr); }
  dialogkit::CDialogStage stage;
  CPlayers players;
  CSmUIGymkhana* arena = nullptr;
  CUICreditBaord* board = nullptr;
  CSmUIXMLBase* row = nullptr;
  SPlayerEventLogCmd records[2];
};

SArenaLogStage& ArenaLogStage() { return BenchStage<SArenaLogStage>(); }

bool ArenaLogReady(benchmark::State& state) {
  if (ArenaLogStage().row != nullptr) return true;
  state.SkipWithError("no off-screen GL surface");
  return false;
}

void BM_RebuildLog(benchmark::State& state) {
  if (!ArenaLogReady(state)) return;
  SArenaLogStage& s = ArenaLogStage();
  int variant = 0;
  for (auto _ : state) {
    state.PauseTiming();
    variant = 1 - variant;
    g_GameData.m_EventLog = s.records[variant];
    state.ResumeTiming();
    s.arena->RefreshChatList();
    for (int i = 0; i < kEvents; ++i) s.arena->OnScrollWndScroll(s.row, static_cast<unsigned>(i));
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_RebuildLog)->Unit(benchmark::kMicrosecond);

void BM_PlainLogLabels(benchmark::State& state) {
  if (!ArenaLogReady(state)) return;
  SArenaLogStage& s = ArenaLogStage();
  std::vector<std::string> texts;
  for (int i = 0; i < kEvents; ++i) texts.push_back(s.arena->GetChat(i).m_Text);
  gx::GxNode* holder = gx::GxNode::create();
  holder->retain();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      gx::GxLabelTTF* label = gx::GxLabelTTF::create("", "Arial", 24);
      label->setString(text.c_str());
      holder->addChild(label);
    }
    holder->removeAllChildrenWithCleanup(true);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  holder->release();
}
BENCHMARK(BM_PlainLogLabels)->Unit(benchmark::kMicrosecond);

void BM_UnchangedLog(benchmark::State& state) {
  if (!ArenaLogReady(state)) return;
  SArenaLogStage& s = ArenaLogStage();
  g_GameData.m_EventLog = s.records[0];
  s.arena->RefreshChatList();
  s.arena->AddChat("kept", false, 1, false);
  for (auto _ : state) {
    s.arena->RefreshChatList();
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  // 0: the refresh rebuilt the log without the line added before it.
  state.counters["untouched"] = s.arena->GetChat(0).m_Text == "kept" ? 1 : 0;
}
BENCHMARK(BM_UnchangedLog)->Unit(benchmark::kMicrosecond);

void BM_TouchRowsOfOnePlayer(benchmark::State& state) {
  if (!ArenaLogReady(state)) return;
  SArenaLogStage& s = ArenaLogStage();
  SCS2CC_QueryRoleCreditBoardInfoRet reply;
  reply.m_BoardKind = 0;
  reply.m_BoardGroup = 1;
  for (uint32_t i = 0; i < 5; ++i) {
    SCreditBoardRoleInfo entry;
    entry.m_ID = i;
    entry.m_Base.m_ID = 500 + i;
    entry.m_Base.m_Byte2 = 1;
    entry.m_Base.m_Byte3 = 1;
    reply.m_List1.push_back(entry);
  }
  s.board->SetWaitOpen(true);
  s.board->SetCreditBoardInfo(reply);
  CUICreditSubWnd& page = s.board->GetPage(0);
  CSmTableView* table = page.GetScrollWindow("Scroll_list")->GetTableView();
  gx::extension::GxTableViewCell* cell = table->cellAtIndex(2);
  const int before = s.board->GetFigureBuilds();
  for (auto _ : state) {
    page.tableCellTouched(table, cell);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  state.counters["figures_built"] = s.board->GetFigureBuilds() - before;
}
BENCHMARK(BM_TouchRowsOfOnePlayer)->Unit(benchmark::kMicrosecond);

}  // namespace
