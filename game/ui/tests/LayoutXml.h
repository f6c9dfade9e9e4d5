#pragma once

// Layout and imageset files for dialog tests and benchmarks: one imageset "T"
// over a 128 × 128 picture of four coloured quarters (red, green / blue,
// white from the top), and layout files in the layout editor's format.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"

namespace dialog_test {


// One layout window in the editor's format: its type, name, rectangle (left,
// top, right, bottom offsets from the parent's top left), properties and
// child windows.
struct SWnd {
  std::string type;
  std::string name;
  int left, top, right, bottom;
  std::vector<std::pair<std::string, std::string>> properties = {};
  std::vector<SWnd> children = {};

  std::string Xml() const {
    std::string xml = "<Window Type=\"" + type + "\" Name=\"" + name + "\">";
    xml += Property("UnifiedAreaRect", "{{0," + std::to_string(left) + "},{0," + std::to_string(top) + "},{0," +
                                           std::to_string(right) + "},{0," + std::to_string(bottom) + "}}");
    for (const auto& [key, value] : properties) xml += Property(key, value);
    for (const SWnd& child : children) xml += child.Xml();
    return xml + "</Window>";
  }
  static std::string Property(const std::string& key, const std::string& value) {
    return "<Property Name=\"" + key + "\" Value=\"" + value + "\"/>";
  }
};

inline const char* kPlain = "WindowsLook/StaticWindow";
inline const char* kImage = "WindowsLook/StaticImage";
inline const char* kText = "WindowsLook/StaticText";
inline const char* kImageButton = "WindowsLook/ImageButton";
inline const char* kButton = "WindowsLook/Button";

// A plain window (InheritsAlpha True keeps kind 2).
inline SWnd Plain(const std::string& name, int l, int t, int r, int b, std::vector<SWnd> children = {},
                  std::vector<std::pair<std::string, std::string>> properties = {}) {
  properties.insert(properties.begin(), {"InheritsAlpha", "True"});
  return SWnd{kPlain, name, l, t, r, b, properties, children};
}

// A list window whose one child is the row template, one row under the other.
inline SWnd List(const std::string& name, int l, int t, int r, int b, SWnd row) {
  return SWnd{kPlain, name, l, t, r, b, {{"InheritsAlpha", "False"}, {"ClippedByParent", "False"}}, {std::move(row)}};
}

// The common windows of the dialog fixtures, over the test imageset "T".
inline SWnd Text(const std::string& name, int l, int t, int r, int b) {
  return SWnd{kText, name, l, t, r, b, {{"Text", ""}}};
}
// A bitmap-font text in the red digits.
inline SWnd Digits(const std::string& name, int l, int t, int r, int b) {
  return SWnd{kText, name, l, t, r, b, {{"InheritsAlpha", "False"}, {"Tooltip", "Orlyx_ArialBlack_Red.fnt"}}};
}
inline SWnd Image(const std::string& name, int l, int t, int r, int b, const char* image = "set:T image:blue") {
  return SWnd{kImage, name, l, t, r, b, {{"Image", image}}};
}
inline SWnd Button(const std::string& name, int l, int t, int r, int b, std::vector<SWnd> children = {},
                   const char* text = nullptr) {
  SWnd button{kImageButton, name, l, t, r, b,
              {{"NormalImage", "set:T image:blue"}, {"PushedImage", "set:T image:green"}}, std::move(children)};
  if (text) button.properties.push_back({"Text", text});
  return button;
}

inline std::string LayoutXml(const std::vector<SWnd>& tops) {
  std::string xml = "<?xml version=\"1.0\" ?><GUILayout><Window Type=\"DefaultWindow\" Name=\"Root\">";
  xml += SWnd::Property("UnifiedAreaRect", "{{0,0},{0,0},{0,960},{0,640}}");
  for (const SWnd& top : tops) xml += top.Xml();
  return xml + "</Window></GUILayout>";
}

// The largest dialog of the fixtures: a framed main window of ten framed
// panels, each with 29 windows of the common kinds (pictures, texts, buttons
// of both kinds with touch areas, bars, a text holder): 301 windows.
inline std::vector<SWnd> LargestDialog() {
  std::vector<SWnd> panels;
  for (int p = 0; p < 10; ++p) {
    std::vector<SWnd> windows;
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      const int x = i * 45;
      windows.push_back(SWnd{"WindowsLook/StaticImage", "pic_item" + n, x, 5, x + 40, 45, {{"Image", "set:T image:red"}}});
      windows.push_back(SWnd{"WindowsLook/StaticText", "lb_name" + n, x, 50, x + 40, 70,
                             {{"Text", "名字" + n}, {"Font", "5_Smallest"}, {"HorzFormatting", "HorzCentred"}}});
      windows.push_back(SWnd{"WindowsLook/StaticText", "lb_count" + n, x, 70, x + 40, 90, {{"Text", "x" + n}}});
      windows.push_back(SWnd{"WindowsLook/ImageButton", "bt_item" + n, x, 95, x + 40, 135,
                             {{"NormalImage", "set:T image:blue"}, {"PushedImage", "set:T image:green"},
                              {"Text", "取"}, {"Alpha", "5"}}});
      windows.push_back(SWnd{"WindowsLook/Button", "bt_use" + n, x, 140, x + 40, 170, {{"Tooltip", "set:T image:btn"}, {"Text", "用"}}});
      windows.push_back(SWnd{"WindowsLook/HorizontalScrollbar", "bar_exp" + n, x, 175, x + 40, 185, {{"Tooltip", "set:T image:bar"}}});
      windows.push_back(SWnd{"WindowsLook/Titlebar", "sign" + n, 0, 0, 1, 1, {{"Text", "item_" + n}}});
    }
    windows.push_back(SWnd{"WindowsLook/StaticImage", "pic_title", 0, 250, 180, 285, {{"Image", "set:T image:green"}}});
    const int x = (p % 5) * 190;
    const int y = (p / 5) * 300;
    panels.push_back(Plain("panel" + std::to_string(p), x, y, x + 185, y + 290, windows, {{"Tooltip", "set:T image:frm"}}));
  }
  return {Plain("main", 0, 0, 960, 640, panels, {{"Image", "set:T image:white"}, {"Tooltip", "set:T image:frm"}})};
}

