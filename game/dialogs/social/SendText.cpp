/*
 * Prepares what the player sends: it cuts text at character borders, completes item links and
 * fills outgoing chat lines. Links are matched in GB18030, the encoding the item names are
 * compared in, while the text itself stays UTF-8 and takes the completed links converted back. A
 * voice line is an own line with the clip added, so both depend on the scene's player record.
 */
#include "game/dialogs/social/SendText.h"

#include <algorithm>

#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/StringReplaceAll.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"

namespace {

// The thresholds run from the highest down, so a lead byte of 0xE4 gives 3. A stray continuation
// byte (0x80 to 0xBF) counts as one character of one byte.
size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xFC) return 6;
  if (lead >= 0xF8) return 5;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The distinct bracket contents of a text, in order.
std::vector<std::string> BracketContents(const std::string& text) {
  std::vector<std::string> contents;
  size_t from = 0;
  for (size_t close = text.find(']'); close != std::string::npos; close = text.find(']', from)) {
    const std::string before = text.substr(from, close - from);
    const size_t open = before.rfind('[');
    // The last "[" wins, and without one since the previous "]" the whole stretch counts:
    // "a[b[c]d]" gives "c" and then "d".
    const std::string content = open == std::string::npos ? before : before.substr(open + 1);
    if (!content.empty() && std::find(contents.begin(), contents.end(), content) == contents.end()) {
      contents.push_back(content);
    }
    from = close + 1;
  }
  return contents;
}

}  // namespace

std::string CutToBytes(const std::string& text, size_t limit) {
  size_t kept = 0;
  while (kept < text.size()) {
    const size_t length = CharacterLength(static_cast<unsigned char>(text[kept]));
    // With a limit of 4, two three-byte characters keep 3 bytes, since the second would need 6.
    if (kept + length > text.size() || kept + length > limit) break;
    kept += length;
  }
  return text.substr(0, kept);
}

std::string CompleteItemLinks(const std::string& text, const std::vector<SItemLinkInfo>& links) {
  std::string result = text;
  // Each distinct content must come up only once: the replacement below changes all its
  // occurrences, and a second pass would turn "X^5@2|" into "X^5@2|@2|".
  for (const std::string& content : BracketContents(UTF8ToGB18030(text))) {
    const size_t caret = content.find('^');
    if (caret == std::string::npos) continue;
    const std::string name = content.substr(0, caret);
    const std::string suffix = content.substr(caret + 1);
    if (suffix.empty()) continue;
    for (const SItemLinkInfo& link : links) {
      if (link.m_strName != name) continue;
      // Readers take one or two digits after the "@": an item without a
      // grade of 1 to 6 goes as grade 1, never as a text of raw markup.
      const int grade = link.m_nQuality >= 1 && link.m_nQuality <= 6 ? link.m_nQuality : 1;
      // For an item "X" of quality 2, "X^5" becomes "X^5@2|"; with quality 0 it becomes "X^5@1|".
      const std::string completed = FormatToString("%s^%s@%d|", link.m_strName.c_str(), suffix.c_str(), grade);
      StringReplaceAll(result, GB18030ToUTF8(content), GB18030ToUTF8(completed));
      break;  // a second item of the name would complete the link twice
    }
  }
  return result;
}

// Writes the channel, name and id only, so other fields keep whatever the caller left in them.
bool FillOwnLine(SCC2CS_ChanelChat& line, int channel) {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player == nullptr) return false;
  line.m_Channel = CClientChat::ToServerChannel(channel);
  line.m_strSenderName = player->m_CharInfo.m_strName;
  line.m_SenderID = player->GetGID();
  return true;
}

// Without a player record the line is left untouched, because the own-line step fails before its
// first write.
bool FillVoiceLine(SCC2CS_ChanelChat& line, int channel, const std::vector<uint8_t>& clip, double milliseconds) {
  if (!FillOwnLine(line, channel)) return false;
  line.m_strText = UTF8ToGB18030("voice");
  line.m_bVoice = true;
  line.m_dVoiceTime = milliseconds;
  line.m_Voice = clip;
  return true;
}
