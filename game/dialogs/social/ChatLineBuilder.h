#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/social/SExpressionInfo.h"

class CChatTextMeasurer;

// The rows of one chat message as the chat lists keep them, and its links.
struct SChatLines {
  // The text the rows were cut from: links as "<text>", every other bracket
  // as typed.
  std::string m_strDisplay;
  // Each row's byte range [first, second) in the display text, in order.
  std::vector<std::pair<size_t, size_t>> m_RowSpans;
  // The rows: their display text with each link back in square brackets
  // and followed by its "{~id*}" marker.
  std::vector<std::string> m_Rows;
  // The links whose marker stands in a row, with that row's index.
  std::vector<SExpressionInfo> m_Links;
  std::vector<size_t> m_LinkRows;
};

// Rows are cut before the word that makes them 860 points wide or more; a
// wider word keeps a row of its own.
inline constexpr int kChatRowWidth = 860;

// Turns a message's UTF-8 source text (channel label, sender, ":", text)
// into rows. A link is written "[text^number@type|]" (a one- or two-digit
// type); it shows as "[text]" and gets its id from nextLinkID. A link cut by
// a row break becomes a first piece and a continuation with new ids. Other
// brackets stay as typed (no link text holds one, so the last "[" before a
// marker opens its link); typed braces become full-width braces, so that
// every "{~id*}" in a row is a marker of this message, and line breaks
// become blanks (a row is one line).
SChatLines BuildChatLines(const std::string& source, CChatTextMeasurer& measurer,
                          const std::function<int()>& nextLinkID);
