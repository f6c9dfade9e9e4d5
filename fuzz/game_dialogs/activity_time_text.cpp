// Arbitrary texts as the server's activity time expressions and requirement
// values: the parts are -1 unless the keyword is one of the two, the time
// text never exceeds the shared buffer, and a requirement text holds the
// server's texts only as text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/dialogs/activities/ActivityTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  int parts[6];
  ParseActivityTimeExpr(text, parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
  const bool keyword = text.size() >= 4 && (text.compare(0, 3, "TTP") == 0 || text.compare(0, 3, "PTP") == 0);
  for (int part : parts) {
    if (!keyword && part != -1) std::abort();
  }
  std::string shown;
  GetActivityTimeText(shown, text);
  if (shown.size() > 1023) std::abort();
  const std::string half = text.substr(0, text.size() / 2);
  const std::string condition = GetActivityConditionText(data[0], half, text.substr(half.size()), data[0] & 1);
  if (data[0] > 4 && !condition.empty()) std::abort();
  return 0;
}
