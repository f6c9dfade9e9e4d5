// Feeds arbitrary text to the bitmap-font description reader, at the two
// content scale factors the game runs with, and looks up what it defined;
// then reads it as a font file (its form and atlas page checked).
#include "../FuzzFrame.h"
#include "FuzzFile.h"
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gx/labels/GxBMFontConfiguration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (float scale : {0.5f, 1.0f}) {
    gx::GxBMFontConfiguration config;
    config.parseConfigText(text, "fonts/fuzz.fnt", scale);
    for (unsigned id : {0u, 32u, 48u, 65u}) config.getCharacterDefinition(id);
    config.getKerningAmount(48, 49);
  }
  gx::GxBMFontConfiguration::create(writeFuzzFile(".fnt", data, size).c_str());
  return 0;
}
