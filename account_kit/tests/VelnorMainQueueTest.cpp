/*
 * Checks that the queue holds posted callbacks until pump() runs them, in posting order and on the
 * pumping thread, and that pump() returns how many it ran.
 */
#include "account_kit/VelnorMainQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(VelnorMainQueue, RunsPostedWorkInOrderOnThePumpingThread) {
  VelnorMainQueue queue;
  std::vector<int> ran;
  std::thread::id where;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) queue.post([&, i] {
      ran.push_back(i);
      where = std::this_thread::get_id();
    });
  });
  // The join puts all three posts before the check, so an empty vector shows that posting alone
  // runs nothing.
  worker.join();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.pump(), 3u);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(where, std::this_thread::get_id());
}

// Work posted by work waits for the next frame's pump.
TEST(VelnorMainQueue, WorkPostedWhilePumpingWaitsForTheNextPump) {
  VelnorMainQueue queue;
  int second = 0;
  queue.post([&] { queue.post([&] { ++second; }); });
  EXPECT_EQ(queue.pump(), 1u);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(queue.pump(), 1u);
  EXPECT_EQ(second, 1);
}

}  // namespace
