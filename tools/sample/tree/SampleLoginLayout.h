#pragma once

#include <string>
#include <vector>

#include "tools/sample/tree/SampleLayout.h"

// The windows of the login screens' layouts, on the login road's imageset.
namespace sample::login {

// The address of an image of the login imageset.
std::string Image(const char* name);
SWindow Picture(const std::string& name, int l, int t, int r, int b, const char* image);
SWindow Button(const std::string& name, int l, int t, int r, int b, const std::string& text);
// A plain window holding one button.
SWindow Frame(const std::string& name, int l, int t, int r, int b, SWindow button);
// A text box (it draws no frame of its own).
SWindow EditBox(const std::string& name, int l, int t, int r, int b);
// The login screens' backdrop: sky, five clouds (pic_Yun, pic_Yun_1 to 4),
// hills and the two children, appended to windows.
void AddLoginBackdrop(std::vector<SWindow>& windows);
// The layout file of a dialog: the windows inside one plain window of the
// screen's size (the dialog's root window, where it looks its windows up).
std::string ScreenLayout(const std::string& name, std::vector<SWindow> windows);

}  // namespace sample::login
