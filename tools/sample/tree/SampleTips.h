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
// The small red digits of the main screen's values and the number badges.
inline constexpr char kSmallRedDigitsFont[] = "Orlyx_ArialBlack_Red_Small.fnt";
// The souls' levels over their icons, small.
inline constexpr char kSoulLevelFont[] = "Orlyx_HunPo.fnt";

// The height of a glyph of a digit font the tree writes: 14 points for the
// small fonts, 28 for the others.
int DigitFontLine(const std::string& font);
}  // namespace sample

// The battle tips' fonts (digits and the countdown's marks drawn as segments,
// one page each), the small red digits and the tips' pictures (the go-on arrow, the combo, kill, critical and
// dodge marks).
void WriteSampleTips(CSampleWriter& out);
// One more font of the tips' digits, marks, the letters of "Lv" and the yen
// sign "￥" of prices, in the ink given: glyphs of 20 × 28 points, or of
// 10 × 14 when small (the small fonts are kSmallRedDigitsFont and
// kSoulLevelFont).
void WriteDigitFont(CSampleWriter& out, const std::string& name, uint8_t r, uint8_t g, uint8_t b, bool small = false);
