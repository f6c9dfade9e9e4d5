// The chat window's rows: 100 world lines, each with an item link and two
// emoticons, laid out fresh (every line node built again: labels measured
// and made, link ranges kept), laid out from the node cache (the nodes only
// move between cells, as when the list scrolls), and, for scale, 100 plain
// labels of the same row texts made and dropped. The figures are the CPU
// time of the 100 rows; their ratios are what laying out a line costs
// against a plain label and what the cache saves. A round that makes new
// nodes ends, as a frame does, with the release of its autoreleased objects.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchStage.h"
#include "game/dialogs/social/CChatTotalDlg.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "extensions/gui/GxTableViewCell.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/labels/GxLabelTTF.h"

namespace {

constexpr int kLines = 100;

struct SChatLinesStage {
  SChatLinesStage() {
    if (!stage.IsOpen()) return;
    const TempFolder& folder = stage.Resources();
    dialogkit::WriteImageset(folder);
    chatwnd::WriteEmoticons(folder);
    stage.LoadImagesets();
    dialogkit::WriteLayout(folder, "ui_chat_dlg.layout", chatwnd::ChatLayout());
    CClientChat& chat = *GetClientChatSystem();
    chat.Reset();
    for (int i = 0; i < kLines; ++i) {
      chattest::AddLine(chat, chattest::ChatLine(6, 9, "A", "看看 [sword^" + std::to_string(i) + "@2|] /3> 和 /7> 好"));
    }
    dialog = stage.Add<CChatTotalDlg>(2);
    dialog->BuildDlg();
    gx::extension::GxTableViewCell* holder = dialog->GetChatList()->GetTableView()->cellAtIndex(0);
    for (gx::GxObject* child : *holder->getChildren()) {
      if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) cell = window;
    }
    for (int i = 0; i < kLines; ++i) {
      SListChat row;
      chat.GetChatByIndex(CClientChat::kWorld, i, row);
      rows.push_back(row);
    }
  }
  dialogkit::CDialogStage stage;
  CChatTotalDlg* dialog = nullptr;
  CSmUIXMLBase* cell = nullptr;
  std::vector<SListChat> rows;
};

SChatLinesStage& ChatLinesStage() { return BenchStage<SChatLinesStage>(); }

bool ChatLinesReady(benchmark::State& state) {
  if (ChatLinesStage().cell != nullptr) return true;
  state.SkipWithError("no off-screen GL surface");
  return false;
}

void FillAll(SChatLinesStage& s) {
  for (int i = 0; i < kLines; ++i) s.dialog->OnScrollWndScroll(s.cell, static_cast<unsigned>(i));
}

void BM_FreshLines(benchmark::State& state) {
  if (!ChatLinesReady(state)) return;
  SChatLinesStage& s = ChatLinesStage();
  for (auto _ : state) {
    state.PauseTiming();
    for (const SListChat& row : s.rows) s.dialog->RemoveLineControl(row.m_nLineID);
    state.ResumeTiming();
    FillAll(s);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  state.counters["cached_nodes"] = static_cast<double>(s.dialog->GetLineControls().size());
}
BENCHMARK(BM_FreshLines)->Unit(benchmark::kMicrosecond);

void BM_ReusedLines(benchmark::State& state) {
  if (!ChatLinesReady(state)) return;
  SChatLinesStage& s = ChatLinesStage();
  FillAll(s);
  for (auto _ : state) FillAll(s);
  state.counters["cached_nodes"] = static_cast<double>(s.dialog->GetLineControls().size());
}
BENCHMARK(BM_ReusedLines)->Unit(benchmark::kMicrosecond);

void BM_PlainLabels(benchmark::State& state) {
  if (!ChatLinesReady(state)) return;
  SChatLinesStage& s = ChatLinesStage();
  gx::GxNode* holder = gx::GxNode::create();
  holder->retain();
  for (auto _ : state) {
    for (const SListChat& row : s.rows) {
      gx::GxLabelTTF* label = gx::GxLabelTTF::create("", "Arial", 24);
      label->setString(row.m_strText.c_str());
      holder->addChild(label);
    }
    holder->removeAllChildrenWithCleanup(true);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  holder->release();
}
BENCHMARK(BM_PlainLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
