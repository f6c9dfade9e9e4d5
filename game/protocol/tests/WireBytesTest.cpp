#include <gtest/gtest.h>

#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

// The hand-written encoder of the record tests agrees with the archive's
// published byte forms.
TEST(WireBytes, MatchesTheArchiveForms) {
  EXPECT_EQ(I32(0), (Bytes{0x04, 0x80}));
  EXPECT_EQ(U32(300), (Bytes{0x05, 0x2C, 0x82}));
  EXPECT_EQ(I32(-1), (Bytes{0x04, 0x7F, 0x7F, 0x7F, 0x7F, 0x8F}));
  EXPECT_EQ(I64(-1), Cat({{0x06}, Bytes(9, 0x7F), {0x81}}));
  EXPECT_EQ(Bool(true), (Bytes{0x0A, 0x01}));
  EXPECT_EQ(F32(1.0f), (Bytes{0x08, 0x00, 0x00, 0x80, 0x3F}));
  EXPECT_EQ(Str("abc"), (Bytes{0x0D, 0x1E, 0x83, 'a', 'b', 'c'}));
  EXPECT_EQ(U16(0x1234), (Bytes{0x03, 0x34, 0x12}));
}

}  // namespace
