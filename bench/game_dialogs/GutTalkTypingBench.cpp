// The story dialogue's typing: one frame of a 100-character line being typed
// (the label set to the typed part padded with spaces, every frame) beside
// setting the same label to the whole line once. The ratio of the two is what
// a frame of typing costs over a plain label change.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchStage.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/main/CSmUIGutTalk.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"

namespace {

using dialog_test::Plain;
using dialogkit::SWnd;

constexpr float kTypingFrame = 1.0f / 60;

SWnd TalkText(const std::string& name, int l, int t, int r, int b) {
  return SWnd{dialog_test::kText, name, l, t, r, b, {{"Text", ""}}};
}

SWnd Side(const std::string& side, int left) {
  return Plain("talk_dlg_" + side, left, 400, left + 480, 640,
               {TalkText("label_" + side + "_name", 200, 0, 480, 40),
                TalkText("label_" + side + "_talk", 200, 50, 480, 200),
                Plain("chd_head_" + side, 0, 0, 180, 200)});
}

// A line of 100 characters, half of them Chinese.
std::string TypedLine() {
  std::string line;
  for (int i = 0; i < 50; ++i) line += i % 2 ? "村a" : "长b";
  return line;
}

struct STypingStage {
  STypingStage() {
    if (!stage.IsOpen()) return;
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;
    dialogkit::WriteImageset(stage.Resources());
    dialogkit::WriteLayout(stage.Resources(), "ui_Main_talk.layout",
                           {Plain("talk_root", 0, 0, 960, 640, {Side("left", 0), Side("right", 480)})});
    stage.LoadImagesets();
    talk = stage.Add<CSmUIGutTalk>(18);
    talk->BuildDlg();
    stage.Stepper().Start();
  }
  // The line from its first character.
  void Restart() { talk->StartNpcTalk("npc", "", UTF8ToGB18030(TypedLine()), "me", "", "answer"); }

  dialogkit::CDialogStage stage;
  CSmUIGutTalk* talk = nullptr;
};

STypingStage& TypingStage() { return BenchStage<STypingStage>(); }

void BM_TypingFrame(benchmark::State& state) {
  STypingStage& s = TypingStage();
  if (!s.stage.IsOpen()) {
    state.SkipWithError("no off-screen GL surface");
    return;
  }
  s.Restart();
  for (auto _ : state) {
    if (!s.talk->IsTyping()) {
      state.PauseTiming();
      s.Restart();
      state.ResumeTiming();
    }
    s.talk->UpdateTyping(kTypingFrame);
  }
}
BENCHMARK(BM_TypingFrame);

void BM_LabelSetOnce(benchmark::State& state) {
  STypingStage& s = TypingStage();
  if (!s.stage.IsOpen()) {
    state.SkipWithError("no off-screen GL surface");
    return;
  }
  CSmLabel* label = s.talk->GetWindow("talk_dlg_left")->GetLabel("label_left_talk");
  const std::string line = TypedLine();
  const std::string other = line + " ";
  bool flip = false;
  // Two texts in turn, so that each call changes the label.
  for (auto _ : state) {
    label->setString((flip ? other : line).c_str());
    flip = !flip;
  }
}
BENCHMARK(BM_LabelSetOnce);

}  // namespace
