// The program of all the fuzz targets: started through its link
// fuzz_<target>, it runs that target's entry points.
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const SFuzzTarget* g_pTarget = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::string_view started = (*argv)[0];
  if (const size_t slash = started.rfind('/'); slash != std::string_view::npos) started.remove_prefix(slash + 1);
  for (std::size_t i = 0; i < kFuzzTargetCount; ++i) {
    if (started == std::string("fuzz_") + kFuzzTargets[i].m_szName) {
      g_pTarget = &kFuzzTargets[i];
      return g_pTarget->m_pInit != nullptr ? g_pTarget->m_pInit(argc, argv) : 0;
    }
  }
  std::fprintf(stderr, "fuzz: \"%.*s\" names no fuzz target; start one through its link fuzz_<target>\n",
               static_cast<int>(started.size()), started.data());
  std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return g_pTarget->m_pRun(data, size); }
