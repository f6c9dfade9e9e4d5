/*
 * Turns a bone's tweened pose into a matrix in armature space and hands the result down the bone
 * tree. init has to run first, because the tween data, tween, display manager and world info it
 * creates are used without null checks. On update, a dirty bone combines tween data, setup pose,
 * its own node properties and its parent's pose; then the display is refreshed and the child bones
 * follow. Colour takes a separate path, through updateColor to the display node.
 */
#include "extensions/armature/GxBone.h"

#include <algorithm>

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxTransformUtils.h"
#include "extensions/armature/GxTween.h"
#include "extensions/armature/display/GxDisplayFactory.h"
#include "extensions/armature/display/GxDisplayManager.h"
#include "extensions/armature/display/GxSkin.h"
#include "gx/base/GxArray.h"
#include "gx/scene/GxRGBAProtocol.h"

namespace gx::extension {

namespace {

// Multiplies before dividing to keep precision in integers: 200 with 128 gives 100. The clamp
// catches tween channels outside 0 to 255, which the cast would wrap: 255 with 300 gives 255, not
// 44.
unsigned char tint(int channel, int factor) {
  return static_cast<unsigned char>(std::clamp(channel * factor / 255, 0, 255));
}

}  // namespace

GxBone* GxBone::create(const char* name) {
  auto* bone = new GxBone();
  if (bone->init(name)) {
    bone->autorelease();
    return bone;
  }
  delete bone;
  return nullptr;
}

GxBone::GxBone() { m_tWorldTransform = GxAffineTransformIdentity; }

// The armature and the parent bone are held without a reference, so they are not released here.
GxBone::~GxBone() {
  if (m_pTweenData) m_pTweenData->release();
  if (m_pChildBones) m_pChildBones->release();
  if (m_pTween) m_pTween->release();
  if (m_pDisplayManager) m_pDisplayManager->release();
  if (m_pWorldInfo) m_pWorldInfo->release();
  if (m_pBoneData) m_pBoneData->release();
  if (m_pChildArmature) m_pChildArmature->release();
}

bool GxBone::init() { return init(nullptr); }

// Can run again on the same bone: the earlier helper objects are released and replaced. A null
// name leaves the name as it is.
bool GxBone::init(const char* name) {
  GxNodeRGBA::init();
  if (name) setName(name);
  if (m_pTweenData) m_pTweenData->release();
  m_pTweenData = new GxFrameData();
  if (m_pTween) m_pTween->release();
  m_pTween = new GxTween();
  m_pTween->init(this);
  if (m_pDisplayManager) m_pDisplayManager->release();
  m_pDisplayManager = new GxDisplayManager();
  m_pDisplayManager->init(this);
  if (m_pWorldInfo) m_pWorldInfo->release();
  m_pWorldInfo = new GxBaseData();
  return true;
}

void GxBone::setBoneData(GxBoneData* boneData) {
  // Retaining before releasing keeps the record alive when the same one is set again.
  if (boneData) boneData->retain();
  if (m_pBoneData) m_pBoneData->release();
  m_pBoneData = boneData;
  if (!boneData) return;
  setName(boneData->name);
  _setZOrder(boneData->zOrder);
  m_pDisplayManager->initDisplayList(boneData);
}

void GxBone::setArmature(GxArmature* armature) {
  m_pArmature = armature;
  if (armature) m_pTween->setAnimation(armature->getAnimation());
}

void GxBone::setChildArmature(GxArmature* armature) {
  if (armature == m_pChildArmature) return;
  if (armature) armature->retain();
  if (m_pChildArmature) m_pChildArmature->release();
  m_pChildArmature = armature;
}

// False without an armature, its data or a setup pose, so callers can use m_pBoneData unchecked
// once this returns true.
bool GxBone::dataIsCombined() const {
  const GxArmatureData* data = m_pArmature ? m_pArmature->getArmatureData() : nullptr;
  return data && m_pBoneData && data->dataVersion >= 0.3f;
}

void GxBone::update(float dt) {
  // The parent's flag is still set at this point, because a bone clears its own only after its
  // children have updated.
  if (m_pParentBone) m_bBoneTransformDirty = m_bBoneTransformDirty || m_pParentBone->isTransformDirty();
  GxBone* armatureParentBone = m_pArmature ? m_pArmature->getParentBone() : nullptr;
  if (armatureParentBone && !m_bBoneTransformDirty)
    m_bBoneTransformDirty = armatureParentBone->isTransformDirty();

  if (m_bBoneTransformDirty) {
    m_pWorldInfo->copy(m_pTweenData);
    // Combined data keeps key frames relative to the setup pose; the tween
    // data stays relative, so a held pose does not drift.
    if (dataIsCombined()) {
      GxTransformUtils::addPose(*m_pWorldInfo, *m_pBoneData);
      // Relative scales are neutral at 1, so 1 comes off the sum before the node's own scale is
      // multiplied in: 1.5 and 1 add up to 2.5 and end as 1.5.
      m_pWorldInfo->scaleX -= 1;
      m_pWorldInfo->scaleY -= 1;
    }
    m_pWorldInfo->x += getPositionX();
    m_pWorldInfo->y += getPositionY();
    m_pWorldInfo->scaleX *= getScaleX();
    m_pWorldInfo->scaleY *= getScaleY();
    m_pWorldInfo->skewX += getSkewX() + getRotationX();
    m_pWorldInfo->skewY += getSkewY() - getRotationY();
    // Only a bone without a parent bone takes the pose of the bone that holds a nested armature.
    // Its child bones receive that pose through the chain; applying it to them as well would count
    // it twice.
    if (m_pParentBone)
      applyParentTransform(m_pParentBone);
    else if (armatureParentBone)
      applyParentTransform(armatureParentBone);
    GxTransformUtils::poseToMatrix(*m_pWorldInfo, m_tWorldTransform);
  }

  // The display also has to follow when only the armature moved, although the bone's own matrix is
  // then unchanged.
  bool armatureDirty = m_pArmature && m_pArmature->getArmatureTransformDirty();
  GxDisplayFactory::updateDisplay(this, m_pDisplayManager->getCurrentDecorativeDisplay(), dt,
                                  m_bBoneTransformDirty || armatureDirty);
  if (auto* skin = dynamic_cast<GxSkin*>(m_pDisplayManager->getDisplayRenderNode()))
    skin->UpdateTradeModelTime(dt);

  if (m_pChildBones) {
    for (unsigned i = 0; i < m_pChildBones->count(); ++i)
      static_cast<GxBone*>(m_pChildBones->objectAtIndex(i))->update(dt);
  }
  m_bBoneTransformDirty = false;
}

// Sends the position through the parent's matrix but multiplies scales and adds skews, so
// m_pWorldInfo remains a pose from which the matrix is built afterwards. With a parent at (100,
// 50) whose matrix has a = d = 2 and b = c = 0, a child at (10, 0) lands at (120, 50).
void GxBone::applyParentTransform(GxBone* parent) {
  const GxAffineTransform& p = parent->m_tWorldTransform;
  const GxBaseData* parentInfo = parent->m_pWorldInfo;
  // Both values are saved first because x is overwritten before the new y is computed from it.
  float x = m_pWorldInfo->x;
  float y = m_pWorldInfo->y;
  m_pWorldInfo->x = x * p.a + y * p.c + parentInfo->x;
  m_pWorldInfo->y = x * p.b + y * p.d + parentInfo->y;
  m_pWorldInfo->scaleX *= parentInfo->scaleX;
  m_pWorldInfo->scaleY *= parentInfo->scaleY;
  m_pWorldInfo->skewX += parentInfo->skewX;
  m_pWorldInfo->skewY += parentInfo->skewY;
}

GxAffineTransform GxBone::nodeToWorldTransform() {
  if (!m_pArmature) return m_tWorldTransform;
  return GxAffineTransformConcat(m_tWorldTransform, m_pArmature->nodeToWorldTransform());
}

void GxBone::setDisplayManager(GxDisplayManager* displayManager) {
  if (displayManager == m_pDisplayManager) return;
  if (displayManager) displayManager->retain();
  if (m_pDisplayManager) m_pDisplayManager->release();
  m_pDisplayManager = displayManager;
}

void GxBone::setZOrder(int z) {
  if (z != getZOrder()) GxNode::setZOrder(z);
}

void GxBone::updateZOrder() {
  if (dataIsCombined())
    setZOrder(m_pTweenData->zOrder + m_pBoneData->zOrder);
  else
    setZOrder(m_pTweenData->zOrder);
}

void GxBone::addChildBone(GxBone* child) {
  if (!m_pChildBones) {
    m_pChildBones = new GxArray();
    m_pChildBones->initWithCapacity(4);
  }
  if (m_pChildBones->indexOfObject(child) == kGxInvalidIndex) {
    m_pChildBones->addObject(child);
    child->m_pParentBone = this;
  }
}

// A bone that is not in the list is ignored. The recursive loop ends because each inner call takes
// one entry off the child's own list.
void GxBone::removeChildBone(GxBone* child, bool recursive) {
  if (!m_pChildBones || m_pChildBones->indexOfObject(child) == kGxInvalidIndex) return;
  if (recursive && child->m_pChildBones) {
    while (child->m_pChildBones->count() > 0)
      child->removeChildBone(static_cast<GxBone*>(child->m_pChildBones->lastObject()), true);
  }
  child->m_pParentBone = nullptr;
  child->m_pDisplayManager->setCurrentDecorativeDisplay(nullptr);
  // Comes last, since the list may hold the final reference to the child.
  m_pChildBones->removeObject(child);
}

void GxBone::removeFromParent(bool recursive) {
  if (m_pParentBone) m_pParentBone->removeChildBone(this, recursive);
}

void GxBone::changeDisplayWithIndex(int index, bool force) {
  m_pDisplayManager->changeDisplayWithIndex(index, force);
}

void GxBone::updateColor() {
  auto* display = dynamic_cast<GxRGBAProtocol*>(m_pDisplayManager->getDisplayRenderNode());
  if (!display) return;
  // Recolouring a tintable display puts the blend type back to kBlendNormal, so another blend type
  // has to be set after the colour.
  m_nBlendType = 0;
  const _gxColor3B& shown = getDisplayedColor();
  display->setColor(_gxColor3B{tint(shown.r, m_pTweenData->r), tint(shown.g, m_pTweenData->g),
                               tint(shown.b, m_pTweenData->b)});
  display->setOpacity(tint(getDisplayedOpacity(), m_pTweenData->a));
}

void GxBone::setOpacity(unsigned char opacity) {
  GxNodeRGBA::setOpacity(opacity);
  updateColor();
}

void GxBone::updateDisplayedOpacity(unsigned char parentOpacity) {
  m_cRealOpacity = 255;
  GxNodeRGBA::updateDisplayedOpacity(parentOpacity);
  updateColor();
}

void GxBone::setColor(const _gxColor3B& color) {
  GxNodeRGBA::setColor(color);
  updateColor();
}

void GxBone::updateDisplayedColor(const _gxColor3B& parentColor) {
  m_tRealColor = _gxColor3B{255, 255, 255};
  GxNodeRGBA::updateDisplayedColor(parentColor);
  updateColor();
}

void GxBone::setOpacityModifyRGB(bool value) {
  GxNodeRGBA::setOpacityModifyRGB(value);
  if (auto* display = dynamic_cast<GxRGBAProtocol*>(m_pDisplayManager->getDisplayRenderNode()))
    display->setOpacityModifyRGB(value);
}

}  // namespace gx::extension
