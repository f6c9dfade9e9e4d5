/*
 * Checks the small shared helpers: float comparison, unit conversion, id and kind tests, random
 * draws and placeholder replacement. The random helpers are tested in two ways, by seeding
 * std::srand and by scripting the raw draws with CScriptedRandom, which makes each result
 * predictable. Most cases sit on a limit, where a changed comparison or rounding would show.
 */
#include "game/data/CommonFunctions.h"
#include "game/data/tests/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

// The tolerance itself still counts as equal: 1.0 and 1.5 match at 0.5. NAN is reported as equal
// too, so this comparison cannot be used to filter it out.
TEST(CommonFunctions, FloatComparisonAllowsTheTolerance) {
  EXPECT_TRUE(IsFloatEqual(1.0f, 1.5f, 0.5f));
  EXPECT_TRUE(IsFloatEqual(1.5f, 1.0f, 0.5f));
  EXPECT_FALSE(IsFloatEqual(1.0f, 1.6f, 0.5f));
  EXPECT_TRUE(IsFloatEqual(NAN, 1.0f, 0.1f));
}

// One map unit is 128 screen units. Conversion to the screen cuts towards zero: 0.004 * 128 is
// 0.512 and gives 0. ROUND instead takes halves away from zero, and both stop at the int limit.
TEST(CommonFunctions, MapAndScreenUnits) {
  EXPECT_EQ(ScreenXtoMapX(64), 0.5f);
  EXPECT_EQ(ScreenYtoMapY(-256), -2.0f);
  EXPECT_EQ(MapXtoScreenX(0.004f), 0);
  EXPECT_EQ(MapXtoScreenX(-0.004f), 0);
  EXPECT_EQ(MapYtoScreenY(2.5f), 320);
  EXPECT_EQ(MapXtoScreenX(1e30f), INT32_MAX);  // beyond the int range: the limit
  EXPECT_EQ(MapXtoScreenX(NAN), 0);

  EXPECT_EQ(ROUND(2.5), 3);
  EXPECT_EQ(ROUND(-2.5), -3);
  EXPECT_EQ(ROUND(-2.4), -2);
  EXPECT_EQ(ROUND(2.49), 2);
  EXPECT_EQ(ROUND(1e300), INT32_MAX);
}

// A union id is the map id times 10000 plus the NPC id, so 1230045 splits into 123 and 45.
TEST(CommonFunctions, IdsKindsAndNames) {
  EXPECT_EQ(GetMapID_ByUnionID(123 * 10000 + 45), 123u);
  EXPECT_EQ(GetNpcID_ByUnionID(123 * 10000 + 45), 45u);

  EXPECT_TRUE(IsEquipPanel(5));
  EXPECT_FALSE(IsEquipPanel(4));
  EXPECT_TRUE(IsMingGePanel(22));
  EXPECT_TRUE(IsMingGePanel(23));
  EXPECT_FALSE(IsMingGePanel(24));
  for (uint8_t kind = 0; kind < 8; ++kind) EXPECT_EQ(IsDeadWar(kind), kind >= 3 && kind <= 5) << int(kind);
  EXPECT_TRUE(IsExpItem(6, 3));
  EXPECT_FALSE(IsExpItem(6, 4));
  EXPECT_TRUE(IsWuXingShi(6, 4));
  EXPECT_FALSE(IsWuXingShi(5, 4));

  EXPECT_STREQ(GetEquipPanelPosName(0), "\xCE\xE4\xC6\xF7");  // 武器
  EXPECT_STREQ(GetEquipPanelPosName(5), "\xBD\xE4\xD6\xB8");  // 戒指
  EXPECT_STREQ(GetEquipPanelPosName(6), "\xCE\xB4\xD6\xAA");  // 未知
  EXPECT_STREQ(g_TeamNameSuffix, "\xB5\xC4\xB6\xD3\xCE\xE9");  // 的队伍

  // The distance limit is exclusive: 119.9 is near, exactly 120 is not.
  EXPECT_TRUE(IsNearNpc({0, 0}, {119.9f, 0}));
  EXPECT_FALSE(IsNearNpc({0, 0}, {0, 120}));

  // Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest eight.
  const gx::_gxColor3B colour = SM_MAKE_CCC(255 * 65536 + 128 * 256);
  EXPECT_EQ(colour.r, 255);
  EXPECT_EQ(colour.g, 128);
  EXPECT_EQ(colour.b, 0);
}

TEST(CommonFunctions, RandIntStaysInItsClosedRange) {
  // The fixed seed makes the 200 draws the same on each run with the same C library.
  std::srand(7);
  bool seen[4] = {};
  for (int i = 0; i < 200; ++i) {
    const int value = RandInt(3, 0);  // reversed bounds are swapped
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 3);
    seen[value] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
  EXPECT_EQ(RandInt(5, 5), 5);
}

