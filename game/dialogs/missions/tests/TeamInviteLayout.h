#pragma once

// The team invitation's layout for tests, over the test imageset "T".

#include <vector>

#include "game/ui/tests/LayoutXml.h"

namespace missiontest {

// The dialog's windows; without the logo band when told so.
inline std::vector<dialog_test::SWnd> TeamInviteLayout(bool withLogo = true) {
  using namespace dialog_test;
  const SWnd row = Plain("invite_row", 0, 0, 400, 40,
                         {Image("lin_huangkuang", 0, 0, 400, 40, "set:T image:white"), Text("lab_wenben1", 10, 0, 160, 40),
                          Text("lab_wenben2", 160, 0, 280, 40), Text("lab_wenben3", 280, 0, 400, 40)});
  std::vector<SWnd> windows = {Button("bt_wanjjia", 0, 0, 100, 40), Button("bt_haoyou", 110, 0, 210, 40),
                               Button("bt_banghui", 220, 0, 320, 40), List("ScrollItems", 0, 60, 400, 360, row),
                               Button("bt_yaoqing", 150, 370, 250, 410), Button("bt_close", 410, 0, 450, 40)};
  if (withLogo) {
    windows.push_back(SWnd{"WindowsLook/HorizontalScrollbar", "line_Logo", 0, 44, 400, 56, {{"Tooltip", "set:T image:bar"}}});
  }
  return {Plain("team_invite", 200, 100, 660, 520, windows)};
}

}  // namespace missiontest
