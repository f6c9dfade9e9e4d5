/*
 * Builds the layout of one dialog, with a title, three source buttons, a column header over a
 * scrolling list and an invite button, and writes it as a single file. The list is given one row
 * window, built first, and the header repeats that row's column edges so that captions and cells
 * line up.
 */
#include "tools/sample/tree/SampleTeamInviteDialog.h"

#include <string>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

// Both the button helper and kTeamInviteSet draw on this name, so the dialog's pictures come from
// one imageset.
constexpr char kTeamInviteImageset[] = "NewCommon_19";
const SImagesetWindows kTeamInviteSet{kTeamInviteImageset};

SWindow TeamInviteButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "button", const char* pushed = "button_on") {
  return ImageButton(kTeamInviteImageset, name, l, t, r, b, text, normal, pushed);
}

// A cell reaches from the top of its parent down to the given height, so callers choose only its
// left and right edges: 50 high in a row, 30 in the header.
SWindow TeamInviteCell(const std::string& name, int l, int r, int height, const std::string& text = "") {
  return Label(name, l, 0, r, height, text, "4_Small", "LeftAligned");
}

std::string TeamInviteLayout() {
  // The columns span 20 to 230, 240 to 360 and 380 to 480. Changing one means changing the
  // header's cell too.
  const SWindow row = ListRow("invite_row", 500, 50,
                              {kTeamInviteSet.Picture("pic_di", 0, 2, 500, 48, "row"),
                               kTeamInviteSet.Picture("lin_huangkuang", 0, 0, 500, 50, "icon_frame"),
                               TeamInviteCell("lab_wenben1", 20, 230, 50), TeamInviteCell("lab_wenben2", 240, 360, 50),
                               TeamInviteCell("lab_wenben3", 380, 480, 50)});
  // Spans 230 to 730 like the list below it, 500 wide as the row is; equal cell offsets therefore
  // meet at the same place on screen.
  const SWindow header = kTeamInviteSet.Window(
      "fram_biaoti", 230, 180, 730, 210,
      {TeamInviteCell("lab_zi1", 20, 230, 30, "名字"), TeamInviteCell("lab_zi2", 240, 360, 30, "职业"),
       TeamInviteCell("lab_zi3", 380, 480, 30, "等级")});
  return LayoutText(DialogRoot("team_invite", 960, 640,
                               {kTeamInviteSet.Picture("pic_frame", 200, 50, 760, 590, "frame"),
                                Label("lab_title", 380, 62, 580, 100, "邀请队友"),
                                {"WindowsLook/HorizontalScrollbar",
                                 "line_Logo",
                                 {230, 104, 730, 116},
                                 {{"Tooltip", kTeamInviteSet.Address("bar")}},
                                 {}},
                                TeamInviteButton("bt_close", 708, 60, 748, 100, "", "close", "close"),
                                TeamInviteButton("bt_wanjjia", 230, 128, 360, 170, "附近玩家"),
                                TeamInviteButton("bt_haoyou", 370, 128, 500, 170, "好友"),
                                TeamInviteButton("bt_banghui", 510, 128, 640, 170, "帮会"),
                                header,
                                ScrollList("ScrollItems", 230, 214, 730, 514, row),
                                TeamInviteButton("bt_yaoqing", 400, 526, 560, 574, "邀请")}));
}

}  // namespace

void WriteSampleTeamInviteDialog(CSampleWriter& out) {
  out.Write(std::string(kLayoutFolder) + "ui_DuoRenFuBen3.layout", TeamInviteLayout());
}
