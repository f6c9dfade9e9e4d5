// The sample game server's character file: a text read back must write out
// as the same text it was read from once it is read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/sample/servers/SampleCharacters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto character = ReadSampleCharacter(text);
  if (!character) return 0;
  const std::string written = SampleCharacterText(*character);
  const auto again = ReadSampleCharacter(written);
  if (!again || SampleCharacterText(*again) != written) std::abort();
  return 0;
}
