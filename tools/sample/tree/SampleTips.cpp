/*
 * Paints the battle tips' digit fonts and pictures in memory, pixel by pixel, and hands them to
 * the writer. A font starts as one row of cells on a blank canvas: digits and the letter L are
 * built from segments, the other marks from boxes, and then the whole page gets its dark rim. The
 * page's picture and the text describing it come from the same cell size, so a change of cell
 * moves both together. The pictures take the same way, from a shape test on each pixel through the
 * rim to the writer.
 */
#include "tools/sample/tree/SampleTips.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

using namespace sample;

namespace {

struct STipsColour {
  uint8_t r, g, b;
};

// A picture being painted, RGBA rows top first.
class CCanvas {
 public:
  // Starts with every byte zero. Alpha 0 means "no ink here", which is what Outline looks for.
  CCanvas(int width, int height) : m_nWidth(width), m_nHeight(height), m_Pixels(size_t(width) * height * 4, 0) {}
  void Put(int x, int y, STipsColour c, uint8_t a = 255) {
    // Pixels outside the canvas are dropped, so shapes may run over its edge.
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
    uint8_t* p = &m_Pixels[(size_t(y) * m_nWidth + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = a;
  }
  // The right and bottom ends are left out: x0 = 2, x1 = 6 fills columns 2 to 5, and equal ends
  // fill nothing.
  void Box(int x0, int y0, int x1, int y1, STipsColour c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Put(x, y, c);
  }
  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  const std::vector<uint8_t>& Pixels() const { return m_Pixels; }

 private:
  int m_nWidth, m_nHeight;
  std::vector<uint8_t> m_Pixels;
};

// A font's glyph cell: its size and the width of its strokes.
struct SCell {
  int w, h, stroke;
};
// Also the grid the marks' coordinates are given on, whatever cell is drawn.
constexpr SCell kFullCell = {20, 28, 4};
constexpr SCell kSmallCell = {10, 14, 2};
// The marks, the letters of "Lv" and the yen sign of prices.
constexpr char16_t kGlyphs[] = u"0123456789'\"/-+Lv\uFFE5";

// Segments a to g of a seven-segment digit, and of the letter L.
constexpr uint8_t kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
// 0x08 + 0x10 + 0x20: segments d, e and f, the foot and the whole left side.
constexpr uint8_t kSegmentsL = 0x38;

void Segments(CCanvas& c, int ox, const SCell& cell, uint8_t bits, STipsColour ink) {
  // Half a stroke stays free on each side. The full cell has k = 4, l = 2, r = 14, top = 2, mid =
  // 12 and bottom = 22, so ink covers columns 2 to 17 and rows 2 to 25. The small cell keeps one
  // free pixel, just enough for the rim.
  const int k = cell.stroke, l = ox + k / 2, r = ox + cell.w - k / 2 - k, top = k / 2, mid = cell.h / 2 - k / 2,
            bottom = cell.h - k / 2 - k;
  if (bits & 0x01) c.Box(l, top, r + k, top + k, ink);        // a
  if (bits & 0x02) c.Box(r, top, r + k, mid + k, ink);        // b
  if (bits & 0x04) c.Box(r, mid, r + k, bottom + k, ink);     // c
  if (bits & 0x08) c.Box(l, bottom, r + k, bottom + k, ink);  // d
  if (bits & 0x10) c.Box(l, mid, l + k, bottom + k, ink);     // e
  if (bits & 0x20) c.Box(l, top, l + k, mid + k, ink);        // f
  if (bits & 0x40) c.Box(l, mid, r + k, mid + k, ink);        // g
}

// The marks are drawn on the full cell's grid, scaled to the cell.
void Glyph(CCanvas& c, int index, char16_t glyph, const SCell& cell, STipsColour ink) {
  const int ox = index * cell.w;
  if (glyph >= '0' && glyph <= '9') return Segments(c, ox, cell, kDigitSegments[glyph - '0'], ink);
  if (glyph == 'L') return Segments(c, ox, cell, kSegmentsL, ink);
  // Both ends are scaled with integer division before the cell's offset is added. On the small
  // cell the one-row box at y = 2 becomes rows 1 to 1 and draws nothing, while y = 3 becomes 1 to
  // 2 and draws row 1, so the slanted strokes still have no gaps.
  const auto box = [&](int x0, int y0, int x1, int y1) {
    c.Box(ox + x0 * cell.w / kFullCell.w, y0 * cell.h / kFullCell.h, ox + x1 * cell.w / kFullCell.w,
          y1 * cell.h / kFullCell.h, ink);
  };
  switch (glyph) {
    case '\'': box(8, 2, 12, 10); break;
    case '"': box(4, 2, 8, 10), box(12, 2, 16, 10); break;
    case '-': box(3, 12, 17, 16); break;
    case '+': box(3, 12, 17, 16), box(8, 7, 12, 21); break;
    case '/':
      for (int y = 2; y < kFullCell.h - 2; ++y) {
        // The slash's left edge goes from 16 at row 2 to 3 at row 25.
        const int x = 16 - (y - 2) * 14 / (kFullCell.h - 4);
        box(x, y, x + kFullCell.stroke, y + 1);
      }
      break;
    case 'v':  // two strokes meeting at the foot of the lower half
      for (int y = 12; y < kFullCell.h - 2; ++y) {
        // The strokes close in from 2 and 14 to 7 and 9 at row 25, where their four-point widths
        // overlap.
        const int in = (y - 12) * 6 / (kFullCell.h - 14);
        box(2 + in, y, 2 + in + kFullCell.stroke, y + 1);
        box(14 - in, y, 14 - in + kFullCell.stroke, y + 1);
      }
      break;
    case u'\uFFE5':  // two strokes meeting over a stem crossed by two bars
      for (int y = 2; y < 13; ++y) {
        // The same slant in eleven rows: at row 12 the strokes stand at 7 and 9, over the stem's
        // columns 8 to 11.
        const int in = (y - 2) * 6 / 11;
        box(2 + in, y, 2 + in + kFullCell.stroke, y + 1);
        box(14 - in, y, 14 - in + kFullCell.stroke, y + 1);
      }
      box(8, 12, 12, kFullCell.h - 2);
      box(3, 14, 17, 17), box(3, 19, 17, 22);
      break;
  }
}

// A dark rim around every inked pixel, so the digits read on any ground.
void Outline(CCanvas& c) {
  // Neighbours are looked up in a copy. On the canvas itself a fresh rim pixel would count as ink
  // and the rim would spread across the page.
  const std::vector<uint8_t> before = c.Pixels();
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      if (before[(size_t(y) * c.Width() + x) * 4 + 3]) continue;
      bool near = false;
      // The eight pixels around count, corners too, and the search ends at the first inked one.
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < c.Width() && ny < c.Height() &&
                 before[(size_t(ny) * c.Width() + nx) * 4 + 3] != 0;
        }
      if (near) c.Put(x, y, {30, 20, 10});
    }
}

void WriteFont(CSampleWriter& out, const std::string& name, STipsColour ink, const SCell& cell = kFullCell) {
  // The literal's closing zero is not a glyph. The 18 left make a page of 360 × 28 points, or 180
  // × 14 for the small cell.
  const int count = static_cast<int>(std::size(kGlyphs) - 1);
  CCanvas page(count * cell.w, cell.h);
  for (int i = 0; i < count; ++i) Glyph(page, i, kGlyphs[i], cell, ink);
  Outline(page);
  // The name must end in a four-character extension such as ".fnt", which is cut off here.
  const std::string picture = name.substr(0, name.size() - 4) + ".png";
  out.WritePicture(std::string(kTipFontFolder) + picture, page.Width(), page.Height(), page.Pixels());
  const std::string w = std::to_string(cell.w), h = std::to_string(cell.h);
  // The base is where the digits' lowest segment ends: 28 - 2 = 26, or 14 - 1 = 13 when small. The
  // count has one more than the painted glyphs, for the space.
  std::string text = "info face=\"" + name + "\" size=" + h + "\ncommon lineHeight=" + h +
                     " base=" + std::to_string(cell.h - cell.stroke / 2) + " scaleW=" + std::to_string(page.Width()) +
                     " scaleH=" + h + " pages=1 packed=0\npage id=0 file=\"" + picture + "\"\nchars count=" +
                     std::to_string(count + 1) + "\n";
  // The space has no place on the page, only an advance: 16 points in the full cell.
  text += "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=" + std::to_string(cell.w - cell.stroke) +
          " page=0\n";
  // Glyphs advance half a stroke less than their width, 18 of 20 points, so neighbouring cells
  // overlap by their empty margin.
  for (int i = 0; i < count; ++i)
    text += "char id=" + std::to_string(static_cast<int>(kGlyphs[i])) + " x=" + std::to_string(i * cell.w) +
            " y=0 width=" + w + " height=" + h +
            " xoffset=0 yoffset=0 xadvance=" + std::to_string(cell.w - cell.stroke / 2) + " page=0\n";
  out.Write(std::string(kTipFontFolder) + name, text);
}

// The border counts as inside; both radii must be other than zero.
bool InEllipse(int x, int y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1;
}

// The go-on arrow: a green arrow pointing right.
CCanvas GoArrow() {
  CCanvas c(96, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x) {
      const bool shaft = x < 56 && y >= 20 && y < 44;
      // The head narrows to a tip: at x = 56 it reaches 31 rows above and below row 32, at x = 95
      // none.
      const bool head = x >= 56 && std::abs(y - 32) <= (95 - x) * 32 / 40;
      if (shaft || head) c.Put(x, y, {70, 200, 90});
    }
  Outline(c);
  return c;
}

// A banner with stripes (the combo word's ground).
CCanvas ComboBanner() {
  CCanvas c(128, 48);
  // The sides slant: row 4 spans columns 20 to 127, row 43 spans 0 to 108. The stripes are 8
  // columns wide.
  for (int y = 4; y < 44; ++y)
    for (int x = 0; x < 128; ++x)
      if (x >= (44 - y) / 2 && x < 128 - (y - 4) / 2)
        c.Put(x, y, (x / 8) % 2 ? STipsColour{255, 170, 40} : STipsColour{255, 200, 70});
  Outline(c);
  return c;
}

// A red disc with a white cross (kills).
CCanvas KillMark() {
  CCanvas c(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (InEllipse(x, y, 31.5, 31.5, 30, 30)) {
        // The cross follows the square's two diagonals, and the smaller ellipse cuts its arms
        // short of the disc's edge.
        const bool cross = std::abs(x - y) < 5 || std::abs(x + y - 63) < 5;
        c.Put(x, y,
              cross && InEllipse(x, y, 31.5, 31.5, 22, 22) ? STipsColour{255, 255, 255} : STipsColour{200, 30, 30});
      }
  Outline(c);
  return c;
}

// A yellow star burst (critical hits).
CCanvas CritMark() {
  CCanvas c(96, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x) {
      const double dx = (x - 47.5) / 46, dy = (y - 31.5) / 30;
      const double angle = std::atan2(dy, dx);
      // The reach swings between 0.3 and 1 eight times in a full turn, giving eight points.
      const double reach = 0.65 + 0.35 * std::cos(8 * angle);
      if (dx * dx + dy * dy <= reach * reach) c.Put(x, y, {255, 220, 40});
    }
  Outline(c);
  return c;
}

// A blue ring (dodges).
CCanvas DodgeMark() {
  CCanvas c(96, 48);
  // The hole stays transparent, so the rim also runs along the ring's inner edge.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 96; ++x)
      if (InEllipse(x, y, 47.5, 23.5, 46, 22) && !InEllipse(x, y, 47.5, 23.5, 36, 14)) c.Put(x, y, {90, 170, 255});
  Outline(c);
  return c;
}

}  // namespace

void WriteSampleTips(CSampleWriter& out) {
  // One ink for each entry of kTipFonts, in its order; a font added there needs an ink here.
  const STipsColour inks[] = {{255, 200, 40}, {240, 240, 240}, {235, 45, 40},
                              {240, 70, 60},  {255, 235, 130}, {120, 220, 255}};
  for (size_t i = 0; i < std::size(kTipFonts); ++i) WriteFont(out, kTipFonts[i], inks[i]);
  WriteFont(out, kSmallRedDigitsFont, inks[2], kSmallCell);
  // In the order of kTipPictures, since the index alone joins a picture to its file name.
  const CCanvas pictures[] = {GoArrow(), ComboBanner(), KillMark(), CritMark(), DodgeMark()};
  for (size_t i = 0; i < std::size(kTipPictures); ++i)
    out.WritePicture(std::string(kTipPictureFolder) + kTipPictures[i], pictures[i].Width(), pictures[i].Height(),
                     pictures[i].Pixels());
}

// Goes by the name alone: a font written small under another name would be reported as 28 points
// high.
int sample::DigitFontLine(const std::string& font) {
  return font == kSmallRedDigitsFont || font == kSoulLevelFont ? kSmallCell.h : kFullCell.h;
}

// The caller must set small for exactly the names DigitFontLine knows as small, or the two
// disagree on the height.
void WriteDigitFont(CSampleWriter& out, const std::string& name, uint8_t r, uint8_t g, uint8_t b, bool small) {
  WriteFont(out, name, {r, g, b}, small ? kSmallCell : kFullCell);
}
