#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/state/ChatLineRecords.h"

// The no-voice value of a row's voice id.
inline constexpr uint32_t kNoVoiceID = 0xFFFFFFFF;

// The whole UTF-8 characters of text that fit in limit bytes; a character
// whose bytes run past the text's end is dropped.
std::string CutToBytes(const std::string& text, size_t limit);

// The typed UTF-8 text with each inserted item link "[name^number]" completed
// to "[name^number@grade|]", the form received lines carry (the grade is the
// item's quality, 1 for a quality outside 1 to 6); bracketed texts of no
// inserted item stay as typed.
std::string CompleteItemLinks(const std::string& text, const std::vector<SItemLinkInfo>& links);
