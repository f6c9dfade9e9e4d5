/*
 * Draws an image at any size from nine pieces: corners keep their size, edges stretch along one
 * axis and the centre along both. The pieces are children of a batch node, which is itself a child
 * of this node. Loading an image, changing the frame and changing the insets all lead to
 * updateWithBatchNode, which cuts the pieces anew. A change of size only marks the layout as
 * stale, and visit works it out again before drawing. Cap insets are the centre's rectangle in
 * texture coordinates, including the origin of the image's rectangle.
 */
#include "extensions/gui/GxScale9Sprite.h"

#include "gx/base/GxArray.h"
#include "gx/base/GxObject.h"
#include "gx/render/GxTexture2D.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteBatchNode.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/GxSpriteFrameCache.h"

namespace gx::extension {

namespace {

constexpr unsigned kPieces = 9;

// Tags of the pieces inside the batch node. The code here reaches the pieces through its member
// pointers instead.
enum PieceTag {
  kCentre = 0,
  kTop = 1,
  kLeft = 2,
  kRight = 3,
  kBottom = 4,
  kTopRight = 5,
  kTopLeft = 6,
  kBottomRight = 7,
  kBottomLeft = 8,
};

}  // namespace

GxScale9Sprite* GxScale9Sprite::create() {
  auto* sprite = new GxScale9Sprite();
  return autoreleasedIfInitialised(sprite, sprite->init());
}

GxScale9Sprite* GxScale9Sprite::create(const char* file) {
  auto* sprite = new GxScale9Sprite();
  return autoreleasedIfInitialised(sprite, sprite->initWithFile(file));
}

GxScale9Sprite* GxScale9Sprite::createWithSpriteFrame(GxSpriteFrame* frame) {
  auto* sprite = new GxScale9Sprite();
  return autoreleasedIfInitialised(sprite, sprite->initWithSpriteFrame(frame));
}

GxScale9Sprite::GxScale9Sprite() = default;

GxScale9Sprite::~GxScale9Sprite() {
  releasePieces();
  if (m_pScale9Image) m_pScale9Image->release();
}

// Hands over the address of each member pointer, not the sprite, so that an operation can also
// reset the pointer.
template <class Operation>
void GxScale9Sprite::forEachPiece(Operation operation) {
  for (GxSprite** piece : {&m_pTopLeft, &m_pTop, &m_pTopRight, &m_pLeft, &m_pCentre, &m_pRight,
                           &m_pBottomLeft, &m_pBottom, &m_pBottomRight}) {
    operation(piece);
  }
}

// Gives back the reference each piece has from its creation in updateWithBatchNode. Clearing the
// pointers makes a second call harmless and tells updatePositions that there is nothing to lay
// out.
void GxScale9Sprite::releasePieces() {
  forEachPiece([](GxSprite** piece) {
    if (*piece) (*piece)->release();
    *piece = nullptr;
  });
}

// Succeeds without an image: no pieces exist, and the layout step returns early until
// setSpriteFrame supplies one.
bool GxScale9Sprite::init() { return initWithBatchNode(nullptr, GxRectZero, GxRectZero); }

bool GxScale9Sprite::initWithBatchNode(GxSpriteBatchNode* batchNode, const GxRect& rect,
                                       bool rotated, const GxRect& capInsets) {
  if (batchNode) {
    updateWithBatchNode(batchNode, rect, rotated, capInsets);
    setAnchorPoint(GxPoint(0.5f, 0.5f));
  }
  m_positionsAreDirty = true;
  return true;
}

bool GxScale9Sprite::initWithBatchNode(GxSpriteBatchNode* batchNode, const GxRect& rect,
                                       const GxRect& capInsets) {
  return initWithBatchNode(batchNode, rect, false, capInsets);
}

// A missing name or a batch node that can't be created gives false. A zero rectangle stands for
// the whole texture and is resolved in updateWithBatchNode.
bool GxScale9Sprite::initWithFile(const char* file, const GxRect& rect, const GxRect& capInsets) {
  GxSpriteBatchNode* batchNode = file ? GxSpriteBatchNode::create(file, kPieces) : nullptr;
  if (!batchNode) return false;
  return initWithBatchNode(batchNode, rect, capInsets);
}

bool GxScale9Sprite::initWithFile(const char* file, const GxRect& rect) {
  return initWithFile(file, rect, GxRectZero);
}

// The reversed parameter order keeps this apart from the overload that takes a file and the
// image's rectangle.
bool GxScale9Sprite::initWithFile(const GxRect& capInsets, const char* file) {
  return initWithFile(file, GxRectZero, capInsets);
}

bool GxScale9Sprite::initWithFile(const char* file) {
  return initWithFile(file, GxRectZero, GxRectZero);
}

bool GxScale9Sprite::initWithSpriteFrame(GxSpriteFrame* frame, const GxRect& capInsets) {
  if (!frame || !frame->getTexture()) return false;
  GxSpriteBatchNode* batchNode = GxSpriteBatchNode::createWithTexture(frame->getTexture(), kPieces);
  if (!batchNode) return false;
  return initWithBatchNode(batchNode, frame->getRect(), frame->isRotated(), capInsets);
}

bool GxScale9Sprite::initWithSpriteFrame(GxSpriteFrame* frame) {
  return initWithSpriteFrame(frame, GxRectZero);
}

bool GxScale9Sprite::initWithSpriteFrameName(const char* name, const GxRect& capInsets) {
  if (!name) return false;
  // A null frame needs no test here, as initWithSpriteFrame answers it with false.
  return initWithSpriteFrame(GxSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name),
                             capInsets);
}

