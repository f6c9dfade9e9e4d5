/*
 * Tests the semaphore wrapper's naming, its refusals before creation and after destruction, its
 * counting, and its reuse after a second Create.
 */
#include "gx/platform/CSmSem.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

TEST(CSmSem, NamesFollowTheProcessSequenceFrom101) {
  CSmSem first;
  CSmSem second;
  const auto number = [](const CSmSem& sem) {
    const std::string& name = sem.GetName();
    EXPECT_EQ(name.rfind("gxAsync_Net_<", 0), 0u) << name;
    // The prefix is 13 characters long, and stoi stops at the first character after the digits.
    return std::stoi(name.substr(13));
  };
  // Only a lower bound, as semaphores made earlier in the process also use up numbers.
  EXPECT_GE(number(first), 101);
  EXPECT_EQ(number(second), number(first) + 1);
}

TEST(CSmSem, DoesNothingUntilCreated) {
  CSmSem sem;
  EXPECT_FALSE(sem.IsBuild());
  EXPECT_EQ(sem.Wait(), -1);
  EXPECT_FALSE(sem.Post());
  sem.Destroy();
}

TEST(CSmSem, CountsPostsAndWakesAWaiter) {
  CSmSem sem;
  ASSERT_TRUE(sem.Create());
  EXPECT_TRUE(sem.IsBuild());
  EXPECT_TRUE(sem.Post());
  EXPECT_TRUE(sem.Post());
  EXPECT_EQ(sem.Wait(), 0);
  EXPECT_EQ(sem.Wait(), 0);

  int result = -2;
  // The post may come before or after the thread starts waiting; the count makes both orders end
  // with 0.
  std::thread waiter([&] { result = sem.Wait(); });
  EXPECT_TRUE(sem.Post());
  waiter.join();
  EXPECT_EQ(result, 0);
}

TEST(CSmSem, CreatingAgainStartsAFreshSemaphore) {
  CSmSem sem;
  ASSERT_TRUE(sem.Create());
  EXPECT_TRUE(sem.Post());
  ASSERT_TRUE(sem.Create());
  EXPECT_TRUE(sem.IsBuild());
  EXPECT_TRUE(sem.Post());
  EXPECT_EQ(sem.Wait(), 0);

  sem.Destroy();
  sem.Destroy();
  EXPECT_FALSE(sem.IsBuild());
  EXPECT_FALSE(sem.Post());
  EXPECT_EQ(sem.Wait(), -1);
}
