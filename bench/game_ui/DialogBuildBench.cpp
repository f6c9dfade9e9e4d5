// Building the largest fixture dialog (301 windows) from its layout file,
// beside reading the same file into window records only.
#include <benchmark/benchmark.h>

#include "bench/BenchStage.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmGUIParser.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/tests/LayoutXml.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

namespace {

struct SStage {
  SStage() {
    // The bundle folder comes first and the files next, because LoadImagesets reads from the
    // bundle and the dialog's windows need the image sets.
    gx::gxSetBundleFolder(folder.path());
    dialog_test::WriteTestImageset(folder);
    folder.write("Images/ui_datafiles/layouts/largest.layout", dialog_test::LayoutXml(dialog_test::LargestDialog()));
    GetImagesetMng()->LoadImagesets();
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
  }
  gx::GxTestStage stage;
  TempFolder folder;
  gx::GxScene* scene = nullptr;
};

SStage& Stage() { return BenchStage<SStage>(); }

void BM_BuildLargestDialog(benchmark::State& state) {
  SStage& stage = Stage();
  for (auto _ : state) {
    auto* dialog = CSmUIXMLBase::create();
    // The dialog joins the running scene before it is built, and the scene's reference holds it
    // until the removal below.
    stage.scene->addChild(dialog);
    if (!dialog->BuildByXml("largest.layout")) state.SkipWithError("build failed");
    stage.scene->removeChild(dialog, true);
    // Frees the iteration's autoreleased objects; without it they would pile up, as no frame runs
    // inside the loop. The baseline does the same, so both carry this cost.
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_BuildLargestDialog)->Unit(benchmark::kMillisecond);

void BM_ReadLargestLayout(benchmark::State& state) {
  // Called only for its set-up, which writes the layout file read below.
  Stage();
  for (auto _ : state) {
    // The parser is given the path from the bundle's root, where BuildByXml takes the bare file
    // name.
    benchmark::DoNotOptimize(CSmGUIParser::formatWithGUIFile("Images/ui_datafiles/layouts/largest.layout"));
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_ReadLargestLayout)->Unit(benchmark::kMillisecond);

}  // namespace
