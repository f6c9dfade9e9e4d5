#include "tools/sample/tree/SampleLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WindowBuilderParts.h"
#include "gx/platform/GxImage.h"
#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleTips.h"

namespace sample {

namespace {

// Whether the point lies in the five-pointed star of that outer radius about
// the centre, point up: inside the polygon of its ten corners.
bool InStar(double x, double y, double cx, double cy, double outer) {
  constexpr double kInnerShare = 0.382;  // a regular star's inner radius
  double corners[10][2];
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? outer : outer * kInnerShare;
    const double angle = std::numbers::pi * (0.5 + i / 5.0);
    corners[i][0] = cx + radius * std::cos(angle);
    corners[i][1] = cy - radius * std::sin(angle);
  }
  bool inside = false;
  for (int i = 0, j = 9; i < 10; j = i++) {
    const double *a = corners[i], *b = corners[j];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) inside = !inside;
  }
  return inside;
}

// The pixel of an image at (x, y) inside it; transparent outside its shape.
SColour Paint(const SAtlasImage& image, int x, int y) {
  const int w = image.m_nWidth, h = image.m_nHeight;
  switch (image.m_eShape) {
    case SAtlasImage::kPanel: {
      const bool rim = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
      return rim ? image.m_Rim : image.m_Fill;
    }
    case SAtlasImage::kEllipse: {
      // Inside when (2x - w)² h² + (2y - h)² w² <= w² h².
      const int64_t dx = 2 * x + 1 - w, dy = 2 * y + 1 - h;
      const int64_t ww = int64_t{w} * w, hh = int64_t{h} * h;
      return dx * dx * hh + dy * dy * ww <= ww * hh ? image.m_Fill : SColour{0, 0, 0, 0};
    }
    case SAtlasImage::kStar: {
      const double cx = w / 2.0, cy = h / 2.0, outer = std::min(w, h) / 2.0;
      if (!InStar(x + 0.5, y + 0.5, cx, cy, outer)) return {0, 0, 0, 0};
      return InStar(x + 0.5, y + 0.5, cx, cy, outer - 2) ? image.m_Fill : image.m_Rim;
    }
    case SAtlasImage::kPlus: {
      const int bar = std::min(w, h) / 3;
      const bool across = std::abs(2 * y + 1 - h) < bar, down = std::abs(2 * x + 1 - w) < bar;
      return across || down ? image.m_Fill : SColour{0, 0, 0, 0};
    }
    case SAtlasImage::kHills: {
      // A ridge of two slopes: higher in the middle of each half.
      const int half = w / 2;
      const int fromPeak = x % half < half / 2 ? x % half : half - x % half;
      const int ridge = h / 2 - fromPeak;
      if (y < ridge) return {0, 0, 0, 0};
      return y < ridge + 2 ? image.m_Rim : image.m_Fill;
    }
  }
  return {0, 0, 0, 0};
}

const std::string* PropertyOf(const SWindow& window, const char* name) {
  for (const auto& [key, value] : window.m_Properties) {
    if (key == name) return &value;
  }
  return nullptr;
}

// The client's settings of the window: its font's size, its text's box and
// alignments.
SWndSettings ClientSettings(const SWindow& window) {
  SmGUIWndCell cell;
  cell.m_Size = gx::GxSize(static_cast<float>(window.m_Rect[2] - window.m_Rect[0]),
                           static_cast<float>(window.m_Rect[3] - window.m_Rect[1]));
  if (const std::string* font = PropertyOf(window, "Font")) cell.m_strFont = *font;
  if (const std::string* format = PropertyOf(window, "HorzFormatting")) cell.m_strHorzFormat = *format;
  if (const std::string* format = PropertyOf(window, "VertFormatting")) cell.m_strVertFormat = *format;
  return ReadWndSettings(cell);
}

// The size a one-line text takes in the system font at that size, as the
// client lays its texts out.
struct STextSize {
  float m_fWidth, m_fHeight;
};
STextSize SystemFontText(const std::string& text, float size) {
  STextSize measured{0, 0};
  gx::GxImage::measureString(text.c_str(), &measured.m_fWidth, &measured.m_fHeight, 0, "", static_cast<int>(size));
  return measured;
}

