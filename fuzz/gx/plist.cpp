// Property lists (configuration files, sprite sheets, particles).
#include "../FuzzFrame.h"
#include "gx/base/GxDictionary.h"
#include "gx/platform/GxPropertyList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  // Input that yields no dictionary is a normal outcome; one that does come back is the caller's
  // to release.
  if (gx::GxDictionary* dictionary = gx::gxDictionaryFromPropertyList(data, size))
    dictionary->release();
  return 0;
}
