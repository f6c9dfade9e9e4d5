#pragma once

#include <string>

#include "extensions/armature/GxBaseData.h"
#include "gx/sprites/GxSprite.h"

namespace gx {
class GxSpriteFrame;
}

namespace gx::extension {

class GxBone;

// The sprite that shows a bone's sprite display. It is never a child in the
// scene graph: the armature draws it by appending its quad to the atlas of its
// texture, placed by its own offset pose and its bone's transform. It also
// keeps its last five quads for the afterimage trail, draws the colour-flash
// overlay and can carry an animated light sprite.
class GxSkin : public GxSprite {
 public:
  static GxSkin* create();
  static GxSkin* createWithSpriteFrameName(const char* name);

  GxSkin();
  ~GxSkin() override;

  bool initWithSpriteFrameName(const char* name) override;
  bool initWithFile(const char* file) override;
  void cleanup() override;
  // Appends the quad to the atlas (a collapsed one when hidden).
  void updateTransform() override;
  GxAffineTransform nodeToWorldTransform() override;

  virtual const GxBaseData& getSkinData() const { return m_skinData; }
  // Offset from the bone: position, skews (as rotations) and scales.
  virtual void setSkinData(const GxBaseData& pose);
  virtual GxBone* getBone() const { return m_pBone; }
  virtual void setBone(GxBone* bone) { m_pBone = bone; }
  virtual const std::string& getDisplayName() const { return m_strDisplayName; }
  // The skin's transform = its offset pose, then the bone's transform.
  void updateArmatureTransform();

  // Trail: the ring of the skin's quads, one per tenth of a second.
  void UpdateTradeModelTime(float dt);
  void ResetTradeModelTime() { m_fTradeModelTime = 0; }
  // The quad of `level` tenths of a second ago (0 to 4), or null.
  gxQuad* GetTradeModelQuad(int level);
  void DrawTradeModelQuad(int level, const _gxColor4B& color);

  // Appends the skin's quad enlarged by `scale` about its origin, in `color`.
  void DrawColorFlash(const _gxColor4B& color, float scale);

  // An animated light from the frames "<prefix>_0.png", "<prefix>_1.png", ...
  // (at most 50) of the sheet, where prefix is frameName up to its last ".";
  // false without a "." or without the first frame.
  bool AddSkinLight(const char* plist, const char* frameName, bool additive, float scale);
  void RemoveSkinLight();
  bool IsHaveSkinLight() const { return m_pLightSprite != nullptr; }
  // Draws the light over the skin's quad.
  void DrawSkinLight(const gxQuad* quad);

 private:
  // Maps the rectangle (x1, y1)-(x2, y2) through the transform into the quad.
  void placeQuad(gxQuad& quad, const GxAffineTransform& t, float x1, float y1, float x2, float y2) const;
  void releaseFrame();

  GxBaseData m_skinData;
  GxBone* m_pBone = nullptr;
  float m_fTradeModelTime = 0;
  gxQuad m_tradeModelQuads[5] = {};
  GxAffineTransform m_tSkinTransform;
  GxAffineTransform m_tArmatureTransform;  // skin space to armature space
  std::string m_strDisplayName;
  GxSpriteFrame* m_pFrame = nullptr;  // retained while the skin keeps its name
  GxSprite* m_pLightSprite = nullptr;  // a child of the skin
  float m_fLightScale = 1;
};

}  // namespace gx::extension