// A text window of a bitmap font: one not following its parent's alpha.
bool GlyphText(const SWindow& window) {
  const std::string* alpha = PropertyOf(window, "InheritsAlpha");
  return window.m_strType == "WindowsLook/StaticText" && alpha != nullptr && *alpha != "True";
}

// The line heights of the system font by size: every text window of a
// layout measures one, few sizes are used.
using LineHeights = std::map<float, float>;

// The size of the line of the window's text its box must hold: a bitmap-font
// text's glyph height; a system-font text's or a button's or bar's caption's
// line at its font's size, as wide as the text the layout gives it (a text
// the game sets has its own width); 0 × 0 for a window without a text, a
// text button (drawn by its menu item) or a text wrapping at words (its lines
// take what they need).
STextSize TextLine(const SWindow& window, float fontSize, LineHeights& heights) {
  if (GlyphText(window)) {
    const std::string* font = PropertyOf(window, "Tooltip");
    return {0, static_cast<float>(DigitFontLine(font != nullptr ? *font : ""))};
  }
  const std::string* format = PropertyOf(window, "HorzFormatting");
  if (format != nullptr && format->starts_with("WordWrap")) return {0, 0};
  const std::string* text = PropertyOf(window, "Text");
  const std::string* alpha = PropertyOf(window, "InheritsAlpha");
  const bool captioned = window.m_strType == "WindowsLook/ImageButton" || window.m_strType.ends_with("Scrollbar") ||
                         (window.m_strType == "WindowsLook/Button" && (alpha == nullptr || *alpha == "True"));
  if (window.m_strType != "WindowsLook/StaticText" && (!captioned || text == nullptr || text->empty())) return {0, 0};
  const auto known = heights.find(fontSize);
  const float height =
      known != heights.end() ? known->second : heights[fontSize] = SystemFontText("中", fontSize).m_fHeight;
  return {text != nullptr ? SystemFontText(*text, fontSize).m_fWidth : 0, height};
}

// Widens the span from low to high by at least more points, whole: at the
// high end for a text aligned to the low one (alignment 0), at the low end
// for one aligned to the high one (2), else about the middle.
void Widen(int& low, int& high, float more, int alignment) {
  const int points = static_cast<int>(std::ceil(more));
  if (points <= 0) return;
  if (alignment == 0) {
    high += points;
  } else if (alignment == 2) {
    low -= points;
  } else {
    low -= points / 2;
    high += points - points / 2;
  }
}

// The window's rectangle with a text box that holds a line of its text
// (TextLine): a window too narrow or too low grows away from the edge its
// text keeps to (a bitmap-font text's glyphs stand on the box's foot), about
// its middle where the text is centred.
void HeldRect(const SWindow& window, int (&rect)[4], LineHeights& heights) {
  std::copy(std::begin(window.m_Rect), std::end(window.m_Rect), rect);
  const SWndSettings settings = ClientSettings(window);
  const STextSize line = TextLine(window, settings.fontSize, heights);
  // Alignments run from 0 (left, top) to 2 (right, bottom), as the layout's
  // points do.
  Widen(rect[0], rect[2], line.m_fWidth - settings.labelSize.width, settings.horizontalAlignment);
  if (line.m_fHeight > 0) {
    Widen(rect[1], rect[3], line.m_fHeight - settings.labelSize.height,
          GlyphText(window) ? 2 : settings.verticalAlignment);
  }
}

