#pragma once

#include <string>

// One link of a chat line, or one piece of a link that a row break cut in
// two. Offsets are byte offsets into the UTF-8 display text of the message
// being added.
struct SExpressionInfo {
  static constexpr int kLink = 2;          // a whole link
  static constexpr int kFirstPiece = 3;    // the first piece of a cut link, ending its row
  static constexpr int kContinuation = 4;  // the rest of a cut link, starting the next row

  int m_nType = -1;
  // A whole link: its text without brackets; a first piece: its text with the
  // link's opening bracket; a continuation: its text with the closing bracket as ">".
  std::string m_strText;
  int m_nLinkType = 0;  // the digit after "@": the link's colour in the chat window
  int m_nBegin = -1;    // the opening bracket (the piece's first byte)
  int m_nSrcEnd = -1;   // the closing bracket in the source, less the hidden length of earlier links
  int m_nEnd = -1;      // just past the closing bracket (the piece's end)
  int m_nHideLen = 0;   // hidden bytes of the earlier links of the same message
  int m_nValue = -1;    // the number between "^" and "@" (an item or object id)
  int m_nID = -1;       // unique; the row's "{~id*}" marker names it
};
