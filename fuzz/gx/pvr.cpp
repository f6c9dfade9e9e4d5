// PVR version 2 files: the header and the walk over the mipmap levels.
#include "../FuzzFrame.h"
#include <cstddef>
#include <cstdint>

#include "gx/render/GxTexturePVR.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  auto* loader = new gx::GxTexturePVR();
  if (loader->unpackPVRData(data, size, true) &&
      (loader->getNumberOfMipmaps() == 0 ||
       loader->getNumberOfMipmaps() > gx::GxTexturePVR::kMaxMipmaps)) {
    __builtin_trap();
  }
  loader->release();
  return 0;
}
