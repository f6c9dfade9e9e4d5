// Effect description files.
#include "game/data/EffectFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SEffectElement element;
  std::string why;
  const bool read = ReadEffectFile(data, size, element, &why);
  // A part takes at least 4 bytes after an 8-byte header; a refusal adds nothing.
  if (read ? element.m_Parts.size() * 4 + 8 > size : !element.m_Parts.empty() || why.empty()) __builtin_trap();
  return 0;
}
