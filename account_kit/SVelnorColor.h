#pragma once

// A colour of the kit: red, green, blue and alpha, each from 0 to 1.
struct SVelnorColor {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 1;
  bool operator==(const SVelnorColor&) const = default;
};