TEST(CommonFunctions, RandomHelpersFromScriptedDraws) {
  // Half of the 31-bit draw range. A draw is scaled to the range, not reduced by a remainder:
  // -5..5 holds 11 values, half of that is 5.5, cut to an offset of 5, which gives 0.
  const int half = 1 << 30;
  const int top = 2147483647;
  const struct {
    int low, high, draw, expected;
  } ints[] = {
      {0, 99, 0, 0}, {0, 99, top, 99}, {-5, 5, half, 0}, {5, -5, half, 0}, {1, 3, half, 2}, {7, 7, top, 7},
  };
  for (const auto& c : ints) {
    CScriptedRandom draws({c.draw});
    EXPECT_EQ(RandInt(c.low, c.high), c.expected) << c.low << ".." << c.high << " draw " << c.draw;
    // One draw is used even for 7..7, so equal bounds do not shift the draws that follow.
    EXPECT_EQ(draws.Taken(), 1u);
  }
  const struct {
    float a, b;
    int draw;
    float expected;
  } floats[] = {
      {0, 1, 0, 0.0f}, {1, 0, half, 0.5f}, {-0.05f, 0.05f, 0, -0.05f}, {0.5f, 2.5f, half, 1.5f}, {2, 2, top, 2.0f},
  };
  for (const auto& c : floats) {
    CScriptedRandom draws({c.draw});
    EXPECT_FLOAT_EQ(RandFloat(c.a, c.b), c.expected) << c.a << ".." << c.b << " draw " << c.draw;
  }
  CScriptedRandom draws({3, 4});
  EXPECT_EQ(RandDraw(), 3);
  EXPECT_EQ(RandDraw(), 4);
  EXPECT_EQ(RandDraw(), 4);  // the last value repeats
}

TEST(CommonFunctions, RandomIndexFollowsTheRates) {
  const int rates[] = {0, 30, -1, 70};
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::srand(seed);
    const int draw = RandInt(1, 100);
    // Seeding again repeats the draw just seen. This relies on RandomArrayFromRate drawing once
    // from 1 to the sum of the positive rates, here 100: 1 to 30 picks index 1, 31 to 100 picks
    // index 3.
    std::srand(seed);
    int index = 5;
    ASSERT_TRUE(RandomArrayFromRate(rates, 4, index));
    EXPECT_EQ(index, draw <= 30 ? 1 : 3) << "draw " << draw;
  }

  const int none[] = {0, -1, 0};
  const int huge[] = {INT32_MAX, 1};
  // Only the first entry is positive, so the accepted count of 100 has to give index 0.
  int many[101] = {1};
  const struct {
    const char* name;
    const int* rates;
    uint32_t count;
  } refused[] = {
      {"no positive rate", none, 3},
      {"null list", nullptr, 3},
      {"count 0", rates, 0},
      {"count above 100", many, 101},
      {"sum beyond 31 bits", huge, 2},
  };
  for (const auto& c : refused) {
    int index = 5;
    EXPECT_FALSE(RandomArrayFromRate(c.rates, c.count, index)) << c.name;
    // A refusal overwrites the caller's index with -1 instead of leaving the 5.
    EXPECT_EQ(index, -1) << c.name;
  }
  int index = 5;
  EXPECT_TRUE(RandomArrayFromRate(many, 100, index));
  EXPECT_EQ(index, 0);
}

TEST(CommonFunctions, StringReplaceFillsEveryPlaceholder) {
  const struct {
    const char* text;
    const char* pattern;
    const char* replacement;
    const char* result;
  } cases[] = {
      {"&name0 joins &name0's team", "&name0", "Lin", "Lin joins Lin's team"},  // a match at 0 too
      {"a-b-c", "-", "--", "a--b--c"},      // a replacement holding the pattern is not replaced again
      {"xx", "x", "xx", "xxxx"},
      {"&&name0", "&name0", "&", "&&"},
      {"no match", "&name1", "x", "no match"},
      {"abc", "", "x", "abc"},              // an empty pattern changes nothing
      {"aaa", "aa", "b", "ba"},
      {"&001&002", "&00", "", "12"},
      {"<<", "<", "<<", "<<<<"},  // a replacement holding the pattern is not searched again
      {"", "a", "b", ""},
  };
  // Matches are taken from left to right without overlap: in "aaa" the first two letters become
  // "b", the search goes on at the third, and "ba" remains.
  for (const auto& c : cases) {
    std::string text = c.text;
    StringReplace(text, c.pattern, c.replacement);
    EXPECT_EQ(text, c.result) << c.text;
  }
}
