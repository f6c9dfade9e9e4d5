/*
 * Computes where a bone's sprite lies and appends its quad, with trail and flash copies, to the
 * atlas cached for its texture. setSkinData captures the offset pose as a matrix,
 * updateArmatureTransform joins it with the bone's transform, and the drawing methods map the
 * texture rectangle through the result. updateTransform also stores its finished quad in the trail
 * ring, at the slot chosen by the clock that UpdateTradeModelTime advances; DrawTradeModelQuad
 * reads from that ring. The animated light is a child sprite placed through the same matrix but
 * drawn on its own.
 */
#include "extensions/armature/display/GxSkin.h"

#include <utility>

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxBone.h"
#include "extensions/armature/display/GxSkinAtlasCache.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/base/GxArray.h"
#include "gx/render/GxTextureAtlas.h"
#include "gx/sprites/GxAnimate.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/GxSpriteFrameCache.h"

namespace gx::extension {

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr int kMaxLightFrames = 50;

void setColors(gxQuad& quad, const _gxColor4B& colour) {
  for (gxQuadVertex* v : {&quad.tl, &quad.bl, &quad.tr, &quad.br}) v->colour = colour;
}

void placeVertex(gxQuadVertex& v, float x, float y, float z) {
  v.x = x;
  v.y = y;
  v.z = z;
}

// With all four corners on one point the quad covers no area, yet it still takes its place in the
// atlas.
void collapse(gxQuad& quad) {
  for (gxQuadVertex* v : {&quad.tl, &quad.bl, &quad.tr, &quad.br}) placeVertex(*v, 0, 0, 0);
}

void append(GxTextureAtlas* atlas, const gxQuad& quad) {
  // Writing at the index equal to the current total puts the quad after the existing ones, so the
  // order of calls is the order in the atlas.
  if (atlas) atlas->updateQuad(&quad, atlas->getTotalQuads());
}

}  // namespace

GxSkin* GxSkin::create() {
  auto* skin = new GxSkin();
  if (skin->init()) {
    skin->autorelease();
    return skin;
  }
  delete skin;
  return nullptr;
}

GxSkin* GxSkin::createWithSpriteFrameName(const char* name) {
  auto* skin = new GxSkin();
  if (skin->initWithSpriteFrameName(name)) {
    skin->autorelease();
    return skin;
  }
  delete skin;
  return nullptr;
}

GxSkin::GxSkin() {
  m_tSkinTransform = GxAffineTransformIdentity;
  m_tArmatureTransform = GxAffineTransformIdentity;
}

GxSkin::~GxSkin() {
  releaseFrame();
  RemoveSkinLight();
}

bool GxSkin::initWithSpriteFrameName(const char* name) {
  if (!GxSprite::initWithSpriteFrameName(name)) return false;
  // The atlas is looked up by texture, which is known only once the base class has loaded the
  // frame.
  setTextureAtlas(GxSkinAtlasCache::sharedSkinAtlasCache()->getTextureAtlas(getTexture()));
  m_strDisplayName = name;
  // The very frame shown is kept, even if its sheet is loaded again.
  m_pFrame = GxSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
  if (m_pFrame) m_pFrame->retain();
  return true;
}

bool GxSkin::initWithFile(const char* file) {
  if (!GxSprite::initWithFile(file)) return false;
  setTextureAtlas(GxSkinAtlasCache::sharedSkinAtlasCache()->getTextureAtlas(getTexture()));
  m_strDisplayName = file;
  return true;
}

// Clearing the pointer lets both cleanup and the destructor call this; the second call releases
// nothing.
void GxSkin::releaseFrame() {
  if (m_pFrame) m_pFrame->release();
  m_pFrame = nullptr;
  m_strDisplayName.clear();
}

void GxSkin::cleanup() {
  releaseFrame();
  RemoveSkinLight();
  GxSprite::cleanup();
}

void GxSkin::setSkinData(const GxBaseData& pose) {
  m_skinData.copy(&pose);
  setScaleX(pose.scaleX);
  setScaleY(pose.scaleY);
  // Skews are in radians and rotations in degrees, with the sign of y flipped: skews of 0.5 and
  // 0.5 give rotations of about 28.65 and -28.65.
  setRotationX(pose.skewX * kRadToDeg);
  setRotationY(-pose.skewY * kRadToDeg);
  setPosition(GxPoint(pose.x, pose.y));
  // Captured after the setters above, because it is built from their values. Moving the node later
  // does not change m_tSkinTransform until setSkinData runs again.
  m_tSkinTransform = nodeToParentTransform();
  updateArmatureTransform();
}

