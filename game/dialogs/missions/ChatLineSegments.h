#pragma once

#include <string>
#include <vector>

#include "game/state/ChatLineRecords.h"

// The segments of a team room chat line in order, text or emoticon. While
// the rest holds a ">", the part before it (head) decides:
//   no "/" in head                      text up to and including the ">";
//   after head's last "/" an emoticon   the text before that "/" (possibly
//   number (up to three digits naming   empty) and the emoticon ("/>" is 0);
//   a face of the picker's table)
//   anything else                       head and the ">" as text.
// Whatever follows the last ">" is a last text segment when not empty.
std::vector<SChatInfo> CutChatLineSegments(const std::string& text);
