// Particle descriptions (property lists) from downloaded packages: read with
// their embedded images, then a few frames simulated and turned into quads
// with whatever numbers they hold.
#include "../FuzzFrame.h"
#include "gx/base/GxDictionary.h"
#include "gx/particles/GxParticleSystemQuad.h"
#include "gx/platform/GxPropertyList.h"
#include "gx/platform/linux/GxGLSurface.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);  // llvmpipe draws in this thread
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  gx::GxDictionary* dictionary = gx::gxDictionaryFromPropertyList(data, size);
  if (!dictionary) return 0;
  std::srand(1);
  auto* system = new gx::GxParticleSystemQuad();
  if (system->initWithDictionary(dictionary)) {
    for (float dt : {0.0f, 0.016f, 0.5f, 0.033f, 2.0f}) system->update(dt);
  }
  system->release();
  dictionary->release();
  return 0;
}