void GxSkin::updateArmatureTransform() {
  if (!m_pBone) return;
  m_tArmatureTransform = GxAffineTransformConcat(m_tSkinTransform, m_pBone->nodeToArmatureTransform());
}

GxAffineTransform GxSkin::nodeToWorldTransform() {
  // The skin has no parent in the scene graph, so the way to world space goes through the bone's
  // armature. Without one the result stays in armature space.
  GxArmature* armature = m_pBone ? m_pBone->getArmature() : nullptr;
  if (!armature) return m_tArmatureTransform;
  return GxAffineTransformConcat(m_tArmatureTransform, armature->nodeToWorldTransform());
}

void GxSkin::placeQuad(gxQuad& quad, const GxAffineTransform& t, float x1, float y1, float x2,
                       float y2) const {
  const float z = getVertexZ();
  // Applies the affine matrix to one corner: with a = d = 2, b = c = 0, tx = 10 and ty = 0, the
  // point (3, 4) lands on (16, 8).
  auto map = [&](gxQuadVertex& v, float px, float py) {
    placeVertex(v, t.a * px + t.c * py + t.tx, t.b * px + t.d * py + t.ty, z);
  };
  map(quad.bl, x1, y1);
  map(quad.br, x2, y1);
  map(quad.tl, x1, y2);
  map(quad.tr, x2, y2);
}

void GxSkin::updateTransform() {
  gxQuad& quad = *getQuadPtr();
  // A quad with zero alpha is treated like a hidden skin.
  if (isVisible() && quad.bl.colour.a != 0) {
    const GxPoint& offset = getOffsetPosition();
    const GxRect& rect = getTextureRect();
    placeQuad(quad, m_tArmatureTransform, offset.x, offset.y, offset.x + rect.size.width,
              offset.y + rect.size.height);
  } else {
    collapse(quad);
  }
  append(getTextureAtlas(), quad);
  // Collapsed quads are stored too, so a moment when the skin was hidden leaves nothing visible in
  // the trail.
  if (gxQuad* slot = GetTradeModelQuad(0)) *slot = quad;
}

void GxSkin::UpdateTradeModelTime(float dt) {
  GxArmature* armature = m_pBone ? m_pBone->getArmature() : nullptr;
  // The clock stands still while the armature's trail is closed; a skin without an armature keeps
  // counting.
  if (armature && !armature->IsOpenTradeModel()) return;
  m_fTradeModelTime += dt;
  // Keeps the clock within the half second the five slots cover: 0.45 plus a step of 0.1 becomes
  // 0.05.
  if (m_fTradeModelTime > 0.5f) m_fTradeModelTime -= 0.5f;
}

gxQuad* GxSkin::GetTradeModelQuad(int level) {
  if (level < 0 || level > 4) return nullptr;
  // Whole tenths on the clock pick the slot: at 0.23 seconds level 0 is slot 2 and level 1 is slot
  // 1.
  int slot = static_cast<int>(m_fTradeModelTime / 0.1f - level);
  if (slot < 0) slot += 5;
  if (slot < 0 || slot > 4) return nullptr;
  return &m_tradeModelQuads[slot];
}

void GxSkin::DrawTradeModelQuad(int level, const _gxColor4B& color) {
  const gxQuad* source = GetTradeModelQuad(level);
  if (!source) return;
  // Works on a copy, so the fading does not alter the stored quad.
  gxQuad quad = *source;
  // At level 2, a stored alpha of 128 and a colour alpha of 200 give 100, then 3/5 of that, 60. A
  // fully transparent quad keeps its colours and stays invisible.
  if (quad.bl.colour.a != 0) {
    // Older levels are fainter: level 1 at 4/5 of the colour's alpha.
    int alpha = static_cast<int>((5 - level) / 5.0f *
                                 static_cast<int>(quad.bl.colour.a / 255.0f * color.a));
    setColors(quad, _gxColor4B{color.r, color.g, color.b, static_cast<unsigned char>(alpha)});
  }
  append(getTextureAtlas(), quad);
}

