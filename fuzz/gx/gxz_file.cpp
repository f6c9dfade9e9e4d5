// The ".gxz" texture container.
#include "../FuzzFrame.h"
#include "gx/platform/GxCompressedData.h"

#include "fuzz/gx/FuzzFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  // Null from the start, so the delete[] below does nothing when the call leaves no buffer here.
  unsigned char* out = nullptr;
  gx::gxInflateGXZFile(writeFuzzFile(".gxz", data, size).c_str(), &out);
  delete[] out;
  return 0;
}
