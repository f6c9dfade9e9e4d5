#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The arena's and the boards' layouts on the mail dialog's pictures:
// "DouFa.layout" (the player's standing on the left, the opponents in the
// middle, the battle log below), "ui_Jingji_1.layout" (the opponent rows),
// "ui_PaiHang.layout" and "PaiHangSubDlg.layout" (the ranking boards and a
// page), "ui_credit_board_dlg.layout" and "ui_DeadWar_Board_dlg.layout".
void WriteSampleCompetitionDialogs(CSampleWriter& out);
