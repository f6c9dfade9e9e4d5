#pragma once

#include <vector>

#include "gx/base/GxAffineTransform.h"
#include "gx/base/GxColor.h"
#include "gx/render/GxProtocols.h"
#include "gx/render/GxQuad.h"
#include "gx/scene/GxNode.h"
#include "gx/scene/GxRGBAProtocol.h"
#include "gx/sprites/GxWordInfo.h"

namespace gx {

class GxSpriteBatchNode;
class GxSpriteFrame;
class GxTexture2D;
class GxTextureAtlas;

// The atlas index of a sprite that has no slot.
inline constexpr unsigned kGxSpriteIndexNotInitialized = 0xFFFFFFFF;

// A node that draws a rectangle of a texture (a whole image, part of one or a
// sprite-sheet frame, possibly stored rotated, trimmed and flipped), tinted by
// a colour and an opacity. It draws itself with one quad, or, once a sprite
// batch node adopts it, keeps its quad in the batch node's atlas and is drawn
// with its siblings in one call. In sub-quad mode it draws its texture word by
// word instead: one quad per word record, in the record's colour (the
// marked-up label fills the records).
class GxSprite : public GxNode, public GxTextureProtocol, public GxRGBAProtocol {
 public:
  // All autoreleased; null when the image, frame or texture cannot be used.
  static GxSprite* create();
  static GxSprite* create(const char* file);
  static GxSprite* create(const char* file, const GxRect& rect);
  static GxSprite* createWithTexture(GxTexture2D* texture);
  static GxSprite* createWithTexture(GxTexture2D* texture, const GxRect& rect);
  static GxSprite* createWithSpriteFrame(GxSpriteFrame* frame);

  GxSprite();
  ~GxSprite() override;

  // Transform setters mark the sprite (and its children) for a new quad when
  // it is batched.
  void setVertexZ(float vertexZ) override;
  void setRotation(float degrees) override;
  void setRotationX(float degrees) override;
  void setRotationY(float degrees) override;
  void setScaleX(float scale) override;
  void setScaleY(float scale) override;
  void setScale(float scale) override;
  using GxNode::setPosition;
  void setPosition(const GxPoint& position) override;
  void setSkewX(float degrees) override;
  void setSkewY(float degrees) override;
  void setVisible(bool visible) override;
  void setAnchorPoint(const GxPoint& point) override;
  void ignoreAnchorPointForPosition(bool ignore) override;

  // Children of a batched sprite must be sprites; they join the batch, or,
  // where its atlas cannot take them, are left out as they were.
  void addChild(GxNode* child) override;
  void addChild(GxNode* child, int zOrder) override;
  void addChild(GxNode* child, int zOrder, int tag) override;
  void removeChild(GxNode* child, bool cleanup) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void reorderChild(GxNode* child, int zOrder) override;
  void sortAllChildren() override;
  void draw() override;
  // Recomputes the batched quad when dirty, then the children's.
  void updateTransform() override;

  unsigned char getOpacity() const override { return m_nOpacity; }
  // Also the alpha of every word record in sub-quad mode.
  void setOpacity(unsigned char opacity) override;
  // The colour as set when opacity modifies it, else the colour drawn.
  _gxColor3B getColor() const override;
  void setColor(const _gxColor3B& color) override;
  virtual bool isDirty() const { return m_bDirty; }
  virtual void setDirty(bool dirty) { m_bDirty = dirty; }
  _gxBlendFunc getBlendFunc() override { return m_tBlendFunc; }
  void setBlendFunc(_gxBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }

  // No texture, empty rect.
  virtual bool init();
  virtual void setDirtyRecursively(bool dirty);
  // Only stores the flag.
  void setOpacityModifyRGB(bool modify) override { m_bOpacityModifyRGB = modify; }
  bool isOpacityModifyRGB() const override { return m_bOpacityModifyRGB; }
  // A batched sprite keeps its texture; the blend function follows the
  // texture's alpha in every case.
  void setTexture(GxTexture2D* texture) override;
  GxTexture2D* getTexture() override { return m_pTexture; }

  // rect in points; the whole texture when not given.
  virtual bool initWithTexture(GxTexture2D* texture);
  virtual bool initWithTexture(GxTexture2D* texture, const GxRect& rect);
  virtual bool initWithTexture(GxTexture2D* texture, const GxRect& rect, bool rotated);
  // False for a null frame.
  virtual bool initWithSpriteFrame(GxSpriteFrame* frame);
  // The sprite-frame cache's frame of that name; false when there is none.
  virtual bool initWithSpriteFrameName(const char* name);
  // False (the sprite unchanged) when the image cannot be loaded.
  virtual bool initWithFile(const char* file);
  virtual bool initWithFile(const char* file, const GxRect& rect);

