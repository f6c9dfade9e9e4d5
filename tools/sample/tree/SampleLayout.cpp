#include "tools/sample/tree/SampleLayout.h"

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleDialogs.h"

namespace sample {

namespace {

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

std::string Image(const char* name) { return "set:" + std::string(kLoginImageset) + " image:" + name; }

SWindow Picture(const std::string& name, int l, int t, int r, int b, const char* image) {
  return {"WindowsLook/StaticImage", name, {l, t, r, b}, {{"Image", Image(image)}}, {}};
}

SWindow Button(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return {"WindowsLook/ImageButton",
          name,
          {l, t, r, b},
          {{"NormalImage", Image("bt_normal")},
           {"PushedImage", Image("bt_pushed")},
           {"DisabledImage", Image("bt_pushed")},
           {"Text", text},
           {"Font", "2_Big"},
           {"NormalTextColour", "FFFFF0C0"},
           {"PushedTextColour", "FFFFFFFF"}},
          {}};
}

SWindow Frame(const std::string& name, int l, int t, int r, int b, SWindow button) {
  return {"WindowsLook/StaticWindow", name, {l, t, r, b}, {{"InheritsAlpha", "True"}}, {std::move(button)}};
}

SWindow Label(const std::string& name, int l, int t, int r, int b, const std::string& text, const char* font,
              const char* format) {
  return {"WindowsLook/StaticText",
          name,
          {l, t, r, b},
          {{"Text", text},
           {"Font", font},
           {"HorzFormatting", format},
           {"TextColours", "tl:FFFFFFFF tr:FFFFFFFF bl:FFFFFFFF br:FFFFFFFF"}},
          {}};
}

SWindow EditBox(const std::string& name, int l, int t, int r, int b) {
  return {"WindowsLook/Editbox", name, {l, t, r, b}, {{"Font", "3_Mid"}}, {}};
}

void AddLoginBackdrop(std::vector<SWindow>& windows) {
  windows.push_back(Picture("pic_back", 0, 0, 960, 640, "back"));
  for (int i = 0; i < 5; ++i) {
    const std::string name = i == 0 ? "pic_Yun" : "pic_Yun_" + std::to_string(i);
    windows.push_back(Picture(name, 120 * i, 40 + 50 * i, 120 * i + 192, 120 + 50 * i, "cloud"));
  }
  windows.push_back(Picture("pic_QianJing", 0, 400, 960, 640, "qianjing"));
  windows.push_back(Picture("pic_XiaoHai_1", 120, 500, 168, 564, "xiaohai"));
  windows.push_back(Picture("pic_XiaoHai_2", 790, 500, 838, 564, "xiaohai"));
}

std::string LayoutText(const SWindow& root) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GUILayout>\n";
  WindowText(root, " ", text);
  return text + "</GUILayout>\n";
}

}  // namespace sample
