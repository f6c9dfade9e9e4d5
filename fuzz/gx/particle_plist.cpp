// Particle descriptions (property lists) from downloaded packages: read, then
// a few frames simulated with whatever numbers they hold.
#include "gx/GxAutoreleasePool.h"
#include "gx/GxDictionary.h"
#include "gx/GxParticleSystem.h"
#include "gx/platform/GxPropertyList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gx::GxDictionary* dictionary = gx::gxDictionaryFromPropertyList(data, size);
  if (!dictionary) return 0;
  std::srand(1);
  auto* system = new gx::GxParticleSystem();
  if (system->initWithDictionary(dictionary)) {
    for (float dt : {0.0f, 0.016f, 0.5f, 0.033f, 2.0f}) system->update(dt);
  }
  system->release();
  dictionary->release();
  gx::GxPoolManager::sharedPoolManager()->pop();
  return 0;
}
