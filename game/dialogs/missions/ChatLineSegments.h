#pragma once

#include <string>
#include <vector>

#include "game/state/ChatLineRecords.h"

// The segments of a team room chat line in order, text or emoticon. While
// the rest holds a ">", the part before it (head) decides:
//   no "/" in head                      text up to and including the ">";
//   after head's last "/" only digits   the text before that "/" (possibly
//   (or nothing)                        empty) and the emoticon of that
//                                       number ("/>" is 0);
//   anything else                       head and the ">" as text.
// An emoticon whose number names no image is for the drawer to skip.
// Whatever follows the last ">" is a last text segment when not empty.
std::vector<SChatInfo> CutChatLineSegments(const std::string& text);
