// Start-up loading of 1,000 generated attack definitions (ten actions of four
// events each, every tenth with an equipment variant) by the attack store,
// beside a plain read of the same index and definition files.
#include <benchmark/benchmark.h>

#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/tests/AttackFileBytes.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int kDefinitions = 1000;
const std::string kFolder = "Images/god_res/Attack/";

// Every value follows from the id, so the bundle is the same on each run. For id 20 the height is
// 120 + 6 = 126, the plist ids are 200 to 209, and there is a variant because 20 divides by ten.
SAtAttack Definition(int id) {
  SAtAttack a;
  a.m_nHeight = 120 + id % 7;
  for (int type = 0; type < 10; ++type) {
    SAtActionInfo& action = a.m_Actions[type];
    action.m_nPlistID = id * 10 + type;
    for (int e = 0; e < 4; ++e) {
      SAtActionEventInfo event;
      event.m_nFrame = e;
      // The four events of an action get the types 1, 2, 3 and 1.
      event.m_nType = 1 + e % 3;
      event.m_nID = id + e;
      action.m_Events.push_back(event);
    }
  }
  if (id % 10 == 0) {
    SAtChangeEquipInfo& variant = a.m_Equips[1];
    variant.m_nID = 1;
    std::strcpy(variant.m_szTexture, "robe.png");
  }
  return a;
}

// The generated bundle, made once for the program.
const TempFolder& Bundle() {
  // The folder is a function static, so it lasts until the program ends and both benchmarks read
  // the same files.
  static const TempFolder folder;
  // The initialiser runs on the first call only; later calls find the files written and the bundle
  // folder set.
  static const bool written = [] {
    std::string records;
    for (int id = 0; id < kDefinitions; ++id) {
      const std::string file = std::to_string(id) + ".atk";
      records += IndexRecord(id, file);
      folder.write(kFolder + file, AttackBytes(Definition(id), 7));
    }
    // The index can be written only now, as its records were gathered while the definition files
    // were made.
    folder.write(kFolder + "AttackIndex.hash", IndexFile(kDefinitions, records));
    folder.write(kFolder + "PlistIndex.hash", IndexFile(1, IndexRecord(1, "a.plist")));
    gx::gxSetBundleFolder(folder.path());
    return true;
  }();
  benchmark::DoNotOptimize(written);
  return folder;
}

// Returns the file's size; the buffer is owned here and freed before the return, so the baseline
// pays for allocation as well as reading.
unsigned long ReadWhole(const std::string& relative) {
  gx::GxFileUtils* files = gx::GxFileUtils::sharedFileUtils();
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> data(
      files->getFileData(files->fullPathFromRelativePath(relative.c_str()), "rb", &size));
  return size;
}

void BM_AttackMngLoad1000(benchmark::State& state) {
  // Called ahead of the loop so that writing the files is not timed.
  Bundle();
  for (auto _ : state) {
    // A new store for each iteration makes every load start from nothing; its destruction is timed
    // too.
    CAtAttackMng store;
    if (!store.Load()) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(store.GetAttack(kDefinitions - 1));
  }
}

void BM_PlainRead1000(benchmark::State& state) {
  Bundle();
  for (auto _ : state) {
    // Each iteration reads 1,002 files, the two indexes and the 1,000 definitions, and the summed
    // sizes give the reads a result that is used.
    unsigned long bytes = ReadWhole(kFolder + "AttackIndex.hash") + ReadWhole(kFolder + "PlistIndex.hash");
    for (int id = 0; id < kDefinitions; ++id) bytes += ReadWhole(kFolder + std::to_string(id) + ".atk");
    benchmark::DoNotOptimize(bytes);
  }
}

}  // namespace

BENCHMARK(BM_AttackMngLoad1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead1000)->Unit(benchmark::kMillisecond);
