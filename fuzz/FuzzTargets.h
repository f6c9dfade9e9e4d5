#pragma once

#include <cstddef>
#include <cstdint>

// A fuzz target's entry points: what libFuzzer calls for each input and, for
// the targets that set something up first, once before the inputs.
struct SFuzzTarget {
  const char* m_szName;
  int (*m_pRun)(const uint8_t* data, size_t size);
  int (*m_pInit)(int* argc, char*** argv);  // null when the target has none
};

// Every target of the tree (the build writes the table).
extern const SFuzzTarget kFuzzTargets[];
extern const std::size_t kFuzzTargetCount;
