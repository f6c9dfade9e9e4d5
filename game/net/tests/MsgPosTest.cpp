/*
 * Checks the packing of coordinates into 16-bit steps of one twentieth, and the serializer that
 * writes a position as two such values and reads them back.
 */
#include "game/net/MsgPos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/net/MemoryBuffer.h"

namespace {

// 0.07 * 20 is 1.4 and becomes 1. Values past either end are held at 32767 or -32768 instead of
// wrapping, and NaN becomes 0.
TEST(MsgPos, PackRoundsToTheNearestStepAndHoldsTheRange) {
  const struct {
    float x;
    short v;
  } cases[] = {
      {10.0f, 200},     {0.07f, 1},        {-1.0f, -20},      {-0.07f, -1},     {0.0f, 0},
      {1638.35f, 32767}, {5000.0f, 32767}, {-1638.4f, -32768}, {-5000.0f, -32768}, {NAN, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PackMsgPosValue(c.x), c.v) << c.x;
  }
}

TEST(MsgPos, UnpackIsTwentiethSteps) {
  EXPECT_FLOAT_EQ(UnpackMsgPosValue(200), 10.0f);
  EXPECT_FLOAT_EQ(UnpackMsgPosValue(-20), -1.0f);
}

struct SPos {
  float x = 0;
  float y = 0;
};

TEST(MsgPos, SerializeWritesTwoShortsAndReadsThemBack) {
  SPos pos{10.0f, -1.0f};
  CMemoryBuffer buffer;
  CSerializer ar;
  ar.BeginWriting(buffer, true);
  EXPECT_TRUE(SerializeMsgPos(pos, ar));
  ar.EndWriting();
  // 200 is 0x00C8 and -20 is 0xFFEC, written low byte first after a leading 0x02.
  const std::vector<uint8_t> expected = {0x02, 0xC8, 0x00, 0x02, 0xEC, 0xFF};
  ASSERT_EQ(buffer.GetLength(), expected.size());
  EXPECT_EQ(std::vector<uint8_t>(buffer.GetData(), buffer.GetData() + buffer.GetLength()), expected);

  SPos read;
  ar.BeginReading(buffer, true);
  EXPECT_TRUE(SerializeMsgPos(read, ar));
  EXPECT_FLOAT_EQ(read.x, 10.0f);
  EXPECT_FLOAT_EQ(read.y, -1.0f);
  // The buffer is used up, so this read fails and must leave the earlier x in place.
  EXPECT_FALSE(SerializeMsgPos(read, ar));
  EXPECT_FLOAT_EQ(read.x, 10.0f);
}

}  // namespace
