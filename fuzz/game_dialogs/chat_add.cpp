// Arbitrary text as a received chat line. The first byte is the server's
// channel code; the second byte's low bit says whether the rest is UTF-8 to
// convert (1) or the line's GB18030 bytes as they stand (0). Every "{" in a
// row opens a marker "{~id*}" whose link the manager resolves; the rows cut
// from the text (also from the raw bytes taken as UTF-8) cover it in order,
// and each is narrower than 860 points or a single word.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/dialogs/social/ChatLineBuilder.h"
#include "game/dialogs/social/tests/ChatTestKit.h"

namespace {

chattest::CFixedChatMeasurer g_Measurer;

void CheckMarkers(CClientChat& chat) {
  for (int list = 0; list < CClientChat::kListCount; ++list) {
    SListChat row;
    for (int i = 0; chat.GetChatByIndex(list, i, row); ++i) {
      const std::string& text = row.m_strText;
      for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        const size_t star = text.find("*}", at);
        if (text.compare(at, 2, "{~") != 0 || star == std::string::npos || star == at + 2) std::abort();
        const std::string digits = text.substr(at + 2, star - at - 2);
        if (digits.find_first_not_of("0123456789") != std::string::npos) std::abort();
        if (chat.FindExpression(std::stoi(digits)) == nullptr) std::abort();
      }
    }
  }
}

void CheckRows(const std::string& source) {
  int id = 0;
  const SChatLines lines = BuildChatLines(source, g_Measurer, [&id] { return id++; });
  size_t end = 0;
  for (const auto& [first, last] : lines.m_RowSpans) {
    if (first != end || last <= first) std::abort();
    end = last;
    const std::vector<SChatWord> words = g_Measurer.MeasureWords(lines.m_strDisplay.substr(first, last - first));
    float width = 0;
    for (const SChatWord& word : words) width += word.m_fWidth;
    if (width >= kChatRowWidth && words.size() != 1) std::abort();
  }
  if (end != lines.m_strDisplay.size()) std::abort();
  if (lines.m_Links.size() != lines.m_LinkRows.size()) std::abort();
  for (size_t row : lines.m_LinkRows) {
    if (row >= lines.m_Rows.size()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  GetClientChatSystem()->SetMeasurer(&g_Measurer);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  CClientChat& chat = *GetClientChatSystem();
  SCS2CC_ChanelChat record;
  record.Clear();
  record.m_Info.m_Channel = data[0];
  record.m_Info.m_SenderID = 7;
  record.m_Info.m_strSenderName = "A";
  record.m_Info.m_strText = (data[1] & 1) != 0 ? UTF8ToGB18030(text) : text;
  chat.AddChat(record);
  CheckMarkers(chat);
  if (chat.GetChatCount(CClientChat::kAllList) > 2000) std::abort();
  CheckRows(text);
  return 0;
}
