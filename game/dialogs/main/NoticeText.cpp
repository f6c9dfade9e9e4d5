/*
 * Cuts tagged news text into title and body pairs. Each pass of the loop finds the first title
 * tag, the first body tag and the title tag that ends the body, cuts both parts out, then drops
 * everything before that next title.
 */
#include "game/dialogs/main/NoticeText.h"

namespace {

constexpr std::string_view kTitleTag = "<title>";
constexpr std::string_view kBodyTag = "<body>";
constexpr size_t kPad = 2;

// The text from begin up to end, false when the pads leave nothing to cut.
bool Cut(std::string_view text, size_t begin, size_t end, std::string& out) {
  if (begin > end || end > text.size()) return false;
  out.assign(text.substr(begin, end - begin));
  return true;
}

}  // namespace

std::vector<SGongGaoInfo> ParseNoticeText(std::string_view text, size_t maxNotices) {
  std::vector<SGongGaoInfo> notices;
  while (!text.empty() && notices.size() < maxNotices) {
    const size_t title = text.find(kTitleTag);
    const size_t body = text.find(kBodyTag);
    if (title == std::string_view::npos || body == std::string_view::npos || body < title) break;
    const size_t next = text.find(kTitleTag, body);
    const size_t bodyEnd = next == std::string_view::npos ? text.size() : next;
    SGongGaoInfo notice;
    // The pad checks keep the unsigned subtractions from wrapping. With the title tag at 0 and the
    // body tag at 13, the title is cut from 9 up to 11.
    const bool whole = body >= kPad && Cut(text, title + kTitleTag.size() + kPad, body - kPad, notice.m_strTitle) &&
                       bodyEnd >= kPad &&
                       Cut(text, body + kBodyTag.size() + kPad,
                           next == std::string_view::npos ? bodyEnd : bodyEnd - kPad, notice.m_strBody);
    if (whole) notices.push_back(std::move(notice));
    if (next == std::string_view::npos) break;
    // next lies behind body, so the text shrinks on each pass and the loop ends.
    text.remove_prefix(next);
  }
  return notices;
}
