/*
 * Keeps the quads of a whole tree of sprites in one texture atlas and draws them together.
 * m_pChildren holds the direct children; m_pDescendants lists every sprite added below the node,
 * and its positions must match the atlas indices. Adding makes room first and appends at the end,
 * which raises the reorder flag. On visit, sorting renumbers the sprites in drawing order, then
 * draw refreshes the dirty quads and sends the atlas. insertQuadFromSprite stands apart: it fills
 * a slot without entering the sprite in either list.
 */
#include "gx/sprites/GxSpriteBatchNode.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "gx/base/GxArray.h"
#include "gx/platform/GxLog.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/render/GxQuad.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureAtlas.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxSprite.h"

namespace gx {

namespace {

// The atlas slots a sprite and its subtree take.
unsigned QuadsOfSubtree(GxNode* sprite) {
  // One for the sprite plus the counts of its children: a sprite with two children, one of which
  // has a child of its own, takes 1 + 1 + 2 = 4.
  unsigned quads = 1;
  if (GxArray* children = sprite->getChildren()) {
    for (GxObject* child : *children) quads += QuadsOfSubtree(static_cast<GxNode*>(child));
  }
  return quads;
}

}  // namespace

GxSpriteBatchNode* GxSpriteBatchNode::createWithTexture(GxTexture2D* texture, unsigned capacity) {
  auto* batchNode = new GxSpriteBatchNode();
  if (!batchNode->initWithTexture(texture, capacity)) {
    batchNode->release();
    return nullptr;
  }
  batchNode->autorelease();
  return batchNode;
}

GxSpriteBatchNode* GxSpriteBatchNode::create(const char* imageFile, unsigned capacity) {
  GxTexture2D* texture =
      imageFile ? GxTextureCache::sharedTextureCache()->addImage(imageFile) : nullptr;
  return texture ? createWithTexture(texture, capacity) : nullptr;
}

GxSpriteBatchNode::~GxSpriteBatchNode() {
  if (m_pTextureAtlas) m_pTextureAtlas->release();
  if (m_pDescendants) m_pDescendants->release();
}

bool GxSpriteBatchNode::initWithTexture(GxTexture2D* texture, unsigned capacity) {
  // Zero asks for the default capacity.
  if (capacity == 0) capacity = kDefaultCapacity;
  m_tBlendFunc = kGxBlendPremultiplied;
  // The new atlas is set up before the old one is let go, so a failed init leaves the node with
  // the atlas it had.
  auto* atlas = new GxTextureAtlas();
  if (!atlas->initWithTexture(texture, capacity)) {
    atlas->release();
    return false;
  }
  if (m_pTextureAtlas) m_pTextureAtlas->release();
  m_pTextureAtlas = atlas;
  // Needs the new atlas in place, as it reads the texture from there. The premultiplied setting
  // above stays only if that texture has premultiplied alpha.
  updateBlendFunc();

  // Both arrays exist from here on, even while empty, which lets the methods below use
  // m_pDescendants without a null check.
  for (GxArray** array : {&m_pChildren, &m_pDescendants}) {
    if (*array) (*array)->release();
    *array = new GxArray();
    (*array)->initWithCapacity(capacity);
  }
  setShaderProgram(
      GxShaderCache::sharedShaderCache()->programForKey(kGxShader_PositionTextureColor));
  return true;
}

void GxSpriteBatchNode::setTextureAtlas(GxTextureAtlas* atlas) {
  if (atlas == m_pTextureAtlas) return;
  // The node owns one reference to its atlas.
  if (atlas) atlas->retain();
  if (m_pTextureAtlas) m_pTextureAtlas->release();
  m_pTextureAtlas = atlas;
}

void GxSpriteBatchNode::updateBlendFunc() {
  GxTexture2D* texture = m_pTextureAtlas->getTexture();
  if (!texture || !texture->hasPremultipliedAlpha()) m_tBlendFunc = kGxBlendNonPremultiplied;
}

GxTexture2D* GxSpriteBatchNode::getTexture() { return m_pTextureAtlas->getTexture(); }

void GxSpriteBatchNode::setTexture(GxTexture2D* texture) {
  m_pTextureAtlas->setTexture(texture);
  updateBlendFunc();
}

// Children

void GxSpriteBatchNode::addChild(GxNode* child) {
  if (child) addChild(child, child->getZOrder(), child->getTag());
}

void GxSpriteBatchNode::addChild(GxNode* child, int zOrder) {
  if (child) addChild(child, zOrder, child->getTag());
}

void GxSpriteBatchNode::addChild(GxNode* child, int zOrder, int tag) {
  auto* sprite = dynamic_cast<GxSprite*>(child);
  if (!sprite) {
    if (child) GxLog("GxSpriteBatchNode: only sprites can be children");
    return;
  }
  // A sprite the atlas cannot take stays out of the tree too: sorting would
  // give it a slot the atlas does not have.
  if (!makeRoomFor(QuadsOfSubtree(sprite))) return;
  GxNode::addChild(child, zOrder, tag);
  // The room made above covers the whole subtree, so the check in appendChild passes without
  // growing and its result can be ignored.
  appendChild(sprite);
}

void GxSpriteBatchNode::removeChild(GxNode* child, bool cleanup) {
  if (!child || !m_pChildren || !m_pChildren->containsObject(child)) return;
  // Done while the child is still held by the tree, since the base may release it.
  removeSpriteFromAtlas(static_cast<GxSprite*>(child));
  GxNode::removeChild(child, cleanup);
}

void GxSpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
  // Sprites at every depth are detached, not just direct children, and before the tree lets go of
  // them. Atlas and list are then emptied in one go, which saves shifting the indices for each
  // sprite.
  for (GxObject* sprite : *m_pDescendants) static_cast<GxSprite*>(sprite)->setBatchNode(nullptr);
  GxNode::removeAllChildrenWithCleanup(cleanup);
  m_pDescendants->removeAllObjects();
  m_pTextureAtlas->removeAllQuads();
}

