#include "tools/sample/tree/SampleLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "tools/sample/tree/CSampleWriter.h"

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

void WindowText(const SWindow& window, const std::string& indent, std::string& out) {
  out += indent + "<Window Type=\"" + window.m_strType + "\" Name=\"" + window.m_strName + "\">\n";
  const int* r = window.m_Rect;
  out += indent + " <Property Name=\"UnifiedAreaRect\" Value=\"{{0," + std::to_string(r[0]) + "},{0," +
         std::to_string(r[1]) + "},{0," + std::to_string(r[2]) + "},{0," + std::to_string(r[3]) + "}}\"/>\n";
  for (const auto& [name, value] : window.m_Properties)
    out += indent + " <Property Name=\"" + name + "\" Value=\"" + XmlText(value) + "\"/>\n";
  for (const SWindow& child : window.m_Children) WindowText(child, indent + " ", out);
  out += indent + "</Window>\n";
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
  WindowText(root, " ", text);
  return text + "</GUILayout>\n";
}

}  // namespace sample
