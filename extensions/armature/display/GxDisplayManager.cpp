/*
 * Holds the displays built for one bone and swaps the node that stands for it. init has
 * GxDisplayFactory build one entry per record; changeDisplayWithIndex then checks the index and
 * passes the chosen entry to setCurrentDecorativeDisplay, which exchanges the nodes. init must
 * come first, because the index methods use the list without testing it for null.
 */
#include "extensions/armature/display/GxDisplayManager.h"

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxBone.h"
#include "extensions/armature/GxDisplayData.h"
#include "extensions/armature/display/GxDecorativeDisplay.h"
#include "extensions/armature/display/GxDisplayFactory.h"
#include "gx/base/GxArray.h"
#include "gx/scene/GxNode.h"
#include "gx/scene/GxRGBAProtocol.h"
#include "gx/sprites/GxSprite.h"

namespace gx::extension {

GxDisplayManager::~GxDisplayManager() {
  if (m_pDecoDisplayList) m_pDecoDisplayList->release();
  if (m_pDisplayRenderNode) {
    // The node is detached from its parent before the manager's own reference is dropped.
    m_pDisplayRenderNode->removeFromParentAndCleanup(true);
    m_pDisplayRenderNode->release();
  }
}

bool GxDisplayManager::init(GxBone* bone) {
  m_pBone = bone;
  initDisplayList(bone->getBoneData());
  return true;
}

void GxDisplayManager::initDisplayList(GxBoneData* boneData) {
  if (m_pDecoDisplayList) m_pDecoDisplayList->release();
  // The list is created even for a null record, so later calls can ask for its count.
  m_pDecoDisplayList = new GxArray();
  if (!boneData) return;
  for (GxObject* object : boneData->displays) {
    GxDecorativeDisplay* display = GxDecorativeDisplay::create();
    // createDisplay reads the type from the record, so the record has to be in place first.
    display->setDisplayData(static_cast<GxDisplayData*>(object));
    GxDisplayFactory::createDisplay(m_pBone, display);
    // An entry is added even when no node was built for it, which keeps list indexes equal to
    // record indexes.
    m_pDecoDisplayList->addObject(display);
  }
}

void GxDisplayManager::changeDisplayWithIndex(int index, bool force) {
  // The flag is stored before the early return below, so it changes even when the index does not.
  m_bForceChangeDisplay = force;
  // An index past the display list (key frames come from outside) hides.
  if (index < 0 || static_cast<unsigned>(index) >= m_pDecoDisplayList->count()) index = -1;
  if (index == m_nDisplayIndex) return;
  m_nDisplayIndex = index;
  if (index < 0) {
    if (m_pDisplayRenderNode) {
      m_pDisplayRenderNode->removeFromParentAndCleanup(true);
      setCurrentDecorativeDisplay(nullptr);
    }
    return;
  }
  setCurrentDecorativeDisplay(getDecorativeDisplayByIndex(index));
}

void GxDisplayManager::setCurrentDecorativeDisplay(GxDecorativeDisplay* display) {
  m_pCurrentDecoDisplay = display;
  GxNode* node = display ? display->getDisplay() : nullptr;

  if (m_pDisplayRenderNode) {
    // The bone's link to a nested armature is cleared before that armature is detached.
    if (dynamic_cast<GxArmature*>(m_pDisplayRenderNode)) m_pBone->setChildArmature(nullptr);
    m_pDisplayRenderNode->removeFromParentAndCleanup(true);
    // This gives back only the manager's reference; the decorative display holds another, so the
    // node survives for a later switch back.
    m_pDisplayRenderNode->release();
  }
  m_pDisplayRenderNode = node;
  if (!node) return;

  if (auto* armature = dynamic_cast<GxArmature*>(node))
    m_pBone->setChildArmature(armature);
  else
    GxDisplayFactory::resetParticleSystem(node);
  // The new node takes over the bone's present colour and opacity, since it was not the render
  // node when they were last changed.
  if (auto* rgba = dynamic_cast<GxRGBAProtocol*>(node)) {
    rgba->setColor(m_pBone->getDisplayedColor());
    rgba->setOpacity(m_pBone->getDisplayedOpacity());
  }
  node->retain();
  // Visibility belongs to the manager and carries over from one display to the next.
  node->setVisible(m_bVisible);
}

GxDecorativeDisplay* GxDisplayManager::getDecorativeDisplayByIndex(int index) const {
  if (index < 0 || static_cast<unsigned>(index) >= m_pDecoDisplayList->count()) return nullptr;
  return static_cast<GxDecorativeDisplay*>(m_pDecoDisplayList->objectAtIndex(index));
}

GxRect GxDisplayManager::getBoundingBox() const {
  return m_pDisplayRenderNode ? m_pDisplayRenderNode->boundingBox() : GxRect();
}

void GxDisplayManager::setVisible(bool visible) {
  if (!m_pDisplayRenderNode) return;
  m_bVisible = visible;
  m_pDisplayRenderNode->setVisible(visible);
}

bool GxDisplayManager::containPoint(const GxPoint& point) {
  if (!m_bVisible || m_nDisplayIndex < 0 || !m_pCurrentDecoDisplay) return false;
  // Nested armatures and particle systems never count as hit.
  if (m_pCurrentDecoDisplay->getDisplayData()->displayType != kDisplaySprite) return false;
  GxNode* target = m_pCurrentDecoDisplay->getDisplay();
  target = target ? target->getChildByTag(0) : nullptr;
  auto* sprite = dynamic_cast<GxSprite*>(target);
  GxPoint local;
  return sprite && spriteContainsPoint(sprite, point, local);
}

bool GxDisplayManager::containPoint(float x, float y) { return containPoint(GxPoint(x, y)); }

}  // namespace gx::extension
