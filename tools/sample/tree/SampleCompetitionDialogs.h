#pragma once

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleLayout.h"

// The arena's and the boards' layouts on the mail dialog's pictures:
// "DouFa.layout" (the player's standing on the left, the opponents in the
// middle, the battle log below), "ui_Jingji_1.layout" (the opponent rows),
// "ui_PaiHang.layout" and "PaiHangSubDlg.layout" (the ranking boards and a
// page), "ui_credit_board_dlg.layout" and "ui_DeadWar_Board_dlg.layout";
// the dead war's dialogs, the "GuanQia" imageset of its gate kinds with
// the stage dialog's pictures, and the players' card heads the arena shows
// ("NanZhuJue1" to "NvZhuJue3").
namespace sample {
inline constexpr char kGuanQiaImagesetFile[] = "GuanQia.imageset";
// The gate kinds' pictures: breaking through, slaying, traps.
inline constexpr SColour kGateKindColours[3] = {{200, 120, 40, 255}, {170, 40, 50, 255}, {60, 140, 90, 255}};
}  // namespace sample

void WriteSampleCompetitionDialogs(CSampleWriter& out);