bool GxScale9Sprite::initWithSpriteFrameName(const char* name) {
  return initWithSpriteFrameName(name, GxRectZero);
}

bool GxScale9Sprite::updateWithBatchNode(GxSpriteBatchNode* batchNode, GxRect rect, bool rotated,
                                         const GxRect& capInsets) {
  // Read before the old pieces go, so that the new ones can be given the same look at the end.
  const unsigned char opacity = getOpacity();
  const _gxColor3B color = getColor();

  // Removes every child of this node, not just the batch node, so children added by a caller are
  // dropped too. When the current batch node is passed in again, the reference held in
  // m_pScale9Image keeps it alive through this.
  removeAllChildrenWithCleanup(true);
  releasePieces();
  if (m_pScale9Image != batchNode) {
    // The new node is retained before the old one is released, and passing the same node again
    // changes no count.
    batchNode->retain();
    if (m_pScale9Image) m_pScale9Image->release();
    m_pScale9Image = batchNode;
  }
  // The batch node may still hold the pieces of the previous cut.
  m_pScale9Image->removeAllChildrenWithCleanup(true);

  m_capInsets = capInsets;
  GxTexture2D* texture = m_pScale9Image->getTexture();
  if (rect.equals(GxRectZero)) {
    const GxSize size = texture->getContentSize();
    rect = GxRect(0, 0, size.width, size.height);
  }
  // Kept for setCapInsets and updateCapInset, which cut the same image again later.
  m_spriteRect = rect;
  m_bSpriteFrameRotated = rotated;
  m_originalSize = rect.size;
  m_preferredSize = m_originalSize;
  m_capInsetsInternal = capInsets;

  const float l = rect.origin.x;
  const float t = rect.origin.y;
  const float w = rect.size.width;
  const float h = rect.size.height;
  if (m_capInsetsInternal.equals(GxRectZero)) {
    // No insets means thirds. A 30 by 60 image at (10, 20) gets a 10 by 20 centre at (20, 40).
    // Rotated, the offsets swap axes and the centre lies at (30, 30), while its size stays as
    // displayed.
    m_capInsetsInternal = rotated ? GxRect(l + h / 3, t + w / 3, w / 3, h / 3)
                                  : GxRect(l + w / 3, t + h / 3, w / 3, h / 3);
  }
  const float cx = m_capInsetsInternal.origin.x;
  const float cy = m_capInsetsInternal.origin.y;
  const float cw = m_capInsetsInternal.size.width;
  const float ch = m_capInsetsInternal.size.height;

  struct Piece {
    GxSprite** sprite;
    // The origin is a place in the texture, while width and height are those of the piece as
    // displayed, also when rotated.
    GxRect rect;
    int z;
    int tag;
  };
  // The texture's y axis points down: top pieces come from the smaller y.
  // Rotated rectangles lie turned a quarter clockwise in the texture, so the
  // displayed image's left column is the texture's top band and its bottom
  // row the texture's left band.
  const float rightWidth = rotated ? w - (cy - t) - cw : w - (cx - l + cw);
  const float bottomHeight = rotated ? cx - l : h - (cy - t + ch);
  const float leftWidth = rotated ? cy - t : cx - l;
  const float topHeight = rotated ? h - ch - (cx - l) : cy - t;
  // In the rotated case a step up in the displayed image adds to the texture's x and a step right
  // adds to its y. With the numbers above, the top right piece starts at (35, 22) and is 8 wide
  // and 25 high. The centre has the lowest z, then the edges, then the corners, so corners stay on
  // top where pieces overlap.
  const Piece pieces[] = {
      {&m_pCentre, m_capInsetsInternal, 0, kCentre},
      {&m_pTop,
       rotated ? GxRect(cx + ch, cy, cw, topHeight) : GxRect(cx, t, cw, topHeight), 1, kTop},
      {&m_pBottom,
       rotated ? GxRect(l, cy, cw, bottomHeight) : GxRect(cx, cy + ch, cw, bottomHeight), 1,
       kBottom},
      {&m_pLeft, rotated ? GxRect(cx, t, leftWidth, ch) : GxRect(l, cy, leftWidth, ch), 1, kLeft},
      {&m_pRight,
       rotated ? GxRect(cx, cy + cw, rightWidth, ch) : GxRect(cx + cw, cy, rightWidth, ch), 1,
       kRight},
      {&m_pTopLeft,
       rotated ? GxRect(cx + ch, t, leftWidth, topHeight) : GxRect(l, t, leftWidth, topHeight), 2,
       kTopLeft},
      {&m_pTopRight,
       rotated ? GxRect(cx + ch, cy + cw, rightWidth, topHeight)
               : GxRect(cx + cw, t, rightWidth, topHeight),
       2, kTopRight},
      {&m_pBottomLeft,
       rotated ? GxRect(l, t, leftWidth, bottomHeight)
               : GxRect(l, cy + ch, leftWidth, bottomHeight),
       2, kBottomLeft},
      {&m_pBottomRight,
       rotated ? GxRect(l, cy + cw, rightWidth, bottomHeight)
               : GxRect(cx + cw, cy + ch, rightWidth, bottomHeight),
       2, kBottomRight},
  };
  for (const Piece& piece : pieces) {
    // The reference from new is kept in the member pointer until releasePieces.
    auto* sprite = new GxSprite();
    sprite->initWithTexture(texture, piece.rect, rotated);
    m_pScale9Image->addChild(sprite, piece.z, piece.tag);
    *piece.sprite = sprite;
  }

  // Returns the node to the image's natural size, so a caller that wants to keep a stretched size
  // has to restore it. It also marks the layout as stale.
  setContentSize(rect.size);
  addChild(m_pScale9Image);

  // Skipped for the first cut, which has no earlier pieces whose look could be carried over.
  if (m_bSpritesGenerated) {
    setOpacity(opacity);
    setColor(color);
  }
  m_bSpritesGenerated = true;
  return true;
}

