// The sample login server's accounts file: a text read back must write out
// as the same text it was read from once it is read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/sample/servers/SampleAccounts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto accounts = ReadSampleAccounts(text);
  if (!accounts) return 0;
  const std::string written = SampleAccountsText(*accounts);
  const auto again = ReadSampleAccounts(written);
  if (!again || SampleAccountsText(*again) != written) std::abort();
  return 0;
}
