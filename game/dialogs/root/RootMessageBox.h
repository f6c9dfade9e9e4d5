#pragma once

#include <functional>
#include <string>

// The UI root's common message box asked with functions: a GBK text, with
// OK and Cancel when okCancel is set (a question), else without buttons (a
// notice that floats away), above the other dialogs' boxes when onTop is
// set. The answers run the callbacks (either may be empty). The box drops a
// message that comes while it shows; without a UI root the text is written
// to the log.
void ShowMsgBox(const std::string& gbkText, bool okCancel = false, std::function<void()> onOk = {},
                std::function<void()> onCancel = {}, bool onTop = false);
