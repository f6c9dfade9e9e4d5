/*
 * Checks the queue that hands work to the thread calling runPending: post only stores it, and
 * runPending runs what was already waiting, oldest first, and returns how many pieces it ran.
 */
#include "gx/platform/linux/GxMainRunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using gx::GxMainRunLoop;

TEST(GxMainRunLoop, RunsWorkPostedFromAnotherThreadOnTheCallingThreadInOrderOnce) {
  GxMainRunLoop::runPending();  // nothing left over from another test
  std::string order;
  std::thread::id ranOn;
  std::thread poster([&] {
    GxMainRunLoop::post([&] { order += 'a'; });
    GxMainRunLoop::post([&] {
      order += 'b';
      ranOn = std::this_thread::get_id();
    });
  });
  // After the join both pieces are queued, and the poster's locals are no longer needed: the work
  // captures only variables of this test.
  poster.join();
  EXPECT_EQ(order, "");  // nothing runs until the main thread asks
  EXPECT_EQ(GxMainRunLoop::runPending(), 2u);
  EXPECT_EQ(order, "ab");
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(GxMainRunLoop::runPending(), 0u);
  EXPECT_EQ(order, "ab");
}

TEST(GxMainRunLoop, WorkPostedWhileRunningWaitsForTheNextRun) {
  GxMainRunLoop::runPending();
  int runs = 0;
  GxMainRunLoop::post([&] {
    ++runs;
    GxMainRunLoop::post([&] { ++runs; });
  });
  EXPECT_EQ(GxMainRunLoop::runPending(), 1u);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(GxMainRunLoop::runPending(), 1u);
  EXPECT_EQ(runs, 2);
}

}  // namespace
