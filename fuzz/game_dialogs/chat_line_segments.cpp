// Arbitrary text cut into a team room chat line's segments: emoticons carry
// a number that is not negative (one past the faces names no image, and the
// row skips it), a text segment holds a ">" only as its last byte and is
// empty only just before an emoticon, and the segments' text is no longer
// than the line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/dialogs/missions/ChatLineSegments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<SChatInfo> segments = CutChatLineSegments(text);
  size_t textBytes = 0;
  for (size_t i = 0; i < segments.size(); ++i) {
    const SChatInfo& segment = segments[i];
    if (segment.m_bExpression) {
      if (segment.m_nExpression < 0) std::abort();
      continue;
    }
    const std::string& piece = segment.m_strText;
    const size_t close = piece.find('>');
    if (close != std::string::npos && close + 1 != piece.size()) std::abort();
    if (piece.empty() && (i + 1 == segments.size() || !segments[i + 1].m_bExpression)) std::abort();
    textBytes += piece.size();
  }
  if (textBytes > size) std::abort();
  return 0;
}
