/*
 * Turns time expressions and requirement values into display text. ParseActivityTimeExpr cuts the
 * expression from left to right into six numbers, with -1 marking a part that was not given, and
 * GetActivityTimeText writes only the parts that are not -1. The requirement text is built
 * separately from a pair of Chinese phrases per kind. Literals here are UTF-8 and pass through Gbk
 * before they join text that is already GBK.
 */
#include "game/dialogs/activities/ActivityTexts.h"

#include <string>
#include <string_view>

#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/ui/UIXmlFile.h"

namespace {

constexpr size_t kKeywordLength = 3;
constexpr size_t kRestStart = 4;  // one character after the keyword is skipped

// Reads the number before the separator into part and moves rest past it;
// nothing when the separator is not in rest.
void ReadBefore(std::string_view& rest, char separator, int& part) {
  const size_t at = rest.find(separator);
  if (at == std::string_view::npos) return;
  part = ReadWholeNumber(std::string(rest.substr(0, at)));
  rest.remove_prefix(at + 1);
}

std::string Red(const std::string& value) { return "[color=ff0000ff]" + value + "[/color]"; }

std::string Gbk(const char* utf8) { return UTF8ToGB18030(utf8); }

}  // namespace

void ParseActivityTimeExpr(std::string expr, int& year, int& month, int& day, int& hour, int& minute, int& second) {
  year = month = day = hour = minute = second = -1;
  const std::string_view keyword = std::string_view(expr).substr(0, kKeywordLength);
  if (expr == "A" || expr == "NS" || (keyword != "TTP" && keyword != "PTP")) return;
  // A bare keyword has no time after it.
  if (expr.size() < kRestStart) return;
  // The length test must come first, since substr throws when its start lies past the end. "TTP
  // 2014-05-06 10:20:30" leaves "2014-05-06 10:20:30" here.
  std::string_view rest = std::string_view(expr).substr(kRestStart);
  if (keyword == "TTP") {
    ReadBefore(rest, '-', year);
    ReadBefore(rest, '-', month);
  } else if (rest.find('-') != std::string_view::npos) {
    // The month is optional in this form: "PTP 5 10:00:00" has no dash, so month stays -1 and 5 is
    // read as the day.
    ReadBefore(rest, '-', month);
  }
  ReadBefore(rest, ' ', day);
  ReadBefore(rest, ':', hour);
  ReadBefore(rest, ':', minute);
  second = ReadWholeNumber(std::string(rest));
}

void GetActivityTimeText(std::string& text, const std::string& expr) {
  int year, month, day, hour, minute, second;
  ParseActivityTimeExpr(expr, year, month, day, hour, minute, second);
  // The year assigns without the old text, while the later parts put the old text in front. With
  // an empty start, "PTP 5 10:00:00" gives "05日 10时:00分:00秒".
  if (year != -1) text = FormatToBuffer("%d%s", year, Gbk("年").c_str());
  if (month != -1) text = FormatToBuffer("%s%02d%s", text.c_str(), month, Gbk("月").c_str());
  if (day != -1) text = FormatToBuffer("%s%02d%s", text.c_str(), day, Gbk("日").c_str());
  if (hour != -1) text = FormatToBuffer("%s %02d%s", text.c_str(), hour, Gbk("时").c_str());
  if (minute != -1) text = FormatToBuffer("%s:%02d%s", text.c_str(), minute, Gbk("分").c_str());
  if (second != -1) text = FormatToBuffer("%s:%02d%s", text.c_str(), second, Gbk("秒").c_str());
}

// need and current are inserted as they come, so they must already be GBK. For kind 2 with need
// "30" and current "25", the unmet text is 要求等级 and a red 30, then 当前等级 and a red 25; the met text
// is 达到等级 and a red 30.
std::string GetActivityConditionText(uint8_t kind, const std::string& need, const std::string& current, bool met) {
  // The met form, and the not-met form's two halves.
  const char* metForm = nullptr;
  const char* needForm = nullptr;
  const char* currentForm = nullptr;
  switch (kind) {
    case 0:
      return FormatToBuffer("%s", Gbk("此活动无要求!").c_str());
    case 1:
      return met ? FormatToBuffer("%s", need.c_str()) : FormatToBuffer("%s%s", Gbk("缺少物品").c_str(), current.c_str());
    case 2:
      metForm = "达到等级";
      needForm = "要求等级";
      currentForm = " 当前等级";
      break;
    case 3:
      metForm = "拥有元宝";
      needForm = "需要拥有元宝";
      currentForm = " 当前拥有元宝";
      break;
    case 4:
      metForm = "Vip等级达到";
      needForm = "需要Vip等级";
      currentForm = " 当前Vip等级";
      break;
    default:
      // Leaving here keeps the null phrase pointers from reaching Gbk below.
      return std::string();
  }
  if (met) return FormatToBuffer("%s%s", Gbk(metForm).c_str(), Red(need).c_str());
  return FormatToBuffer("%s%s%s%s", Gbk(needForm).c_str(), Red(need).c_str(), Gbk(currentForm).c_str(),
                        Red(current).c_str());
}
