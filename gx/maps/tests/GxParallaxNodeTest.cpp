/*
 * Checks where a parallax node puts its children and that its list of ratios keeps step with them.
 * The fixture hangs the node under a root, so a test can move either one, and then visits the root
 * to bring the children's positions up to date.
 */
#include "gx/maps/GxParallaxNode.h"

#include "gx/base/GxArray.h"
#include "gx/maps/GxPointObject.h"
#include "gx/testing/SceneFixture.h"

#include <gtest/gtest.h>

namespace gx::test {
namespace {

class ParallaxNodeTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    m_pRoot = GxNode::create();
    m_pParallax = GxParallaxNode::create();
    m_pRoot->addChild(m_pParallax);
  }
  // The tag is set before adding, so the tag check below also shows that this form of addChild()
  // leaves it alone.
  GxNode* child(const GxPoint& ratio, const GxPoint& offset = GxPointZero, int tag = -1) {
    GxNode* node = GxNode::create();
    node->setTag(tag);
    m_pParallax->addChild(node, 0, ratio, offset);
    return node;
  }
  static void expectAt(GxNode* node, float x, float y) {
    EXPECT_FLOAT_EQ(node->getPositionX(), x);
    EXPECT_FLOAT_EQ(node->getPositionY(), y);
  }

  GxNode* m_pRoot = nullptr;
  GxParallaxNode* m_pParallax = nullptr;
};

TEST_F(ParallaxNodeTest, ChildrenMoveAtTheirRatioOfTheAbsolutePosition) {
  m_pParallax->setPosition(10, 0);
  GxNode* half = child({0.5f, 0.5f});
  GxNode* fixed = child({0, 0}, {7, 8});
  GxNode* together = child({1, 1}, {0, 5}, 3);
  expectAt(half, 5, 0);  // placed for the node's own position when added
  EXPECT_EQ(together->getTag(), 3);

  m_pParallax->setPosition(60, 0);
  m_pRoot->setPosition(40, 0);  // the absolute position becomes (100, 0)
  m_pRoot->visit();
  // The world place is to be offset + ratio × absolute position, and the child's position is that
  // less the node's own place: 0 + 0.5 × 100 − 100 = −50, and for the fixed child 7 + 0 − 100 =
  // −93.
  expectAt(half, -50, 0);
  expectAt(fixed, -93, 8);   // the world place stays at the offset
  expectAt(together, 0, 5);  // moves together with the node
}

TEST_F(ParallaxNodeTest, RemovingChildrenDropsTheirRatios) {
  GxNode* first = child({0.5f, 0.5f});
  GxNode* second = child({2, 2});
  m_pParallax->removeChild(first, true);
  ASSERT_EQ(m_pParallax->getParallaxArray()->count(), 1u);
  // The count alone would not show that the wrong entry was dropped, so the child of the remaining
  // one is compared.
  EXPECT_EQ(static_cast<GxPointObject*>(m_pParallax->getParallaxArray()->objectAtIndex(0))
                ->getChild(),
            second);
  EXPECT_EQ(m_pParallax->getChildrenCount(), 1u);

  m_pParallax->removeAllChildrenWithCleanup(true);
  EXPECT_EQ(m_pParallax->getParallaxArray()->count(), 0u);
  EXPECT_EQ(m_pParallax->getChildrenCount(), 0u);
}

TEST_F(ParallaxNodeTest, TheNodesOwnFormsAddAPlainChildAndAnUnsignedZAddsNothing) {
  GxNode* alone = GxNode::create();
  GxNode* withZ = GxNode::create();
  GxNode* withTag = GxNode::create();
  alone->setPosition(3, 4);
  m_pParallax->addChild(alone);
  m_pParallax->addChild(withZ, 1);
  m_pParallax->addChild(withTag, 2, 9);
  // The suffix in 3u matters: it picks a different overload than the int z above, and that one is
  // expected to add no child, so four calls leave three children and tag 7 is not found.
  m_pParallax->addChild(GxNode::create(), 3u, 7);
  EXPECT_EQ(m_pParallax->getChildrenCount(), 3u);
  EXPECT_EQ(m_pParallax->getChildByTag(9), withTag);
  EXPECT_EQ(m_pParallax->getChildByTag(7), nullptr);
  EXPECT_EQ(m_pParallax->getParallaxArray()->count(), 0u);
  m_pParallax->setPosition(100, 0);
  m_pRoot->visit();
  expectAt(alone, 3, 4);  // a plain child is not moved
}

TEST_F(ParallaxNodeTest, APointObjectIsMadeWithoutChild) {
  GxPointObject* point = GxPointObject::pointWithGxPoint({0.5f, 2}, {3, 4});
  EXPECT_EQ(point->getRatio().x, 0.5f);
  EXPECT_EQ(point->getRatio().y, 2.0f);
  EXPECT_EQ(point->getOffset().x, 3.0f);
  EXPECT_EQ(point->getOffset().y, 4.0f);
  EXPECT_EQ(point->getChild(), nullptr);
}

}  // namespace
}  // namespace gx::test
