// zlib and gzip streams in memory (tile-map layers, embedded particle textures).
#include "../FuzzFrame.h"
#include "gx/platform/GxCompressedData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  unsigned char* out = nullptr;
  // The first byte picks a small hint so the growth path runs too.
  const unsigned int hint = size ? 1u + data[0] * 64u : 1u;
  const int count = gx::gxInflateMemoryWithHint(data, static_cast<unsigned>(size), &out, hint);
  if (count < 0 || (count > 0 && !out)) __builtin_trap();
  delete[] out;
  return 0;
}
