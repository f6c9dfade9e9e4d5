#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kImagesetFolder[] = "Images/ui_datafiles/imagesets/";
inline constexpr char kLayoutFolder[] = "Images/ui_datafiles/layouts/";
inline constexpr char kLoginImageset[] = "ui_login_set";
inline constexpr char kLoginLayout[] = "ui_denglu_dlg.layout";
}  // namespace sample

// The imageset list, the login road's imageset (an atlas of simple shapes in
// solid colours, as PNG and in the ".pvr" form the client reads) and the
// login dialog's layout with the windows the dialog looks up.
void WriteSampleDialogs(CSampleWriter& out);
