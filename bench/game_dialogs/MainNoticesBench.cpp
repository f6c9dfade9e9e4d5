// The main screen's notices. The chat strip's refresh of its two newest
// world lines (each with an item link and two emoticons): laid out for the
// first time (both row nodes built: labels measured and made) against the
// same refresh from the row cache (the nodes only move into their cells);
// their ratio is what the cache saves a refresh; each refresh ends, as a
// frame does, with the release of its autoreleased objects. The centre bar's
// frame step with 2 and with 10,000 messages queued: only the first two move,
// and a message leaves the bar every few hundred steps (15 s a message at 60
// steps a second, the second starting halfway), when both rows are laid out
// again with the texts that move up, each drawn into its row's texture. A
// message that leaves is replaced by "again", so the rows' texts stop
// changing once every distinct text has left: at once with 2 queued, after
// the 10,000 "notice N" texts (some 4.5 million steps) with 10,000. So the
// run length decides what 10,000 measures: at 0.5 s mostly steps among the
// distinct texts, a rebuild of both rows every few hundred steps included
// (four to ten times the step of 2); from about 3 s on mostly steps whose
// rows keep their texts, the ratio near 1. Either way the peak memory of the
// process stays where the stage left it: the rows draw into the textures
// they hold instead of taking new ones.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchStage.h"
#include "game/dialogs/main/CSmUICenterMessageTop.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "gx/base/GxAutoreleasePool.h"

namespace {

using dialog_test::Button;
using dialog_test::Image;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;

constexpr float kNoticesFrame = 1.0f / 60;

// The main screen's chat parts only: the strip with its row, the chat button.
std::vector<SWnd> StripLayout() {
  SWnd strip{dialog_test::kPlain, "chat_text_wnd", 0, 0, 400, 60, {{"InheritsAlpha", "False"}, {"ClippedByParent", "False"}},
             {Plain("chat_row", 0, 0, 400, 30,
                    {Text("label_text", 0, 0, 400, 30), Plain("DynimicRoot", 0, 0, 400, 30),
                     Button("bt_VoiceChat", 0, 0, 40, 21), Text("lbl_VoiceChatTime", 0, 0, 50, 21),
                     Image("pic_voiceDataDownloadedFlag", 0, 0, 20, 20)})}};
  return {Plain("main", 0, 0, 960, 640, {Plain("ChatWnd", 0, 560, 440, 620, {strip, Button("bt_chat", 400, 0, 440, 40)})})};
}

struct SNoticesStage {
  SNoticesStage() {
    if (!stage.IsOpen()) return;
    const TempFolder& folder = stage.Resources();
    dialogkit::WriteImageset(folder);
    chatwnd::WriteEmoticons(folder);
    stage.LoadImagesets();
    dialogkit::WriteLayout(folder, "ui_Main.layout", StripLayout());
    dialogkit::WriteLayout(folder, "ui_CenterMessage_top.layout",
                           {Plain("center_top", 0, 0, 960, 100,
                                  {Image("main_up_pic", 0, 0, 960, 60), Text("label_center_notice", 400, 10, 800, 40),
                                   Text("label_center_notice1", 400, 40, 800, 70)})});
    CClientChat& chat = *GetClientChatSystem();
    chat.Reset();
    // The rows are cut at fixed widths; the chat system gets its own
    // measurer back, so that the benchmarks after this one cut theirs as
    // they would alone.
    chattest::CFixedChatMeasurer measurer;
    chat.SetMeasurer(&measurer);
    for (int i = 0; i < 2; ++i) {
      chattest::AddLine(chat, chattest::ChatLine(6, 9, "A", "看看 [sword^" + std::to_string(i) + "@2|] /3> 和 /7> 好"));
    }
    chat.SetMeasurer(nullptr);
    main = stage.Add<CSmUIMain>(0);
    if (!main->BuildDlg()) return;
    main->CSmUIXMLBase::setVisible(true);
    bar = stage.Add<CSmUICenterMessageTop>(0);
    if (!bar->BuildDlg()) bar = nullptr;
  }
  dialogkit::CDialogStage stage;
  CSmUIMain* main = nullptr;
  CSmUICenterMessageTop* bar = nullptr;
};

SNoticesStage& NoticesStage() { return BenchStage<SNoticesStage>(); }

bool NoticesReady(benchmark::State& state) {
  if (NoticesStage().bar != nullptr) return true;
  state.SkipWithError("no off-screen GL surface");
  return false;
}

void BM_StripFirstLayout(benchmark::State& state) {
  if (!NoticesReady(state)) return;
  CSmUIMain& main = *NoticesStage().main;
  for (auto _ : state) {
    state.PauseTiming();
    while (!main.GetChatControls().empty()) main.RemoveChatControl(main.GetChatControls().front().m_nLineID);
    state.ResumeTiming();
    main.RefreshChatList();
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  state.counters["rows"] = static_cast<double>(main.GetChatControls().size());
}
BENCHMARK(BM_StripFirstLayout)->Unit(benchmark::kMicrosecond);

void BM_StripCachedRefresh(benchmark::State& state) {
  if (!NoticesReady(state)) return;
  CSmUIMain& main = *NoticesStage().main;
  main.RefreshChatList();
  for (auto _ : state) {
    main.RefreshChatList();
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  state.counters["rows"] = static_cast<double>(main.GetChatControls().size());
}
BENCHMARK(BM_StripCachedRefresh)->Unit(benchmark::kMicrosecond);

void BM_CentreBarStep(benchmark::State& state) {
  if (!NoticesReady(state)) return;
  CSmUICenterMessageTop& bar = *NoticesStage().bar;
  const auto queued = static_cast<size_t>(state.range(0));
  // The queue is brought to its length rather than emptied and filled again:
  // Google Benchmark calls this function once a trial, and each message
  // removed lays out both rows again (10,000 of them, a trial, cost more than
  // the steps timed). The queue keeps its length between trials.
  while (bar.GetMessages().size() > queued) bar.RemoveFirstMessage();
  while (bar.GetMessages().size() < queued) bar.AddMessage("notice " + std::to_string(bar.GetMessages().size()));
  for (auto _ : state) {
    bar.UpdateMessage(kNoticesFrame);
    // A message that left is replaced, so that the queue keeps its length.
    if (bar.GetMessages().size() < queued) bar.AddMessage("again");
  }
  state.counters["queued"] = static_cast<double>(bar.GetMessages().size());
}
BENCHMARK(BM_CentreBarStep)->Arg(2)->Arg(10000)->Unit(benchmark::kNanosecond);

}  // namespace
