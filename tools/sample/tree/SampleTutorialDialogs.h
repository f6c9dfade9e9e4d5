#pragma once

#include <cstdint>

#include "tools/sample/tree/CSampleWriter.h"

// The story dialogue and the tutorial type the sample game server sends to
// a newly created character; the type's one step marks the main screen's
// system button.
namespace sample {
inline constexpr uint32_t kStoryFirstLine = 7001;
inline constexpr uint8_t kSampleTutorialType = 3;
inline constexpr const char* kSampleTutorialTarget = "wnd_right/bt_System";
inline constexpr const char* kStoryChiefHead = "chief";
}  // namespace sample

// The story dialogue "ui_Main_talk.layout" (a speaker window at each side
// with name, text and head, and the tap hand), the tutorial guide
// "ui_NewHand_dlg.layout" (arrows, backups, the drag hand and its text
// window) and its message box "ui_NewHand_YinDao_dlg.layout" (figure, text
// and tap mark), all on the common dialogs' imageset; and the heads the
// story shows: the village chief's and the players' of both sexes and three
// professions.
void WriteSampleTutorialDialogs(CSampleWriter& out);
