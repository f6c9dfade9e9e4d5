/*
 * Builds a small scene of coloured panels with two endless actions, then moves a marker in answer
 * to touches. create() runs init(), which sizes and places the panels from the layer's content
 * size and turns touch input on last, once the marker exists. Both touch handlers go through
 * MoveMarker, so a tap and a drag have the same effect.
 */
#include "app/tests/CStandInLayer.h"

#include "app/tests/CColorPanel.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxSet.h"
#include "gx/input/GxTouch.h"
#include "gx/scene/GxDirector.h"

CStandInLayer* CStandInLayer::create() {
  auto* layer = new CStandInLayer();
  layer->init();
  layer->autorelease();
  return layer;
}

bool CStandInLayer::init() {
  if (!GxLayer::init()) {
    return false;
  }
  const gx::GxSize size = getContentSize();
  const gx::GxPoint centre(size.width / 2, size.height / 2);

  CColorPanel* background = CColorPanel::create(size, 24, 40, 72);
  background->setPosition(centre);
  addChild(background, -1);

  CColorPanel* frame = CColorPanel::create(gx::GxSize(size.width - 80, size.height - 80), 40, 64, 110);
  frame->setPosition(centre);
  addChild(frame, 0);

  CColorPanel* turning = CColorPanel::create(gx::GxSize(200, 200), 240, 150, 40);
  turning->setPosition(centre);
  turning->runAction(gx::GxRepeatForever::create(gx::GxRotateBy::create(6.0f, 360.0f)));
  addChild(turning, 1);

  CColorPanel* swinging = CColorPanel::create(gx::GxSize(120, 40), 80, 200, 120);
  // On a 960 by 640 layer the centre is (480, 320), so the panel starts at x 180, moves to 780 and
  // comes back. The two opposite moves cancel out, so the repeats do not drift.
  swinging->setPosition(gx::GxPoint(centre.x - 300, 120));
  auto* right = gx::GxMoveBy::create(2.0f, gx::GxPoint(600, 0));
  auto* left = gx::GxMoveBy::create(2.0f, gx::GxPoint(-600, 0));
  swinging->runAction(gx::GxRepeatForever::create(
      static_cast<gx::GxActionInterval*>(gx::GxSequence::create(right, left))));
  addChild(swinging, 1);

  m_pMarker = CColorPanel::create(gx::GxSize(24, 24), 250, 250, 250);
  m_pMarker->setPosition(gx::GxPoint(centre.x, size.height - 120));
  addChild(m_pMarker, 2);

  setTouchEnabled(true);
  return true;
}

void CStandInLayer::MoveMarker(gx::GxSet* touches) {
  // An empty set leaves the marker where it is; of several touches just the first in the set
  // counts.
  if (touches->count() > 0) {
    auto* touch = static_cast<gx::GxTouch*>(*touches->begin());
    m_pMarker->setPosition(touch->getLocation());
  }
}

void CStandInLayer::gxTouchesBegan(gx::GxSet* touches, gx::GxEvent*) { MoveMarker(touches); }

void CStandInLayer::gxTouchesMoved(gx::GxSet* touches, gx::GxEvent*) { MoveMarker(touches); }
