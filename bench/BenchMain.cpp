// The benchmark programs' main: Google Benchmark's own, whose reporter
// (the one its flags choose) also ends the held stage once a benchmark has
// reported, and at the end.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "bench/BenchStage.h"

namespace {

class CStageEndingReporter : public benchmark::BenchmarkReporter {
 public:
  explicit CStageEndingReporter(benchmark::BenchmarkReporter* shown) : m_pShown(shown) {}
  bool ReportContext(const Context& context) override { return m_pShown->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& report) override {
    m_pShown->ReportRuns(report);
    EndBenchStage();
  }
  void Finalize() override { m_pShown->Finalize(); }

 private:
  benchmark::BenchmarkReporter* m_pShown;
};

}  // namespace

int main(int argc, char** argv) {
  // llvmpipe draws on the benchmark's own thread (unless told otherwise), so
  // that a frame's CPU time holds its drawing, whatever else the machine
  // runs, instead of the time spent waiting for rasteriser threads.
  setenv("LP_NUM_THREADS", "0", 0);
  // The C library never hands the heap's free top back to the kernel (and
  // so no longer tunes its thresholds to what the program did before).
  // Left to itself it hands the top back while the heap is young, and
  // llvmpipe's bins (64 KB blocks taken and freed on every frame) then cost
  // fresh pages on every frame of a benchmark run alone, but not after other
  // benchmarks have left blocks above them.
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CStageEndingReporter reporter(benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  EndBenchStage();
  benchmark::Shutdown();
  return 0;
}
