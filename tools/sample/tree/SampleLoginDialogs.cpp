#include "tools/sample/tree/SampleLoginDialogs.h"

#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLoginLayout.h"

using namespace sample;
using namespace sample::login;

namespace {

SWindow Root() { return {"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {}}; }

SWindow Panel(const std::string& name, int l, int t, int r, int b, std::vector<SWindow> children) {
  return {"WindowsLook/StaticWindow", name, {l, t, r, b}, {{"InheritsAlpha", "True"}, {"Image", Image("frame")}},
          std::move(children)};
}

// A titled text box: its frame picture, the box inside it.
SWindow Field(const std::string& frame, const std::string& box, int l, int t) {
  return Panel(frame, l, t, l + 300, t + 50, {EditBox(box, 10, 8, 290, 42)});
}

// Character creation: the three class buttons on the right with their class
// pictures, the figure, name picture and description bar of each class, the
// name box with its dice, create and back.
std::string CreationLayout() {
  SWindow root = Root();
  std::vector<SWindow>& windows = root.m_Children;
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
    windows.push_back({"WindowsLook/HorizontalScrollbar", "line_text_" + n, {240, 180, 640, 196}, {{"Tooltip", Image("slot")}}, {}});
  }
  windows.push_back(Label("lab_text", 240, 200, 640, 300, "", "3_Mid", "WordWrapLeftAligned"));
  windows.push_back(Field("name_frame", "edit_name", 300, 480));
  windows.push_back(Button("bt_creatname", 610, 483, 690, 527, "随机"));
  windows.push_back(Button("bt_creat", 380, 560, 580, 620, "创建角色"));
  windows.push_back(Button("bt_fanhui", 20, 20, 140, 64, "返回"));
  return LayoutText(root);
}

// The account selection: a panel with the name and password boxes, login,
// register and close.
std::string SelectionLayout() {
  SWindow root = Root();
  root.m_Children.push_back(Panel("sel_accounts", 230, 120, 730, 520,
                                  {Label("lab_title", 0, 20, 500, 60, "游戏帐号"),
                                   Field("name_frame", "edit_name", 100, 90),
                                   Field("psw_frame", "edit_psw", 100, 170),
                                   Button("bt_login", 60, 300, 230, 360, "登录"),
                                   Button("bt_reg", 270, 300, 440, 360, "注册"),
                                   Button("close_bt", 440, 10, 490, 50, "X")}));
  return LayoutText(root);
}

// The registration: the login screen's sky, clouds, hills and children, the
// three boxes in their frames, register and back.
std::string RegistrationLayout() {
  SWindow root = Root();
  std::vector<SWindow>& windows = root.m_Children;
  AddLoginBackdrop(windows);
  windows.push_back(Field("login_frame_0", "edit_name", 330, 180));
  windows.push_back(Field("login_frame_1", "edit_psw_0", 330, 250));
  windows.push_back(Field("login_frame_2", "edit_psw1", 330, 320));
  windows.push_back(Button("bt_zhuce", 380, 420, 580, 480, "注册"));
  windows.push_back(Button("bt_fanhui", 20, 20, 140, 64, "返回"));
  return LayoutText(root);
}

}  // namespace

void WriteSampleLoginDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + kCreationLayout, CreationLayout());
  out.Write(layouts + kSelAccountsLayout, SelectionLayout());
  out.Write(layouts + kRegistrationLayout, RegistrationLayout());
}
