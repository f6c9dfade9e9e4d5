#include "tools/sample/tree/SampleLoginDialogs.h"

#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLoginLayout.h"

using namespace sample;
using namespace sample::login;

namespace {

SWindow LoginPanel(const std::string& name, int l, int t, int r, int b, std::vector<SWindow> children) {
  return {"WindowsLook/StaticWindow", name, {l, t, r, b}, {{"InheritsAlpha", "True"}, {"Image", Image("frame")}},
          std::move(children)};
}

// A text box inside a frame window of its own.
SWindow Field(const std::string& frame, const std::string& box, int l, int t) {
  return LoginPanel(frame, l, t, l + 300, t + 50, {EditBox(box, 10, 8, 290, 42)});
}

// A text box over a frame picture, both directly in the dialog.
void AddField(std::vector<SWindow>& windows, const std::string& box, int l, int t) {
  windows.push_back(Picture(box + "_frame", l, t, l + 300, t + 50, "frame"));
  windows.push_back(EditBox(box, l + 10, t + 8, l + 290, t + 42));
}

// Character creation: the three class buttons on the right with their class
// pictures, the figure, name picture and description bar of each class, the
// name box with its dice, create and back.
std::string CreationLayout() {
  std::vector<SWindow> windows;
  windows.push_back(Picture("pic_chuangjian_bg", 0, 0, 960, 640, "back"));
  const char* classes[] = {"zhanshi", "cike", "fashi"};
  const char* titles[] = {"战士", "刺客", "法师"};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    const int top = 120 + 130 * i;
    windows.push_back(Picture(std::string("pic_") + classes[i] + "_actor", 40, 180, 200, 420, "xiaohai"));
    windows.push_back(Picture(std::string("pic_name_") + classes[i], 240, 120, 340, 170, "create_pos"));
    windows.push_back(Picture(std::string("pic_cike_") + classes[i], 700, top, 760, top + 60, "corvalune"));
    windows.push_back(Button("bt_sel_" + n, 770, top, 910, top + 60, titles[i]));
    windows.push_back(
        {"WindowsLook/HorizontalScrollbar", "line_text_" + n, {240, 180, 640, 196}, {{"Tooltip", Image("slot")}}, {}});
  }
  windows.push_back(Label("lab_text", 240, 200, 640, 300, "", "3_Mid", "WordWrapLeftAligned"));
  AddField(windows, "edit_name", 300, 480);
  windows.push_back(Button("bt_creatname", 610, 483, 690, 527, "随机"));
  windows.push_back(Button("bt_creat", 380, 560, 580, 620, "创建角色"));
  windows.push_back(Button("bt_fanhui", 20, 20, 140, 64, "返回"));
  return ScreenLayout("creatactor_dlg", std::move(windows));
}

// The account selection: a frame with the name and password boxes, login,
// register and close.
std::string LoginSelectionLayout() {
  std::vector<SWindow> windows;
  windows.push_back(Picture("pic_back", 230, 120, 730, 520, "frame"));
  // The title keeps clear of the close button.
  windows.push_back(Label("lab_title", 290, 140, 660, 180, "游戏帐号"));
  AddField(windows, "edit_name", 330, 210);
  AddField(windows, "edit_psw", 330, 290);
  windows.push_back(Button("bt_login", 290, 420, 460, 480, "登录"));
  windows.push_back(Button("bt_reg", 500, 420, 670, 480, "注册"));
  windows.push_back(Button("close_bt", 670, 130, 720, 170, "X"));
  return ScreenLayout("sel_accounts_dlg", std::move(windows));
}

// The registration: the login screen's sky, clouds, hills and children, the
// three boxes in their frames, register and back.
std::string RegistrationLayout() {
  std::vector<SWindow> windows;
  AddLoginBackdrop(windows);
  windows.push_back(Field("login_frame_0", "edit_name", 330, 180));
  windows.push_back(Field("login_frame_1", "edit_psw_0", 330, 250));
  windows.push_back(Field("login_frame_2", "edit_psw1", 330, 320));
  windows.push_back(Button("bt_zhuce", 380, 420, 580, 480, "注册"));
  windows.push_back(Button("bt_fanhui", 20, 20, 140, 64, "返回"));
  return ScreenLayout("xinzhuce_dlg", std::move(windows));
}

}  // namespace

void WriteSampleLoginDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + kCreationLayout, CreationLayout());
  out.Write(layouts + kSelAccountsLayout, LoginSelectionLayout());
  out.Write(layouts + kRegistrationLayout, RegistrationLayout());
}
