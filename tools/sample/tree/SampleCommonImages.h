#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kCommonImagesetFile[] = "NewCommon_01.imageset";
}  // namespace sample

// The common imageset "NewCommon_01": the VIP mark a figure wears beside its
// name, a companion icon's frame and the strengthen page's attribute icons.
void WriteSampleCommonImages(CSampleWriter& out);
