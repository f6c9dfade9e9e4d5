#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The privilege icons the VIP description table names.
inline constexpr int kVipIcons[] = {1001, 1002, 1005};

// The VIP dialogs on the home's pictures: the privileges ("ui_vipTeQuan":
// the standing, a progress bar and the page frame) with their page
// ("ui_vipTeQuan.layout_sub": title, seven lines, eight item buttons, the
// claim and the fashion dress), the VIP list ("ui_Vip_dlg": ten levels), the
// description ("ui_VipDesc_dlg": level, recharge figures, the grid's frame)
// with its cell ("ui_VipDescSub_dlg"), and the privilege icons.
void WriteSampleVipDialogs(CSampleWriter& out);
