// The activity time and requirement texts: the expressions' parts, their
// Chinese display and the requirement of each kind.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/activities/ActivityTexts.h"

namespace {

using Parts = std::array<int, 6>;

// The array is not initialised, so the result is meaningful because the parser writes all six
// parts, with -1 for a part the expression lacks. The order is year, month, day, hour, minute,
// second.
Parts Parse(const std::string& expr) {
  Parts p;
  ParseActivityTimeExpr(expr, p[0], p[1], p[2], p[3], p[4], p[5]);
  return p;
}

// The text is both input and output: the function replaces or extends what it is given. It works
// in GB18030 while the expectations here are UTF-8, hence a conversion on either side.
std::string TimeText(const std::string& expr, const std::string& start = "") {
  std::string text = UTF8ToGB18030(start);
  GetActivityTimeText(text, expr);
  return GB18030ToUTF8(text);
}

TEST(ActivityTexts, TimeExpressionsGiveTheirPartsAndTheirText) {
  // Parts are cut off in turn by their separators. In "TTP 2014-05-01" the two dashes end 2014 and
  // 5, no space or colon follows, and the remaining "01" becomes second 1 while day, hour and
  // minute stay -1. A part of -1 is left out of the text along with its unit.
  const struct {
    const char* expr;
    Parts parts;
    const char* text;
  } cases[] = {
      {"TTP 2014-05-01 10:30:00", {2014, 5, 1, 10, 30, 0}, "2014年05月01日 10时:30分:00秒"},
      {"PTP 10:30:00", {-1, -1, -1, 10, 30, 0}, " 10时:30分:00秒"},
      {"PTP 05-01 08:00:00", {-1, 5, 1, 8, 0, 0}, "05月01日 08时:00分:00秒"},
      {"PTP 15 00:00:00", {-1, -1, 15, 0, 0, 0}, "15日 00时:00分:00秒"},
      // The rest after the last separator is the second.
      {"TTP 2014-05-01", {2014, 5, -1, -1, -1, 1}, "2014年05月:01秒"},
      // The fourth character is skipped whatever it is.
      {"TTPx2014-05-01 10:30:00", {2014, 5, 1, 10, 30, 0}, "2014年05月01日 10时:30分:00秒"},
      // Letters in a field: read as far as the leading digits, 0 for none.
      {"TTP 20x4-ab-01 1h:30:0s", {20, 0, 1, 1, 30, 0}, "20年00月01日 01时:30分:00秒"},
      {"PTP ", {-1, -1, -1, -1, -1, 0}, ":00秒"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Parse(c.expr), c.parts) << c.expr;
    EXPECT_EQ(TimeText(c.expr), c.text) << c.expr;
  }
}

TEST(ActivityTexts, NoTimeLeavesTheStartingText) {
  // The tag has to be upper case and followed by a fourth character. "TTP" alone therefore gives
  // no parts, whereas "PTP " in the test above already gives second 0.
  for (const char* expr : {"A", "NS", "TTP", "PTP", "ttp 2014-05-01 10:30:00", "", "AB", "N"}) {
    EXPECT_EQ(Parse(expr), Parts({-1, -1, -1, -1, -1, -1})) << expr;
    EXPECT_EQ(TimeText(expr), "") << expr;
    EXPECT_EQ(TimeText(expr, "开始"), "开始") << expr;
  }
}

TEST(ActivityTexts, AYearReplacesTheStartingTextAndOtherPartsExtendIt) {
  EXPECT_EQ(TimeText("TTP 2014-05-01 10:30:00", "开始"), "2014年05月01日 10时:30分:00秒");
  EXPECT_EQ(TimeText("PTP 10:30:00", "每天"), "每天 10时:30分:00秒");
}

TEST(ActivityTexts, NumbersBeyondTheIntRangeAreHeldAtItsEnds) {
  EXPECT_EQ(Parse("PTP 99999999999:99999999999:1"), Parts({-1, -1, -1, 2147483647, 2147483647, 1}));
  // The first dash ends an empty year, which reads as 0. The month runs to the next dash and is
  // held at 2147483647, and what remains, "-2", is the second.
  EXPECT_EQ(Parse("TTP -99999999999 --2"), Parts({0, 2147483647, -1, -1, -1, -2}));
}

TEST(ActivityTexts, RequirementTextsByKind) {
  // The required and the current value are passed as finished texts. Kind 1 prints the required
  // one when met and the current one when not, so the unmet row shows x1 although x2 is asked for.
  // Kinds 2 to 4 show the required value alone when met and both when not. The kinds tried beyond
  // 4 give an empty text.
  const struct {
    uint8_t kind;
    bool met;
    const char* text;
  } cases[] = {
      {0, true, "此活动无要求!"},
      {0, false, "此活动无要求!"},
      {1, true, "玄铁x2"},
      {1, false, "缺少物品玄铁x1"},
      {2, true, "达到等级[color=ff0000ff]30[/color]"},
      {2, false, "要求等级[color=ff0000ff]30[/color] 当前等级[color=ff0000ff]玄铁x1[/color]"},
      {3, true, "拥有元宝[color=ff0000ff]30[/color]"},
      {3, false, "需要拥有元宝[color=ff0000ff]30[/color] 当前拥有元宝[color=ff0000ff]玄铁x1[/color]"},
      {4, true, "Vip等级达到[color=ff0000ff]30[/color]"},
      {4, false, "需要Vip等级[color=ff0000ff]30[/color] 当前Vip等级[color=ff0000ff]玄铁x1[/color]"},
      {5, true, ""},
      {7, false, ""},
      {255, true, ""},
  };
  for (const auto& c : cases) {
    // Kind 1 needs an item text and the others a number, while the current value is the same item
    // text throughout. That makes it easy to see in the result which argument went where.
    const std::string need = UTF8ToGB18030(c.kind == 1 ? "玄铁x2" : "30");
    EXPECT_EQ(GB18030ToUTF8(GetActivityConditionText(c.kind, need, UTF8ToGB18030("玄铁x1"), c.met)), c.text)
        << int(c.kind) << " " << c.met;
  }
}

TEST(ActivityTexts, LevelNotMetShowsTheRequiredAndTheCurrentLevel) {
  EXPECT_EQ(GetActivityConditionText(2, "30", "25", false),
            UTF8ToGB18030("要求等级[color=ff0000ff]30[/color] 当前等级[color=ff0000ff]25[/color]"));
}

TEST(ActivityTexts, ServerTextsAreShownAsTheyComeNeverAsAFormat) {
  // In a printf format %s would read a missing argument and %n would write through one, so these
  // texts have to be joined in as plain data.
  EXPECT_EQ(GetActivityConditionText(1, "%s%n%d", "", true), "%s%n%d");
  EXPECT_EQ(GetActivityConditionText(2, "%s", "%n", false),
            UTF8ToGB18030("要求等级[color=ff0000ff]%s[/color] 当前等级[color=ff0000ff]%n[/color]"));
}

}  // namespace