void GxSpriteBatchNode::reorderChild(GxNode* child, int zOrder) {
  if (!child || zOrder == child->getZOrder()) return;
  GxNode::reorderChild(child, zOrder);
}

// The atlas

bool GxSpriteBatchNode::increaseAtlasCapacity() {
  // Grows by about a third: 29 gives 30 × 4 / 3 = 40. The added one keeps small sizes moving, 0 to
  // 1, 1 to 2, 2 to 4; without it the integer division would leave 0, 1 and 2 where they are and
  // the loop in growAtlasTo would not end.
  const unsigned capacity = (m_pTextureAtlas->getCapacity() + 1) * 4 / 3;
  if (m_pTextureAtlas->resizeCapacity(capacity)) return true;
  GxLog("GxSpriteBatchNode: no memory for %u quads", capacity);
  return false;
}

// Steps up until the capacity suffices. From 29 with 45 needed it goes to 40, then to 41 × 4 / 3 =
// 54.
bool GxSpriteBatchNode::growAtlasTo(unsigned capacity) {
  const unsigned oldCapacity = m_pTextureAtlas->getCapacity();
  if (oldCapacity >= capacity) return true;
  // A refused growth empties the atlas: its quads are kept aside to be put back.
  const unsigned total = m_pTextureAtlas->getTotalQuads();
  // At least one byte is asked for, because malloc may return null for zero bytes and that would
  // be taken for a lack of memory.
  std::unique_ptr<gxQuad, decltype(&std::free)> kept(
      static_cast<gxQuad*>(std::malloc(std::max<std::size_t>(total * sizeof(gxQuad), 1))),
      &std::free);
  if (!kept) {
    GxLog("GxSpriteBatchNode: no memory for %u quads", capacity);
    return false;
  }
  std::memcpy(kept.get(), m_pTextureAtlas->getQuads(), total * sizeof(gxQuad));
  while (m_pTextureAtlas->getCapacity() < capacity) {
    if (increaseAtlasCapacity()) continue;
    if (m_pTextureAtlas->getCapacity() != oldCapacity &&
        m_pTextureAtlas->resizeCapacity(oldCapacity)) {
      // Puts each quad back at its old index, so the atlas indices the sprites hold stay right.
      // The result is still false, as the room asked for was not gained.
      for (unsigned i = 0; i < total; ++i) m_pTextureAtlas->updateQuad(&kept.get()[i], i);
    }
    return false;
  }
  return true;
}

