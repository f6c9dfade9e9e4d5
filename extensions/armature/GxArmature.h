#pragma once

#include <map>
#include <string>
#include <vector>

#include "gx/base/GxGeometry.h"
#include "gx/render/GxProtocols.h"
#include "gx/render/GxQuad.h"
#include "gx/scene/GxNodeRGBA.h"

namespace gx {
class GxArray;
class GxDictionary;
class GxTexture2D;
class GxTextureAtlas;
}  // namespace gx

namespace gx::extension {

class GxArmatureAnimation;
class GxArmatureData;
class GxBatchNode;
class GxBone;

// The node that shows one skeletal animation, built by name from the records
// of the armature data manager. It updates its bones every frame and draws
// the skins of all bones itself, batched per texture atlas. Besides it offers
// a pulsing colour overlay (colour flash), an afterimage trail (trade model),
// a substitute texture, animated lights on the skins of named bones and an
// armature-wide blend type.
class GxArmature : public GxNodeRGBA, public GxBlendProtocol {
 public:
  // A light requested for the skin of a bone.
  struct SSkinLight {
    std::string plist;      // sprite sheet of the light frames
    std::string frameName;  // its part before the last "." prefixes the frames
    float scale = 1;        // size relative to the skin
    bool additive = false;
  };

  // Null when the name is not empty and the data manager has no skeleton of
  // that name.
  static GxArmature* create(const char* name);
  static GxArmature* create(const char* name, GxBone* parentBone);

  GxArmature();
  ~GxArmature() override;

  bool init() override;
  virtual bool init(const char* name);
  virtual bool init(const char* name, GxBone* parentBone);

  // Builds the bone and, first, its ancestors; the existing bone when there
  // is one; null when the skeleton has no bone of that name. A parent that the
  // skeleton lacks, or one that closes a cycle, leaves the bone a top bone.
  GxBone* createBone(const std::string& boneName);
  virtual void addBone(GxBone* bone, const std::string& parentName);
  virtual GxBone* getBone(const std::string& boneName) const;
  virtual void changeBoneParent(GxBone* bone, const std::string& parentName);
  virtual void removeBone(GxBone* bone, bool recursive);
  GxDictionary* getBoneDic() const { return m_pBoneDic; }

  // The union of the display boxes of all bones.
  virtual GxRect boundingBox();
  virtual void updateOffsetPoint();

  void update(float dt) override;
  void draw() override;
  void visit() override;
  GxAffineTransform nodeToParentTransform() override;

  void setBlendFunc(_gxBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
  _gxBlendFunc getBlendFunc() override { return m_tBlendFunc; }
  virtual void setAnimation(GxArmatureAnimation* animation) { m_pAnimation = animation; }
  virtual GxArmatureAnimation* getAnimation() const { return m_pAnimation; }
  virtual GxArmatureData* getArmatureData() const { return m_pArmatureData; }
  virtual void setArmatureData(GxArmatureData* data) { m_pArmatureData = data; }
  virtual GxBatchNode* getBatchNode() const { return m_pBatchNode; }
  virtual void setBatchNode(GxBatchNode* batchNode) { m_pBatchNode = batchNode; }
  virtual GxTextureAtlas* getTextureAtlas() const { return m_pTextureAtlas; }
  virtual void setTextureAtlas(GxTextureAtlas* atlas) { m_pTextureAtlas = atlas; }
  virtual GxBone* getParentBone() const { return m_pParentBone; }
  virtual void setParentBone(GxBone* parentBone) { m_pParentBone = parentBone; }
  virtual float getVersion() const { return m_fVersion; }
  virtual void setVersion(float version) { m_fVersion = version; }
  virtual bool getArmatureTransformDirty() const { return m_bArmatureTransformDirty; }
  const GxPoint& getOffsetPoint() const { return m_tOffsetPoint; }

  // Pulsing overlay: a triangle wave of twice the period between no colour
  // and `color`, the overlay quad enlarged by `scale`.
  void SetColorFlash(bool on, const _gxColor4B& color, float period, float scale);
  // Afterimage trail of up to 5 levels, drawn for half a second after it is
  // switched off.
  void SetOpenTradeModel(bool on, const _gxColor4B& color, int level);
  bool IsOpenTradeModel() const { return m_bTradeModelOn; }
  // Draws the first skin's atlas with this texture; returns the previous
  // substitute (not retained here; the caller releases it).
  GxTexture2D* SetReplaceTexture(GxTexture2D* texture);
  // true: premultiplied blending; false: normal blending, opacity modifies
  // colour.
  void SetPremultipliedAlpha(bool premultiplied);
  // Highlighted blending (one, one minus source alpha) on, or normal.
  void SetHighLight(bool on);
  // Requests a light for the skin of the bone (the first request per bone
  // holds); false when a text is null. Shown by RefreshSkinLight.
  bool AddSkinLight(const char* boneName, const char* plist, const char* frameName, bool additive,
                    float scale);
  void RefreshSkinLight();
  void ClearSkinLight();

  // Steps of draw.
  void ApplyBlendType(int type);
  void DrawTradeModel(int level);
  void BeginReplaceTexture();
  void EndReplaceTexture();

 private:
  GxBone* createBone(const std::string& boneName, std::vector<std::string>& building);
  // Draws and empties the pending batch, if any.
  void flushAtlas();
  // Makes the atlas the batch target, drawing the pending one when it differs.
  void switchAtlas(GxTextureAtlas* atlas);
  // Room for one more quad in the batch; false when the atlas cannot grow.
  bool reserveQuad();
  void setupDraw();

  GxArmatureData* m_pArmatureData = nullptr;  // owned by the data manager
  GxBatchNode* m_pBatchNode = nullptr;
  GxTextureAtlas* m_pTextureAtlas = nullptr;  // batch being collected during draw
  GxBone* m_pParentBone = nullptr;            // for a nested armature
  float m_fVersion = 0;
  bool m_bArmatureTransformDirty = true;
  GxDictionary* m_pBoneDic = nullptr;
  GxArray* m_pTopBoneList = nullptr;
  int m_nBlendMode = 0;
  _gxBlendFunc m_tBlendFunc{};
  GxPoint m_tOffsetPoint;
  GxArmatureAnimation* m_pAnimation = nullptr;
  bool m_bColorFlashOn = false;
  _gxColor4B m_tColorFlashColor{};
  float m_fColorFlashPeriod = 0;
  float m_fColorFlashClock = 0;
  float m_fColorFlashScale = 1;
  bool m_bTradeModelOn = false;
  int m_nTradeModelLevel = 0;
  _gxColor4B m_tTradeModelColor{};
  float m_fTradeModelTime = 10;
  GxTexture2D* m_pReplaceTexture = nullptr;
  GxTexture2D* m_pSavedTexture = nullptr;
  std::map<std::string, SSkinLight> m_skinLights;
};

}  // namespace gx::extension