// The window's lines at that indent, its rectangle and its children's held
// to their texts (HeldRect).
void WindowText(const SWindow& window, size_t indent, std::string& out, LineHeights& heights) {
  int r[4];
  HeldRect(window, r, heights);
  out.append(indent, ' ').append("<Window Type=\"").append(window.m_strType).append("\" Name=\"");
  out.append(window.m_strName).append("\">\n");
  out.append(indent + 1, ' ').append("<Property Name=\"UnifiedAreaRect\" Value=\"{{0,").append(std::to_string(r[0]));
  out.append("},{0,").append(std::to_string(r[1])).append("},{0,").append(std::to_string(r[2])).append("},{0,");
  out.append(std::to_string(r[3])).append("}}\"/>\n");
  for (const auto& [name, value] : window.m_Properties) {
    out.append(indent + 1, ' ').append("<Property Name=\"").append(name).append("\" Value=\"");
    out.append(XmlText(value)).append("\"/>\n");
  }
  for (const SWindow& child : window.m_Children) WindowText(child, indent + 1, out, heights);
  out.append(indent, ' ').append("</Window>\n");
}

}  // namespace

std::string SImagesetWindows::Address(const char* image) const {
  return std::string("set:") + m_szImageset + " image:" + image;
}

SWindow SImagesetWindows::Window(const std::string& name, int l, int t, int r, int b, std::vector<SWindow> children,
                                 const char* image) const {
  SWindow window{"WindowsLook/StaticWindow", name, {l, t, r, b}, {{"InheritsAlpha", "True"}}, std::move(children)};
  if (image) window.m_Properties.emplace_back("Image", Address(image));
  return window;
}

SWindow SImagesetWindows::Picture(const std::string& name, int l, int t, int r, int b, const char* image,
                                  std::vector<SWindow> children) const {
  return {"WindowsLook/StaticImage", name, {l, t, r, b}, {{"Image", Address(image)}}, std::move(children)};
}

SWindow PlainWindow(const char* imageset, const std::string& name, int l, int t, int r, int b,
                    std::vector<SWindow> children, const char* image) {
  return SImagesetWindows{imageset}.Window(name, l, t, r, b, std::move(children), image);
}

SWindow ImageButton(const char* imageset, const std::string& name, int l, int t, int r, int b, const std::string& text,
                    const char* normal, const char* pushed) {
  const SImagesetWindows set{imageset};
  SWindow button{"WindowsLook/ImageButton",
                 name,
                 {l, t, r, b},
                 {{"NormalImage", set.Address(normal)}, {"PushedImage", set.Address(pushed)}},
                 {}};
  if (!text.empty()) {
    button.m_Properties.insert(button.m_Properties.end(),
                               {{"Text", text}, {"Font", "3_Mid"}, {"NormalTextColour", "FFFFF0C0"}});
  }
  return button;
}

SWindow PictureWindow(const char* imageset, const std::string& name, int l, int t, int r, int b, const char* image) {
  return SImagesetWindows{imageset}.Picture(name, l, t, r, b, image);
}

// A picture of width × height holding the images at their places.
std::vector<uint8_t> Pixels(int width, int height, const SAtlasImage* images, size_t count) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
  for (const SAtlasImage& image : std::span(images, count)) {
    for (int y = 0; y < image.m_nHeight; ++y) {
      for (int x = 0; x < image.m_nWidth; ++x) {
        const SColour c = Paint(image, x, y);
        uint8_t* pixel = &rgba[((static_cast<size_t>(image.m_nY) + y) * width + image.m_nX + x) * 4];
        pixel[0] = c.r;
        pixel[1] = c.g;
        pixel[2] = c.b;
        pixel[3] = c.a;
      }
    }
  }
  return rgba;
}

namespace {

// Blends the caption's coverage (the alpha of white text drawn centred in a
// picture of its own) in its ink over the image's pixels.
void DrawCaption(std::vector<uint8_t>& rgba, int width, const SAtlasImage& image, const SAtlasCaption& caption) {
  gx::GxImage text;
  if (!text.initWithString(caption.m_szText, image.m_nWidth, image.m_nHeight, 0x33, "", caption.m_nFontSize)) return;
  const int dx = (image.m_nWidth - text.getWidth()) / 2, dy = (image.m_nHeight - text.getHeight()) / 2;
  for (int y = std::max(0, dy); y < std::min<int>(image.m_nHeight, dy + text.getHeight()); ++y) {
    for (int x = std::max(0, dx); x < std::min<int>(image.m_nWidth, dx + text.getWidth()); ++x) {
      const double cover = text.getData()[((y - dy) * text.getWidth() + x - dx) * 4 + 3] / 255.0;
      if (cover == 0) continue;
      uint8_t* pixel = &rgba[((static_cast<size_t>(image.m_nY) + y) * width + image.m_nX + x) * 4];
      const double under = pixel[3] / 255.0 * (1 - cover), alpha = cover + under;
      const uint8_t ink[3] = {caption.m_Ink.r, caption.m_Ink.g, caption.m_Ink.b};
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(std::lround((ink[c] * cover + pixel[c] * under) / alpha));
      pixel[3] = static_cast<uint8_t>(std::lround(alpha * 255));
    }
  }
}

}  // namespace

