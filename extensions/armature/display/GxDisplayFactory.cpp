#include "extensions/armature/display/GxDisplayFactory.h"

#include <string>

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxBone.h"
#include "extensions/armature/GxDisplayData.h"
#include "extensions/armature/display/GxDecorativeDisplay.h"

namespace gx::extension {

namespace {

// Whether building an armature of this name on the bone would nest it in
// itself (nested armatures are renamed, so their skeletons are compared).
bool nestsInItself(GxBone* bone, const std::string& name) {
  for (GxArmature* armature = bone->getArmature(); armature;) {
    const GxArmatureData* data = armature->getArmatureData();
    if ((data ? data->name : armature->getName()) == name) return true;
    GxBone* parentBone = armature->getParentBone();
    armature = parentBone ? parentBone->getArmature() : nullptr;
  }
  return false;
}

}  // namespace

void GxDisplayFactory::createDisplay(GxBone* bone, GxDecorativeDisplay* display) {
  switch (display->getDisplayData()->displayType) {
    case kDisplayArmature:
      createArmatureDisplay(bone, display);
      break;
    default:
      break;
  }
}

void GxDisplayFactory::createArmatureDisplay(GxBone* bone, GxDecorativeDisplay* display) {
  auto* data = static_cast<GxArmatureDisplayData*>(display->getDisplayData());
  if (nestsInItself(bone, data->displayName)) return;
  GxArmature* armature = GxArmature::create(data->displayName.c_str(), bone);
  if (!armature) return;
  armature->setName(bone->getName() + "_armatureChild");
  display->setDisplay(armature);
}

void GxDisplayFactory::updateDisplay(GxBone*, GxDecorativeDisplay* display, float dt, bool) {
  if (!display || !display->getDisplay()) return;
  GxNode* node = display->getDisplay();
  switch (display->getDisplayData()->displayType) {
    case kDisplayArmature: {
      auto* armature = static_cast<GxArmature*>(node);
      armature->sortAllChildren();
      armature->update(dt);
      break;
    }
    default:
      break;
  }
}

}  // namespace gx::extension
