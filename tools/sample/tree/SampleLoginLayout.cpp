/*
 * Builds the login screens' windows as SWindow values and turns a finished list of them into
 * layout text. The picture and button helpers take bare image names and put the login imageset's
 * address before them through Image. Callers collect windows in a vector, then hand it to
 * ScreenLayout, which wraps and serialises it.
 */
#include "tools/sample/tree/SampleLoginLayout.h"

#include "tools/sample/tree/SampleDialogs.h"

namespace sample::login {

std::string Image(const char* name) { return "set:" + std::string(kLoginImageset) + " image:" + name; }

SWindow Picture(const std::string& name, int l, int t, int r, int b, const char* image) {
  return {"WindowsLook/StaticImage", name, {l, t, r, b}, {{"Image", Image(image)}}, {}};
}

// The disabled state shares the pushed picture. LayoutText may write the rectangle larger when the
// caption does not fit.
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

SWindow EditBox(const std::string& name, int l, int t, int r, int b) {
  return {"WindowsLook/Editbox", name, {l, t, r, b}, {{"Font", "3_Mid"}}, {}};
}

void AddLoginBackdrop(std::vector<SWindow>& windows) {
  windows.push_back(Picture("pic_back", 0, 0, 960, 640, "back"));
  // Each cloud is 192 × 80 and stands 120 points right of and 50 below the last: cloud 4 spans 480
  // to 672 across and 240 to 320 down.
  for (int i = 0; i < 5; ++i) {
    const std::string name = i == 0 ? "pic_Yun" : "pic_Yun_" + std::to_string(i);
    windows.push_back(Picture(name, 120 * i, 40 + 50 * i, 120 * i + 192, 120 + 50 * i, "cloud"));
  }
  windows.push_back(Picture("pic_QianJing", 0, 400, 960, 640, "qianjing"));
  windows.push_back(Picture("pic_XiaoHai_1", 120, 500, 168, 564, "xiaohai"));
  windows.push_back(Picture("pic_XiaoHai_2", 790, 500, 838, 564, "xiaohai"));
}

// Root and screen window both start at 0, 0, so the windows' rectangles are screen points.
std::string ScreenLayout(const std::string& name, std::vector<SWindow> windows) {
  SWindow screen{"WindowsLook/StaticWindow", name, {0, 0, 960, 640}, {{"InheritsAlpha", "True"}}, std::move(windows)};
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(screen)}});
}

}  // namespace sample::login
