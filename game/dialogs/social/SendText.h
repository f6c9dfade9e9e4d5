#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/state/ChatLineRecords.h"

struct SCC2CS_ChanelChat;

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

// The own player's line on a local channel: the channel's server code, the
// player's name and id, the rest as cleared; false without a player record.
bool FillOwnLine(SCC2CS_ChanelChat& line, int channel);
// The own player's voice line: the text "voice", the AMR clip and its length
// in milliseconds; false without a player record.
bool FillVoiceLine(SCC2CS_ChanelChat& line, int channel, const std::vector<uint8_t>& clip, double milliseconds);
