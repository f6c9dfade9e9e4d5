// Feeds arbitrary bytes to the XML armature export reader, as a downloaded
// package could.
#include <cstddef>
#include <cstdint>

#include "extensions/armature/GxArmatureDataManager.h"
#include "extensions/armature/GxDataReaderHelper.h"
#include "gx/base/GxAutoreleasePool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gx::extension;
  GxDataReaderHelper::addDataFromCache(reinterpret_cast<const char*>(data), size);
  GxArmatureDataManager::sharedArmatureDataManager()->removeAll();
  gx::GxPoolManager::sharedPoolManager()->pop();
  return 0;
}