bool GxSpriteBatchNode::makeRoomFor(unsigned quads) {
  return growAtlasTo(m_pTextureAtlas->getTotalQuads() + quads);
}

// Also called by a batched sprite for its new child, before that child joins the tree. On false
// nothing has been attached.
bool GxSpriteBatchNode::appendChild(GxSprite* sprite) {
  if (!makeRoomFor(QuadsOfSubtree(sprite))) return false;
  m_bReorderChildDirty = true;
  appendSubtree(sprite);
  return true;
}

void GxSpriteBatchNode::appendSubtree(GxSprite* sprite) {
  sprite->setBatchNode(this);
  // The quad inserted below still has corners in the sprite's own space; the dirty flag makes
  // updateTransform replace them before the atlas is drawn.
  sprite->setDirty(true);
  m_pDescendants->addObject(sprite);
  // List and atlas grow in step, parent before children, so the last position in the list is also
  // the next free slot.
  const unsigned index = m_pDescendants->count() - 1;
  sprite->setAtlasIndex(index);
  m_pTextureAtlas->insertQuad(sprite->getQuadPtr(), index);
  if (GxArray* children = sprite->getChildren()) {
    for (GxObject* child : *children) appendSubtree(static_cast<GxSprite*>(child));
  }
}

void GxSpriteBatchNode::removeSpriteFromAtlas(GxSprite* sprite) {
  // Read before setBatchNode(nullptr) resets it. A sprite without a slot has an index beyond the
  // total and removes no quad.
  const unsigned index = sprite->getAtlasIndex();
  if (index < m_pTextureAtlas->getTotalQuads()) m_pTextureAtlas->removeQuadAtIndex(index);
  sprite->setBatchNode(nullptr);
  const unsigned position = m_pDescendants->indexOfObject(sprite);
  if (position != kGxInvalidIndex) {
    m_pDescendants->removeObjectAtIndex(position);
    // Closes the gap: with sprites at 0 to 4, removing the one at 2 turns indices 3 and 4 into 2
    // and 3.
    for (unsigned i = position; i < m_pDescendants->count(); ++i) {
      auto* later = static_cast<GxSprite*>(m_pDescendants->objectAtIndex(i));
      later->setAtlasIndex(later->getAtlasIndex() - 1);
    }
  }
  if (GxArray* children = sprite->getChildren()) {
    // The children follow after the shift, each looking up its own index, which is up to date by
    // then.
    for (GxObject* child : *children) removeSpriteFromAtlas(static_cast<GxSprite*>(child));
  }
}

bool GxSpriteBatchNode::insertQuadFromSprite(GxSprite* sprite, unsigned index) {
  // A free slot, and one at the index.
  if (!growAtlasTo(std::max(index, m_pTextureAtlas->getTotalQuads()) + 1)) return false;
  sprite->setBatchNode(this);
  sprite->setAtlasIndex(index);
  m_pTextureAtlas->insertQuad(sprite->getQuadPtr(), index);
  // updateTransform skips a clean sprite, so the flag has to come first. The slot is written right
  // away because draw updates only the node's children.
  sprite->setDirty(true);
  sprite->updateTransform();
  return true;
}

// Sorting

