#include "game/dialogs/missions/ChatLineSegments.h"

namespace {

// A number past every face: longer digit runs stop growing here, so that no
// run of digits overflows.
constexpr int kNoFace = 999999999;

// The face the digits after a "/" name (none: face 0); -1 when they are not
// all digits. A number past the picker's table names no image: the row skips it.
int FaceNumber(const std::string& digits) {
  if (digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  int face = 0;
  for (const char digit : digits) face = face >= kNoFace / 10 ? kNoFace : face * 10 + (digit - '0');
  return face;
}

void AddTextSegment(std::vector<SChatInfo>& segments, std::string text) {
  SChatInfo segment;
  segment.m_strText = std::move(text);
  segments.push_back(std::move(segment));
}

}  // namespace

std::vector<SChatInfo> CutChatLineSegments(const std::string& text) {
  std::vector<SChatInfo> segments;
  size_t start = 0;
  for (size_t close = text.find('>'); close != std::string::npos; close = text.find('>', start)) {
    const std::string head = text.substr(start, close - start);
    const size_t slash = head.rfind('/');
    const int face = slash != std::string::npos ? FaceNumber(head.substr(slash + 1)) : -1;
    if (face < 0) {
      AddTextSegment(segments, text.substr(start, close + 1 - start));
    } else {
      AddTextSegment(segments, head.substr(0, slash));
      SChatInfo emoticon;
      emoticon.m_bExpression = true;
      emoticon.m_nExpression = face;
      segments.push_back(std::move(emoticon));
    }
    start = close + 1;
  }
  if (start < text.size()) AddTextSegment(segments, text.substr(start));
  return segments;
}