void GxSkin::DrawColorFlash(const _gxColor4B& color, float scale) {
  gxQuad quad = *getQuadPtr();
  if (isVisible()) {
    GxAffineTransform t = m_tArmatureTransform;
    // Only the linear part is scaled; tx and ty stay, so the flash grows around the skin's origin
    // instead of drifting away from it.
    t.a *= scale;
    t.b *= scale;
    t.c *= scale;
    t.d *= scale;
    const GxPoint& offset = getOffsetPosition();
    const GxRect& rect = getTextureRect();
    placeQuad(quad, t, offset.x, offset.y, offset.x + rect.size.width, offset.y + rect.size.height);
    if (quad.bl.colour.a != 0) setColors(quad, color);
  } else {
    collapse(quad);
  }
  append(getTextureAtlas(), quad);
}

bool GxSkin::AddSkinLight(const char* plist, const char* frameName, bool additive, float scale) {
  // The old light goes first, so a failed call leaves the skin with no light.
  RemoveSkinLight();
  GxSpriteFrameCache* frames = GxSpriteFrameCache::sharedSpriteFrameCache();
  frames->addSpriteFramesWithFile(plist);
  const std::string name = frameName;
  size_t dot = name.rfind('.');
  // "glow.png" gives the prefix "glow" and the first frame "glow_0.png".
  if (dot == std::string::npos) return false;
  const std::string prefix = name.substr(0, dot);

  GxSpriteFrame* first = frames->spriteFrameByName((prefix + "_0.png").c_str());
  m_pLightSprite = first ? GxSprite::createWithSpriteFrame(first) : nullptr;
  if (!m_pLightSprite) return false;

  GxArray* lightFrames = GxArray::createWithCapacity(kMaxLightFrames);
  lightFrames->addObject(first);
  for (int k = 1; k < kMaxLightFrames; ++k) {
    GxSpriteFrame* frame =
        frames->spriteFrameByName((prefix + "_" + std::to_string(k) + ".png").c_str());
    // Numbering must have no gaps: with frames 0, 1 and 3 loaded, the animation ends at 1.
    if (!frame) break;
    lightFrames->addObject(frame);
  }
  GxAnimation* animation = GxAnimation::createWithSpriteFrames(lightFrames, 0.1f);
  m_pLightSprite->runAction(GxRepeatForever::create(GxAnimate::create(animation)));
  // m_pLightSprite takes no reference of its own; the sprite belongs to the skin's children.
  addChild(m_pLightSprite, 100);
  // The skin is not in the running scene: the light's animation must run anyway.
  m_pLightSprite->resumeSchedulerAndActions();
  m_pLightSprite->updateBlendFunc(additive);
  m_fLightScale = scale;
  return true;
}

void GxSkin::RemoveSkinLight() {
  if (!m_pLightSprite) return;
  // The child is removed while the pointer is still valid, then the pointer is cleared so that
  // repeated calls do nothing.
  removeChild(m_pLightSprite, true);
  m_pLightSprite = nullptr;
}

void GxSkin::DrawSkinLight(const gxQuad* quad) {
  if (!m_pLightSprite || !quad) return;
  gxQuad& light = *m_pLightSprite->getQuadPtr();
  if (isVisible() && getQuadPtr()->bl.colour.a != 0) {
    if (quad->bl.colour.a == 0) return;
    const GxRect& rect = m_pLightSprite->getTextureRect();
    const GxPoint& lightOffset = m_pLightSprite->getOffsetPosition();
    const GxPoint& offset = getOffsetPosition();
    // The light is scaled from the skin's own offset: light offset 4, scale 2, skin offset 10 and
    // width 30 give x from 18 to 78.
    float x1 = lightOffset.x * m_fLightScale + offset.x;
    float y1 = lightOffset.y * m_fLightScale + offset.y;
    float x2 = x1 + rect.size.width * m_fLightScale;
    float y2 = y1 + rect.size.height * m_fLightScale;
    placeQuad(light, m_tArmatureTransform, x1, y1, x2, y2);
    m_pLightSprite->draw();
  } else {
    // For a hidden or transparent skin the light only takes over the given corners and is not
    // drawn.
    for (auto [to, from] : {std::pair{&light.bl, &quad->bl}, std::pair{&light.br, &quad->br},
                            std::pair{&light.tl, &quad->tl}, std::pair{&light.tr, &quad->tr}})
      placeVertex(*to, from->x, from->y, from->z);
  }
}

}  // namespace gx::extension
