#include "game/battle/fighters/CGodBattleMng.h"

#include <gtest/gtest.h>

// The manager is built by the static initialisers, before any test runs, and
// the accessor hands out that one object on every call.
TEST(CGodBattleMngTest, TheAccessorReachesTheOneManagerBuiltAtStartUp) {
  CGodBattleMng* manager = GetGodBattleMng();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(GetGodBattleMng(), manager);
}
