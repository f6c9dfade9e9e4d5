#include "game/dialogs/social/ChatRuns.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "game/dialogs/social/StringReplaceAll.h"

namespace {

bool AllDigits(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

// The emoticon a run of decimal digits names (none: 0); a number too large
// for an int names one no imageset holds.
int EmoticonNumber(const std::string& digits) {
  if (digits.empty()) return 0;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc()) return std::numeric_limits<int>::max();
  return value;
}

void AddText(std::vector<SChatInfo>& runs, std::string text) {
  if (text.empty()) return;
  SChatInfo run;
  run.m_strText = std::move(text);
  runs.push_back(std::move(run));
}

void AddPlain(std::vector<SChatToken>& tokens, const std::string& text) {
  if (text.empty()) return;
  if (!tokens.empty() && !tokens.back().m_bLink) {
    tokens.back().m_strText += text;
    return;
  }
  tokens.push_back({false, text, -1});
}

// The number a link token names, read as atoi reads it: leading blanks, a
// sign and the digits up to the first other character (no digits: 0); false
// for a number too large for an int, which names no link.
bool LinkNumber(const std::string& text, int& number) {
  number = 0;
  size_t at = text.find_first_not_of(" \t\n\v\f\r");
  if (at == std::string::npos) return true;
  const bool negative = text[at] == '-';
  if (negative || text[at] == '+') ++at;
  const size_t end = std::min(text.find_first_not_of("0123456789", at), text.size());
  if (end == at) return true;
  const std::string digits = (negative ? "-" : "") + text.substr(at, end - at);
  const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc();
}

// The text between '~' and '*' of a token "[...}" whose part after the '['
// at open holds ']', '{', '~' and '*' in any order, with a '*' after the
// '~' so that a number can lie between them; false otherwise. The '~' is the
// last one with a '*' after it: the manager writes its marker after the
// link's name, which may hold a '~' (or "~3*") of its own.
bool LinkDigits(const std::string& head, size_t open, std::string& digits) {
  for (const char marker : {']', '{'}) {
    if (head.find(marker, open + 1) == std::string::npos) return false;
  }
  const size_t lastStar = head.rfind('*');
  if (lastStar == std::string::npos || lastStar <= open + 1) return false;
  const size_t tilde = head.rfind('~', lastStar - 1);
  if (tilde == std::string::npos || tilde <= open) return false;
  const size_t star = head.find('*', tilde + 1);
  digits = head.substr(tilde + 1, star - tilde - 1);
  return true;
}

}  // namespace

std::vector<SChatInfo> CutChatRuns(const std::string& text) {
  std::vector<SChatInfo> runs;
  std::string rest = text;
  for (size_t close = rest.find('>'); close != std::string::npos; close = rest.find('>')) {
    const std::string piece = rest.substr(0, close);
    const size_t slash = piece.rfind('/');
    if (slash == std::string::npos) {
      AddText(runs, rest.substr(0, close + 1));
    } else {
      const std::string digits = piece.substr(slash + 1);
      if (AllDigits(digits)) {
        AddText(runs, piece.substr(0, slash));
        SChatInfo face;
        face.m_bExpression = true;
        face.m_nExpression = EmoticonNumber(digits);
        runs.push_back(face);
      } else {
        AddText(runs, piece);
      }
    }
    rest.erase(0, close + 1);
  }
  AddText(runs, rest);
  return runs;
}

std::vector<SChatToken> SplitLinkTokens(const std::string& run) {
  std::vector<SChatToken> tokens;
  std::string rest = run;
  while (!rest.empty()) {
    const size_t close = rest.find('}');
    if (close == std::string::npos) {
      AddPlain(tokens, rest);
      break;
    }
    const std::string head = rest.substr(0, close);
    const size_t open = head.rfind('[');
    std::string digits;
    int number = 0;
    if (open != std::string::npos && open + 6 <= close && LinkDigits(head, open, digits) &&
        LinkNumber(digits, number)) {
      AddPlain(tokens, head.substr(0, open));
      tokens.push_back({true, std::string(), number});
    } else {
      AddPlain(tokens, rest.substr(0, close + 1));
    }
    rest.erase(0, close + 1);
  }
  return tokens;
}

gx::_gxColor3B LinkColour(int linkType, gx::_gxColor3B rowColour) {
  static constexpr gx::_gxColor3B kColours[] = {{158, 185, 183}, {0, 224, 42},  {0, 222, 255},
                                                {232, 1, 242},   {255, 128, 0}, {255, 255, 38}};
  return linkType >= 1 && linkType <= 6 ? kColours[linkType - 1] : rowColour;
}

std::string LinkText(const SExpressionInfo& link) {
  std::string text = link.m_strText;
  StringReplaceAll(text, ">", "]");
  StringReplaceAll(text, "<", "[");
  return text;
}

std::string LinkLabel(const SExpressionInfo& link) {
  const bool piece = link.m_nType == SExpressionInfo::kFirstPiece || link.m_nType == SExpressionInfo::kContinuation;
  return piece ? LinkText(link) : "[" + LinkText(link) + "]";
}