void GxScale9Sprite::setSpriteFrame(GxSpriteFrame* frame) {
  if (!frame || !frame->getTexture()) return;
  GxSpriteBatchNode* batchNode = GxSpriteBatchNode::createWithTexture(frame->getTexture(), kPieces);
  if (!batchNode) return;
  updateWithBatchNode(batchNode, frame->getRect(), frame->isRotated(), GxRectZero);
  // The old insets were measured against the previous frame. The new one starts with thirds.
  m_insetLeft = m_insetTop = m_insetRight = m_insetBottom = 0;
}

void GxScale9Sprite::setPreferredSize(const GxSize& size) {
  setContentSize(size);
  m_preferredSize = size;
}

void GxScale9Sprite::setCapInsets(const GxRect& capInsets) {
  if (!m_pScale9Image) return;
  // Saved and put back because the rebuild falls back to the natural size.
  const GxSize size = getContentSize();
  updateWithBatchNode(m_pScale9Image, m_spriteRect, m_bSpriteFrameRotated, capInsets);
  setContentSize(size);
}

void GxScale9Sprite::updateCapInset() {
  // Four zero insets pass a zero rectangle, which makes updateWithBatchNode use thirds.
  if (m_insetLeft == 0 && m_insetTop == 0 && m_insetRight == 0 && m_insetBottom == 0) {
    setCapInsets(GxRectZero);
    return;
  }
  const GxRect& r = m_spriteRect;
  if (m_bSpriteFrameRotated) {
    // Turns distances from the displayed edges into the centre's rectangle. For a 30 by 60 image
    // at (0, 0) with left 4, top 6, right 5 and bottom 8, the centre is 21 by 46. It starts at (8,
    // 4) here and at (4, 6) when not rotated, since the displayed bottom is the texture's left
    // side.
    setCapInsets(GxRect(r.origin.x + m_insetBottom, r.origin.y + m_insetLeft,
                        r.size.width - m_insetRight - m_insetLeft,
                        r.size.height - m_insetTop - m_insetBottom));
  } else {
    setCapInsets(GxRect(r.origin.x + m_insetLeft, r.origin.y + m_insetTop,
                        r.size.width - m_insetLeft - m_insetRight,
                        r.size.height - m_insetTop - m_insetBottom));
  }
}

void GxScale9Sprite::setInsetLeft(float inset) {
  m_insetLeft = inset;
  // Cuts all pieces again at once, so setting four insets in a row rebuilds four times.
  updateCapInset();
}

