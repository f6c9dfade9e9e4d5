#pragma once

#include <string>
#include <string_view>
#include <vector>

// One notice of the operators' news: title and body in GBK.
struct SGongGaoInfo {
  std::string m_strTitle;
  std::string m_strBody;
};

// Splits the notice text into at most maxNotices notices. The text is a
// sequence of blocks "<title>", two characters, the title, two characters,
// "<body>", two characters, the body, two characters, the next block's
// "<title>" right after (the last body runs to the end); the two characters
// beside each tag are dropped whatever they are. Parsing stops at a text
// without "<title>" before its next "<body>"; a block too short for its tags
// and pads is skipped. The text comes from a web server: every cut is checked.
std::vector<SGongGaoInfo> ParseNoticeText(std::string_view text, size_t maxNotices);
