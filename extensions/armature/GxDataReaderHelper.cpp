/*
 * Loads armature exports by path, decoding a path only on its first counted add, and holds the
 * track repairs that the decoders for older data need. addDataFromFile records the export's folder
 * before decoding, because paths inside the export are resolved against it. The folder and the
 * data versions are static, so one load must finish before the next begins.
 */
#include "extensions/armature/GxDataReaderHelper.h"

#include <memory>

#include "extensions/armature/GxBaseData.h"
#include "extensions/armature/GxIntCast.h"
#include "extensions/armature/GxMovementData.h"
#include "gx/platform/GxFileUtils.h"

namespace gx::extension {

std::string GxDataReaderHelper::m_baseFilePath;
std::map<std::string, int> GxDataReaderHelper::m_configFileCounts;
float GxDataReaderHelper::m_xmlDataVersion = 2.0f;
// Overwritten by each JSON armature that is decoded and kept afterwards, so an export with
// animations alone is read by the version of the armature before it.
float GxDataReaderHelper::m_jsonDataVersion = 0.3f;

GxDataReaderHelper* GxDataReaderHelper::sharedDataReaderHelper() {
  static GxDataReaderHelper* helper = new GxDataReaderHelper();
  return helper;
}

void GxDataReaderHelper::addDataFromFile(const std::string& path) {
  auto counted = m_configFileCounts.find(path);
  if (counted != m_configFileCounts.end()) {
    ++counted->second;
    return;
  }
  // Counted before the file is read, so a path that fails to load is not tried again until it is
  // removed.
  m_configFileCounts[path] = 1;

  size_t slash = path.rfind('/');
  m_baseFilePath = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  size_t dot = path.rfind('.');
  std::string extension = dot == std::string::npos ? std::string() : path.substr(dot);

  GxFileUtils* files = GxFileUtils::sharedFileUtils();
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> bytes(
      files->getFileData(files->fullPathFromRelativePath(path.c_str()), "r", &size));
  if (!bytes) return;
  const char* text = reinterpret_cast<const char*>(bytes.get());
  if (extension == ".xml")
    addDataFromCache(text, size);
  else if (extension == ".json" || extension == ".ExportJson")
    addDataFromJsonCache(text, size);
}

void GxDataReaderHelper::removeConfigFile(const std::string& path) {
  auto counted = m_configFileCounts.find(path);
  if (counted == m_configFileCounts.end()) return;
  if (--counted->second < 1) m_configFileCounts.erase(counted);
}

void GxDataReaderHelper::clear() { m_configFileCounts.clear(); }

// Shifts a frame by a full turn when it lies more than half a turn from its successor: -3.0 before
// 3.0 becomes about 3.28. The last frame stays as it is.
void GxDataReaderHelper::unwrapRotations(GxMovementBoneData* track) {
  constexpr double kPi = 3.141592653589793;
  // Backwards, so that each frame is turned against its adjusted successor.
  for (int i = static_cast<int>(track->frames.count()) - 1; i > 0; --i) {
    GxFrameData* next = track->getFrameData(i);
    GxFrameData* prev = track->getFrameData(i - 1);
    double dx = static_cast<double>(next->skewX) - prev->skewX;
    if (dx < -kPi || dx > kPi)
      prev->skewX = static_cast<float>(prev->skewX + (dx < 0 ? -2 * kPi : 2 * kPi));
    double dy = static_cast<double>(next->skewY) - prev->skewY;
    if (dy < -kPi || dy > kPi)
      prev->skewY = static_cast<float>(prev->skewY + (dy < 0 ? -2 * kPi : 2 * kPi));
  }
}

// Closes the track with a copy of its last pose at the total duration. The copy leaves out the
// texts, so the frame event is not repeated. An empty track stays empty.
void GxDataReaderHelper::appendEndFrame(GxMovementBoneData* track) {
  unsigned count = track->frames.count();
  if (count == 0) return;
  auto* end = new GxFrameData();
  end->copy(track->getFrameData(static_cast<int>(count) - 1));
  end->frameIndex = gxTruncToInt(track->duration);
  track->addFrameData(end);
  end->release();
}

}  // namespace gx::extension
