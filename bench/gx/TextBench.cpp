// System-font text on an off-screen surface:
// - setString of 50 Chinese characters in a 300-point box, with colour words
//   (sub-quad mode: word layout + drawing) beside the plain label (drawing
//   only);
// - layout of a 100-word marked-up chat line character by character
//   (layoutString), and the same layout with every multi-byte character
//   measured by drawing "中" into a texture, as the label once did, beside the
//   reference measured once per font and size.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gx/labels/GxLabelTTF.h"
#include "gx/platform/GxImage.h"
#include "gx/render/GxTexture2D.h"
#include "gx/testing/GxTestStage.h"
#include "gx/text/GxTextMarkup.h"

namespace {

constexpr char kFont[] = "Arial";
constexpr int kFontSize = 24;
constexpr float kChatWidth = 860;

// 50 characters of a Chinese notice, its first ten in red.
std::string chinese(int shift) {
  static const char* const kCharacters[] = {
      "\xE6\x81\xAD", "\xE5\x96\x9C", "\xE7\x8E\xA9", "\xE5\xAE\xB6", "\xE8\x8E\xB7",
      "\xE5\xBE\x97", "\xE7\xA5\x9E", "\xE5\x85\xB5", "\xE4\xB8\xAD", "\xE6\x96\x87"};
  std::string text = "[color=ff0000ff]";
  for (int i = 0; i < 50; ++i) {
    text += kCharacters[(i + shift) % 10];
    if (i == 9) text += "[/color]";
  }
  return text;
}

// 100 words: player names in colour, Latin words and Chinese pairs.
std::string chatLine() {
  std::string line;
  for (int i = 0; i < 100; ++i) {
    if (i > 0) line += ' ';
    switch (i % 3) {
      case 0:
        line += "[color=ffcc00ff]\xE7\x8E\xA9\xE5\xAE\xB6[/color]";
        break;
      case 1:
        line += "hello";
        break;
      default:
        line += "\xE4\xB8\xAD\xE6\x96\x87";
        break;
    }
  }
  return line;
}

void setString(benchmark::State& state, bool markedUp) {
  gx::GxTestStage stage;
  if (!stage.isOpen()) {
    state.SkipWithError("no off-screen GL surface");
    return;
  }
  gx::GxLabelTTF* label = gx::GxLabelTTF::create("", kFont, kFontSize, gx::GxSize(300, 0),
                                                 gx::kGxTextAlignmentLeft,
                                                 gx::kGxVerticalTextAlignmentTop);
  label->setMultiQuad(markedUp);
  const std::string texts[2] = {markedUp ? chinese(0) : gx::gxStripMarkup(chinese(0)),
                                markedUp ? chinese(1) : gx::gxStripMarkup(chinese(1))};
  int i = 0;
  for (auto _ : state) {
    label->setString(texts[i++ % 2].c_str());
    benchmark::DoNotOptimize(label->getTexture());
  }
}

void BM_SetString50ChineseMarkedUp(benchmark::State& state) { setString(state, true); }
void BM_SetString50ChinesePlain(benchmark::State& state) { setString(state, false); }

void BM_LayoutStringChatLine(benchmark::State& state) {
  gx::GxTestStage stage;
  if (!stage.isOpen()) {
    state.SkipWithError("no off-screen GL surface");
    return;
  }
  gx::GxLabelTTF* label = gx::GxLabelTTF::create("", kFont, kFontSize, gx::GxSize(kChatWidth, 0),
                                                 gx::kGxTextAlignmentLeft,
                                                 gx::kGxVerticalTextAlignmentTop);
  label->setMultiQuad(true);
  const std::string line = chatLine();
  for (auto _ : state) {
    label->layoutString(line.c_str());
    benchmark::DoNotOptimize(label->getWordInfoCount());
  }
}

// Runs measured by the image; the reference "中" drawn into a texture each
// time it is asked for, or measured once for the process.
class Measurer : public gx::GxTextMeasurer {
 public:
  explicit Measurer(bool drawReference) : m_drawReference(drawReference) {}
  gx::GxSize measureRun(std::string_view text) override {
    gx::GxSize size;
    gx::GxImage::measureString(std::string(text).c_str(), &size.width, &size.height, 0x11, kFont,
                               kFontSize);
    return size;
  }
  gx::GxSize measureWideCharacter() override {
    if (!m_drawReference) {
      static const gx::GxSize s_reference = measureRun("\xE4\xB8\xAD");
      return s_reference;
    }
    auto* texture = new gx::GxTexture2D();
    texture->initWithString("\xE4\xB8\xAD", gx::GxSize(0, 0), 0, 0, kFont, kFontSize);
    const gx::GxSize size = texture->getContentSize();
    texture->release();
    return size;
  }

 private:
  bool m_drawReference;
};

void layOutChatLine(benchmark::State& state, bool drawReference) {
  gx::GxTestStage stage;
  if (!stage.isOpen()) {
    state.SkipWithError("no off-screen GL surface");
    return;
  }
  const std::string line = chatLine();
  Measurer measurer(drawReference);
  std::vector<gx::GxTextRecord> records;
  for (auto _ : state) {
    records = gx::gxSplitMarkup(line, gx::GxTextSplit::Characters, {255, 255, 255});
    // Every multi-byte record asks for the reference.
    for (gx::GxTextRecord& record : records) {
      if (record.lineBreak) continue;
      const gx::GxSize size =
          record.kind >= 2 ? measurer.measureWideCharacter() : measurer.measureRun(record.text);
      record.width = size.width;
      record.height = size.height;
    }
    gx::gxBreakLines(records, kChatWidth);
    benchmark::DoNotOptimize(gx::gxPlaceLines(records, kChatWidth, 0, 0, 0));
  }
}

void BM_ChatLineReferenceDrawnPerCharacter(benchmark::State& state) {
  layOutChatLine(state, true);
}
void BM_ChatLineReferenceCached(benchmark::State& state) { layOutChatLine(state, false); }

}  // namespace

BENCHMARK(BM_SetString50ChineseMarkedUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetString50ChinesePlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutStringChatLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatLineReferenceDrawnPerCharacter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatLineReferenceCached)->Unit(benchmark::kMicrosecond);
