#include "game/ui/LabelText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "game/data/CharBoundary.h"
#include "game/data/TextConvert.h"
#include "game/ui/CSmLabel.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/labels/GxLabelTTF.h"

namespace {

constexpr size_t kTextLimit = 9999;
constexpr size_t kBMFontTextLimit = 255;

// The formatted GBK text, cut on a character boundary at limit bytes, in
// UTF-8. The conversion gets room for the whole text (a GBK character never
// grows beyond one and a half times its bytes), so a long text is never lost.
std::string FormatForLabel(size_t limit, const char* format, va_list args) {
  std::vector<char> text(limit + 5);
  const int length = std::vsnprintf(text.data(), text.size(), format, args);
  const size_t formatted = length > 0 ? std::min(static_cast<size_t>(length), text.size() - 1) : 0;
  const size_t kept = CutAtCharBoundary(std::string_view(text.data(), formatted), limit);
  std::vector<char> converted(kept * 2 + 1);
  if (CodeConvert("GB18030", "UTF-8", text.data(), kept, converted.data(), converted.size()) != 0) {
    return {};
  }
  return converted.data();
}

// Formats and sets the text of a label that is not null.
void SetFormattedText(gx::GxLabelProtocol* label, size_t limit, const char* format, va_list args) {
  if (label) label->setString(FormatForLabel(limit, format, args).c_str());
}

}  // namespace

void SetLabelText(gx::GxLabelTTF* label, const char* format, ...) {
  va_list args;
  va_start(args, format);
  SetFormattedText(label, kTextLimit, format, args);
  va_end(args);
}

void SetTTFLabelText(gx::GxLabelTTF* label, const char* format, ...) {
  va_list args;
  va_start(args, format);
  SetFormattedText(label, kTextLimit, format, args);
  va_end(args);
}

void SetLabelBMFontText(gx::GxLabelBMFont* label, const char* format, ...) {
  va_list args;
  va_start(args, format);
  SetFormattedText(label, kBMFontTextLimit, format, args);
  va_end(args);
}

CSmLabel* AddTextLabel(gx::GxNode* parent, const std::string& text, float fontSize, const gx::GxSize& size,
                       const gx::GxPoint& position, int horizontalAlignment, int verticalAlignment,
                       const gx::_gxColor3B& colour, bool wrap, int zOrder) {
  const gx::GxSize dimensions = wrap ? gx::GxSize(size.width, 0) : size;
  CSmLabel* label =
      CSmLabel::create(text.c_str(), "", fontSize, dimensions, horizontalAlignment, verticalAlignment);
  if (!label) return nullptr;
  label->setAnchorPoint(gx::GxPoint(0, 0));
  label->setPosition(position);
  label->setContentSize(size);
  label->setTag(100);
  label->setColor(colour);
  if (parent) parent->addChild(label, zOrder);
  return label;
}
