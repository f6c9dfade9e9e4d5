// Feeds arbitrary text to the colour-word markup: stripping, splitting by
// words and by characters, and the whole layout over a fixed-width measurer.
// Aborts when the words of the marked-up text and of the text as drawn part
// ways, since the label finds its words in the drawn texture by them.
#include "../FuzzFrame.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "gx/text/GxTextMarkup.h"

namespace {

class Measurer : public gx::GxTextMeasurer {
 public:
  gx::GxSize measureRun(std::string_view text) override {
    return {7.0f * static_cast<float>(text.size()), 12};
  }
  gx::GxSize measureWideCharacter() override { return {12, 12}; }
};

std::vector<std::string> words(const std::vector<gx::GxTextRecord>& records) {
  std::vector<std::string> out;
  for (const gx::GxTextRecord& r : records) {
    if (r.joined && !out.empty()) {
      out.back() += r.text;
    } else {
      out.push_back(r.lineBreak ? std::string("\n") : r.text);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  if (size < 2) return 0;
  const int box = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string drawn = gx::gxStripMarkup(text);
  gx::gxHasMarkup(text);

  if (words(gx::gxSplitMarkup(text, gx::GxTextSplit::Words, {1, 2, 3})) !=
      words(gx::gxSplitPlainText(drawn))) {
    std::abort();
  }

  Measurer measurer;
  std::vector<gx::GxTextRecord> records;
  for (gx::GxTextSplit split : {gx::GxTextSplit::Words, gx::GxTextSplit::Characters}) {
    gx::gxLayOutMarkup(text, split, {1, 2, 3}, measurer, static_cast<float>(box), 40,
                       box % 3, box / 3 % 3, &records);
  }
  return 0;
}
