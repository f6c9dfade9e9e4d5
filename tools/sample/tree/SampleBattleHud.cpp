/*
 * Produces the field combat screens: one atlas with its imageset, three layouts that draw on it,
 * and separate icon and head pictures. The atlas table near the top feeds both the imageset text
 * and the painted pixels, so a region and its picture cannot drift apart. The layout builders
 * refer to atlas images by name through the shared set object and return finished text;
 * WriteSampleBattleHud then writes it all. Skill icons and heads stay outside the atlas, each as
 * its own file named from a number or a shared head name.
 */
#include "tools/sample/tree/SampleBattleHud.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleTables.h"

using namespace sample;

namespace {

// The atlas entries must stay inside this size, and the table already reaches both limits: "gua"
// ends at 168 + 88 = 256 across and "bar_gold" at 312 + 8 = 320 down. An entry beyond them needs
// larger numbers here.
constexpr int kBattleHudAtlasWidth = 256;
constexpr int kBattleHudAtlasHeight = 320;
constexpr char kBattleHudImageset[] = "BattleHud";
constexpr char kBattleHudAtlasImage[] = "BattleHud.png";
constexpr char kBattleHudDigits[] = "Orlyx_ArialBlack_Red.fnt";
// File names are appended directly to both folders, so the closing slash has to stay.
constexpr char kSkillIconFolder[] = "Images/god_res/skill_icon/";
constexpr char kBattleHudHeadFolder[] = "Images/god_res/Person/MonsterHead/";

// Images lie 8 points apart, so that stretching one never samples its
// neighbour. The bars have the size of their windows: a bar's timer draws
// the picture as it is, unstretched.
constexpr SAtlasImage kBattleHudAtlas[] = {
    {"frame", 0, 0, 64, 64, SAtlasImage::kPanel, {30, 26, 40, 255}, {200, 170, 90, 255}},
    {"round", 72, 0, 64, 64, SAtlasImage::kEllipse, {150, 44, 32, 230}, {250, 210, 110, 255}},
    {"round_pushed", 144, 0, 64, 64, SAtlasImage::kEllipse, {100, 30, 22, 230}, {210, 170, 80, 255}},
    // Nothing: skill buttons under their icons, the pad's touch area.
    {"clear", 216, 0, 8, 8, SAtlasImage::kPanel, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"mark", 232, 0, 12, 12, SAtlasImage::kEllipse, {250, 240, 200, 255}, {250, 240, 200, 255}},
    {"knob", 64, 72, 48, 48, SAtlasImage::kEllipse, {230, 230, 240, 230}, {120, 130, 160, 255}},
    {"head", 120, 72, 48, 48, SAtlasImage::kPanel, {70, 50, 40, 255}, {200, 170, 90, 255}},
    {"gua", 168, 136, 88, 24, SAtlasImage::kPanel, {40, 120, 60, 255}, {160, 240, 170, 255}},
    {"xun", 168, 168, 88, 24, SAtlasImage::kPanel, {40, 80, 150, 255}, {160, 200, 250, 255}},
    {"ring", 0, 136, 96, 96, SAtlasImage::kEllipse, {255, 255, 255, 60}, {230, 230, 230, 160}},
    {"bar_green", 104, 136, 56, 10, SAtlasImage::kPanel, {60, 190, 80, 255}, {60, 190, 80, 255}},
    {"bar_back", 0, 240, 220, 16, SAtlasImage::kPanel, {40, 20, 20, 255}, {40, 20, 20, 255}},
    {"bar_red", 0, 264, 220, 16, SAtlasImage::kPanel, {214, 40, 36, 255}, {214, 40, 36, 255}},
    {"bar_white", 0, 288, 220, 16, SAtlasImage::kPanel, {240, 236, 220, 255}, {240, 236, 220, 255}},
    {"bar_gold", 0, 312, 220, 8, SAtlasImage::kPanel, {236, 190, 50, 255}, {236, 190, 50, 255}},
};

// The banner's pictures carry their words, as the game's art paints them.
constexpr SAtlasCaption kBannerWords[] = {{"gua", "自动战斗中", 16, {255, 250, 230, 255}},
                                          {"xun", "自动寻路中", 16, {255, 250, 230, 255}}};

const SImagesetWindows kBattleHudSet{kBattleHudImageset};

SWindow BattleHudButton(const std::string& name, int l, int t, int r, int b, const std::string& text = "",
               const char* image = "round") {
  // Only "round" has a pushed picture of its own; with another image, such as "knob", the same
  // picture serves both states. Comparing with a std::string compares the characters, where two
  // plain pointers would compare addresses.
  return {"WindowsLook/ImageButton",
          name,
          {l, t, r, b},
          {{"NormalImage", kBattleHudSet.Address(image)},
           {"PushedImage", kBattleHudSet.Address(image == std::string("round") ? "round_pushed" : image)},
           {"Text", text},
           {"Font", "3_Mid"},
           {"NormalTextColour", "FFFFF0C0"}},
          {}};
}
// The digit font's file name travels in the Tooltip property rather than in Font, so this text is
// data for the program and not a hint for the player. InheritsAlpha is off, so fading a parent
// does not fade the digits.
SWindow BattleHudDigits(const std::string& name, int l, int t, int r, int b) {
  return {
      "WindowsLook/StaticText", name, {l, t, r, b}, {{"InheritsAlpha", "False"}, {"Tooltip", kBattleHudDigits}}, {}};
}

std::string Screen(const std::string& name, std::vector<SWindow> windows) {
  // The named window fills the root exactly, so the positions passed in are screen positions.
  return LayoutText(SWindow{
      "DefaultWindow", "Root", {0, 0, 960, 640}, {}, {kBattleHudSet.Window(name, 0, 0, 960, 640, std::move(windows))}});
}

// The own portrait and bars at the top left, the target panel at the top
// right, clear of the mission's kill counter left of it, the exit at the corner, the attack button with the four skill
// slots around it at the bottom right, the summon skill beside them. A skill
// shows as its icon alone.
std::string HudLayout() {
  // Pieces that share a rectangle are listed from back to front, since CEGUI puts a later sibling
  // over an earlier one: the target's bar goes from its backs to white, then red, then the digits.
  // Each skill slot is a clear button plus a picture in the same rectangle, and their numbers
  // differ: bt_skill_4 goes with pic_skill_1, 6 with 2, 5 with 0, 7 with 3, and 51 with 21. Move
  // both together. The wide bars span 220 points, as in the atlas, so resizing one means changing
  // its atlas entry too.
  return Screen("wnd_zhandou", {kBattleHudSet.Picture("pic_tx_zhanshi", 12, 12, 92, 92, "head"),
                                kBattleHudSet.Picture("pic_XueTiao_0", 100, 24, 320, 40, "bar_white"),
                                kBattleHudSet.Picture("pic_z_xuecao2", 100, 24, 320, 40, "bar_red"),
                                kBattleHudSet.Picture("pic_z_xuecao4", 100, 46, 320, 54, "bar_gold"),
                                BattleHudDigits("lab_playerbloodtxt", 100, 20, 320, 44),
                                BattleHudDigits("lab_levelup_0", 50, 70, 100, 100),
                                kBattleHudSet.Picture("pic_zhandou_you", 634, 12, 958, 100, "frame"),
                                kBattleHudSet.Picture("pic_y_xuecao", 650, 24, 870, 40, "bar_back"),
                                kBattleHudSet.Picture("pic_y_xuecao5", 650, 24, 870, 40, "bar_back"),
                                kBattleHudSet.Picture("pic_XueTiao_1", 650, 24, 870, 40, "bar_white"),
                                kBattleHudSet.Picture("pic_y_xuecao6", 650, 24, 870, 40, "bar_red"),
                                kBattleHudSet.Picture("pix_tx_biankuang1", 876, 12, 956, 92, "frame"),
                                kBattleHudSet.Picture("pic_tx_guaiwu", 880, 16, 952, 88, "head"),
                                kBattleHudSet.Picture("pic_Lv_2", 770, 50, 810, 80, "bar_back"),
                                BattleHudDigits("lab_levelup_1", 770, 48, 830, 82),
                                BattleHudDigits("lab_monsterbloodtxt", 650, 20, 870, 44),
                                BattleHudButton("bt_YuiChu_0", 900, 110, 950, 160, "退"),
                                BattleHudButton("bt_zidongzhandou", 888, 176, 952, 240, "自动"),
                                BattleHudButton("bt_Mengban", 0, 0, 1, 1, "", "frame"),
                                BattleHudButton("bt_skill_8", 20, 330, 76, 386, "聊"),
                                BattleHudButton("bt_gongji_aniu", 830, 520, 930, 620, "攻击"),
                                BattleHudButton("bt_skill_4", 740, 560, 796, 616, "", "clear"),
                                kBattleHudSet.Picture("pic_skill_1", 740, 560, 796, 616, "clear"),
                                BattleHudButton("bt_skill_6", 740, 490, 796, 546, "", "clear"),
                                kBattleHudSet.Picture("pic_skill_2", 740, 490, 796, 546, "clear"),
                                BattleHudButton("bt_skill_5", 790, 430, 846, 486, "", "clear"),
                                kBattleHudSet.Picture("pic_skill_0", 790, 430, 846, 486, "clear"),
                                BattleHudButton("bt_skill_7", 860, 410, 916, 466, "", "clear"),
                                kBattleHudSet.Picture("pic_skill_3", 860, 410, 916, 466, "clear"),
                                BattleHudButton("bt_skill_51", 660, 560, 716, 616, "", "clear"),
                                kBattleHudSet.Picture("pic_skill_21", 660, 560, 716, 616, "clear"),
                                kBattleHudSet.Picture("pic_xuetiao_an", 660, 620, 716, 630, "bar_back"),
                                kBattleHudSet.Picture("pic_xuetiao_liang", 660, 620, 716, 630, "bar_green")});
}

// The stick's area at the lower left with its ring round the centre
// (136, 125 from the bottom) and the knob on it.
std::string PadLayout() {
  // Ring and knob share the centre (136, 515), which is 640 - 515 = 125 from the bottom; moving
  // one without the other puts the knob off centre. The two clear buttons cover one wider area,
  // 272 by 260, so a touch need not land on the ring itself.
  return Screen("wnd_control", {kBattleHudSet.Picture("pic_control_ring", 86, 465, 186, 565, "ring"),
                                BattleHudButton("bt_control_direction", 0, 380, 272, 640, "", "clear"),
                                BattleHudButton("bt_control_direction_child", 0, 380, 272, 640, "", "clear"),
                                BattleHudButton("bt_show_control_pos", 111, 490, 161, 540, "", "knob")});
}

// The two worded pictures occupy the same place at their atlas size of 88 by 24, and both are
// opaque, so showing both would hide one. The three marks follow at steps of 18 points. Positions
// inside are counted from the banner's corner, and the banner is centred on the screen: (400 +
// 560) / 2 = 480.
std::string BannerLayout() {
  return LayoutText(SWindow{"DefaultWindow",
                            "Root",
                            {0, 0, 960, 640},
                            {},
                            {kBattleHudSet.Window("wnd_guaji", 400, 112, 560, 144,
                                                  {kBattleHudSet.Picture("pic_gua", 0, 4, 88, 28, "gua"),
                                                   kBattleHudSet.Picture("pic_xun", 0, 4, 88, 28, "xun"),
                                                   kBattleHudSet.Picture("pic_fuhao", 104, 12, 116, 24, "mark"),
                                                   kBattleHudSet.Picture("pic_fuhao1", 122, 12, 134, 24, "mark"),
                                                   kBattleHudSet.Picture("pic_fuhao2", 140, 12, 152, 24, "mark")})}});
}

// A square head of one colour with a lighter face.
std::vector<uint8_t> BattleHudHead(uint8_t r, uint8_t g, uint8_t b) {
  // A table of one image that covers the whole 72 by 72 picture lets the atlas painter make a
  // standalone file.
  const SAtlasImage head = {"", 0, 0, 72, 72, SAtlasImage::kEllipse, {r, g, b, 255}, {255, 230, 200, 255}};
  return Pixels(72, 72, &head, 1);
}

}  // namespace

