#pragma once

#include <cstdint>
#include <string>

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kTipFontFolder[] = "Images/ui_datafiles/fonts/";
inline constexpr char kTipPictureFolder[] = "Images/god_res/other/";
// The battle tips' bitmap fonts: combo, countdown, kill counter and the three
// damage-number styles.
inline constexpr const char* kTipFonts[] = {"ui_fight_fu_lianji.fnt", "zhandouSJ.fnt",     "Orlyx_ArialBlack_Red.fnt",
                                            "ui_fight_fu.fnt",        "ui_fight_fu_1.fnt", "ui_fight_fu_2.fnt"};
inline constexpr const char* kTipPictures[] = {"Go.png", "gombo.png", "jisha.png", "baoji.png", "shanbi.png"};
}  // namespace sample

// The battle tips' fonts (digits and the countdown's marks drawn as segments,
// one page each) and pictures (the go-on arrow, the combo, kill, critical and
// dodge marks).
void WriteSampleTips(CSampleWriter& out);
// One more font of the tips' digits and marks, in the ink given.
void WriteDigitFont(CSampleWriter& out, const std::string& name, uint8_t r, uint8_t g, uint8_t b);
