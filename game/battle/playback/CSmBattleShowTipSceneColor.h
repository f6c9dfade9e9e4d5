#pragma once

#include "gx/render/GxDrawingPrimitives.h"
#include "gx/scene/GxNode.h"

// A window-sized rectangle around the node's origin filled with a colour
// while it shows: the battle's screen tint.
class CSmBattleShowTipSceneColor : public gx::GxNode {
 public:
  // Autoreleased; not showing, colour all 0.
  static CSmBattleShowTipSceneColor* create(const gx::GxSize& size);

  void draw() override;

  bool m_bShowing = false;
  gx::_gxColor4F m_tColor{0, 0, 0, 0};
  gx::GxSize m_tSize;
};
