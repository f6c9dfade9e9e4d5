#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kImagesetFolder[] = "Images/ui_datafiles/imagesets/";
inline constexpr char kLayoutFolder[] = "Images/ui_datafiles/layouts/";
inline constexpr char kLoginImageset[] = "ui_login_set";
inline constexpr char kLoginLayout[] = "ui_denglu_dlg.layout";
inline constexpr char kCharacterListLayout[] = "ui_list_character.layout";
}  // namespace sample

// The imageset list, the login road's imageset (an atlas of simple shapes in
// solid colours, as PNG and in the ".pvr" form the client reads), the logo
// screen's two pictures, and the layouts of the login dialog and the
// character list with the windows those dialogs look up.
void WriteSampleDialogs(CSampleWriter& out);
