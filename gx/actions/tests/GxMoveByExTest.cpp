/*
 * Runs two moves on one node, with the node set back between their steps, and a copied move on a
 * node of its own.
 */
#include "gx/actions/GxMoveByEx.h"

#include "gx/scene/GxNode.h"
#include "gx/testing/SceneFixture.h"

#include <gtest/gtest.h>

using namespace gx;

namespace {

using GxMoveByExTest = gx::test::SceneFixture;

TEST_F(GxMoveByExTest, MovesOnFromWhereverTheTargetStandsSoMovesAddUp) {
  GxNode* node = GxNode::create();
  node->setPosition(GxPoint(10, 20));
  GxMoveByEx* rise = GxMoveByEx::create(1.0f, GxPoint(0, 100));
  GxMoveByEx* jump = GxMoveByEx::create(0.0f, GxPoint(0, 30));
  rise->startWithTarget(node);
  rise->step(0);
  rise->step(0.5f);
  EXPECT_FLOAT_EQ(node->getPositionY(), 70);
  // Moved by other means: the rise goes on from there.
  node->setPosition(GxPoint(0, 0));
  jump->startWithTarget(node);
  jump->step(0);
  jump->step(0.01f);
  EXPECT_TRUE(jump->isDone());
  EXPECT_FLOAT_EQ(node->getPositionY(), 30);
  // The rise has half of its 100 left, which lands on the jump's 30 and gives 80; x stays at the
  // reset 0, not 10.
  rise->step(0.5f);
  EXPECT_TRUE(rise->isDone());
  EXPECT_FLOAT_EQ(node->getPositionY(), 80);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);
}

TEST_F(GxMoveByExTest, ACopyMovesLikeTheOriginal) {
  GxMoveByEx* move = GxMoveByEx::create(2.0f, GxPoint(40, 0));
  auto* copy = static_cast<GxMoveByEx*>(move->copy());
  GxNode* node = GxNode::create();
  copy->startWithTarget(node);
  copy->step(0);
  copy->step(1.0f);
  // Half of the 2 seconds gives half of the 40.
  EXPECT_FLOAT_EQ(node->getPositionX(), 20);
  copy->release();
}

}  // namespace
