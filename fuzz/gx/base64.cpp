#include "../FuzzFrame.h"
#include "gx/base/GxBase64.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  unsigned char* out = nullptr;
  const int count = gx::base64Decode(data, static_cast<unsigned>(size), &out);
  // Three bytes per four characters at most, plus two for a padded tail.
  if (count < 0 || static_cast<size_t>(count) > size / 4 * 3 + 2) __builtin_trap();
  delete[] out;
  return 0;
}
