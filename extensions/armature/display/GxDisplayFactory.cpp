/*
 * Turns display records into scene nodes and keeps those nodes in step with their bone.
 * createDisplay picks a builder from the record's displayType, and the builder hands its node to
 * the decorative display, which retains it. updateDisplay later switches on the same type to cast
 * that node, so record and node must stay matched. A display whose builder made no node is skipped
 * on update.
 */
#include "extensions/armature/display/GxDisplayFactory.h"

#include <string>

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxArmatureDataManager.h"
#include "extensions/armature/GxBone.h"
#include "extensions/armature/GxDisplayData.h"
#include "extensions/armature/GxTextureData.h"
#include "extensions/armature/GxTransformUtils.h"
#include "extensions/armature/display/GxDecorativeDisplay.h"
#include "extensions/armature/display/GxSkin.h"
#include "gx/particles/GxParticleSystemQuad.h"

namespace gx::extension {

namespace {

// Cuts at the last dot only: "a.b.png" gives "a.b", and a name without a dot comes back whole.
std::string withoutExtension(const std::string& name) {
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Whether building an armature of this name on the bone would nest it in
// itself (nested armatures are renamed, so their skeletons are compared).
bool nestsInItself(GxBone* bone, const std::string& name) {
  // Climbs from the bone's armature through each parent bone and ends at the armature that hangs
  // on no bone.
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
    case kDisplaySprite:
      createSpriteDisplay(bone, display);
      break;
    case kDisplayArmature:
      createArmatureDisplay(bone, display);
      break;
    case kDisplayParticle:
      createParticleDisplay(bone, display);
      break;
    default:
      break;
  }
}

void GxDisplayFactory::createSpriteDisplay(GxBone* bone, GxDecorativeDisplay* display) {
  auto* data = static_cast<GxSpriteDisplayData*>(display->getDisplayData());
  std::string name = withoutExtension(data->displayName);
  // The extension is replaced, not kept: "arm.psd" looks up the frame "arm.png".
  GxSkin* skin = name.empty() ? GxSkin::create() : GxSkin::createWithSpriteFrameName((name + ".png").c_str());
  // A frame that is not loaded gives an empty skin.
  if (!skin) skin = GxSkin::create();
  // The bone must be set before setSkinData, whose last step combines the offset with the bone's
  // transform and does nothing without one.
  skin->setBone(bone);
  initSpriteDisplay(bone, display, data->displayName.c_str(), skin);
  if (GxArmature* armature = bone->getArmature()) {
    GxArmatureData* armatureData = armature->getArmatureData();
    // Armature data older than version 0.3 takes the offset pose from the bone record instead of
    // the display record.
    if (armatureData && armatureData->dataVersion < 0.3f)
      skin->setSkinData(*bone->getBoneData());
    else
      skin->setSkinData(data->skinData);
  }
  display->setDisplay(skin);
}

void GxDisplayFactory::initSpriteDisplay(GxBone*, GxDecorativeDisplay*, const char* displayName,
                                         GxSkin* skin) {
  std::string name = withoutExtension(displayName);
  // Texture records are keyed by the name without extension; with no record the anchor stays as it
  // was. This runs before setSkinData captures the node's transform.
  if (GxTextureData* texture = GxArmatureDataManager::sharedArmatureDataManager()->getTextureData(name))
    skin->setAnchorPoint(GxPoint(texture->pivotX, texture->pivotY));
}

void GxDisplayFactory::createArmatureDisplay(GxBone* bone, GxDecorativeDisplay* display) {
  auto* data = static_cast<GxArmatureDisplayData*>(display->getDisplayData());
  if (nestsInItself(bone, data->displayName)) return;
  GxArmature* armature = GxArmature::create(data->displayName.c_str(), bone);
  if (!armature) return;
  // A bone "hand" names its nested armature "hand_armatureChild", so the name no longer tells
  // which skeleton was used.
  armature->setName(bone->getName() + "_armatureChild");
  display->setDisplay(armature);
}

void GxDisplayFactory::createParticleDisplay(GxBone*, GxDecorativeDisplay* display) {
  auto* data = static_cast<GxParticleDisplayData*>(display->getDisplayData());
  display->setDisplay(GxParticleSystemQuad::create(data->plist.c_str()));
}

void GxDisplayFactory::updateDisplay(GxBone* bone, GxDecorativeDisplay* display, float dt, bool dirty) {
  if (!display || !display->getDisplay()) return;
  GxNode* node = display->getDisplay();
  switch (display->getDisplayData()->displayType) {
    case kDisplaySprite:
      // The skin caches its combined matrix, so it is rebuilt only when the caller reports a
      // change.
      if (dirty) static_cast<GxSkin*>(node)->updateArmatureTransform();
      break;
    case kDisplayArmature: {
      auto* armature = static_cast<GxArmature*>(node);
      armature->sortAllChildren();
      armature->update(dt);
      break;
    }
    case kDisplayParticle: {
      // The bone's matrix is split into a pose, of which the particle node receives position and
      // scale.
      GxBaseData pose;
      GxTransformUtils::matrixToPose(bone->nodeToArmatureTransform(), pose);
      node->setPosition(GxPoint(pose.x, pose.y));
      node->setScaleX(pose.scaleX);
      node->setScaleY(pose.scaleY);
      node->update(dt);
      break;
    }
    default:
      break;
  }
}

void GxDisplayFactory::resetParticleSystem(GxNode* node) {
  // Any other kind of node, or null, is left alone, so callers need not check the type first.
  if (auto* particles = dynamic_cast<GxParticleSystem*>(node)) particles->resetSystem();
}

bool spriteContainsPoint(GxSprite* sprite, const GxPoint& worldPoint, GxPoint& local) {
  // `local` is filled in even when the result is false.
  local = sprite->convertToNodeSpace(worldPoint);
  const GxSize& size = sprite->getContentSize();
  return GxRect(0, 0, size.width, size.height).containsPoint(local);
}

}  // namespace gx::extension