std::vector<uint8_t> CaptionedPixels(int width, int height, std::span<const SAtlasImage> images,
                                     std::span<const SAtlasCaption> captions) {
  std::vector<uint8_t> rgba = Pixels(width, height, images.data(), images.size());
  for (const SAtlasCaption& caption : captions) {
    for (const SAtlasImage& image : images) {
      if (std::string_view(image.m_szName) == caption.m_szImage) DrawCaption(rgba, width, image, caption);
    }
  }
  return rgba;
}

std::string ImagesetText(const std::string& imageset, const std::string& pictureFile, const SAtlasImage* images,
                         size_t count) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Imageset Name=\"" + imageset +
                     "\" Imagefile=\"" + pictureFile + "\">\n";
  for (const SAtlasImage& image : std::span(images, count)) {
    text += " <Image Name=\"" + std::string(image.m_szName) + "\" XPos=\"" + std::to_string(image.m_nX) +
            "\" YPos=\"" + std::to_string(image.m_nY) + "\" Width=\"" + std::to_string(image.m_nWidth) +
            "\" Height=\"" + std::to_string(image.m_nHeight) + "\"/>\n";
  }
  return text + "</Imageset>\n";
}

SWindow RedDigits(const std::string& name, int l, int t, int r, int b) {
  return {"WindowsLook/StaticText",
          name,
          {l, t, r, b},
          {{"InheritsAlpha", "False"}, {"Tooltip", "Orlyx_ArialBlack_Red.fnt"}},
          {}};
}

SWindow Label(const std::string& name, int l, int t, int r, int b, const std::string& text,
              const char* font, const char* format) {
  return {"WindowsLook/StaticText",
          name,
          {l, t, r, b},
          {{"Text", text},
           {"Font", font},
           {"HorzFormatting", format},
           {"TextColours", "tl:FFFFFFFF tr:FFFFFFFF bl:FFFFFFFF br:FFFFFFFF"}},
          {}};
}

SWindow WithFont(SWindow window, const char* font) {
  for (auto& [key, value] : window.m_Properties) {
    if (key == "Font") {
      value = font;
      return window;
    }
  }
  window.m_Properties.emplace_back("Font", font);
  return window;
}

SWindow ScrollList(const std::string& name, int l, int t, int r, int b, SWindow cell) {
  return {"WindowsLook/StaticWindow",
          name,
          {l, t, r, b},
          {{"InheritsAlpha", "False"}, {"ClippedByParent", "False"}},
          {std::move(cell)}};
}

SWindow ListRow(const std::string& name, int width, int height, std::vector<SWindow> children) {
  return {"WindowsLook/StaticWindow", name, {0, 0, width, height}, {{"InheritsAlpha", "True"}}, std::move(children)};
}

SWindow DialogRoot(const std::string& name, int width, int height, std::vector<SWindow> children,
                   const std::string& image) {
  SWindow window{"WindowsLook/StaticWindow", name, {0, 640 - height, width, 640}, {{"InheritsAlpha", "True"}},
                 std::move(children)};
  if (!image.empty()) window.m_Properties.emplace_back("Image", image);
  return {"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}};
}

std::string LayoutText(const SWindow& root) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GUILayout>\n";
  LineHeights heights;
  WindowText(root, 1, text, heights);
  return text.append("</GUILayout>\n");
}

}  // namespace sample