  // The rect of the texture shown, in points; the content size becomes the
  // untrimmed size (the rect's own size when not given).
  virtual void setTextureRect(const GxRect& rect);
  virtual void setTextureRect(const GxRect& rect, bool rotated, const GxSize& untrimmedSize);
  virtual void setVertexRect(const GxRect& rect) { m_tRect = rect; }
  // Shows the frame (its texture, rect, rotation and trim). Nothing for null.
  virtual void setDisplayFrame(GxSpriteFrame* frame);
  virtual bool isFrameDisplayed(GxSpriteFrame* frame);
  // A new autoreleased frame of what the sprite shows.
  virtual GxSpriteFrame* displayFrame();
  virtual GxSpriteBatchNode* getBatchNode() const { return m_pBatchNode; }
  // Joins a batch node (null: draws itself again). Used by the batch node.
  virtual void setBatchNode(GxSpriteBatchNode* batchNode);
  // The frame at the index of the animation cache's animation of that name;
  // nothing when either is missing.
  virtual void setDisplayFrameWithAnimationName(const char* animationName, int frameIndex);
  virtual void setTextureCoords(const GxRect& rect);
  // Blending by the texture: premultiplied alpha or not.
  virtual void updateBlendFunc();
  virtual void setReorderChildDirtyRecursively();
  virtual bool isHaveColorWord() const { return false; }
  // Additive blending for glowing pictures, or else blending by the texture.
  void updateBlendFunc(bool additive);

  const GxRect& getTextureRect() const { return m_tRect; }
  bool isTextureRectRotated() const { return m_bRectRotated; }
  gxQuad* getQuadPtr() { return &m_tQuad; }
  GxTextureAtlas* getTextureAtlas() const { return m_pTextureAtlas; }
  void setTextureAtlas(GxTextureAtlas* atlas) { m_pTextureAtlas = atlas; }
  unsigned getAtlasIndex() const { return m_uAtlasIndex; }
  void setAtlasIndex(unsigned index) { m_uAtlasIndex = index; }
  // Where the rect's bottom-left corner lies inside the content size.
  const GxPoint& getOffsetPosition() const { return m_tOffsetPosition; }
  bool isFlipX() const { return m_bFlipX; }
  void setFlipX(bool flip);
  bool isFlipY() const { return m_bFlipY; }
  void setFlipY(bool flip);
  // Sub-quad mode; the quads are built by the next setTextureCoords.
  bool isMultiQuad() const { return m_bMultiQuad; }
  void setMultiQuad(bool multiQuad) { m_bMultiQuad = multiQuad; }
  // The quads of the last sub-quad build, drawn as one strip.
  const std::vector<gxQuad>& getSubQuads() const { return m_vSubQuads; }

 protected:
  // The word records of sub-quad mode, in reading order (filled by labels).
  std::vector<WordInfo> m_vWordInfos;

 private:
  void markDirtyRecursively();
  void updateColor();
  // The quad's corners from the offset position and the rect.
  void setQuadPositions();

  unsigned char m_nOpacity = 255;
  _gxColor3B m_tColor{255, 255, 255};
  GxTextureAtlas* m_pTextureAtlas = nullptr;
  unsigned m_uAtlasIndex = kGxSpriteIndexNotInitialized;
  GxSpriteBatchNode* m_pBatchNode = nullptr;
  bool m_bDirty = false;
  bool m_bRecursiveDirty = false;
  bool m_bHasChildren = false;
  bool m_bShouldBeHidden = false;
  GxAffineTransform m_tTransformToBatch = GxAffineTransformIdentity;
  _gxBlendFunc m_tBlendFunc = kGxBlendPremultiplied;
  GxTexture2D* m_pTexture = nullptr;
  GxRect m_tRect;
  bool m_bRectRotated = false;
  GxPoint m_tOffsetPosition;
  GxPoint m_tUnflippedOffsetPositionFromCenter;
  gxQuad m_tQuad{};
  std::vector<gxQuad> m_vSubQuads;
  bool m_bMultiQuad = false;
  _gxColor3B m_tColorUnmodified{255, 255, 255};
  bool m_bOpacityModifyRGB = true;
  bool m_bFlipX = false;
  bool m_bFlipY = false;
};

}  // namespace gx
