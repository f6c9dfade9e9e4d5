#include "game/ui/TouchPriority.h"

#include "gx/base/GxAutoreleasePool.h"
#include "gx/scene/GxNode.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// A chain of nodes, the first the top; z-orders given from the top down.
class Chain {
 public:
  explicit Chain(const std::vector<int>& zOrders) {
    m_pTop = new gx::GxNode();
    gx::GxNode* at = m_pTop;
    for (int z : zOrders) {
      gx::GxNode* child = gx::GxNode::create();
      at->addChild(child, z);
      at = child;
    }
    m_pLeaf = at;
  }
  ~Chain() {
    m_pTop->release();
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  gx::GxNode* leaf() const { return m_pLeaf; }

 private:
  gx::GxNode* m_pTop;
  gx::GxNode* m_pLeaf;
};

TEST(GetTouchPriority, WeighsEachLevelTenTimesTheOneBelow) {
  // z 5 under 2 under 1 under a top node at 0: depth 4.
  const Chain chain({1, 2, 5});
  EXPECT_EQ(GetTouchPriority(chain.leaf()), (5 + 20 + 100) * 1000000);
  EXPECT_EQ(GetTouchPriority(nullptr), 0);
}

TEST(GetTouchPriority, SumsBeyondTheIntRangeKeepTheirOrderInsteadOfWrapping) {
  // Node 40 under 510 under a top at 0: 40 × 10^7 + 510 × 10^8 overflows 32 bits.
  const Chain high({510, 40});
  const Chain lower({509, 40});
  EXPECT_GT(GetTouchPriority(high.leaf()), GetTouchPriority(lower.leaf()));
  EXPECT_GT(GetTouchPriority(lower.leaf()), 0);
}

TEST(GetTouchPriority, MenusOfHigherDialogsWeighMoreInTheDialogTree) {
  // scene → game layer (0) → UI root (1) → dialog (z) → window → menu (0).
  const int dialogs[] = {0, 2, 10, 499, 500, 5000, 10000};
  std::vector<int> weights;
  for (int dialog : dialogs) {
    for (int window : {0, 3}) {
      const Chain chain({0, 1, dialog, window, 0});
      weights.push_back(GetTouchPriority(chain.leaf()));
    }
  }
  for (std::size_t i = 1; i < weights.size(); ++i) EXPECT_LT(weights[i - 1], weights[i]) << i;
  EXPECT_GT(weights.back(), INT_MIN + 1);  // negating it stays in range
}

TEST(GetTouchPriority, DeepChainsAndNegativeOrdersStayInRange) {
  const Chain deep(std::vector<int>(40, 10000));
  const Chain deepLower(std::vector<int>(40, 9000));
  EXPECT_GE(GetTouchPriority(deep.leaf()), GetTouchPriority(deepLower.leaf()));
  EXPECT_LT(GetTouchPriority(deep.leaf()), INT_MAX + 0LL + 1);
  const Chain negative({-5000, 0, 0});
  EXPECT_LT(GetTouchPriority(negative.leaf()), 0);
  EXPECT_GT(GetTouchPriority(negative.leaf()), INT_MIN);
}

}  // namespace
