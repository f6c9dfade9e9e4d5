#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kMailImagesetFile[] = "ui_youjian.imageset";
}  // namespace sample

// The mail dialog's imageset (its frame, list rows, envelope and attachment
// marks, item slots and buttons) and its layout "ui_YouJian.layout": the mail
// list on the left, the selected mail's panel on the right.
void WriteSampleMailDialog(CSampleWriter& out);
