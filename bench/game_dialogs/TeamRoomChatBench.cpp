// The team room's chat list reloaded: its 99 rows of long team lines with
// emoticons drawn again into a row (every label and emoticon made anew, as a
// reload does), and, for scale, 99 plain labels of the same row texts made
// and dropped. The figures are the CPU time of the 99 rows; their ratio is
// what the room's drawing costs against a plain label. Each round ends, as a
// frame does, with the release of its autoreleased objects.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchStage.h"
#include "game/dialogs/missions/tests/TeamRoomChatPage.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/labels/GxLabelTTF.h"

namespace {

struct STeamRoomChatStage {
  STeamRoomChatStage() {
    if (!stage.IsOpen()) return;
    const TempFolder& folder = stage.Resources();
    dialogkit::WriteImageset(folder);
    chatwnd::WriteEmoticons(folder);
    stage.LoadImagesets();
    dialogkit::WriteLayout(folder, teamchat::kRoomChatLayoutName, teamchat::RoomChatLayout());
    CClientChat& chat = *GetClientChatSystem();
    chat.Reset();
    for (int i = 0; i < CTeamRoomChat::kRowCount; ++i) {
      chattest::AddLine(chat, chattest::ChatLine(3, 9, "A",
                                                 "今天的副本 /3> 我们一起去打吧 /7> 记得带上药水 " + std::to_string(i) +
                                                     " /12> 准备好了就开始 /5> 好"));
    }
    page = stage.Add<teamchat::CRoomPage>(2);
    page->Build();
    row = dialogkit::CellWindow(page->m_Chat.GetChatList(), 0);
    SListChat line;
    for (int i = 0; i < CTeamRoomChat::kRowCount && chat.GetChatByIndex(CClientChat::kTeam, i, line); ++i) {
      texts.push_back(line.m_strText);
    }
  }
  dialogkit::CDialogStage stage;
  teamchat::CRoomPage* page = nullptr;
  CSmUIXMLBase* row = nullptr;
  std::vector<std::string> texts;
};

STeamRoomChatStage& TeamRoomChatStage() { return BenchStage<STeamRoomChatStage>(); }

bool TeamRoomChatReady(benchmark::State& state) {
  if (TeamRoomChatStage().row != nullptr) return true;
  state.SkipWithError("no off-screen GL surface");
  return false;
}

void BM_TeamRoomRows(benchmark::State& state) {
  if (!TeamRoomChatReady(state)) return;
  STeamRoomChatStage& s = TeamRoomChatStage();
  for (auto _ : state) {
    for (unsigned i = 0; i < CTeamRoomChat::kRowCount; ++i) s.page->OnScrollWndScroll(s.row, i);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  state.counters["rows"] = static_cast<double>(s.texts.size());
}
BENCHMARK(BM_TeamRoomRows)->Unit(benchmark::kMicrosecond);

void BM_TeamRoomPlainLabels(benchmark::State& state) {
  if (!TeamRoomChatReady(state)) return;
  STeamRoomChatStage& s = TeamRoomChatStage();
  gx::GxNode* holder = gx::GxNode::create();
  holder->retain();
  for (auto _ : state) {
    for (const std::string& text : s.texts) {
      gx::GxLabelTTF* label = gx::GxLabelTTF::create("", "Arial", 24);
      label->setString(text.c_str());
      holder->addChild(label);
    }
    holder->removeAllChildrenWithCleanup(true);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  holder->release();
}
BENCHMARK(BM_TeamRoomPlainLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
