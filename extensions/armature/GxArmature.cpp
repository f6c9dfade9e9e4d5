/*
 * Builds a skeletal figure as a scene node and keeps it moving. init looks up the named data in
 * the shared manager, creates the bones with parents first, poses them from the first movement and
 * fits the node's size and anchor to them. A bone is held by name in a dictionary and as a child
 * node, and stands either under a parent bone or in the top list. After that, update advances the
 * animation and then the top bones. Most methods use the animation, dictionary and top list
 * without a null check, so init must succeed first.
 */
#include "extensions/armature/GxArmature.h"

#include <algorithm>
#include <cmath>

#include "extensions/armature/GxArmatureAnimation.h"
#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxArmatureDataManager.h"
#include "extensions/armature/GxBone.h"
#include "extensions/armature/GxBoneSkin.h"
#include "extensions/armature/GxMovementData.h"
#include "extensions/armature/display/GxDisplayManager.h"
#include "extensions/armature/display/GxSkin.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/render/GxShaderCache.h"

namespace gx::extension {

namespace {

const char* const kNewArmatureName = "new_armature";

}  // namespace

GxArmature* GxArmature::create(const char* name) {
  auto* armature = new GxArmature();
  if (armature->init(name)) {
    armature->autorelease();
    return armature;
  }
  // An unknown name fails before the animation, dictionary and top list are made, so the
  // destructor tests each of them for null.
  delete armature;
  return nullptr;
}

GxArmature* GxArmature::create(const char* name, GxBone* parentBone) {
  auto* armature = new GxArmature();
  if (armature->init(name, parentBone)) {
    armature->autorelease();
    return armature;
  }
  delete armature;
  return nullptr;
}

GxArmature::GxArmature() = default;

GxArmature::~GxArmature() {
  if (m_pBoneDic) {
    m_pBoneDic->removeAllObjects();
    m_pBoneDic->release();
  }
  if (m_pTopBoneList) {
    m_pTopBoneList->removeAllObjects();
    m_pTopBoneList->release();
  }
  if (m_pAnimation) m_pAnimation->release();
}

bool GxArmature::init() { return init(nullptr); }

bool GxArmature::init(const char* name, GxBone* parentBone) {
  // Stored first, so the parent bone is already known while the bones are being built.
  m_pParentBone = parentBone;
  return init(name);
}

// A null name counts as an empty one and gives an armature without bones. A name the manager
// doesn't know returns false before the animation, dictionary and top list are replaced.
bool GxArmature::init(const char* name) {
  GxNodeRGBA::init();
  GxArmatureDataManager* manager = GxArmatureDataManager::sharedArmatureDataManager();
  const std::string armatureName = name ? name : "";
  GxArmatureData* armatureData = nullptr;
  if (!armatureName.empty()) {
    armatureData = manager->getArmatureData(armatureName);
    if (!armatureData) return false;
  }

  if (m_pAnimation) m_pAnimation->release();
  m_pAnimation = new GxArmatureAnimation();
  m_pAnimation->init(this);
  if (m_pBoneDic) m_pBoneDic->release();
  m_pBoneDic = new GxDictionary();
  if (m_pTopBoneList) m_pTopBoneList->release();
  m_pTopBoneList = new GxArray();
  m_nBlendMode = 0;
  setName(armatureName);

  if (!armatureName.empty()) {
    GxAnimationData* animationData = manager->getAnimationData(armatureName);
    m_pAnimation->setAnimationData(animationData);
    m_pArmatureData = armatureData;
    GxMovementData* firstMovement =
        animationData && !animationData->movementNames.empty()
            ? animationData->getMovement(animationData->movementNames.front())
            : nullptr;
    for (const GxDictElement& element : armatureData->bones) {
      auto* boneData = static_cast<GxBoneData*>(element.getObject());
      // Parents are created on demand, so the order of the data doesn't matter: a bone already
      // made for a child is simply returned here and then posed.
      GxBone* bone = createBone(boneData->name);
      // Show the first movement's first pose until something is played.
      GxMovementBoneData* track = firstMovement ? firstMovement->getMovementBoneData(boneData->name) : nullptr;
      GxFrameData* frame = track ? track->getFrameData(0) : nullptr;
      // Without a track or a frame the bone keeps display index -1 from createBone.
      if (bone && frame) {
        bone->getTweenData()->copy(frame);
        bone->changeDisplayWithIndex(frame->displayIndex, false);
      }
    }
    // A step of zero time applies the pose without advancing the clocks. It must precede
    // updateOffsetPoint, which measures the bones' displays.
    update(0);
    updateOffsetPoint();
  } else {
    setName(kNewArmatureName);
    GxArmatureData* emptyArmature = GxArmatureData::create();
    emptyArmature->name = kNewArmatureName;
    GxAnimationData* emptyAnimation = GxAnimationData::create();
    emptyAnimation->name = kNewArmatureName;
    manager->addArmatureData(kNewArmatureName, emptyArmature);
    manager->addAnimationData(kNewArmatureName, emptyAnimation);
    m_pArmatureData = emptyArmature;
    m_pAnimation->setAnimationData(emptyAnimation);
  }

  setShaderProgram(GxShaderCache::sharedShaderCache()->programForKey(kGxShader_PositionTextureColor));
  // Unscheduling first leaves one registration when init runs again on the same armature.
  unscheduleUpdate();
  scheduleUpdate();
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

GxBone* GxArmature::createBone(const std::string& boneName) {
  std::vector<std::string> building;
  return createBone(boneName, building);
}

// building holds the names whose parents are still being created further up the recursion. If A
// names B as parent and B names A, asking for A builds B first; B finds A in the list and becomes
// a top bone, then A goes under B.
GxBone* GxArmature::createBone(const std::string& boneName, std::vector<std::string>& building) {
  if (GxBone* existing = getBone(boneName)) return existing;
  GxBoneData* boneData = m_pArmatureData ? m_pArmatureData->getBoneData(boneName) : nullptr;
  if (!boneData) return nullptr;
  // A parent already being built closes a cycle: it is not asked for again,
  // so this bone becomes a top bone.
  const std::string& parentName = boneData->parentName;
  if (!parentName.empty() &&
      std::find(building.begin(), building.end(), parentName) == building.end()) {
    building.push_back(boneName);
    createBone(parentName, building);
    building.pop_back();
    // A bone that names itself as parent has just been created by the inner call, and creating it
    // again would make a duplicate.
    if (GxBone* existing = getBone(boneName)) return existing;
  }
  GxBone* bone = GxBone::create(boneName.c_str());
  addBone(bone, parentName);
  bone->setBoneData(boneData);
  bone->changeDisplayWithIndex(-1, false);
  return bone;
}

// The parent must already be in the dictionary: an unknown name isn't reported but makes the bone
// a top bone.
void GxArmature::addBone(GxBone* bone, const std::string& parentName) {
  GxBone* parent = parentName.empty() ? nullptr : getBone(parentName);
  if (parent)
    parent->addChildBone(bone);
  else
    m_pTopBoneList->addObject(bone);
  bone->setArmature(this);
  m_pBoneDic->setObject(bone, bone->getName());
  addChild(bone);
}

GxBone* GxArmature::getBone(const std::string& boneName) const {
  return static_cast<GxBone*>(m_pBoneDic->objectForKey(boneName));
}

void GxArmature::removeBone(GxBone* bone, bool recursive) {
  bone->setArmature(nullptr);
  bone->removeFromParent(recursive);
  // Only bones without a parent stand in the top list, hence the test.
  if (m_pTopBoneList->containsObject(bone)) m_pTopBoneList->removeObject(bone);
  m_pBoneDic->removeObjectForKey(bone->getName());
  removeChild(bone, true);
}

void GxArmature::changeBoneParent(GxBone* bone, const std::string& parentName) {
  // The old parent lets go before the new one takes the bone, so it never hangs under two.
  if (GxBone* parent = bone->getParentBone()) parent->removeChildBone(bone, false);
  if (parentName.empty()) return;
  if (GxBone* parent = getBone(parentName)) {
    parent->addChildBone(bone);
    // Left in the top list, the bone would still be updated directly by the armature despite
    // having a parent.
    if (m_pTopBoneList->containsObject(bone)) m_pTopBoneList->removeObject(bone);
  } else {
    m_pTopBoneList->addObject(bone);
  }
}

void GxArmature::update(float dt) {
  if (m_bColorFlashOn) {
    m_fColorFlashClock -= dt;
    // The clock falls from 0 to minus the period, then jumps to plus the period. With 0.5 it
    // sweeps from 0.5 down to -0.5, about 1 s a round; any overshoot is dropped.
    if (m_fColorFlashClock < -m_fColorFlashPeriod) m_fColorFlashClock = m_fColorFlashPeriod;
  }
  m_fTradeModelTime += dt;
  // The animation goes first so that the bones work from this frame's state, not the last one's.
  m_pAnimation->update(dt);
  for (unsigned i = 0; i < m_pTopBoneList->count(); ++i)
    static_cast<GxBone*>(m_pTopBoneList->objectAtIndex(i))->update(dt);
  // Cleared only after the bones have run, so the flag set by nodeToParentTransform can still be
  // read during their update.
  m_bArmatureTransformDirty = false;
}

GxAffineTransform GxArmature::nodeToParentTransform() {
  // Besides saving work, this keeps the offset from being added twice to the same cached
  // transform.
  if (!m_bTransformDirty) return m_tTransform;
  GxNode::nodeToParentTransform();
  // The offset point, turned and scaled like the node, moves the whole
  // transform (skew and the anchor point leave the translation to it).
  float cx = 1, sx = 0, cy = 1, sy = 0;
  if (m_fRotationX != 0 || m_fRotationY != 0) {
    const float rx = -m_fRotationX * kRadiansPerDegree;
    const float ry = -m_fRotationY * kRadiansPerDegree;
    cx = std::cos(rx);
    sx = std::sin(rx);
    cy = std::cos(ry);
    sy = std::sin(ry);
  }
  // With offset (10, 20), scale 2 and no rotation this adds (20, 40). With both rotations at 90
  // degrees the cosines are 0 and the sines -1, so it adds (40, -20), the same vector turned
  // clockwise.
  m_tTransform.tx += cy * m_tOffsetPoint.x * m_fScaleX + -sx * m_tOffsetPoint.y * m_fScaleY;
  m_tTransform.ty += sy * m_tOffsetPoint.x * m_fScaleX + cx * m_tOffsetPoint.y * m_fScaleY;
  m_bArmatureTransformDirty = true;
  return m_tTransform;
}

GxRect GxArmature::boundingBox() {
  GxRect box;
  bool first = true;
  if (!m_pChildren) return box;
  for (GxObject* object : *m_pChildren) {
    auto* bone = dynamic_cast<GxBone*>(object);
    if (!bone) continue;
    GxRect r = bone->getDisplayManager()->getBoundingBox();
    // The first bone's box seeds the union. Starting from the empty rectangle would always pull
    // the origin into the result.
    if (first) {
      box = r;
      first = false;
      continue;
    }
    float minX = std::min(box.getMinX(), r.getMinX());
    float minY = std::min(box.getMinY(), r.getMinY());
    float maxX = std::max(box.getMaxX(), r.getMaxX());
    float maxY = std::max(box.getMaxY(), r.getMaxY());
    box.setRect(minX, minY, maxX - minX, maxY - minY);
  }
  return box;
}

// A box at (-20, -5) of size 40 × 100 gives offset (20, 5) and anchor (0.5, 0.05), the place of
// the armature's own origin within the box. A box without width or height keeps the former anchor,
// as the division would fail.
void GxArmature::updateOffsetPoint() {
  GxRect rect = boundingBox();
  setContentSize(rect.size);
  m_tOffsetPoint = GxPoint(-rect.origin.x, -rect.origin.y);
  if (rect.size.width != 0 && rect.size.height != 0)
    setAnchorPoint(GxPoint(m_tOffsetPoint.x / rect.size.width, m_tOffsetPoint.y / rect.size.height));
}

void GxArmature::SetColorFlash(bool on, const _gxColor4B& color, float period, float scale) {
  if (!on) {
    m_bColorFlashOn = false;
    m_fColorFlashClock = 0;
    return;
  }
  const _gxColor4B& c = m_tColorFlashColor;
  // Repeating the same settings returns early, so a caller may ask every frame without restarting
  // the flash.
  if (m_bColorFlashOn && c.r == color.r && c.g == color.g && c.b == color.b && c.a == color.a &&
      m_fColorFlashPeriod == period && m_fColorFlashScale == scale)
    return;
  m_bColorFlashOn = true;
  m_tColorFlashColor = color;
  m_fColorFlashPeriod = period;
  m_fColorFlashScale = scale;
  m_fColorFlashClock = 0;
}

void GxArmature::SetOpenTradeModel(bool on, const _gxColor4B& color, int level) {
  if (on) {
    // The level is capped at 5 from above only; lower values pass unchanged.
    m_nTradeModelLevel = std::min(level, 5);
    m_tTradeModelColor = color;
    if (m_pChildren) {
      for (GxObject* child : *m_pChildren)
        if (GxSkin* skin = currentSkinOf(child)) skin->ResetTradeModelTime();
    }
    m_fTradeModelTime = 0;
  } else if (m_bTradeModelOn) {
    // Leaves only the part beyond the last full tenth of a second: 2.37 becomes about 0.07. update
    // keeps advancing this clock even while the mode is off.
    m_fTradeModelTime = static_cast<float>(std::fmod(static_cast<double>(m_fTradeModelTime), 0.1));
  }
  m_bTradeModelOn = on;
}

// Plain pointers are swapped with no retain or release, so the caller must keep the texture alive
// while it is set.
GxTexture2D* GxArmature::SetReplaceTexture(GxTexture2D* texture) {
  GxTexture2D* previous = m_pReplaceTexture;
  m_pReplaceTexture = texture;
  return previous;
}

void GxArmature::SetPremultipliedAlpha(bool premultiplied) {
  if (premultiplied) {
    m_nBlendMode = kBlendPremultiplied;
  } else {
    m_nBlendMode = kBlendNormal;
    setOpacityModifyRGB(true);
  }
}

// Writes the same field as SetPremultipliedAlpha, so the later of the two calls decides the blend
// mode.
void GxArmature::SetHighLight(bool on) { m_nBlendMode = on ? kBlendPremultiplied : kBlendNormal; }

bool GxArmature::AddSkinLight(const char* boneName, const char* plist, const char* frameName,
                              bool additive, float scale) {
  if (!boneName || !plist || !frameName) return false;
  // Only records the request; skins change when RefreshSkinLight runs.
  m_skinLights.emplace(boneName, SSkinLight{plist, frameName, scale, additive});
  return true;
}

void GxArmature::RefreshSkinLight() {
  if (m_skinLights.empty() || !m_pChildren) return;
  for (GxObject* child : *m_pChildren) {
    GxSkin* skin = currentSkinOf(child);
    if (!skin) continue;
    auto light = m_skinLights.find(static_cast<GxBone*>(child)->getName());
    if (light != m_skinLights.end()) {
      const SSkinLight& l = light->second;
      // A skin that already has a light is left alone, even if its recorded values differ.
      if (!skin->IsHaveSkinLight() && !l.plist.empty() && !l.frameName.empty())
        skin->AddSkinLight(l.plist.c_str(), l.frameName.c_str(), l.additive, l.scale);
    } else if (skin->IsHaveSkinLight()) {
      skin->RemoveSkinLight();
    }
  }
}

void GxArmature::ClearSkinLight() {
  // RefreshSkinLight returns at once on an empty table, so the lights have to be taken off here.
  m_skinLights.clear();
  if (!m_pChildren) return;
  for (GxObject* child : *m_pChildren) {
    GxSkin* skin = currentSkinOf(child);
    if (skin && skin->IsHaveSkinLight()) skin->RemoveSkinLight();
  }
}

}  // namespace gx::extension
