#include "game/net/HttpContentRange.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpContentRange, GivesTheFirstByteOfAWellFormedRangeOnly) {
  const struct {
    const char* value;
    long long first;
  } cases[] = {
      {"bytes 100-199/200", 100},
      {"bytes 0-0/1", 0},
      {"Bytes 5-9/*", 5},
      {"  bytes  70000-199999/200000 ", 70000},
      {"bytes 999999999999999999-999999999999999999/*", 999999999999999999},
      {"bytes */200", -1},            // the form of a refused range
      {"bytes 100-99/200", -1},       // last before first
      {"bytes 100-199/199", -1},      // last not inside the total
      {"bytes 100-199/", -1},
      {"bytes 100-199", -1},
      {"bytes -1-199/200", -1},
      {"bytes +1-199/200", -1},
      {"bytes 1000000000000000000-1000000000000000001/*", -1},  // too long to hold
      {"items 100-199/200", -1},
      {"bytes100-199/200", -1},
      {"bytes 100-199/200x", -1},
      {"", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HttpContentRangeFirst(c.value), c.first) << c.value;
  }
}

}  // namespace
