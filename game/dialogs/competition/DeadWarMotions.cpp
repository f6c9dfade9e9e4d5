/*
 * Runs a dialog's position and visibility as separate action sequences side by side, both measured
 * from the rest point the caller passes. Dropping in and leaving stop the node's running actions
 * first, while the bare leave moves and the card flip add theirs to whatever already runs.
 */
#include "game/dialogs/competition/DeadWarMotions.h"

#include "game/battle/playback/CVisibleTo.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/scene/GxNode.h"

void PlayDeadWarDropIn(gx::GxNode* dialog, const gx::GxPoint& rest) {
  const float x = rest.x;
  const float y = rest.y;
  dialog->stopAllActions();
  dialog->runAction(gx::GxSequence::create(gx::GxPlace::create(gx::GxPoint(x, y - 400)),
                                           gx::GxMoveTo::create(0.5f, gx::GxPoint(x, y + 40)),
                                           gx::GxMoveTo::create(0.05f, gx::GxPoint(x, y - 20)),
                                           gx::GxMoveTo::create(0.05f, gx::GxPoint(x, y)), nullptr));
  dialog->runAction(
      gx::GxSequence::create(CVisibleTo::create(0.01f, false), CVisibleTo::create(0.01f, true), nullptr));
}

void PlayDeadWarLeave(gx::GxNode* dialog, const gx::GxPoint& rest) {
  dialog->stopAllActions();
  PlayDeadWarLeaveMoves(dialog, rest);
}

void PlayDeadWarLeaveMoves(gx::GxNode* dialog, const gx::GxPoint& rest) {
  dialog->runAction(gx::GxSequence::create(gx::GxMoveTo::create(0.1f, gx::GxPoint(rest.x, rest.y - 40)),
                                           gx::GxMoveTo::create(0.5f, gx::GxPoint(rest.x, rest.y + 400)), nullptr));
  // The 0.6 s wait is the length of the two moves above, 0.1 + 0.5, so the dialog hides once it
  // has arrived; change them together.
  dialog->runAction(gx::GxSequence::create(gx::GxDelayTime::create(0.6f), CVisibleTo::create(0.01f, false), nullptr));
}

void FlipLikeACard(gx::GxNode* node) {
  if (node == nullptr) return;
  const float half = node->getContentSize().width / 2;
  // The shift offsets a shrink toward the left edge: with the anchor there and a width of 100, the
  // node is at +50 with no width halfway through, so its middle stays put.
  node->runAction(gx::GxSequence::create(gx::GxMoveBy::create(kFlipHalfSeconds, gx::GxPoint(half, 0)),
                                         gx::GxMoveBy::create(kFlipHalfSeconds, gx::GxPoint(-half, 0)), nullptr));
  node->runAction(gx::GxSequence::create(gx::GxScaleTo::create(kFlipHalfSeconds, 0.0f, 1.0f),
                                         gx::GxScaleTo::create(kFlipHalfSeconds, 1.0f, 1.0f), nullptr));
}
