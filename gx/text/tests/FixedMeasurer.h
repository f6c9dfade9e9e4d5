/*
 * Gives text fixed sizes without any font, so that expected positions can be worked out by hand,
 * and counts the calls made to each of its two measuring methods.
 */
#pragma once

#include <string_view>

#include "gx/text/GxTextLayout.h"

namespace gx::test {

// Every single-byte character 10 wide, every multi-byte character 20, lines
// 16 high.
class FixedMeasurer : public GxTextMeasurer {
 public:
  static constexpr float kCharacter = 10;
  static constexpr float kWide = 20;
  static constexpr float kLine = 16;

  GxSize measureRun(std::string_view text) override {
    ++runs;
    return {kCharacter * static_cast<float>(text.size()), kLine};
  }
  GxSize measureWideCharacter() override {
    ++wides;
    return {kWide, kLine};
  }

  int runs = 0;
  int wides = 0;
};

}  // namespace gx::test
