// Reads arbitrary bytes as the Content-Range value of a resumed download's
// answer: a position is given only for a value that spells it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/net/HttpContentRange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view value(reinterpret_cast<const char*>(data), size);
  const long long first = HttpContentRangeFirst(value);
  if (first < -1 || (first >= 0 && value.find(std::to_string(first) + "-") == std::string_view::npos)) {
    std::abort();
  }
  return 0;
}