void WriteSampleBattleHud(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  // The imageset text names the atlas picture by the same constant that the next call uses for its
  // file. Both go into one folder; renaming through the constant keeps them together.
  out.Write(imagesets + kBattleHudImagesetFile,
            ImagesetText(kBattleHudImageset, kBattleHudAtlasImage, kBattleHudAtlas, std::size(kBattleHudAtlas)));
  // The captions find their image by name, so a renamed "gua" or "xun" must change in both tables.
  out.WritePicture(imagesets + kBattleHudAtlasImage, kBattleHudAtlasWidth, kBattleHudAtlasHeight,
                   CaptionedPixels(kBattleHudAtlasWidth, kBattleHudAtlasHeight, kBattleHudAtlas, kBannerWords));
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "zhandouJM.layout", HudLayout());
  out.Write(layouts + "zhandouJM_1.layout", PadLayout());
  out.Write(layouts + "ui_GuaJiZhong.layout", BannerLayout());
  // The sweep's mask: a dark disc the size of a skill icon.
  const SAtlasImage mask = {"", 0, 0, 56, 56, SAtlasImage::kEllipse, {0, 0, 0, 150}, {0, 0, 0, 150}};
  // 56 is the side of a skill slot in the HUD, for example 740 to 796. With an alpha of 150 out of
  // 255, the icon beneath still shows through.
  out.WritePicture(std::string(kSkillIconFolder) + "skill_000.png", 56, 56, Pixels(56, 56, &mask, 1));
  // The three skills' icons, a square of its own colour each.
  const SAtlasImage icons[] = {
      {"", 0, 0, 68, 68, SAtlasImage::kPanel, {230, 150, 30, 255}, {255, 240, 190, 255}},
      {"", 0, 0, 68, 68, SAtlasImage::kPanel, {40, 170, 200, 255}, {200, 240, 255, 255}},
      {"", 0, 0, 68, 68, SAtlasImage::kPanel, {150, 60, 190, 255}, {230, 200, 255, 255}},
  };
  for (size_t i = 0; i < std::size(icons); ++i) {
    char name[32];
    // The number is padded to three digits, so 7 would give "skill_007.png". An icon numbered 0
    // would take the mask's file name in the same folder. The loop runs over the pictures, so
    // kSkillIcons needs at least as many entries as there are here.
    std::snprintf(name, sizeof name, "skill_%03d.png", kSkillIcons[i]);
    out.WritePicture(kSkillIconFolder + std::string(name), 68, 68, Pixels(68, 68, &icons[i], 1));
  }
  // The two heads are written one by one, so a name added to kMonsterHeads gets no picture until a
  // line is added here.
  out.WritePicture(std::string(kBattleHudHeadFolder) + kMonsterHeads[0] + ".png", 72, 72, BattleHudHead(130, 100, 70));
  out.WritePicture(std::string(kBattleHudHeadFolder) + kMonsterHeads[1] + ".png", 72, 72, BattleHudHead(150, 60, 40));
  // The own portrait: the heads of the heroes of professions 1 to 3 (hero
  // ids 1000 to 1002), red, blue and green as their figures.
  const SColour heroes[kProfessions] = {{200, 60, 50, 255}, {60, 110, 210, 255}, {70, 170, 80, 255}};
  // The file number is 1000 plus the index, so the green head becomes "head_1002.png". If
  // kProfessions grows, the colour table needs another entry as well, because the added hero would
  // otherwise have no colour chosen for it.
  for (int i = 0; i < kProfessions; ++i) {
    out.WritePicture(kBattleHudHeadFolder + std::string("head_") + std::to_string(1000 + i) + ".png", 72, 72,
                     BattleHudHead(heroes[i].r, heroes[i].g, heroes[i].b));
  }
}
