#include "gx/base/GxScratchList.h"

#include <gtest/gtest.h>

using gx::GxScratchList;

// Nested loans hold lists of their own; a list given back is lent again
// empty, with the room it had grown to.
TEST(GxScratchListTest, NestedLoansAreApartAndAListComesBackEmptyWithItsRoom) {
  const int* grown = nullptr;
  {
    GxScratchList<int> outer;
    outer->assign(100, 1);
    grown = outer->data();
    GxScratchList<int> inner;
    EXPECT_TRUE(inner->empty());
    inner->push_back(2);
    EXPECT_NE(inner->data(), outer->data());
    EXPECT_EQ(outer->size(), 100u);
  }
  GxScratchList<int> again;
  EXPECT_TRUE(again->empty());
  EXPECT_GE(again->capacity(), 100u);
  EXPECT_EQ(again->data(), grown);
}
