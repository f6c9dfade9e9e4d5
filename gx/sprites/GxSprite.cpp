/*
 * Draws one textured, tinted rectangle, either by itself or through a slot in a batch node's
 * atlas. The init methods lead to initWithTexture, which resets the state and then uses setTexture
 * and setTextureRect to fill the quad that both ways of drawing share. Alone, the quad holds
 * corners in the node's own space and draw sends it to the GL. Batched, the transform setters only
 * mark the sprite dirty, and updateTransform later writes corners in the batch node's space to the
 * atlas slot. The batch pointer, the atlas index and the dirty flags therefore have to change
 * together, which setBatchNode and the batch node see to.
 */
#include "gx/sprites/GxSprite.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <utility>

#include "gx/base/GxArray.h"
#include "gx/platform/GxLog.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureAtlas.h"
#include "gx/render/GxTextureCache.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxAnimationCache.h"
#include "gx/sprites/GxSpriteBatchNode.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/GxSpriteFrameCache.h"
#include "gx/sprites/GxSubQuads.h"

namespace gx {

namespace {


// Texture sizes are counted in pixels while sprite rects are in points, so a rect is scaled before
// it is divided by a texture size. At a scale of 2, origin (10, 5) and size 30 × 20 become (20,
// 10) and 60 × 40.
GxRect toPixels(const GxRect& rect) {
  const float scale = contentScaleFactor();
  return {rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale,
          rect.size.height * scale};
}

// Runs the init on a new sprite: the sprite autoreleased, or null (and the
// sprite gone) when the init fails.
template <class Init>
GxSprite* created(Init init) {
  // The new sprite starts with one reference: a failed init gives it up at once, a good one hands
  // it to the autorelease pool, so a caller who wants to keep the sprite has to retain it.
  auto* sprite = new GxSprite();
  if (!init(sprite)) {
    sprite->release();
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

void placeVertex(gxQuadVertex* vertex, float x, float y, float z) {
  vertex->x = x;
  vertex->y = y;
  vertex->z = z;
}

void setTexCoords(gxQuadVertex* vertex, float u, float v) {
  vertex->u = u;
  vertex->v = v;
}

}  // namespace

// Creation

GxSprite* GxSprite::create() {
  return created([](GxSprite* sprite) { return sprite->init(); });
}

GxSprite* GxSprite::create(const char* file) {
  return created([file](GxSprite* sprite) { return sprite->initWithFile(file); });
}

GxSprite* GxSprite::create(const char* file, const GxRect& rect) {
  // Capturing the rect by reference is enough, because created runs the init before it returns.
  return created([file, &rect](GxSprite* sprite) { return sprite->initWithFile(file, rect); });
}

GxSprite* GxSprite::createWithTexture(GxTexture2D* texture) {
  return created([texture](GxSprite* sprite) { return sprite->initWithTexture(texture); });
}

GxSprite* GxSprite::createWithTexture(GxTexture2D* texture, const GxRect& rect) {
  return created(
      [texture, &rect](GxSprite* sprite) { return sprite->initWithTexture(texture, rect); });
}

GxSprite* GxSprite::createWithSpriteFrame(GxSpriteFrame* frame) {
  // initWithSpriteFrame refuses null as well; checking here avoids making a sprite only to release
  // it.
  if (!frame) return nullptr;
  return created([frame](GxSprite* sprite) { return sprite->initWithSpriteFrame(frame); });
}

GxSprite::GxSprite() = default;

// Gives back the reference taken in setTexture. The batch node and the atlas are borrowed pointers
// and are not released here.
GxSprite::~GxSprite() {
  if (m_pTexture) m_pTexture->release();
}

// Initialisation

bool GxSprite::init() { return initWithTexture(nullptr, GxRectZero); }

bool GxSprite::initWithTexture(GxTexture2D* texture) {
  GxRect rect;
  if (texture) rect.size = texture->getContentSize();
  return initWithTexture(texture, rect);
}

bool GxSprite::initWithTexture(GxTexture2D* texture, const GxRect& rect) {
  return initWithTexture(texture, rect, false);
}

// The init the others pass through. It can run again on a used sprite, so every piece of display
// state is put back before the new texture and rect are applied.
bool GxSprite::initWithTexture(GxTexture2D* texture, const GxRect& rect, bool rotated) {
  // Cleared first, without setBatchNode: setTexture leaves the texture alone while a batch node is
  // set, and the setters below would mark the sprite dirty for it.
  m_pBatchNode = nullptr;
  setShaderProgram(
      GxShaderCache::sharedShaderCache()->programForKey(kGxShader_PositionTextureColor));
  m_bRecursiveDirty = false;
  setDirty(false);
  m_bOpacityModifyRGB = true;
  m_nOpacity = 255;
  m_tColor = m_tColorUnmodified = _gxColor3B{255, 255, 255};
  m_tBlendFunc = kGxBlendPremultiplied;
  m_bFlipX = m_bFlipY = false;
  setAnchorPoint(GxPoint(0.5f, 0.5f));
  m_tOffsetPosition = GxPointZero;
  // A frame shown before a new init must not shift the new picture.
  m_tUnflippedOffsetPositionFromCenter = GxPointZero;
  m_bHasChildren = false;
  m_tQuad = gxQuad{};
  for (gxQuadVertex* vertex : {&m_tQuad.tl, &m_tQuad.bl, &m_tQuad.tr, &m_tQuad.br}) {
    vertex->colour = _gxColor4B{255, 255, 255, 255};
  }
  // The texture comes before the rect, since setTextureCoords divides by the texture's size. This
  // call also replaces the blend function and the opacity flag set above with those that suit the
  // texture.
  setTexture(texture);
  setTextureRect(rect, rotated, rect.size);
  // Clears the atlas pointer and index left by an earlier batch node, and sets the corners once
  // more.
  setBatchNode(nullptr);
  return true;
}

bool GxSprite::initWithSpriteFrame(GxSpriteFrame* frame) {
  if (!frame) return false;
  // The plain init zeroes the centre offset and treats the rect as unrotated and untrimmed.
  // setDisplayFrame must follow it to bring in the frame's offset, rotation and original size.
  const bool initialised = initWithTexture(frame->getTexture(), frame->getRect());
  setDisplayFrame(frame);
  return initialised;
}

bool GxSprite::initWithSpriteFrameName(const char* name) {
  return initWithSpriteFrame(GxSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name));
}

bool GxSprite::initWithFile(const char* file) {
  GxTexture2D* texture = file ? GxTextureCache::sharedTextureCache()->addImage(file) : nullptr;
  // Without a texture the init is not reached, so a failed load leaves the earlier picture and
  // settings in place.
  return texture && initWithTexture(texture);
}

bool GxSprite::initWithFile(const char* file, const GxRect& rect) {
  GxTexture2D* texture = file ? GxTextureCache::sharedTextureCache()->addImage(file) : nullptr;
  return texture && initWithTexture(texture, rect);
}

// Texture and blending

void GxSprite::setTexture(GxTexture2D* texture) {
  // The sprite owns one reference to its texture. The new one is retained before the old one is
  // released, so letting go of the old texture cannot take the new one with it.
  if (!m_pBatchNode && texture != m_pTexture) {
    if (texture) texture->retain();
    if (m_pTexture) m_pTexture->release();
    m_pTexture = texture;
  }
  // Runs even when the texture stays the same, so a blend function chosen with setBlendFunc has to
  // be set again after this call.
  updateBlendFunc();
}

// A sprite without a texture counts as not premultiplied. The flag is only stored: m_tColor keeps
// its present value until the next setColor or setOpacity.
void GxSprite::updateBlendFunc() {
  if (m_pTexture && m_pTexture->hasPremultipliedAlpha()) {
    m_tBlendFunc = kGxBlendPremultiplied;
    setOpacityModifyRGB(true);
  } else {
    m_tBlendFunc = kGxBlendNonPremultiplied;
    setOpacityModifyRGB(false);
  }
}

void GxSprite::updateBlendFunc(bool additive) {
  if (additive) {
    m_tBlendFunc = kGxBlendAdditive;
  } else {
    updateBlendFunc();
  }
}

// Rect, texture coordinates and frames

void GxSprite::setTextureRect(const GxRect& rect) { setTextureRect(rect, false, rect.size); }

// Order matters here: the content size and m_tRect are stored first because the offset below is
// worked out from both, and the corners are placed last because they start at that offset.
void GxSprite::setTextureRect(const GxRect& rect, bool rotated, const GxSize& untrimmedSize) {
  m_bRectRotated = rotated;
  setContentSize(untrimmedSize);
  setVertexRect(rect);
  setTextureCoords(rect);

  // The stored offset runs from the centre of the untrimmed picture to the centre of the rect and
  // is kept unflipped, so flipping twice gives back the start. With content 100 × 80, rect 60 × 40
  // and offset (5, 0), the corner lies at (5 + 20, 0 + 20) = (25, 20); flipped in x it lies at (-5
  // + 20, 20) = (15, 20).
  GxPoint relativeOffset = m_tUnflippedOffsetPositionFromCenter;
  if (m_bFlipX) relativeOffset.x = -relativeOffset.x;
  if (m_bFlipY) relativeOffset.y = -relativeOffset.y;
  m_tOffsetPosition.x = relativeOffset.x + (m_tContentSize.width - m_tRect.size.width) / 2;
  m_tOffsetPosition.y = relativeOffset.y + (m_tContentSize.height - m_tRect.size.height) / 2;

  // A batched quad needs the transform to the batch node as well, so its corners wait for
  // updateTransform.
  if (m_pBatchNode) {
    setDirty(true);
  } else {
    setQuadPositions();
  }
}

// Corners in the sprite's own space, with no transform applied; the batched counterpart is in
// updateTransform.
void GxSprite::setQuadPositions() {
  const float x1 = m_tOffsetPosition.x;
  const float y1 = m_tOffsetPosition.y;
  const float x2 = x1 + m_tRect.size.width;
  const float y2 = y1 + m_tRect.size.height;
  placeVertex(&m_tQuad.bl, x1, y1, 0.0f);
  placeVertex(&m_tQuad.br, x2, y1, 0.0f);
  placeVertex(&m_tQuad.tl, x1, y2, 0.0f);
  placeVertex(&m_tQuad.tr, x2, y2, 0.0f);
}

void GxSprite::setTextureCoords(const GxRect& rect) {
  const GxRect pixels = toPixels(rect);
  // A batched sprite is drawn with the atlas texture, so its coordinates are fractions of that one
  // and not of m_pTexture.
  GxTexture2D* texture = m_pBatchNode ? m_pTextureAtlas->getTexture() : m_pTexture;
  // Without a texture there is no size to divide by, and the coordinates stay as they were.
  if (!texture) return;
  const auto width = static_cast<float>(texture->getPixelsWide());
  const auto height = static_cast<float>(texture->getPixelsHigh());

  if (m_bRectRotated) {
    // Stored turned by 90°: the picture's width runs down the texture.
    float left = pixels.origin.x / width;
    // Width and height trade places for a rotated rect. With a 100 × 100 texture, origin (10, 20)
    // and size 30 × 40, left is 0.1, right (10 + 40) / 100 = 0.5, top 0.2 and bottom (20 + 30) /
    // 100 = 0.5. The bottom edge of the sprite then runs from (0.1, 0.2) to (0.1, 0.5), down the
    // texture.
    float right = (pixels.origin.x + pixels.size.height) / width;
    float top = pixels.origin.y / height;
    float bottom = (pixels.origin.y + pixels.size.width) / height;
    // The picture's horizontal axis is the texture's vertical one here, so flipping in x swaps top
    // and bottom, the reverse of the unrotated case.
    if (m_bFlipX) std::swap(top, bottom);
    if (m_bFlipY) std::swap(left, right);
    setTexCoords(&m_tQuad.bl, left, top);
    setTexCoords(&m_tQuad.br, left, bottom);
    setTexCoords(&m_tQuad.tl, right, top);
    setTexCoords(&m_tQuad.tr, right, bottom);
  } else {
    float left = pixels.origin.x / width;
    float right = (pixels.origin.x + pixels.size.width) / width;
    float top = pixels.origin.y / height;
    float bottom = (pixels.origin.y + pixels.size.height) / height;
    if (m_bFlipX) std::swap(left, right);
    if (m_bFlipY) std::swap(top, bottom);
    // Rows count down from the top of the texture while y grows upwards on screen, so the lower
    // corners take the larger v.
    setTexCoords(&m_tQuad.bl, left, bottom);
    setTexCoords(&m_tQuad.br, right, bottom);
    setTexCoords(&m_tQuad.tl, left, top);
    setTexCoords(&m_tQuad.tr, right, top);
  }

  if (m_bMultiQuad) m_vSubQuads = gxBuildSubQuads(m_vWordInfos, m_tOffsetPosition, rect.size);
}

void GxSprite::setFlipX(bool flip) {
  if (flip == m_bFlipX) return;
  m_bFlipX = flip;
  // A flip changes the texture coordinates and also mirrors the trim offset, so the whole rect is
  // applied again with its present values.
  setTextureRect(m_tRect, m_bRectRotated, m_tContentSize);
}

void GxSprite::setFlipY(bool flip) {
  if (flip == m_bFlipY) return;
  m_bFlipY = flip;
  setTextureRect(m_tRect, m_bRectRotated, m_tContentSize);
}

void GxSprite::setDisplayFrame(GxSpriteFrame* frame) {
  if (!frame) return;
  // Stored before setTextureRect, which reads it to place the trimmed rect inside the original
  // size.
  m_tUnflippedOffsetPositionFromCenter = frame->getOffset();
  GxTexture2D* texture = frame->getTexture();
  if (texture != m_pTexture) setTexture(texture);
  m_bRectRotated = frame->isRotated();
  setTextureRect(frame->getRect(), m_bRectRotated, frame->getOriginalSize());
}

// Textures are compared by GL name, with 0 standing for none, so two texture objects of the same
// name count as equal. Rotation and original size are not compared.
bool GxSprite::isFrameDisplayed(GxSpriteFrame* frame) {
  if (!frame) return false;
  GxTexture2D* texture = frame->getTexture();
  const unsigned frameName = texture ? texture->getName() : 0;
  const unsigned ownName = m_pTexture ? m_pTexture->getName() : 0;
  return frame->getRect().equals(m_tRect) && frameName == ownName &&
         frame->getOffset().equals(m_tUnflippedOffsetPositionFromCenter);
}

GxSpriteFrame* GxSprite::displayFrame() {
  const float scale = contentScaleFactor();
  // The sprite keeps points and the frame is created from pixels, so rect, offset and size are all
  // multiplied by the content scale.
  return GxSpriteFrame::create(m_pTexture, toPixels(m_tRect), m_bRectRotated,
                               m_tUnflippedOffsetPositionFromCenter * scale,
                               GxSize(m_tContentSize.width * scale, m_tContentSize.height * scale));
}

void GxSprite::setDisplayFrameWithAnimationName(const char* animationName, int frameIndex) {
  GxAnimation* animation = GxAnimationCache::sharedAnimationCache()->animationByName(animationName);
  // Valid indices run from 0 to count - 1; with any other the sprite goes on showing its present
  // frame.
  if (!animation || frameIndex < 0) return;
  GxArray* frames = animation->getFrames();
  if (static_cast<unsigned>(frameIndex) >= frames->count()) return;
  setDisplayFrame(
      static_cast<GxAnimationFrame*>(frames->objectAtIndex(frameIndex))->getSpriteFrame());
}

// Colour and opacity

void GxSprite::setOpacity(unsigned char opacity) {
  m_nOpacity = opacity;
  // Starts again from the unmodified colour. Scaling m_tColor instead would darken it further with
  // each change of opacity.
  if (m_bOpacityModifyRGB) setColor(m_tColorUnmodified);
  if (m_bMultiQuad) {
    for (WordInfo& word : m_vWordInfos) word.colour.a = opacity;
    setTextureCoords(m_tRect);
  }
  updateColor();
}

_gxColor3B GxSprite::getColor() const {
  return m_bOpacityModifyRGB ? m_tColorUnmodified : m_tColor;
}

void GxSprite::setColor(const _gxColor3B& color) {
  m_tColor = m_tColorUnmodified = color;
  if (m_bOpacityModifyRGB) {
    // Premultiplied blending expects colour already multiplied by alpha. At opacity 128 a channel
    // of 200 becomes 200 × 128 / 255 = 100.39, cut to 100. The unmodified colour keeps the 200, so
    // full opacity brings it back exactly.
    const float factor = static_cast<float>(m_nOpacity) / 255.0f;
    m_tColor.r = static_cast<unsigned char>(static_cast<float>(color.r) * factor);
    m_tColor.g = static_cast<unsigned char>(static_cast<float>(color.g) * factor);
    m_tColor.b = static_cast<unsigned char>(static_cast<float>(color.b) * factor);
  }
  updateColor();
}

void GxSprite::updateColor() {
  const _gxColor4B colour{m_tColor.r, m_tColor.g, m_tColor.b, m_nOpacity};
  m_tQuad.tl.colour = m_tQuad.bl.colour = m_tQuad.tr.colour = m_tQuad.br.colour = colour;
  if (!m_pBatchNode) return;
  // With a slot, the tint goes to the atlas at once and needs no new transform. Without one, the
  // quad is left for updateTransform.
  if (m_uAtlasIndex != kGxSpriteIndexNotInitialized) {
    m_pTextureAtlas->updateQuad(&m_tQuad, m_uAtlasIndex);
  } else {
    setDirty(true);
  }
}

// Drawing

void GxSprite::draw() {
  if (!m_pShaderProgram) return;
  // In sub-quad mode, the quads of the last build: none without word records
  // (a strip of no vertices, still one draw call).
  const gxQuad* quads = &m_tQuad;
  // With no sub-quads, the pointer stays on the sprite's own quad so that the attribute pointers
  // below have a valid base, while the count of 0 draws nothing.
  std::size_t count = 1;
  if (m_bMultiQuad) {
    count = m_vSubQuads.size();
    if (count) quads = m_vSubQuads.data();
  }

  gxGLEnable(static_cast<unsigned>(m_nGLServerState));
  m_pShaderProgram->use();
  m_pShaderProgram->setUniformsForBuiltins();
  gxGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
  gxGLBindTexture2D(m_pTexture ? m_pTexture->getName() : 0);
  gxGLEnableVertexAttribs(kGxVertexAttribFlag_PosColorTex);

  constexpr int kStride = sizeof(gxQuadVertex);
  // The attributes point straight into the sprite's own memory, so the quads must not be moved or
  // rebuilt before drawArrays.
  const auto* base = reinterpret_cast<const unsigned char*>(quads);
  GxGL::vertexAttribPointer(kGxVertexAttrib_Position, 3, GL_FLOAT, false, kStride,
                            base + offsetof(gxQuadVertex, x));
  GxGL::vertexAttribPointer(kGxVertexAttrib_TexCoords, 2, GL_FLOAT, false, kStride,
                            base + offsetof(gxQuadVertex, u));
  // The colour bytes are normalised: 255 reaches the shader as 1.0.
  GxGL::vertexAttribPointer(kGxVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, true, kStride,
                            base + offsetof(gxQuadVertex, colour));
  GxGL::drawArrays(GL_TRIANGLE_STRIP, 0, static_cast<int>(4 * count));
}

// Batch-node mode

void GxSprite::setBatchNode(GxSpriteBatchNode* batchNode) {
  // Joining does not set the atlas index: the batch node assigns it right after this call. Leaving
  // resets the index, so later colour changes do not write to a slot that now belongs to another
  // sprite.
  m_pBatchNode = batchNode;
  if (batchNode) {
    m_tTransformToBatch = GxAffineTransformIdentity;
    m_pTextureAtlas = batchNode->getTextureAtlas();
  } else {
    m_uAtlasIndex = kGxSpriteIndexNotInitialized;
    m_pTextureAtlas = nullptr;
    m_bRecursiveDirty = false;
    setDirty(false);
    // While batched, the quad held corners in the batch node's space, or zeros if hidden. Drawing
    // alone needs them in the sprite's own space again.
    setQuadPositions();
  }
}

void GxSprite::markDirtyRecursively() {
  // An unbatched sprite takes its transform from the matrix when drawn, so its quad can stay. The
  // second test spares another walk through the subtree when several setters run before one
  // update.
  if (!m_pBatchNode || m_bRecursiveDirty) return;
  m_bRecursiveDirty = true;
  setDirty(true);
  if (m_bHasChildren) setDirtyRecursively(true);
}

void GxSprite::setDirtyRecursively(bool dirty) {
  m_bRecursiveDirty = dirty;
  setDirty(dirty);
  // Children go along because their corners are computed through the parent's transform to the
  // batch node.
  if (!m_bHasChildren || !m_pChildren) return;
  for (GxObject* child : *m_pChildren) {
    if (auto* sprite = dynamic_cast<GxSprite*>(child)) sprite->setDirtyRecursively(true);
  }
}

// Parents must be updated before their children: a child reads the parent's hidden flag and
// m_tTransformToBatch. The call to the base at the end carries the update down and runs for a
// clean sprite too, since a child may be dirty on its own.
void GxSprite::updateTransform() {
  if (isDirty()) {
    // Inside a batch node every ancestor below the batch node is a sprite.
    GxSprite* parentSprite = m_pParent && m_pParent != static_cast<GxNode*>(m_pBatchNode)
                                 ? static_cast<GxSprite*>(m_pParent)
                                 : nullptr;
    if (!m_bVisible || (parentSprite && parentSprite->m_bShouldBeHidden)) {
      // The slot stays taken while the sprite is hidden. With all corners on one point the quad
      // covers no pixels, and the other sprites keep their indices.
      for (gxQuadVertex* vertex : {&m_tQuad.tl, &m_tQuad.bl, &m_tQuad.tr, &m_tQuad.br}) {
        placeVertex(vertex, 0.0f, 0.0f, 0.0f);
      }
      m_bShouldBeHidden = true;
    } else {
      m_bShouldBeHidden = false;
      // The sprite's own transform is applied first, then the parent's, which already includes
      // every sprite above it.
      m_tTransformToBatch =
          parentSprite
              ? GxAffineTransformConcat(nodeToParentTransform(), parentSprite->m_tTransformToBatch)
              : nodeToParentTransform();
      const GxAffineTransform& t = m_tTransformToBatch;
      const float x1 = m_tOffsetPosition.x;
      const float y1 = m_tOffsetPosition.y;
      const float x2 = x1 + m_tRect.size.width;
      const float y2 = y1 + m_tRect.size.height;
      // Each corner becomes (x·a + y·c + tx, x·b + y·d + ty). With a = d = 2, b = c = 0, tx = 10,
      // ty = 5, offset (0, 0) and a 30 × 20 rect, the bottom left lands on (10, 5) and the top
      // right on (70, 45).
      placeVertex(&m_tQuad.bl, x1 * t.a + y1 * t.c + t.tx, x1 * t.b + y1 * t.d + t.ty, m_fVertexZ);
      placeVertex(&m_tQuad.br, x2 * t.a + y1 * t.c + t.tx, x2 * t.b + y1 * t.d + t.ty, m_fVertexZ);
      placeVertex(&m_tQuad.tr, x2 * t.a + y2 * t.c + t.tx, x2 * t.b + y2 * t.d + t.ty, m_fVertexZ);
      placeVertex(&m_tQuad.tl, x1 * t.a + y2 * t.c + t.tx, x1 * t.b + y2 * t.d + t.ty, m_fVertexZ);
    }
    if (m_pTextureAtlas && m_uAtlasIndex != kGxSpriteIndexNotInitialized) {
      m_pTextureAtlas->updateQuad(&m_tQuad, m_uAtlasIndex);
    }
    m_bRecursiveDirty = false;
    setDirty(false);
  }
  GxNode::updateTransform();
}

// Transform setters

void GxSprite::setVertexZ(float vertexZ) {
  // As in the setters below, the base stores the value and the mark makes the next updateTransform
  // rebuild the batched quad.
  GxNode::setVertexZ(vertexZ);
  markDirtyRecursively();
}

void GxSprite::setRotation(float degrees) {
  GxNode::setRotation(degrees);
  markDirtyRecursively();
}

void GxSprite::setRotationX(float degrees) {
  GxNode::setRotationX(degrees);
  markDirtyRecursively();
}

void GxSprite::setRotationY(float degrees) {
  GxNode::setRotationY(degrees);
  markDirtyRecursively();
}

void GxSprite::setScaleX(float scale) {
  GxNode::setScaleX(scale);
  markDirtyRecursively();
}

void GxSprite::setScaleY(float scale) {
  GxNode::setScaleY(scale);
  markDirtyRecursively();
}

void GxSprite::setScale(float scale) {
  GxNode::setScale(scale);
  markDirtyRecursively();
}

void GxSprite::setPosition(const GxPoint& position) {
  GxNode::setPosition(position);
  markDirtyRecursively();
}

void GxSprite::setSkewX(float degrees) {
  GxNode::setSkewX(degrees);
  markDirtyRecursively();
}

void GxSprite::setSkewY(float degrees) {
  GxNode::setSkewY(degrees);
  markDirtyRecursively();
}

void GxSprite::setVisible(bool visible) {
  // Visibility has to go through the quad as well, since the atlas draws every slot it holds.
  GxNode::setVisible(visible);
  markDirtyRecursively();
}

void GxSprite::setAnchorPoint(const GxPoint& point) {
  GxNode::setAnchorPoint(point);
  markDirtyRecursively();
}

void GxSprite::ignoreAnchorPointForPosition(bool ignore) {
  GxNode::ignoreAnchorPointForPosition(ignore);
  markDirtyRecursively();
}

// Children

void GxSprite::addChild(GxNode* child) {
  if (child) addChild(child, child->getZOrder(), child->getTag());
}

void GxSprite::addChild(GxNode* child, int zOrder) {
  if (child) addChild(child, zOrder, child->getTag());
}

void GxSprite::addChild(GxNode* child, int zOrder, int tag) {
  if (!child) return;
  if (m_pBatchNode) {
    auto* sprite = dynamic_cast<GxSprite*>(child);
    if (!sprite) {
      GxLog("GxSprite: only sprites can be children of a batched sprite");
      return;
    }
    // The batch node is asked first because it can refuse. The child is then left out of the tree
    // too, so the tree holds no sprite without a slot.
    if (!m_pBatchNode->appendChild(sprite)) return;
    // The new slots lie at the end of the atlas whatever the z order; the flag lets the next sort
    // move them to their place.
    if (!m_bReorderChildDirty) setReorderChildDirtyRecursively();
  }
  GxNode::addChild(child, zOrder, tag);
  m_bHasChildren = true;
}

void GxSprite::removeChild(GxNode* child, bool cleanup) {
  if (!child || !m_pChildren || !m_pChildren->containsObject(child)) return;
  // Taken out of the atlas while the parent still holds the child, since the base may drop the
  // last reference to it. The containsObject test keeps a stranger's slot from being removed.
  if (m_pBatchNode) m_pBatchNode->removeSpriteFromAtlas(static_cast<GxSprite*>(child));
  GxNode::removeChild(child, cleanup);
}

void GxSprite::removeAllChildrenWithCleanup(bool cleanup) {
  if (m_pBatchNode && m_pChildren) {
    for (GxObject* child : *m_pChildren) {
      m_pBatchNode->removeSpriteFromAtlas(static_cast<GxSprite*>(child));
    }
  }
  GxNode::removeAllChildrenWithCleanup(cleanup);
  m_bHasChildren = false;
}

void GxSprite::reorderChild(GxNode* child, int zOrder) {
  if (!child || zOrder == child->getZOrder()) return;
  // If the flag is already up, the ancestors have been marked before. The climb stops short of the
  // batch node, so that one is told separately.
  if (m_pBatchNode && !m_bReorderChildDirty) {
    setReorderChildDirtyRecursively();
    m_pBatchNode->reorderBatch(true);
  }
  GxNode::reorderChild(child, zOrder);
}

// For batched sprites: the climb ends at the batch node and treats every node before it as a
// sprite. The ancestors need the flag because sortAllChildren turns back at an unmarked sprite and
// would not reach a marked one below it.
void GxSprite::setReorderChildDirtyRecursively() {
  if (m_bReorderChildDirty) return;
  m_bReorderChildDirty = true;
  for (GxNode* node = m_pParent; node && node != static_cast<GxNode*>(m_pBatchNode);
       node = node->getParent()) {
    static_cast<GxSprite*>(node)->setReorderChildDirtyRecursively();
  }
}

void GxSprite::sortAllChildren() {
  if (!m_bReorderChildDirty) return;
  GxNode::sortAllChildren();
  if (m_pBatchNode && m_pChildren) {
    // Each level must be in z order before the batch node hands out indices, as updateAtlasIndex
    // walks the children in array order.
    for (GxObject* child : *m_pChildren) static_cast<GxNode*>(child)->sortAllChildren();
  }
}

}  // namespace gx
