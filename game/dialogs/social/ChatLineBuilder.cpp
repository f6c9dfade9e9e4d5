#include "game/dialogs/social/ChatLineBuilder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "game/dialogs/social/ChatTextMeasurer.h"

namespace {

constexpr char kFullWidthOpenBrace[] = "\xEF\xBD\x9B";   // ｛
constexpr char kFullWidthCloseBrace[] = "\xEF\xBD\x9D";  // ｝

std::string PlainSource(const std::string& source) {
  std::string out;
  out.reserve(source.size());
  for (const char c : source) {
    if (c == '{') {
      out += kFullWidthOpenBrace;
    } else if (c == '}') {
      out += kFullWidthCloseBrace;
    } else if (c == '\n' || c == '\r') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// The leading number of a text as atoi reads it, kept to the int range.
int AtoiValue(std::string_view text) {
  const std::string digits(text);
  const long long value = std::strtoll(digits.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Finds the links of the text in order; their offsets are still those of the
// source (the hidden lengths not yet taken off).
std::vector<SExpressionInfo> ScanLinks(const std::string& text, const std::function<int()>& nextLinkID) {
  std::vector<SExpressionInfo> links;
  std::string_view rest(text);
  size_t base = 0;
  int hidden = 0;
  for (size_t close = rest.find(']'); close != std::string_view::npos; close = rest.find(']')) {
    const size_t open = rest.substr(0, close).rfind('[');
    if (open != std::string_view::npos && close - open >= 4) {
      const std::string_view inner = rest.substr(open + 1, close - open - 1);
      const size_t at = inner.find('@');
      const size_t bar = inner.find('|');
      const size_t caret = inner.find('^');
      if (at != std::string_view::npos && bar != std::string_view::npos && caret != std::string_view::npos &&
          bar > at && bar - at <= 3 && bar - at >= 2) {
        SExpressionInfo& link = links.emplace_back();
        link.m_nType = SExpressionInfo::kLink;
        link.m_strText = std::string(inner.substr(0, caret));
        const char type = inner[at + 1];
        link.m_nLinkType = type >= '0' && type <= '9' ? type - '0' : 0;
        link.m_nValue = at > caret ? AtoiValue(inner.substr(caret + 1, at - caret - 1)) : 0;
        link.m_nBegin = static_cast<int>(base + open);
        link.m_nSrcEnd = static_cast<int>(base + close);
        link.m_nEnd = static_cast<int>(base + open + 1 + caret + 1);
        link.m_nHideLen = hidden;
        link.m_nID = nextLinkID();
        hidden += static_cast<int>(inner.size() - caret);
      }
    }
    rest.remove_prefix(close + 1);
    base += close + 1;
  }
  return links;
}

// The text with each link shown as "<text>" (its brackets turn square with
// its marker); the links' offsets become offsets in it.
std::string DisplayText(const std::string& text, std::vector<SExpressionInfo>& links) {
  std::string display;
  display.reserve(text.size());
  size_t from = 0;
  for (SExpressionInfo& link : links) {
    display.append(text, from, static_cast<size_t>(link.m_nBegin) - from);
    display += '<' + link.m_strText + '>';
    from = static_cast<size_t>(link.m_nSrcEnd) + 1;
    link.m_nBegin -= link.m_nHideLen;
    link.m_nSrcEnd -= link.m_nHideLen;
    link.m_nEnd -= link.m_nHideLen;
  }
  display.append(text, from);
  return display;
}

// Cuts every whole link that a break at `at` falls inside into a first piece
// and a continuation (new ids, first piece first).
void BreakLinksAt(int at, const std::string& display, std::vector<SExpressionInfo>& links,
                  const std::function<int()>& nextLinkID) {
  for (size_t i = 0; i < links.size();) {
    const SExpressionInfo link = links[i];
    if (link.m_nType != SExpressionInfo::kLink || link.m_nBegin >= at || at >= link.m_nEnd) {
      ++i;
      continue;
    }
    links.erase(links.begin() + static_cast<long>(i));
    SExpressionInfo first = link;
    first.m_nType = SExpressionInfo::kFirstPiece;
    // The link's own opening bracket; brackets typed inside it stay angle brackets.
    first.m_strText = '[' + display.substr(static_cast<size_t>(link.m_nBegin) + 1,
                                           static_cast<size_t>(at - link.m_nBegin - 1));
    first.m_nSrcEnd = first.m_nEnd = at;
    first.m_nID = nextLinkID();
    SExpressionInfo rest = link;
    rest.m_nType = SExpressionInfo::kContinuation;
    rest.m_strText = display.substr(static_cast<size_t>(at), static_cast<size_t>(link.m_nEnd - at));
    rest.m_nBegin = at;
    rest.m_nID = nextLinkID();
    links.push_back(std::move(first));
    links.push_back(std::move(rest));
  }
}

// Cuts the display text into rows at word starts.
std::vector<std::pair<size_t, size_t>> WrapRows(const std::string& display, CChatTextMeasurer& measurer,
                                                std::vector<SExpressionInfo>& links,
                                                const std::function<int()>& nextLinkID) {
  std::vector<std::pair<size_t, size_t>> rows;
  int width = 0;
  size_t counter = 0;
  size_t rowStart = 0;
  for (const SChatWord& word : measurer.MeasureWords(display)) {
    const size_t start = counter;
    counter = std::min(counter + word.m_strText.size(), display.size());
    const float wordWidth = std::clamp(word.m_fWidth, 0.0f, 1.0e6f);
    width = static_cast<int>(static_cast<float>(width) + wordWidth);
    if (width < kChatRowWidth) continue;
    // A word too wide for any row keeps the row it starts, never an empty one.
    if (start > rowStart) {
      BreakLinksAt(static_cast<int>(start), display, links, nextLinkID);
      rows.emplace_back(rowStart, start);
      rowStart = start;
    }
    width = static_cast<int>(wordWidth);
  }
  if (width > 0 && counter > rowStart) rows.emplace_back(rowStart, counter);
  return rows;
}

// Writes each link's marker into the row that holds it whole; the links of
// no row are dropped.
void PlaceMarkers(SChatLines& lines, std::vector<SExpressionInfo>& links) {
  for (size_t i = 0; i < links.size(); ++i) {
    const SExpressionInfo link = links[i];
    size_t rowStart = 0;
    size_t row = 0;
    while (row < lines.m_Rows.size() &&
           !(rowStart <= static_cast<size_t>(link.m_nBegin) &&
             static_cast<size_t>(link.m_nEnd) <= rowStart + lines.m_Rows[row].size())) {
      rowStart += lines.m_Rows[row].size();
      ++row;
    }
    if (row == lines.m_Rows.size()) continue;
    std::string& text = lines.m_Rows[row];
    const size_t begin = static_cast<size_t>(link.m_nBegin) - rowStart;
    const size_t end = static_cast<size_t>(link.m_nEnd) - rowStart;
    const std::string marker = "{~" + std::to_string(link.m_nID) + "*}";
    size_t inserted = marker.size();
    // Only the link's own brackets turn square again.
    if (link.m_nType == SExpressionInfo::kLink) {
      text[begin] = '[';
      text[end - 1] = ']';
      text.insert(end, marker);
    } else if (link.m_nType == SExpressionInfo::kFirstPiece) {
      text[begin] = '[';
      text.insert(end, ']' + marker);
      ++inserted;
    } else {
      text[end - 1] = ']';
      text.insert(end, marker);
      text.insert(begin, 1, '[');
      ++inserted;
    }
    for (SExpressionInfo& later : links) {
      if (later.m_nBegin >= link.m_nEnd) {
        later.m_nBegin += static_cast<int>(inserted);
        later.m_nEnd += static_cast<int>(inserted);
      }
    }
    lines.m_Links.push_back(link);
    lines.m_LinkRows.push_back(row);
  }
}

}  // namespace

SChatLines BuildChatLines(const std::string& source, CChatTextMeasurer& measurer,
                          const std::function<int()>& nextLinkID) {
  SChatLines lines;
  const std::string text = PlainSource(source);
  std::vector<SExpressionInfo> links = ScanLinks(text, nextLinkID);
  lines.m_strDisplay = DisplayText(text, links);
  lines.m_RowSpans = WrapRows(lines.m_strDisplay, measurer, links, nextLinkID);
  for (const auto& [first, last] : lines.m_RowSpans) lines.m_Rows.push_back(lines.m_strDisplay.substr(first, last - first));
  PlaceMarkers(lines, links);
  return lines;
}
