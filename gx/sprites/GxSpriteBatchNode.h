#pragma once

#include "gx/render/GxProtocols.h"
#include "gx/scene/GxNode.h"

namespace gx {

class GxArray;
class GxSprite;
class GxTexture2D;
class GxTextureAtlas;

// Draws many sprites of one texture with a single draw call. Its children
// (and theirs, to any depth) must be sprites on that texture; each keeps its
// quad in the batch node's atlas, in the order of the descendants array:
// every sprite sits after its negative-z children and before its others.
class GxSpriteBatchNode : public GxNode, public GxTextureProtocol {
 public:
  // Quads made room for when 0 is asked.
  static constexpr unsigned kDefaultCapacity = 29;

  // Autoreleased; null when the atlas cannot be made (or the image loaded).
  static GxSpriteBatchNode* createWithTexture(GxTexture2D* texture, unsigned capacity);
  static GxSpriteBatchNode* create(const char* imageFile, unsigned capacity);

  GxSpriteBatchNode() = default;
  ~GxSpriteBatchNode() override;

  bool initWithTexture(GxTexture2D* texture, unsigned capacity);

  void addChild(GxNode* child) override;
  void addChild(GxNode* child, int zOrder) override;
  // The child must be a sprite; others are refused with a log line.
  void addChild(GxNode* child, int zOrder, int tag) override;
  void removeChild(GxNode* child, bool cleanup) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void reorderChild(GxNode* child, int zOrder) override;
  // Sorts and gives every sprite its atlas slot, after a change only.
  void sortAllChildren() override;
  // Brings the dirty quads up to date and draws them all; nothing at all
  // while the atlas is empty.
  void draw() override;
  // Draws the subtree in one call; the children are not visited one by one.
  void visit() override;

  GxTexture2D* getTexture() override;
  void setTexture(GxTexture2D* texture) override;
  void setBlendFunc(_gxBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
  _gxBlendFunc getBlendFunc() override { return m_tBlendFunc; }

  GxTextureAtlas* getTextureAtlas() const { return m_pTextureAtlas; }
  // Draws into this atlas from now on (retained); the quads of the sprites
  // already added are not carried over.
  void setTextureAtlas(GxTextureAtlas* atlas);
  // Every sprite of the subtree in atlas order.
  GxArray* getDescendants() const { return m_pDescendants; }

  // Adds the sprite and its subtree at the end of the atlas. When the atlas
  // cannot grow to take them all, the sprite is left as it was: false.
  bool appendChild(GxSprite* sprite);
  // Takes the sprite and its subtree out of the atlas; it draws itself again.
  void removeSpriteFromAtlas(GxSprite* sprite);
  void reorderBatch(bool reorder) { m_bReorderChildDirty = reorder; }
  // Places a sprite's quad at an atlas index without adding the sprite to
  // the tree (tiles without sprites of their own). False, the sprite and the
  // atlas left as they were, when the atlas cannot grow to take it.
  bool insertQuadFromSprite(GxSprite* sprite, unsigned index);

 private:
  // Grows the atlas by a third; false (logged) when the memory cannot be had.
  bool increaseAtlasCapacity();
  // Grows the atlas by thirds until it has at least that many slots. A growth
  // the atlas refuses empties it: it gets back its capacity and its quads, and
  // the answer is false.
  bool growAtlasTo(unsigned capacity);
  // Room for that many more quads after those in use.
  bool makeRoomFor(unsigned quads);
  void appendSubtree(GxSprite* sprite);
  void updateBlendFunc();
  // Gives the sprite and its subtree the next atlas slots.
  void updateAtlasIndex(GxSprite* sprite, unsigned* nextIndex);
  void swap(unsigned oldIndex, unsigned newIndex);

  GxTextureAtlas* m_pTextureAtlas = nullptr;
  _gxBlendFunc m_tBlendFunc = kGxBlendPremultiplied;
  GxArray* m_pDescendants = nullptr;
};

}  // namespace gx
