// One drag step over a table of 1,000 rows with ten visible: the finger moves
// 6 points, the container follows and the fill pass moves cells out of sight
// and asks the data source for the rows coming in (cells from the free list).
// Beside it, the same drag step over a plain scroll view (no fill pass), and
// the table with the open index state on (a pass only when the first visible
// row changes). The figure is CPU time per move; each move ends, as a frame
// does, with the release of its autoreleased objects.
#include <benchmark/benchmark.h>

#include "extensions/gui/GxTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/GxTouchDriver.h"

namespace {

using gx::GxSize;
using gx::extension::GxScrollView;
using gx::extension::GxTableView;
using gx::extension::GxTableViewCell;

class Rows : public gx::extension::GxTableViewDataSource {
 public:
  GxSize cellSizeForTable(GxTableView*) override { return {200, 40}; }
  GxTableViewCell* tableCellAtIndex(GxTableView* table, unsigned int) override {
    GxTableViewCell* cell = table->dequeueCell();
    if (!cell) {
      cell = new GxTableViewCell();
      cell->setContentSize(GxSize(200, 40));
      cell->autorelease();
    }
    return cell;
  }
  unsigned int numberOfCellsInTableView(GxTableView*) override { return 1000; }
};

enum class Kind { ScrollView, Table, TableOpenIndex };

void dragSteps(benchmark::State& state, Kind kind) {
  gx::GxTestStage stage;
  if (!stage.isOpen()) {
    state.SkipWithError("no off-screen GL surface");
    return;
  }
  gx::GxScene* scene = gx::GxScene::create();
  stage.director()->runWithScene(scene);
  stage.frame();
  Rows rows;
  GxScrollView* view = nullptr;
  if (kind == Kind::ScrollView) {
    view = GxScrollView::create(GxSize(200, 400));
    view->setContentSize(GxSize(200, 40000));
  } else {
    GxTableView* table = GxTableView::create(&rows, GxSize(200, 400));
    table->SetOpenIndexState(kind == Kind::TableOpenIndex);
    view = table;
  }
  view->setPosition(100, 100);
  scene->addChild(view);
  view->setContentOffset(gx::GxPoint(0, -20000), false);  // the middle rows
  gx::test::TouchDriver touches;
  touches.begin(1, 200, 110);
  touches.move(1, 200, 130);  // past the threshold
  float y = 130;
  float step = 6;
  for (auto _ : state) {
    y += step;
    if (y > 480 || y < 120) {
      step = -step;  // turn back before the finger leaves the view
      y += 2 * step;
    }
    touches.move(1, 200, y);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  touches.end(1, 200, y);
}

void BM_DragStepScrollView(benchmark::State& state) { dragSteps(state, Kind::ScrollView); }
void BM_DragStepTable1000Rows(benchmark::State& state) { dragSteps(state, Kind::Table); }
void BM_DragStepTable1000RowsOpenIndex(benchmark::State& state) {
  dragSteps(state, Kind::TableOpenIndex);
}

BENCHMARK(BM_DragStepScrollView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStepTable1000Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStepTable1000RowsOpenIndex)->Unit(benchmark::kMicrosecond);

}  // namespace
