/*
 * Turns map units into pixels, rounds numbers, names equipment slots and replaces text. The pixel
 * conversions and the rounding all end in TruncateToInt, so they share its handling of
 * out-of-range values. No function here keeps changing state, so they can be called in any order.
 */
#include "game/data/CommonFunctions.h"

#include <climits>
#include <cmath>
#include <iterator>

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0) return INT_MAX;
  // The bound lies one below INT_MIN because a value such as -2147483648.5 still truncates to
  // INT_MIN.
  if (value <= -2147483649.0) return INT_MIN;
  return static_cast<int>(value);
}

int MapXtoScreenX(float mapX) { return TruncateToInt(mapX * 128.0); }
int MapYtoScreenY(float mapY) { return TruncateToInt(mapY * 128.0); }

// Moving half a unit away from zero before truncating turns 2.5 into 3 and -2.5 into -3.
int ROUND(double value) { return TruncateToInt(value >= 0 ? value + 0.5 : value - 0.5); }

const char* GetEquipPanelPosName(uint8_t slot) {
  static const char* const kNames[] = {
      "\xCE\xE4\xC6\xF7",  // 武器
      "\xCD\xB7\xB2\xBF",  // 头部
      "\xD2\xC2\xB7\xFE",  // 衣服
      "\xC5\xE4\xCA\xCE",  // 配饰
      "\xCF\xEE\xC1\xB4",  // 项链
      "\xBD\xE4\xD6\xB8",  // 戒指
  };
  return slot < std::size(kNames) ? kNames[slot] : "\xCE\xB4\xD6\xAA";  // 未知
}

void StringReplace(std::string& text, const std::string& pattern, const std::string& replacement) {
  if (pattern.empty()) return;
  for (size_t at = text.find(pattern); at != std::string::npos;
       at = text.find(pattern, at + replacement.size())) {
    text.replace(at, pattern.size(), replacement);
  }
}
