#include <gtest/gtest.h>

#include <vector>

#include "gx/sprites/GxSubQuads.h"

namespace {

using gx::gxQuad;
using gx::WordInfo;

WordInfo quadWord(int line, float x, float y, float width, float height,
              gx::_gxColor4B colour = {255, 0, 0, 255}) {
  WordInfo info;
  info.line = line;
  info.rect = gx::GxRect(x, y, width, height);
  info.colour = colour;
  return info;
}

// Word quads are the ones with a visible colour; joining quads have alpha 0
// and no area.
bool isJoin(const gxQuad& quad) {
  return quad.bl.colour.a == 0 && quad.bl.x == quad.tr.x && quad.bl.y == quad.tr.y;
}

TEST(SubQuads, OneQuadPerWordAndTwoPerLineChange) {
  // A 100 × 40 text: "ab" on line 1, "c" on line 2 below it.
  const std::vector<WordInfo> words{quadWord(1, 0, 20, 30, 20), quadWord(1, 30, 20, 40, 20),
                                    quadWord(2, 0, 0, 25, 20, {0, 255, 0, 128})};
  const std::vector<gxQuad> quads = gx::gxBuildSubQuads(words, {5, 6}, {100, 40});
  ASSERT_EQ(quads.size(), 5u);
  EXPECT_FALSE(isJoin(quads[0]));
  EXPECT_FALSE(isJoin(quads[1]));
  EXPECT_TRUE(isJoin(quads[2]));
  EXPECT_TRUE(isJoin(quads[3]));

  // Second word: placed at its rect plus the offset, its part of the texture.
  const gxQuad& second = quads[1];
  EXPECT_FLOAT_EQ(second.bl.x, 35);
  EXPECT_FLOAT_EQ(second.bl.y, 26);
  EXPECT_FLOAT_EQ(second.tr.x, 75);
  EXPECT_FLOAT_EQ(second.tr.y, 46);
  EXPECT_FLOAT_EQ(second.bl.u, 0.3f);
  EXPECT_FLOAT_EQ(second.tr.u, 0.7f);
  EXPECT_FLOAT_EQ(second.bl.v, 0.5f);
  EXPECT_FLOAT_EQ(second.tr.v, 0.0f);

  // The joins run from the top right of "b" to the bottom left of "c".
  EXPECT_FLOAT_EQ(quads[2].tl.x, 75);
  EXPECT_FLOAT_EQ(quads[2].tl.y, 46);
  EXPECT_FLOAT_EQ(quads[3].tl.x, 5);
  EXPECT_FLOAT_EQ(quads[3].tl.y, 6);

  const gxQuad& third = quads[4];
  EXPECT_EQ(third.tr.colour.g, 255);
  EXPECT_EQ(third.tr.colour.a, 128);
  EXPECT_FLOAT_EQ(third.bl.v, 1.0f);
  EXPECT_FLOAT_EQ(third.tl.v, 0.5f);
}

struct SkippedLines {
  const char* name;
  std::vector<int> lines;
  std::size_t quads;
};

class SubQuadsWithSkippedLines : public testing::TestWithParam<SkippedLines> {};

// Lines that do not start at 1 or jump by more than one (breaks at the start
// or in a row) still give exactly the quads that are written: every quad is a
// word or a join.
TEST_P(SubQuadsWithSkippedLines, WriteEveryQuadTheyCount) {
  std::vector<WordInfo> words;
  for (std::size_t i = 0; i < GetParam().lines.size(); ++i) {
    const int line = GetParam().lines[i];
    words.push_back(quadWord(line, 10.0f * static_cast<float>(i), 100.0f - 20.0f * line, 10, 20));
  }
  const std::vector<gxQuad> quads = gx::gxBuildSubQuads(words, {0, 0}, {100, 100});
  ASSERT_EQ(quads.size(), GetParam().quads);
  std::size_t wordQuads = 0;
  for (const gxQuad& quad : quads) {
    if (isJoin(quad)) continue;
    const WordInfo& w = words[wordQuads++];
    EXPECT_FLOAT_EQ(quad.bl.x, w.rect.origin.x);
    EXPECT_FLOAT_EQ(quad.bl.y, w.rect.origin.y);
    EXPECT_EQ(quad.bl.colour.a, 255);
  }
  EXPECT_EQ(wordQuads, words.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, SubQuadsWithSkippedLines,
                         testing::Values(SkippedLines{"TextStartingWithABreak", {2, 2}, 2},
                                         SkippedLines{"TwoBreaksInARow", {1, 3}, 4},
                                         SkippedLines{"BothAndAThirdLine", {3, 5, 6}, 7}),
                         [](const testing::TestParamInfo<SkippedLines>& info) {
                           return info.param.name;
                         });

TEST(SubQuads, NothingWithoutWordsOrArea) {
  EXPECT_TRUE(gx::gxBuildSubQuads({}, {0, 0}, {10, 10}).empty());
  EXPECT_TRUE(gx::gxBuildSubQuads({quadWord(1, 0, 0, 5, 5)}, {0, 0}, {0, 10}).empty());
}

}  // namespace
