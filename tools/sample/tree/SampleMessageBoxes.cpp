#include "tools/sample/tree/SampleMessageBoxes.h"

#include <string>
#include <utility>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

SWindow BoxButton(const char* name, int left, int top, int right, int bottom, const char* normal,
                  const char* pushed, const std::string& text) {
  return WithFont(ImageButton(kLoginImageset, name, left, top, right, bottom, text, normal, pushed), "2_Big");
}

// The panel sits at (240, 220) from the top left of the 960 × 640 design;
// the box is fitted to its text from its bottom edge, where the buttons
// stand, so the close button stands at the bottom right corner, on the box
// at every height, right of the buttons and of the text, which wraps short
// of it.
std::string BoxLayout() {
  SWindow frame = PlainWindow(kLoginImageset, "msgbox_frame", 240, 220, 720, 420,
                              {Label("label_text", 30, 30, 430, 60, "", "3_Mid", "WordWrapLeftAligned"),
                               BoxButton("bt_ok", 50, 112, 210, 160, "bt_normal", "bt_pushed", "确定"),
                               BoxButton("bt_cancel", 270, 112, 430, 160, "bt_normal", "bt_pushed", "取消"),
                               BoxButton("bt_close", 436, 156, 484, 204, "corvalune", "corvalune", "")},
                              "frame");
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(frame)}});
}

}  // namespace

void WriteSampleMessageBoxes(CSampleWriter& out) {
  for (const char* layout : kMessageBoxLayouts) out.Write(std::string(kLayoutFolder) + layout, BoxLayout());
}
