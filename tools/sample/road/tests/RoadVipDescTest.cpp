// The road's stop of the VIP description: a level's privileges in three rows
// of the grid, dragged to the last row.

#include <gtest/gtest.h>

#include "tools/sample/road/tests/RoadRun.h"

namespace {

// Stop "vip description": the VIP list opens and level 3's details show its
// fourteen privileges, rows one and two in view; the drag brings the third
// row (two privileges) to the grid's foot, where it stays.
TEST(SampleRoad, VipDescriptionDragsToItsLastRow) {
  TempFolder pictures;
  SRoadRun run("vip description", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names description = {"VIP list", "VIP description"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"main screen before", {}},
                                           {"VIP list", {"VIP list"}},
                                           {"VIP description", description},
                                           {"VIP description last row", description},
                                           {"VIP list again", {"VIP list"}},
                                           {"main screen", {}}}));
  // The grid's lowest row: before the drag the second row fills its first
  // three cells (a red gift in the third); after it the third row holds only
  // two, a red gift first and nothing in the third cell.
  const SPicture before = ReadPicture(run.folder + "VIP_description.png");
  const SPicture after = ReadPicture(run.folder + "VIP_description_last_row.png");
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  EXPECT_GT(CountShades(before, 390, 330, 450, 390, {220, 70, 70}), 50);
  EXPECT_GT(CountShades(after, 156, 330, 216, 390, {220, 70, 70}), 50);
  EXPECT_LT(CountShades(after, 390, 330, 450, 390, {220, 70, 70}), 5);
  // The description's panel hides the list under it: where the list's 详情
  // and 充值 lie, the panel shows its own colour alone.
  ExpectScreenPixels(run.folder + "VIP_description.png",
                     {{700, 135, {44, 34, 28}, "panel over the first row's 详情"},
                      {790, 490, {44, 34, 28}, "panel over the eighth row's 充值"}},
                     false);
}

}  // namespace
