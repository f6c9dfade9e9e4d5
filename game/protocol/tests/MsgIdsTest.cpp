/*
 * Tests six message id checks at their edges: both ends of each range are accepted, while the
 * neighbours just outside, 0 and 0xFFFF are refused.
 */
#include "game/protocol/MsgIds.h"

#include <gtest/gtest.h>

namespace {

TEST(MsgIds, EachCheckAcceptsExactlyItsRange) {
  const struct {
    bool (*check)(uint16_t);
    uint16_t first, last;
  } ranges[] = {
      {IsValidNMsg_C_GS, 30001, 32300}, {IsValidNMsg_GS_C, 35001, 38000}, {IsValidNMsg_C_CS, 40001, 40331},
      {IsValidNMsg_CS_C, 45001, 45303}, {IsValidNMsg_C_LS, 60001, 60100}, {IsValidNMsg_LS_C, 61001, 61100},
  };
  for (const auto& r : ranges) {
    SCOPED_TRACE(r.first);
    // For the first range, 30000 and 32301 must fail.
    EXPECT_FALSE(r.check(r.first - 1));
    EXPECT_TRUE(r.check(r.first));
    EXPECT_TRUE(r.check(r.last));
    EXPECT_FALSE(r.check(r.last + 1));
    EXPECT_FALSE(r.check(0));
    EXPECT_FALSE(r.check(0xFFFF));
  }
}

}  // namespace
