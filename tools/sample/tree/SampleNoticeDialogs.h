#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The main screen's notice dialogs over the common dialogs' atlas: the centre
// message bar "ui_CenterMessage_top.layout" (a strip under the screen's top
// edge with two text rows that run across it), the centre notice bar
// "ui_Center_top.layout" (five strips with their texts) and the level-up
// dialog "ui_LvUp_dlg.layout" (six lines of head, old and new level, the
// titles and icons of the features opened now and next).
void WriteSampleNoticeDialogs(CSampleWriter& out);
