// Text conversion of table and network texts: GBK, UTF-8 and packed UCS-2LE
// conversions, character-boundary cuts, formatting and hexadecimal reading.
#include "game/data/CharBoundary.h"
#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  const std::string utf8 = GB18030ToUTF8(bytes);
  if (utf8.size() > 9999) __builtin_trap();
  // GB18030 covers all of Unicode: text that converted converts back whole
  // (up to its first NUL byte, where every narrow result ends).
  if (!utf8.empty() && UTF8ToGB18030(utf8) != bytes.substr(0, std::strlen(bytes.c_str()))) __builtin_trap();
  UTF8ToGB18030(bytes);
  UCS2LEToGB2312(UTF8ToUCS2LE(bytes));
  UCS2LEToGB2312(GB2312ToUCS2LE(bytes));
  HexStringToInt(bytes);

  const size_t limit = size > 0 ? data[0] : 0;
  const size_t cut = CutAtCharBoundary(bytes, limit);
  if (cut > limit && cut != bytes.size()) __builtin_trap();
  if (cut > bytes.size()) __builtin_trap();
  if (std::strlen(FormatToBuffer("%s", bytes.c_str())) > 1023) __builtin_trap();
  return 0;
}
