/*
 * Fills a rectangle centred on the node's origin with m_tColor on each draw while m_bShowing is
 * set; otherwise only the base class draws.
 */
#include "game/battle/playback/CSmBattleShowTipSceneColor.h"

#include "gx/render/GxGL.h"
#include "gx/render/GxGLStateCache.h"

#include <GLES2/gl2.h>

CSmBattleShowTipSceneColor* CSmBattleShowTipSceneColor::create(const gx::GxSize& size) {
  auto* node = new CSmBattleShowTipSceneColor();
  node->m_tSize = size;
  node->autorelease();
  return node;
}

void CSmBattleShowTipSceneColor::draw() {
  GxNode::draw();
  if (!m_bShowing) return;
  // Half extents: a size of 960 by 640 spans -480 to 480 and -320 to 320.
  const float w = m_tSize.width / 2;
  const float h = m_tSize.height / 2;
  const gx::GxPoint corners[4] = {{-w, h}, {-w, -h}, {w, -h}, {w, h}};
  // The colour is not premultiplied; whatever blending drew last is replaced.
  gx::gxGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gx::gxDrawSolidPoly(corners, 4, m_tColor);
}
