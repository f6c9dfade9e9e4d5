// The big-hero page taking the server's list of ten heroes: the first list,
// which builds a figure for each hero's shape, beside a second list of the
// same heroes, which finds every figure in the page's cache. The "figures"
// counter shows how many figures the last list added to the cache. Each
// page made is freed again, so that the memory the run holds stays the
// same however many lists it times.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchStage.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/heroes/CSmUIBigHeroChild1Dlg.h"
#include "game/dialogs/heroes/tests/BigHeroLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "gx/base/GxAutoreleasePool.h"

namespace {

constexpr int kBenchHeroes = 10;

// A stage with the hero page's layout and ten monster rows of distinct shapes.
struct SBigHeroStage {
  SBigHeroStage() {
    if (!stage.IsOpen()) return;
    dialogkit::WriteImageset(stage.Resources());
    stage.LoadImagesets();
    dialogkit::WriteLayout(stage.Resources(), "ui_DaXiaA1.layout", bigherotest::HeroPageLayout());
    std::string rows;
    for (int i = 0; i < kBenchHeroes; ++i) {
      const std::string id = std::to_string(501 + i);
      rows += id + "\t" + id + "\thero" + id + "\ttitle" + id + "\t\t1\t\t\t\t\t\t\t" + std::to_string(601 + i) +
              "\t\t\t\t\r\n";
    }
    stage.Resources().write(std::string(kDataTableFolder) + "MonsterAttr.tx_", rows);
    GetMonsterAttrTable().LoadTableFile((std::string(kDataTableFolder) + "MonsterAttr.txt").c_str());
    for (int i = 0; i < kBenchHeroes; ++i) {
      SBigHeroInfo hero;
      hero.m_HeroID = static_cast<uint32_t>(501 + i);
      hero.m_Befriended = 1;
      heroes.m_Heroes.push_back(hero);
    }
  }
  dialogkit::CDialogStage stage;
  SAllBigHeroInfo heroes;
};

SBigHeroStage& BigHeroBenchStage() { return BenchStage<SBigHeroStage>(); }

CSmUIBigHeroChild1Dlg* NewHeroPage(SBigHeroStage& s) {
  auto* page = s.stage.Add<CSmUIBigHeroChild1Dlg>(13);
  page->BuildDlg();
  page->ShowDlg(false);
  return page;
}

// Arg 0: each list is the first of a new page, made and freed (with the
// frame's autoreleased objects, as the main loop frees them) outside the
// timing; arg 1: one page, which has had the list before, takes it again
// and again, each time with the release of the autoreleased objects the
// update made, as a page that lives with the interface does.
void BM_BigHeroUpdate(benchmark::State& state) {
  SBigHeroStage& s = BigHeroBenchStage();
  if (!s.stage.IsOpen()) {
    state.SkipWithError("no off-screen GL surface");
    return;
  }
  gx::GxPoolManager* pools = gx::GxPoolManager::sharedPoolManager();
  size_t added = 0;
  if (state.range(0) == 1) {
    CSmUIBigHeroChild1Dlg* page = NewHeroPage(s);
    page->UpdateBigHeroInfo(s.heroes);
    pools->pop();
    const size_t before = page->GetCachedFigureCount();
    for (auto _ : state) {
      page->UpdateBigHeroInfo(s.heroes);
      pools->pop();
    }
    added = page->GetCachedFigureCount() - before;
    page->removeFromParentAndCleanup(true);
  } else {
    for (auto _ : state) {
      state.PauseTiming();
      CSmUIBigHeroChild1Dlg* page = NewHeroPage(s);
      const size_t before = page->GetCachedFigureCount();
      state.ResumeTiming();
      page->UpdateBigHeroInfo(s.heroes);
      state.PauseTiming();
      added = page->GetCachedFigureCount() - before;
      page->removeFromParentAndCleanup(true);
      pools->pop();
      state.ResumeTiming();
    }
  }
  pools->pop();
  state.counters["figures"] = static_cast<double>(added);
}
BENCHMARK(BM_BigHeroUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
