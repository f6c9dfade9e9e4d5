#pragma once

#include "gx/scene/GxNode.h"
#include "gx/scene/GxRGBAProtocol.h"

namespace gx {
class GxSprite;
class GxSpriteBatchNode;
class GxSpriteFrame;
}  // namespace gx

namespace gx::extension {

// One image rectangle drawn at any size with its corners unscaled: the cap
// insets (a centre rectangle; zero means the middle third) cut it into a
// 3 × 3 grid; edges stretch along their length, the centre both ways. The
// nine pieces are sprites of one batch node, the sprite's only child.
class GxScale9Sprite : public GxNode, public GxRGBAProtocol {
 public:
  // All autoreleased; null when the image or frame cannot be used.
  static GxScale9Sprite* create();
  static GxScale9Sprite* create(const char* file);
  static GxScale9Sprite* createWithSpriteFrame(GxSpriteFrame* frame);

  GxScale9Sprite();
  ~GxScale9Sprite() override;

  virtual const GxSize& getOriginalSize() const { return m_originalSize; }
  virtual const GxSize& getPreferredSize() const { return m_preferredSize; }
  // The content size, remembered as the preferred size.
  virtual void setPreferredSize(const GxSize& size);
  virtual const GxRect& getCapInsets() const { return m_capInsets; }
  // Rebuilds the pieces around the new centre, keeping the content size.
  virtual void setCapInsets(const GxRect& capInsets);
  // Distances of the centre from the image's edges; all 0 is the middle third.
  virtual float getInsetLeft() const { return m_insetLeft; }
  virtual void setInsetLeft(float inset);
  virtual float getInsetTop() const { return m_insetTop; }
  virtual void setInsetTop(float inset);
  virtual float getInsetRight() const { return m_insetRight; }
  virtual void setInsetRight(float inset);
  virtual float getInsetBottom() const { return m_insetBottom; }
  virtual void setInsetBottom(float inset);

  unsigned char getOpacity() const override { return m_cOpacity; }
  void setOpacity(unsigned char opacity) override;
  _gxColor3B getColor() const override { return m_tColor; }
  void setColor(const _gxColor3B& color) override;
  void setOpacityModifyRGB(bool value) override;
  bool isOpacityModifyRGB() const override { return m_bIsOpacityModifyRGB; }

  // Without an image.
  virtual bool init();
  // rect and capInsets in points, in the batch node's texture; zero rect:
  // the whole texture. Nothing is built for a null batch node.
  virtual bool initWithBatchNode(GxSpriteBatchNode* batchNode, const GxRect& rect, bool rotated,
                                 const GxRect& capInsets);
  virtual bool initWithBatchNode(GxSpriteBatchNode* batchNode, const GxRect& rect,
                                 const GxRect& capInsets);
  // False when the image cannot be loaded.
  virtual bool initWithFile(const char* file, const GxRect& rect, const GxRect& capInsets);
  virtual bool initWithFile(const char* file, const GxRect& rect);
  virtual bool initWithFile(const GxRect& capInsets, const char* file);
  virtual bool initWithFile(const char* file);
  // False for a null frame.
  virtual bool initWithSpriteFrame(GxSpriteFrame* frame, const GxRect& capInsets);
  virtual bool initWithSpriteFrame(GxSpriteFrame* frame);
  // False when the sprite-frame cache has no frame of that name.
  virtual bool initWithSpriteFrameName(const char* name, const GxRect& capInsets);
  virtual bool initWithSpriteFrameName(const char* name);

  // Builds the nine pieces; the size becomes the rect's.
  virtual bool updateWithBatchNode(GxSpriteBatchNode* batchNode, GxRect rect, bool rotated,
                                   const GxRect& capInsets);
  // The frame's image with the middle third as centre; the insets become 0.
  virtual void setSpriteFrame(GxSpriteFrame* frame);

  // The pieces are placed again at the next draw.
  void setContentSize(const GxSize& size) override;
  void visit() override;

  // Pieces, for the owner's inspection; null before an image is set.
  GxSprite* getCentre() const { return m_pCentre; }
  GxSprite* getTop() const { return m_pTop; }
  GxSprite* getBottom() const { return m_pBottom; }
  GxSprite* getLeft() const { return m_pLeft; }
  GxSprite* getRight() const { return m_pRight; }
  GxSprite* getTopLeft() const { return m_pTopLeft; }
  GxSprite* getTopRight() const { return m_pTopRight; }
  GxSprite* getBottomLeft() const { return m_pBottomLeft; }
  GxSprite* getBottomRight() const { return m_pBottomRight; }

 protected:
  void updateCapInset();
  void updatePositions();

  GxSize m_originalSize;
  GxSize m_preferredSize;
  GxRect m_capInsets;
  float m_insetLeft = 0;
  float m_insetTop = 0;
  float m_insetRight = 0;
  float m_insetBottom = 0;
  unsigned char m_cOpacity = 0;
  _gxColor3B m_tColor{0, 0, 0};
  bool m_bSpritesGenerated = false;
  GxRect m_spriteRect;
  bool m_bSpriteFrameRotated = false;
  GxRect m_capInsetsInternal;
  bool m_positionsAreDirty = false;
  GxSpriteBatchNode* m_pScale9Image = nullptr;
  GxSprite* m_pTopLeft = nullptr;
  GxSprite* m_pTop = nullptr;
  GxSprite* m_pTopRight = nullptr;
  GxSprite* m_pLeft = nullptr;
  GxSprite* m_pCentre = nullptr;
  GxSprite* m_pRight = nullptr;
  GxSprite* m_pBottomLeft = nullptr;
  GxSprite* m_pBottom = nullptr;
  GxSprite* m_pBottomRight = nullptr;
  bool m_bIsOpacityModifyRGB = false;

 private:
  void releasePieces();
  template <class Operation>
  void forEachPiece(Operation operation);
  template <class Operation>
  void forEachColouredPiece(Operation operation);
};

}  // namespace gx::extension