void GxScale9Sprite::setInsetTop(float inset) {
  m_insetTop = inset;
  updateCapInset();
}

void GxScale9Sprite::setInsetRight(float inset) {
  m_insetRight = inset;
  updateCapInset();
}

void GxScale9Sprite::setInsetBottom(float inset) {
  m_insetBottom = inset;
  updateCapInset();
}

void GxScale9Sprite::setContentSize(const GxSize& size) {
  GxNode::setContentSize(size);
  // Only marked here, so several changes of size before the next visit cost one layout.
  m_positionsAreDirty = true;
}

void GxScale9Sprite::visit() {
  if (m_positionsAreDirty) {
    // Has to come before the base visit, which draws the children where they are at that moment.
    updatePositions();
    m_positionsAreDirty = false;
  }
  GxNode::visit();
}

void GxScale9Sprite::updatePositions() {
  if (!m_pCentre) return;
  const GxSize size = getContentSize();
  const GxSize& topLeft = m_pTopLeft->getContentSize();
  const GxSize& topRight = m_pTopRight->getContentSize();
  const GxSize& bottomRight = m_pBottomRight->getContentSize();
  const GxSize& bottomLeft = m_pBottomLeft->getContentSize();
  const GxSize& centre = m_pCentre->getContentSize();

  // What is left between the corners is filled by the centre. At a width of 100 with corners of 10
  // and 8, 82 remain; a centre 12 wide is scaled by about 6.83, and the right column starts at 92.
  const float sizableWidth = size.width - topLeft.width - topRight.width;
  const float sizableHeight = size.height - topLeft.height - bottomRight.height;
  const float horizontalScale = sizableWidth / centre.width;
  const float verticalScale = sizableHeight / centre.height;
  m_pCentre->setScaleX(horizontalScale);
  m_pCentre->setScaleY(verticalScale);

  const float rescaledWidth = centre.width * horizontalScale;
  const float rescaledHeight = centre.height * verticalScale;
  const float leftWidth = bottomLeft.width;
  const float bottomHeight = bottomLeft.height;

  // With the anchor in the lower left, each position below is simply that corner of the piece. The
  // node's y axis points up, so the bottom row sits at 0.
  forEachPiece([](GxSprite** piece) { (*piece)->setAnchorPoint(GxPoint(0, 0)); });
  m_pBottomLeft->setPosition(GxPoint(0, 0));
  m_pBottomRight->setPosition(GxPoint(leftWidth + rescaledWidth, 0));
  m_pTopLeft->setPosition(GxPoint(0, bottomHeight + rescaledHeight));
  m_pTopRight->setPosition(GxPoint(leftWidth + rescaledWidth, bottomHeight + rescaledHeight));
  m_pLeft->setPosition(GxPoint(0, bottomHeight));
  // Side pieces stretch only in height, and top and bottom pieces only in width, by the same
  // factors as the centre, so their ends meet the corners.
  m_pLeft->setScaleY(verticalScale);
  m_pRight->setPosition(GxPoint(leftWidth + rescaledWidth, bottomHeight));
  m_pRight->setScaleY(verticalScale);
  m_pBottom->setPosition(GxPoint(leftWidth, 0));
  m_pBottom->setScaleX(horizontalScale);
  m_pTop->setPosition(GxPoint(leftWidth, bottomHeight + rescaledHeight));
  m_pTop->setScaleX(horizontalScale);
  m_pCentre->setPosition(GxPoint(leftWidth, bottomHeight));
}

template <class Operation>
void GxScale9Sprite::forEachColouredPiece(Operation operation) {
  // Nothing to do before the first image. The cast passes over children that carry no colour or
  // opacity.
  if (!m_pScale9Image || !m_pScale9Image->getChildren()) return;
  for (GxObject* child : *m_pScale9Image->getChildren()) {
    if (auto* coloured = dynamic_cast<GxRGBAProtocol*>(child)) operation(coloured);
  }
}

void GxScale9Sprite::setOpacity(unsigned char opacity) {
  // Kept on the node as well as on the pieces, since the pieces are replaced by each new cut.
  m_cOpacity = opacity;
  forEachColouredPiece([opacity](GxRGBAProtocol* piece) { piece->setOpacity(opacity); });
}

void GxScale9Sprite::setColor(const _gxColor3B& color) {
  m_tColor = color;
  forEachColouredPiece([&color](GxRGBAProtocol* piece) { piece->setColor(color); });
}

void GxScale9Sprite::setOpacityModifyRGB(bool value) {
  m_bIsOpacityModifyRGB = value;
  forEachColouredPiece([value](GxRGBAProtocol* piece) { piece->setOpacityModifyRGB(value); });
}

}  // namespace gx::extension
