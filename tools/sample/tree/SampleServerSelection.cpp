#include "tools/sample/tree/SampleServerSelection.h"

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleLoginLayout.h"

#include <string>
#include <utility>
#include <vector>

using namespace sample;
using namespace sample::login;

namespace {

// A plain window that groups its children (its alpha passes on to them).
SWindow Group(const std::string& name, int l, int t, int r, int b, std::vector<SWindow> children) {
  return {"WindowsLook/StaticWindow", name, {l, t, r, b}, {{"InheritsAlpha", "True"}}, std::move(children)};
}

std::string ServerSelectionSelectionLayout() {
  // One plain window holds everything: it becomes the dialog's root window,
  // whose menu takes the buttons.
  SWindow root{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {}};
  root.m_Children.push_back(Group("selserver_dlg", 0, 0, 960, 640, {}));
  std::vector<SWindow>& windows = root.m_Children.back().m_Children;
  windows.push_back(Picture("pic_back", 0, 0, 960, 640, "back"));
  windows.push_back(Label("lab_title", 330, 24, 630, 64, "选择服务器", "2_Big"));
  windows.push_back(Button("bt_close", 820, 20, 940, 64, "关闭"));
  windows.push_back(Group("lastserver_dlg", 60, 90, 900, 190,
                          {Label("lab_last", 0, 0, 200, 30, "最近登录", "3_Mid", "LeftAligned"),
                           Button("bt_server_1", 0, 36, 260, 96, "暂无"), Button("bt_server_2", 290, 36, 550, 96, "暂无"),
                           Button("bt_server_3", 580, 36, 840, 96, "暂无")}));
  // A recent server not played yet keeps its button's text: none yet. The
  // list's buttons carry a blank text so that they have the label the names
  // go to.
  // A scroll window (a plain window that does not inherit alpha) whose first
  // child is the template of one table row.
  SWindow list{"WindowsLook/StaticWindow", "scroll_list", {60, 220, 900, 620}, {{"InheritsAlpha", "False"}}, {}};
  list.m_Children.push_back(
      Group("server_row", 0, 0, 840, 80,
            {Button("bt_server_11", 0, 10, 260, 70, " "), Button("bt_server_21", 290, 10, 550, 70, " "),
             Button("bt_server_31", 580, 10, 840, 70, " ")}));
  windows.push_back(std::move(list));
  return LayoutText(root);
}

}  // namespace

void WriteSampleServerSelection(CSampleWriter& out) {
  out.Write(std::string(kLayoutFolder) + kServerSelectionLayout, ServerSelectionSelectionLayout());
}
