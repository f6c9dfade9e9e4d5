#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The layouts of the character creation, the account selection and the
// registration, on the login road's imageset.
void WriteSampleLoginDialogs(CSampleWriter& out);

namespace sample {
inline constexpr char kCreationLayout[] = "ui_creatactor_dlg.layout";
inline constexpr char kSelAccountsLayout[] = "ui_Login_Sel_Accounts.layout";
inline constexpr char kRegistrationLayout[] = "xinzhuce.layout";
}  // namespace sample
