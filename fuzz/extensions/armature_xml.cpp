// Feeds arbitrary bytes to the XML armature export reader, as a downloaded
// package could.
#include "../FuzzFrame.h"
#include <cstddef>
#include <cstdint>

#include "extensions/armature/GxArmatureDataManager.h"
#include "extensions/armature/GxDataReaderHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  using namespace gx::extension;
  GxDataReaderHelper::addDataFromCache(reinterpret_cast<const char*>(data), size);
  GxArmatureDataManager::sharedArmatureDataManager()->removeAll();
  return 0;
}
