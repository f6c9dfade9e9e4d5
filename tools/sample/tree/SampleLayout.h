#pragma once

#include "tools/sample/tree/SampleColour.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The pieces the sample dialogs are drawn from: atlases of simple shapes in
// solid colours with their imageset files, and layout files.
namespace sample {

// One named rectangle of an atlas and how it is painted.
struct SAtlasImage {
  const char* m_szName;
  int m_nX, m_nY, m_nWidth, m_nHeight;
  // kStar: a five-pointed star, point up, as wide as the image's shorter
  // side, its rim two points wide. kPlus: a plus sign of two bars a third
  // as thick as the image's shorter side, without a rim.
  enum { kPanel, kEllipse, kHills, kStar, kPlus } m_eShape;
  SColour m_Fill, m_Rim;
};

// A picture of width × height holding the images at their places.
std::vector<uint8_t> Pixels(int width, int height, const SAtlasImage* images, size_t count);
// A word a picture carries where the game's art has it painted in (a name
// plate's name, a section's title, an activity's name): drawn in the system
// font at that size, centred on the image of that name.
struct SAtlasCaption {
  const char* m_szImage;
  const char* m_szText;
  int m_nFontSize;
  SColour m_Ink;
};
// The picture of Pixels with the captions drawn over their images; a caption
// wider than its image keeps its middle.
std::vector<uint8_t> CaptionedPixels(int width, int height, std::span<const SAtlasImage> images,
                                     std::span<const SAtlasCaption> captions);
// The imageset file of the images, over the picture file.
std::string ImagesetText(const std::string& imageset, const std::string& pictureFile, const SAtlasImage* images,
                         size_t count);

// Layout windows: a type, a name, the rectangle in points from the parent's
// top left corner (left, top, right, bottom), further properties and children.
struct SWindow {
  std::string m_strType;
  std::string m_strName;
  int m_Rect[4];
  std::vector<std::pair<std::string, std::string>> m_Properties;
  std::vector<SWindow> m_Children;
};

// The windows a layout builds on one imageset's pictures.
struct SImagesetWindows {
  const char* m_szImageset;

  // "set:<imageset> image:<image>", how a layout names a picture.
  std::string Address(const char* image) const;
  // A plain window whose children follow its alpha, on its stretched picture
  // when one is named.
  SWindow Window(const std::string& name, int l, int t, int r, int b, std::vector<SWindow> children,
                 const char* image = nullptr) const;
  // A picture, over its children.
  SWindow Picture(const std::string& name, int l, int t, int r, int b, const char* image,
                  std::vector<SWindow> children = {}) const;
};

// A white text, centred unless told otherwise.
SWindow Label(const std::string& name, int l, int t, int r, int b, const std::string& text,
              const char* font = "3_Mid", const char* format = "HorzCentred");
// The text window or button with its text in that layout font.
SWindow WithFont(SWindow window, const char* font);
// Digits of the red bitmap font ("Orlyx_ArialBlack_Red.fnt"), not
// following the parent's alpha.
SWindow RedDigits(const std::string& name, int l, int t, int r, int b);
// Windows on one imageset's pictures ("set:<imageset> image:<image>"): a
// plain window, with its stretched picture when one is named, and a picture.
SWindow PlainWindow(const char* imageset, const std::string& name, int l, int t, int r, int b,
                    std::vector<SWindow> children, const char* image = nullptr);
SWindow PictureWindow(const char* imageset, const std::string& name, int l, int t, int r, int b, const char* image);
// A button of two pictures of the imageset, with a light caption unless text is empty.
SWindow ImageButton(const char* imageset, const std::string& name, int l, int t, int r, int b, const std::string& text,
                    const char* normal, const char* pushed);
// A dialog of width × height: its window stands at the lower left of the
// screen-sized layout root, so that the dialog's origin is the window's lower
// left corner wherever the dialog is placed.
SWindow DialogRoot(const std::string& name, int width, int height, std::vector<SWindow> children,
                   const std::string& image = "");
// A list of rows of the cell, one under the other.
SWindow ScrollList(const std::string& name, int l, int t, int r, int b, SWindow cell);
// A list's row of width × height, its children following its alpha.
SWindow ListRow(const std::string& name, int width, int height, std::vector<SWindow> children);
// The layout file of the window tree. The client draws a window's text in a
// box 8 points narrower and lower than the window: a text window or a
// button's or bar's caption whose box cannot hold a line of its text (the
// system font's line at the layout font's size, as wide as the text the
// layout gives it; a digit font's glyphs) is written as large as it needs,
// grown away from the edge its text keeps to (a bitmap-font text's glyphs
// stand on the box's foot), about its middle where the text is centred.
std::string LayoutText(const SWindow& root);

}  // namespace sample
