// Drawing of an armature: the skins of all bones batched per texture atlas,
// with the trail, the colour flash, skin lights and the substitute texture.
#include <cmath>

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxBone.h"
#include "extensions/armature/GxBoneSkin.h"
#include "extensions/armature/GxDisplayData.h"
#include "extensions/armature/display/GxDecorativeDisplay.h"
#include "extensions/armature/display/GxDisplayManager.h"
#include "extensions/armature/display/GxSkin.h"
#include "gx/base/GxArray.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureAtlas.h"

namespace gx::extension {

namespace {

// GL blend factors.
constexpr unsigned kOne = 1;
constexpr unsigned kOneMinusSrcColor = 0x0301;
constexpr unsigned kSrcAlpha = 0x0302;
constexpr unsigned kOneMinusSrcAlpha = 0x0303;
constexpr unsigned kDstColor = 0x0306;

// The atlas of the first bone child whose current skin has one.
GxTextureAtlas* firstSkinAtlas(GxArray* children) {
  // An armature without children may have no array at all.
  if (!children) return nullptr;
  for (GxObject* child : *children) {
    GxSkin* skin = currentSkinOf(child);
    if (skin && skin->getTextureAtlas()) return skin->getTextureAtlas();
  }
  return nullptr;
}

}  // namespace

// Takes effect at once, and a batch is drawn with the function in force when it is flushed, not
// when its quads were added.
void GxArmature::ApplyBlendType(int type) {
  switch (type) {
    case kBlendNormal:
    case 4:
      m_tBlendFunc = {kSrcAlpha, kOneMinusSrcAlpha};
      break;
    case kBlendMultiply:
      m_tBlendFunc = {kDstColor, kOneMinusSrcAlpha};
      break;
    case kBlendScreen:
      m_tBlendFunc = {kOne, kOneMinusSrcColor};
      break;
    case kBlendAdd:
      m_tBlendFunc = {kSrcAlpha, kOne};
      break;
    default:
      m_tBlendFunc = {kOne, kOneMinusSrcAlpha};
      break;
  }
  gxGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
}

// Runs again after another node has drawn itself, since that may leave a different program or
// state bound.
void GxArmature::setupDraw() {
  gxGLEnable(m_nGLServerState);
  getShaderProgram()->use();
  getShaderProgram()->setUniformsForBuiltins();
}

void GxArmature::flushAtlas() {
  if (!m_pTextureAtlas) return;
  m_pTextureAtlas->drawQuads();
  // Without this the same quads would be drawn again by the next flush.
  m_pTextureAtlas->removeAllQuads();
}

void GxArmature::switchAtlas(GxTextureAtlas* atlas) {
  if (atlas != m_pTextureAtlas) flushAtlas();
  m_pTextureAtlas = atlas;
}

bool GxArmature::reserveQuad() {
  if (!m_pTextureAtlas) return false;
  unsigned capacity = m_pTextureAtlas->getCapacity();
  if (m_pTextureAtlas->getTotalQuads() < capacity) return true;
  // Doubles the room, 30 becoming 60; below 2 it starts at 4, because doubling 0 would never grow.
  return m_pTextureAtlas->resizeCapacity(capacity < 2 ? 4 : capacity * 2);
}

void GxArmature::visit() {
  if (!m_bVisible) return;
  gxMatrixPush();
  GxGridBase* grid = beginGrid();
  transform();
  // draw walks the children in array order, so they must be sorted before it.
  sortAllChildren();
  draw();
  m_nOrderOfArrival = 0;
  endGrid(grid);
  gxMatrixPop();
}

void GxArmature::draw() {
  if (!m_pParentBone) setupDraw();
  // Comes before the trail so that the trail is drawn with the substitute too.
  BeginReplaceTexture();

  if (m_bTradeModelOn || m_fTradeModelTime < 0.5f) {
    // Deepest level first, so that nearer ones and finally the skins cover it. While on, level n
    // appears after n tenths of a second; after switching off the deepest vanish first: at 0.25
    // seconds, 0.25 is left, enough for levels 2 and 1 but not 3.
    for (int level = m_nTradeModelLevel - 1; level >= 1; --level) {
      double shown = m_bTradeModelOn ? m_fTradeModelTime : 0.5 - m_fTradeModelTime;
      if (shown >= level * 0.1) {
        ApplyBlendType(kBlendPremultiplied);
        DrawTradeModel(level);
      }
    }
  }
  ApplyBlendType(m_nBlendMode);

  for (unsigned i = 0; m_pChildren && i < m_pChildren->count(); ++i) {
    auto* child = static_cast<GxNode*>(m_pChildren->objectAtIndex(i));
    auto* bone = dynamic_cast<GxBone*>(child);
    if (!bone) {
      // The pending skins go out first to keep the drawing order; afterwards shader and blending
      // are set up again for the next ones.
      flushAtlas();
      child->visit();
      setupDraw();
      ApplyBlendType(m_nBlendMode);
      continue;
    }
    GxDisplayManager* displays = bone->getDisplayManager();
    GxNode* node = displays->getDisplayRenderNode();
    if (!node) continue;
    switch (displays->getCurrentDecorativeDisplay()->getDisplayData()->displayType) {
      case kDisplayArmature: {
        auto* nested = static_cast<GxArmature*>(node);
        // A nested armature with a parent bone leaves its last batch pending. Taking over its
        // atlas below lets following skins join that batch and makes this armature flush it.
        if (nested->getTextureAtlas() != m_pTextureAtlas) flushAtlas();
        nested->draw();
        m_pTextureAtlas = nested->getTextureAtlas();
        break;
      }
      case kDisplayParticle:
        flushAtlas();
        node->visit();
        setupDraw();
        ApplyBlendType(m_nBlendMode);
        break;
      default: {
        auto* skin = static_cast<GxSkin*>(node);
        switchAtlas(skin->getTextureAtlas());
        // When the atlas cannot grow, the rest of the frame is skipped.
        if (!reserveQuad()) {
          EndReplaceTexture();
          return;
        }
        skin->updateTransform();
        if (m_bColorFlashOn) {
          // Clock values of -0.25 and 0.25 with a period of 1 both give 0.25, which turns a
          // channel of 200 into 50. The clock must stay within plus or minus the period for the
          // result to fit a byte.
          float f = std::fabs(m_fColorFlashClock / m_fColorFlashPeriod);
          auto scaled = [f](unsigned char c) { return static_cast<unsigned char>(c * f); };
          const _gxColor4B& c = m_tColorFlashColor;
          // The earlier reservation covered only the skin's own quad, so the overlay needs
          // another.
          if (!reserveQuad()) {
            EndReplaceTexture();
            return;
          }
          skin->DrawColorFlash(_gxColor4B{scaled(c.r), scaled(c.g), scaled(c.b), scaled(c.a)},
                               m_fColorFlashScale);
        }
        if (skin->IsHaveSkinLight()) {
          // Puts the skin on screen before its light, which would otherwise end up beneath it.
          flushAtlas();
          skin->DrawSkinLight(skin->getQuadPtr());
          ApplyBlendType(m_nBlendMode);
        }
        break;
      }
    }
  }

  // A nested or batched armature leaves its quads to the outer one. Flushing has to precede
  // EndReplaceTexture, or the batch would be drawn with the restored texture.
  if (!m_pBatchNode && !m_pParentBone) flushAtlas();
  EndReplaceTexture();
}

// Adds one trail quad per visible skin, batched as in draw; children without a current skin are
// skipped.
void GxArmature::DrawTradeModel(int level) {
  if (m_pChildren) {
    for (GxObject* child : *m_pChildren) {
      GxSkin* skin = currentSkinOf(child);
      if (!skin) continue;
      switchAtlas(skin->getTextureAtlas());
      if (!reserveQuad()) return;
      skin->DrawTradeModelQuad(level, m_tTradeModelColor);
    }
  }
  if (!m_pBatchNode && !m_pParentBone) flushAtlas();
}

void GxArmature::BeginReplaceTexture() {
  if (!m_pReplaceTexture) return;
  GxTextureAtlas* atlas = firstSkinAtlas(m_pChildren);
  if (!atlas) return;
  // Saves only once, so a repeated call cannot store the substitute as the texture to restore.
  if (!m_pSavedTexture) {
    m_pSavedTexture = atlas->getTexture();
    // Kept alive while the substitute is in place.
    if (m_pSavedTexture) m_pSavedTexture->retain();
  }
  atlas->setTexture(m_pReplaceTexture);
}

void GxArmature::EndReplaceTexture() {
  if (!m_pReplaceTexture || !m_pSavedTexture) return;
  // The atlas is searched for again, so the first skin must not change between the two calls.
  if (GxTextureAtlas* atlas = firstSkinAtlas(m_pChildren)) atlas->setTexture(m_pSavedTexture);
  m_pSavedTexture->release();
  m_pSavedTexture = nullptr;
}

}  // namespace gx::extension
