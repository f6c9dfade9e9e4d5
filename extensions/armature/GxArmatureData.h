#pragma once

#include <string>

#include "extensions/armature/GxBaseData.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"

namespace gx::extension {

class GxDisplayData;

// The setup pose of one bone and the displays it can show (index = display
// index).
class GxBoneData : public GxBaseData {
 public:
  std::string name;
  std::string parentName;  // empty for a top bone
  GxArray displays;

  virtual bool init();
  void addDisplayData(GxDisplayData* display);
};

// One skeleton: its bones by name.
class GxArmatureData : public GxObject {
 public:
  static GxArmatureData* create();
  virtual bool init();

  std::string name;
  GxDictionary bones;
  float dataVersion = 0.1f;

  // A later bone of the same name replaces the earlier.
  void addBoneData(GxBoneData* bone);
  GxBoneData* getBoneData(const std::string& boneName) const;
};

}  // namespace gx::extension