// Image rectangles of the picture (x, y from its top left, width, height).
struct SImageRect {
  const char* name;
  int x, y, width, height;
};

inline const SImageRect kImages[] = {
    {"red", 0, 0, 32, 32},           {"green", 64, 0, 32, 32},       {"blue", 0, 64, 32, 32},
    {"white", 64, 64, 32, 32},       {"frm_bg", 72, 72, 10, 10},     {"frm_top", 72, 72, 10, 20},
    {"frm_bottom", 72, 72, 10, 20},  {"frm_left", 72, 72, 20, 10},   {"frm_right", 72, 72, 20, 10},
    {"frm_topleft", 72, 72, 20, 20}, {"frm_topright", 72, 72, 20, 20}, {"frm_bottomleft", 72, 72, 20, 20},
    {"frm_bottomright", 72, 72, 20, 20},
    {"side_mid", 72, 72, 10, 10},    {"side_top", 72, 72, 10, 20},   {"side_bottom", 72, 72, 10, 20},
    {"bar_left", 0, 0, 20, 40},      {"bar_mid", 0, 0, 10, 40},      {"bar_right", 0, 0, 20, 40},
    {"vbar_bottom", 0, 0, 20, 10},   {"vbar_mid", 0, 0, 20, 5},      {"vbar_top", 0, 0, 20, 10},
    {"btn_Normal_left", 0, 64, 20, 40}, {"btn_Normal_mid", 0, 64, 10, 40}, {"btn_Normal_right", 0, 64, 20, 40},
    {"btn_Disabled_left", 64, 0, 20, 40}, {"btn_Disabled_mid", 64, 0, 10, 40},
    {"btn_Disabled_right", 64, 0, 20, 40},
    {"icon", 0, 0, 40, 40},          {"fire1", 0, 0, 16, 16},        {"fire2", 64, 0, 16, 16},
    {"fire3", 0, 64, 16, 16},        {"fire4", 64, 64, 16, 16},
};

// A bitmap font over the imageset's picture (written to the font folder, its
// page is "../imagesets/t.png"): "A", the digits, "L" and "v", 20 × 30 each.
inline std::string BitmapFont() {
  std::string font =
      "common lineHeight=32 base=26 scaleW=128 scaleH=128 pages=1 packed=0\n"
      "page id=0 file=\"../imagesets/t.png\"\n";
  for (int id : {65, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 76, 118}) {
    font += "char id=" + std::to_string(id) +
            " x=0 y=0 width=20 height=30 xoffset=0 yoffset=0 xadvance=20 page=0\n";
  }
  return font;
}

// The picture of the imageset "T": 128 × 128 RGBA, rows top first.
inline gx::test::Bytes TestImagesetPixels() {
  static const std::uint8_t kQuarters[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  gx::test::Bytes rgba(128 * 128 * 4);
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      const std::uint8_t* colour = kQuarters[(y >= 64 ? 2 : 0) + (x >= 64 ? 1 : 0)];
      std::uint8_t* p = &rgba[(y * 128 + x) * 4];
      p[0] = colour[0];
      p[1] = colour[1];
      p[2] = colour[2];
      p[3] = 255;
    }
  }
  return rgba;
}

// Writes the imageset "T" (its picture and list) into folder.
inline void WriteTestImageset(const TempFolder& folder) {
  const gx::test::Bytes png = gx::test::pngFile(128, 128, TestImagesetPixels());
  folder.write("Images/ui_datafiles/imagesets/t.png", std::string(png.begin(), png.end()));
  std::string imageset = "<?xml version=\"1.0\" ?><Imageset Name=\"T\" Imagefile=\"t.png\">";
  for (const SImageRect& image : kImages) {
    imageset += "<Image Name=\"" + std::string(image.name) + "\" XPos=\"" + std::to_string(image.x) + "\" YPos=\"" +
                std::to_string(image.y) + "\" Width=\"" + std::to_string(image.width) + "\" Height=\"" +
                std::to_string(image.height) + "\"/>";
  }
  folder.write("Images/ui_datafiles/imagesets/t.imageset", imageset + "</Imageset>");
  folder.write("Images/ui_datafiles/imagesets/imagesets.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                 "<key>ImageSetsNumber</key><string>1</string>"
                 "<key>ImageSet0</key><string>t.imageset</string></dict></plist>");
}

}  // namespace dialog_test
