#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "extensions/json/JsonValueReader.h"
#include "gx/base/GxObject.h"

namespace tinyxml2 {
class XMLElement;
}

namespace gx::extension {

class GxAnimationData;
class GxArmatureData;
class GxBaseData;
class GxBoneData;
class GxContourData;
class GxDisplayData;
class GxFrameData;
class GxMovementBoneData;
class GxMovementData;
class GxTextureData;

// Reads armature exports (XML: ".xml"; JSON: ".json", ".ExportJson") into
// records and registers them with the armature data manager. Each export path
// is decoded once, however often it is added, until as many removes as adds
// have come.
class GxDataReaderHelper : public GxObject {
 public:
  static GxDataReaderHelper* sharedDataReaderHelper();

  // Reads a resource path through the file utilities, by its extension.
  static void addDataFromFile(const std::string& path);

  // Forgets one add of the path; registered records are not touched.
  static void removeConfigFile(const std::string& path);
  // Forgets every counted path.
  static void clear();

  // Decode a whole export held in memory and register its records.
  static void addDataFromCache(const char* xml, size_t size);
  static void addDataFromJsonCache(const char* json, size_t size);

 private:
  // Each decoder returns a new record with one reference.
  static GxArmatureData* decodeArmature(const tinyxml2::XMLElement* xml);
  static GxBoneData* decodeBone(const tinyxml2::XMLElement* xml);
  static GxDisplayData* decodeBoneDisplay(const tinyxml2::XMLElement* xml);
  static GxAnimationData* decodeAnimation(const tinyxml2::XMLElement* xml);
  static GxMovementData* decodeMovement(const tinyxml2::XMLElement* xml,
                                        const GxArmatureData* armature);
  static GxMovementBoneData* decodeMovementBone(const tinyxml2::XMLElement* xml,
                                                const tinyxml2::XMLElement* parentXml);
  static GxFrameData* decodeFrame(const tinyxml2::XMLElement* xml,
                                  const tinyxml2::XMLElement* parentXml);
  static GxTextureData* decodeTexture(const tinyxml2::XMLElement* xml);
  static GxContourData* decodeContour(const tinyxml2::XMLElement* xml);

  static GxArmatureData* decodeArmature(const JsonValue* json);
  static GxBoneData* decodeBone(const JsonValue* json);
  static GxDisplayData* decodeBoneDisplay(const JsonValue* json);
  static GxAnimationData* decodeAnimation(const JsonValue* json);
  static GxMovementData* decodeMovement(const JsonValue* json);
  static GxMovementBoneData* decodeMovementBone(const JsonValue* json);
  static GxFrameData* decodeFrame(const JsonValue* json);
  static GxTextureData* decodeTexture(const JsonValue* json);
  static GxContourData* decodeContour(const JsonValue* json);
  static void decodeNode(GxBaseData* node, const JsonValue* json);

  // Closes a track read from summed durations: unwraps its rotations and
  // appends the end frame.
  static void unwrapRotations(GxMovementBoneData* track);
  static void appendEndFrame(GxMovementBoneData* track);

  static std::string m_baseFilePath;                   // folder of the file being read
  static std::map<std::string, int> m_configFileCounts;  // path -> adds not yet removed
  static float m_xmlDataVersion;
  static float m_jsonDataVersion;
};

}  // namespace gx::extension
