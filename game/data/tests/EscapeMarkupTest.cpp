#include "game/data/EscapeMarkup.h"

#include <gtest/gtest.h>

#include "gx/text/GxTextMarkup.h"

namespace {

// Only a "[" that opens a tag, or could with the text that follows, turns
// full-width, and the "]" that closes it with it; every other bracket is
// text and stays.
TEST(EscapeMarkupTest, OnlyBracketsThatWouldOpenATagChange) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"[王]", "[王]"},
      {"[对方]拒绝了您的组队邀请！", "[对方]拒绝了您的组队邀请！"},
      {"a]b[d", "a]b[d"},
      {"[b]", "[b]"},
      {"[color=ff0000ff]x", "［color=ff0000ff］x"},
      {"[/color]", "［/color］"},
      {"[/王", "［/王"},
      {"a[br]b", "a［br］b"},
      {"[begin1]", "［begin1］"},
      {"[[color=ff0000ff]x]", "[［color=ff0000ff］x]"},
      {"x[", "x［"},     // "br]" after it would make a line break
      {"x[co", "x［co"},
  };
  for (const auto& c : cases) {
    const std::string shown = EscapeMarkup(c.text);
    EXPECT_EQ(shown, c.shown) << c.text;
    // Nothing of it is read as markup, whatever markup follows it.
    const std::string marked = shown + "br]" + "lor=ff0000ff]y";
    EXPECT_FALSE(gx::gxHasMarkup(shown)) << c.text;
    EXPECT_EQ(gx::gxStripMarkup(marked), marked) << c.text;
  }
}

}  // namespace
