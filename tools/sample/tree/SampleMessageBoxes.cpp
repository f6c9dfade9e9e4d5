#include "tools/sample/tree/SampleMessageBoxes.h"

#include <string>

#include "tools/sample/tree/SampleDialogs.h"

using namespace sample;

namespace {

std::string Property(const std::string& name, const std::string& value) {
  return "  <Property Name=\"" + name + "\" Value=\"" + XmlText(value) + "\"/>\n";
}

std::string Area(int left, int top, int right, int bottom) {
  return Property("UnifiedAreaRect", "{{0," + std::to_string(left) + "},{0," + std::to_string(top) + "},{0," +
                                         std::to_string(right) + "},{0," + std::to_string(bottom) + "}}");
}

std::string Image(const char* name) { return "set:" + std::string(kLoginImageset) + " image:" + name; }

std::string BoxButton(const char* name, int left, int top, int right, int bottom, const char* normal,
                      const char* pushed, const std::string& text) {
  return " <Window Type=\"WindowsLook/ImageButton\" Name=\"" + std::string(name) + "\">\n" +
         Area(left, top, right, bottom) + Property("NormalImage", Image(normal)) +
         Property("PushedImage", Image(pushed)) + Property("Text", text) + Property("Font", "2_Big") +
         Property("NormalTextColour", "FFFFF0C0") + " </Window>\n";
}

// The panel sits at (240, 220) from the top left of the 960 × 640 design;
// the box grows upwards from its bottom edge to fit its text.
std::string BoxLayout() {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GUILayout>\n";
  text += "<Window Type=\"DefaultWindow\" Name=\"Root\">\n" + Area(0, 0, 960, 640);
  text += "<Window Type=\"WindowsLook/StaticWindow\" Name=\"msgbox_frame\">\n" + Area(240, 220, 720, 420) +
          Property("InheritsAlpha", "True") + Property("Image", Image("frame"));
  text += " <Window Type=\"WindowsLook/StaticText\" Name=\"label_text\">\n" + Area(30, 30, 450, 60) +
          Property("Text", "") + Property("Font", "3_Mid") + Property("HorzFormatting", "WordWrapLeftAligned") +
          Property("TextColours", "tl:FFFFFFFF tr:FFFFFFFF bl:FFFFFFFF br:FFFFFFFF") + " </Window>\n";
  text += BoxButton("bt_ok", 50, 112, 210, 160, "bt_normal", "bt_pushed", "确定");
  text += BoxButton("bt_cancel", 270, 112, 430, 160, "bt_normal", "bt_pushed", "取消");
  text += BoxButton("bt_close", 436, -4, 484, 44, "corvalune", "corvalune", "");
  return text + "</Window>\n</Window>\n</GUILayout>\n";
}

}  // namespace

void WriteSampleMessageBoxes(CSampleWriter& out) {
  for (const char* layout : kMessageBoxLayouts) out.Write(std::string(kLayoutFolder) + layout, BoxLayout());
}
