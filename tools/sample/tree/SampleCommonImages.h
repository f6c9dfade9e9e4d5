#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kCommonImagesetFile[] = "NewCommon_01.imageset";
}  // namespace sample

// The common imageset "NewCommon_01": the VIP mark a figure wears beside its
// name, a companion icon's frame, the strengthen page's attribute icons and
// the number badge's grounds; and the number badge's layout
// ("ui_quan_dlg.layout").
void WriteSampleCommonImages(CSampleWriter& out);
