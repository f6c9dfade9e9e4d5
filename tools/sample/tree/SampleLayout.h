#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The pieces the sample dialogs are drawn from: atlases of simple shapes in
// solid colours with their imageset files, and layout files in the layout
// editor's format, with the pictures of the login road's imageset.
namespace sample {

struct SColour {
  uint8_t r, g, b, a;
};

// One named rectangle of an atlas and how it is painted.
struct SAtlasImage {
  const char* m_szName;
  int m_nX, m_nY, m_nWidth, m_nHeight;
  enum { kPanel, kEllipse, kHills } m_eShape;
  SColour m_Fill, m_Rim;
};

// A picture of width × height holding the images at their places.
std::vector<uint8_t> Pixels(int width, int height, const SAtlasImage* images, size_t count);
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

// The address of an image of the login imageset.
std::string Image(const char* name);
SWindow Picture(const std::string& name, int l, int t, int r, int b, const char* image);
SWindow Button(const std::string& name, int l, int t, int r, int b, const std::string& text);
// A plain window holding one button.
SWindow Frame(const std::string& name, int l, int t, int r, int b, SWindow button);
SWindow Label(const std::string& name, int l, int t, int r, int b, const std::string& text,
              const char* font = "3_Mid", const char* format = "HorzCentred");
// A text box (it draws no frame of its own).
SWindow EditBox(const std::string& name, int l, int t, int r, int b);
// The login screens' backdrop: sky, five clouds (pic_Yun, pic_Yun_1 to 4),
// hills and the two children, appended to windows.
void AddLoginBackdrop(std::vector<SWindow>& windows);
// The layout file of a root window.
std::string LayoutText(const SWindow& root);

}  // namespace sample
