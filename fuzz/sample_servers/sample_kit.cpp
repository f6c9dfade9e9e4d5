// The sample kit service's kept keys, accounts and tokens: a text read back
// must write out as the same text it was read from once it is read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/sample/servers/SampleKitKept.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto kept = ReadSampleKitKept(text);
  if (!kept) return 0;
  const std::string written = SampleKitKeptText(*kept);
  const auto again = ReadSampleKitKept(written);
  if (!again || SampleKitKeptText(*again) != written) std::abort();
  return 0;
}
