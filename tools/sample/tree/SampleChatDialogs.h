#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kEmoticonImagesetFile[] = "UI_New_GuanQia_28.imageset";
}  // namespace sample

// The chat dialogs: the emoticon imageset "UI_New_GuanQia_28" (faces
// pic_biaoqing_1 to pic_biaoqing_24, 68 points square), the chat window's
// layout "ui_chat_dlg.layout" (tabs, the line list, the input with its
// emoticon, link and send buttons, the record button), the emoticon picker
// "ui_expression_sel_dlg.layout", the bubble "ui_GameChatDlg.layout" and the
// picture the chat window cuts its channel menu from ("UI_YU_RenWuBeiBao").
void WriteSampleChatDialogs(CSampleWriter& out);
