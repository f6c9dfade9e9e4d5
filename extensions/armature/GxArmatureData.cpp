/*
 * Builds skeleton records and finds their bones by name; each bone record collects its displays in
 * the order they are added, which gives their index.
 */
#include "extensions/armature/GxArmatureData.h"

#include "extensions/armature/GxDisplayData.h"

namespace gx::extension {

bool GxBoneData::init() { return displays.init(); }

void GxBoneData::addDisplayData(GxDisplayData* display) { displays.addObject(display); }

GxArmatureData* GxArmatureData::create() {
  auto* data = new GxArmatureData();
  if (data->init()) {
    data->autorelease();
    return data;
  }
  delete data;
  return nullptr;
}

bool GxArmatureData::init() { return true; }

// The key is taken from the name now, so set the name first.
void GxArmatureData::addBoneData(GxBoneData* bone) { bones.setObject(bone, bone->name); }

GxBoneData* GxArmatureData::getBoneData(const std::string& boneName) const {
  return static_cast<GxBoneData*>(bones.objectForKey(boneName));
}

}  // namespace gx::extension
