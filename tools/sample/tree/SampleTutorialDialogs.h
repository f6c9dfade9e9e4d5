#pragma once

#include <cstdint>

#include "tools/sample/tree/CSampleWriter.h"

// The story dialogue and the tutorial types the sample game server sends to
// a newly created character: the first type's one step marks the main
// screen's system button, the second's drags a companion into the line-up
// and fosters the hero once; and the fate tutorial.
namespace sample {
inline constexpr uint32_t kStoryFirstLine = 7001;
inline constexpr uint8_t kSampleTutorialType = 3;
inline constexpr const char* kSampleTutorialTarget = "wnd_right/bt_System";
inline constexpr const char* kStoryChiefHead = "chief";
// The line-up tutorial that follows: one step on the line-up dialog (dialog
// type 17) whose drag hint goes from the bench's first head to the open
// empty fourth place.
inline constexpr uint8_t kSampleLineupTutorialType = 4;
inline constexpr const char* kLineupGuideSource = "PICbuddy_head_1";
inline constexpr const char* kLineupGuideTarget = "PIClineup_head_null_4";
// Its second step opens the foster dialog (dialog type 24) and marks its
// foster button.
inline constexpr const char* kFosterGuideTarget = "bt_foster";
// The fate tutorial the GM command "fate" brings: the top bar's soul button
// drops in, then one step on the fate dialog (dialog type 36) whose drag
// hint goes from the soul bag's second cell to the second soul slot, the
// hero's open empty one.
inline constexpr uint8_t kSampleFateTutorialType = 8;
inline constexpr const char* kFateGuideSource = "PICpic_live_roll_02";
inline constexpr const char* kFateGuideTarget = "PICpic_live_roll_2";
}  // namespace sample

// The story dialogue "ui_Main_talk.layout" (a speaker window at each side
// with name, text and head, and the tap hand), the tutorial guide
// "ui_NewHand_dlg.layout" (arrows, backups, the drag hand and its text
// window) and its message box "ui_NewHand_YinDao_dlg.layout" (figure, text
// and tap mark), all on the common dialogs' imageset; and the heads the
// story shows: the village chief's and the players' of both sexes and three
// professions.
void WriteSampleTutorialDialogs(CSampleWriter& out);