void GxSpriteBatchNode::sortAllChildren() {
  if (!m_bReorderChildDirty) return;
  GxNode::sortAllChildren();
  if (!m_pChildren || m_pChildren->count() == 0) return;
  // Every subtree is sorted before numbering begins, since one running index goes through all of
  // them in drawing order.
  for (GxObject* child : *m_pChildren) static_cast<GxNode*>(child)->sortAllChildren();
  unsigned nextIndex = 0;
  for (GxObject* child : *m_pChildren) {
    updateAtlasIndex(static_cast<GxSprite*>(child), &nextIndex);
  }
}

// Numbers the subtree from back to front. A sprite with children A at z -1 and B at z 0 gives A
// index 0, the sprite 1 and B 2.
void GxSpriteBatchNode::updateAtlasIndex(GxSprite* sprite, unsigned* nextIndex) {
  auto takeIndex = [this, sprite, nextIndex] {
    const unsigned oldIndex = sprite->getAtlasIndex();
    sprite->setAtlasIndex(*nextIndex);
    sprite->setOrderOfArrival(0);
    // The sprite already has its new index; swap gives the old one to the sprite that held the
    // place, so no index is used twice.
    if (oldIndex != *nextIndex) swap(oldIndex, *nextIndex);
    ++*nextIndex;
  };
  GxArray* children = sprite->getChildren();
  if (!children || children->count() == 0) {
    takeIndex();
    return;
  }
  // Negative-z children come before the sprite, the others after it.
  bool needsIndex = true;
  // The children are sorted by z, so if the first is not negative, none is.
  if (static_cast<GxNode*>(children->objectAtIndex(0))->getZOrder() >= 0) {
    takeIndex();
    needsIndex = false;
  }
  for (GxObject* object : *children) {
    auto* child = static_cast<GxSprite*>(object);
    if (needsIndex && child->getZOrder() >= 0) {
      takeIndex();
      needsIndex = false;
    }
    updateAtlasIndex(child, nextIndex);
  }
  // All children had negative z: the sprite comes after them, in front.
  if (needsIndex) takeIndex();
}

void GxSpriteBatchNode::swap(unsigned oldIndex, unsigned newIndex) {
  const unsigned count = m_pDescendants->count();
  if (oldIndex >= count || newIndex >= count) return;
  GxObject** sprites = m_pDescendants->begin();
  // Moving a sprite from 5 to 2 gives the one at 2 index 5. Sprites and quads then change places
  // alike, which keeps list positions and slots matched.
  static_cast<GxSprite*>(sprites[newIndex])->setAtlasIndex(oldIndex);
  std::swap(sprites[oldIndex], sprites[newIndex]);
  // An atlas that lost its quads to a refused growth has none to trade.
  const unsigned total = m_pTextureAtlas->getTotalQuads();
  if (oldIndex >= total || newIndex >= total) return;
  gxQuad* quads = m_pTextureAtlas->getQuads();
  std::swap(quads[oldIndex], quads[newIndex]);
}

// Drawing

void GxSpriteBatchNode::draw() {
  if (m_pTextureAtlas->getTotalQuads() == 0) return;
  gxGLEnable(static_cast<unsigned>(m_nGLServerState));
  m_pShaderProgram->use();
  m_pShaderProgram->setUniformsForBuiltins();
  if (m_pChildren) {
    // Has to come before drawQuads: this is where dirty sprites write their new corners into the
    // atlas.
    for (GxObject* child : *m_pChildren) static_cast<GxNode*>(child)->updateTransform();
  }
  gxGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
  m_pTextureAtlas->drawQuads();
}

void GxSpriteBatchNode::visit() {
  if (!m_bVisible) return;
  gxMatrixPush();
  GxGridBase* grid = beginGrid();
  // Sorting comes before draw so that the dirty quads are written to their final slots. The
  // children are not visited one by one; draw covers the whole tree.
  sortAllChildren();
  transform();
  draw();
  endGrid(grid);
  gxMatrixPop();
  setOrderOfArrival(0);
}

}  // namespace gx
