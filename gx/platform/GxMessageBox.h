#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gx/base/GxObject.h"

namespace gx {

// Shows a box with a title, a message (UTF-8; a null text is left out) and the
// one button "OK". Returns at once; the game keeps running.
void GxMessageBox(const char* message, const char* title);

// Shows a confirmation box with the buttons "取消" and "确定". Pressing
// "确定" calls confirm on the target, "取消" calls cancel; a null callback
// does nothing. Each box answers with its own target and callbacks, and keeps
// its target alive (retained) until it is answered. The two texts at the end
// are not used: the captions are fixed.
void GxMessageBoxOkCancel(const char* message, const char* title, GxObject* target,
                          SEL_CALLFUNC confirm, SEL_CALLFUNC cancel, const char* unusedText1,
                          const char* unusedText2);

// Shows a box with a title, a message (a null text is left out) and the
// buttons named, in this order (none given: one "确定"). Pressing a button
// calls answer with its index; a null answer does nothing. Returns at once.
void GxMessageBoxButtons(const char* message, const char* title, const std::vector<std::string>& buttons,
                         std::function<void(int)> answer);

// Boxes the game draws itself take the same answer keys as the platform's:
// while no platform box is open, a confirming key (Return) or a cancelling
// key (Escape) is handed to the handler, which returns whether a box took
// it. Null removes the handler.
using GxMessageBoxKeyHandler = bool (*)(bool confirm);
void GxSetMessageBoxKeyHandler(GxMessageBoxKeyHandler handler);

}  // namespace gx
