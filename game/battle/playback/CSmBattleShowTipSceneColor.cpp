#include "game/battle/playback/CSmBattleShowTipSceneColor.h"

CSmBattleShowTipSceneColor* CSmBattleShowTipSceneColor::create(const gx::GxSize& size) {
  auto* node = new CSmBattleShowTipSceneColor();
  node->m_tSize = size;
  node->autorelease();
  return node;
}

void CSmBattleShowTipSceneColor::draw() {
  GxNode::draw();
  if (!m_bShowing) return;
  const float w = m_tSize.width / 2;
  const float h = m_tSize.height / 2;
  const gx::GxPoint corners[4] = {{-w, h}, {-w, -h}, {w, -h}, {w, h}};
  gx::gxDrawSolidPoly(corners, 4, m_tColor);
}
