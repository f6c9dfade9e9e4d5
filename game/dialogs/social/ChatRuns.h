#pragma once

#include <string>
#include <vector>

#include "game/dialogs/social/SExpressionInfo.h"
#include "game/state/ChatLineRecords.h"
#include "gx/base/GxColor.h"

// How a chat row's text is cut for drawing: into text and emoticon runs, and
// each text run into plain pieces and the link tokens "[label]{~id*}" that
// the chat manager writes for each link.

// The runs of a row in order. "/n>" is emoticon n ("/>" is 0), whatever
// the number (a face without a picture draws nothing); a piece
// "a/b>" whose part after the last "/" is not a number shows "a/b" (the ">"
// is dropped); a ">" without a "/" before it stays. Empty runs are left out.
std::vector<SChatInfo> CutChatRuns(const std::string& text);

// One piece of a text run: plain text, or the id of a link token.
struct SChatToken {
  bool m_bLink = false;
  std::string m_strText;  // plain pieces
  int m_nLinkID = -1;     // links
};

// The pieces of a text run in order. A token is the last "[" before a "}",
// at least 6 bytes before it, followed by "]", "{", "~" and "*" in any
// order as long as a "*" follows the "~"; its id is the number atoi reads
// between the last such "~" (a link's name may hold one) and the "*" after
// it ("12a" is 12, no digits 0), and one too large for an int makes no
// token. Text before a "}" that closes no token
// stays plain text, "}" included; adjoining plain text is one piece.
std::vector<SChatToken> SplitLinkTokens(const std::string& run);

// The colour of a link by its type (1 to 6); any other type takes the row's.
gx::_gxColor3B LinkColour(int linkType, gx::_gxColor3B rowColour);

// The link's text with its angle brackets back as square ones.
std::string LinkText(const SExpressionInfo& link);
// What the link shows: its text framed in brackets, or as it is for a piece
// of a split link (which carries its own bracket).
std::string LinkLabel(const SExpressionInfo& link);
