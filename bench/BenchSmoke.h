#pragma once

#include <cstdlib>

// Whether the program runs as CTest's smoke run (bench_smoke/<library> sets
// ORLYX_BENCH_SMOKE): a check that each benchmark's stage sets up and runs
// under the sanitizers, where timings mean nothing. A benchmark whose one
// iteration is long may then take a cheaper pass through the same code.
inline bool BenchSmokeRun() { return std::getenv("ORLYX_BENCH_SMOKE") != nullptr; }
