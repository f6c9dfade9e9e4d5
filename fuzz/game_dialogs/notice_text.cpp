// The notice text from the web server: the block parser. Every notice it
// gives is a piece of the text, there are never more than asked for, and a
// smaller limit gives the first notices of a larger one.
#include "game/dialogs/main/NoticeText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<SGongGaoInfo> six = ParseNoticeText(text, 6);
  const std::vector<SGongGaoInfo> all = ParseNoticeText(text, 1000);
  if (six.size() > 6 || six.size() > all.size()) std::abort();
  for (size_t i = 0; i < six.size(); ++i) {
    if (six[i].m_strTitle != all[i].m_strTitle || six[i].m_strBody != all[i].m_strBody) std::abort();
  }
  for (const SGongGaoInfo& notice : all) {
    if (text.find(notice.m_strTitle) == std::string_view::npos) std::abort();
    if (text.find(notice.m_strBody) == std::string_view::npos) std::abort();
  }
  return 0;
}
