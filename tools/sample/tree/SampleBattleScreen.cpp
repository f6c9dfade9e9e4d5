#include "tools/sample/tree/SampleBattleScreen.h"

#include <iterator>
#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr int kBattleScreenAtlasSize = 256;
constexpr char kBattleScreenAtlasImage[] = "SceneFight.png";
constexpr char kCommonAtlasImage[] = "NewCommon_102.png";

// Images lie 8 points apart, so that stretching one never samples its neighbour.
constexpr SAtlasImage kBattleScreenAtlas[] = {
    {"ground", 0, 0, 64, 64, SAtlasImage::kHills, {72, 52, 34, 255}, {150, 112, 64, 255}},
    {"sky", 72, 0, 32, 32, SAtlasImage::kPanel, {38, 30, 52, 255}, {38, 30, 52, 255}},
    {"pic_bottom", 112, 0, 48, 64, SAtlasImage::kPanel, {44, 38, 70, 255}, {214, 190, 120, 255}},
    {"pic_Dead", 168, 0, 48, 64, SAtlasImage::kPanel, {46, 46, 46, 255}, {96, 96, 96, 255}},
    {"pinzhi", 0, 72, 48, 64, SAtlasImage::kPanel, {0, 0, 0, 0}, {176, 110, 236, 255}},
    {"holder", 56, 72, 32, 32, SAtlasImage::kPanel, {24, 20, 36, 255}, {24, 20, 36, 255}},
    {"blood_left", 96, 72, 8, 12, SAtlasImage::kPanel, {220, 40, 40, 255}, {120, 16, 16, 255}},
    {"blood_mid", 112, 72, 16, 12, SAtlasImage::kPanel, {220, 40, 40, 255}, {220, 40, 40, 255}},
    {"blood_right", 136, 72, 8, 12, SAtlasImage::kPanel, {220, 40, 40, 255}, {120, 16, 16, 255}},
    {"wuxing_frame", 152, 72, 32, 32, SAtlasImage::kEllipse, {250, 236, 200, 255}, {250, 236, 200, 255}},
    {"pic_none", 192, 72, 24, 24, SAtlasImage::kEllipse, {140, 140, 140, 255}, {140, 140, 140, 255}},
    {"pic_jin", 224, 72, 24, 24, SAtlasImage::kEllipse, {240, 196, 40, 255}, {240, 196, 40, 255}},
    {"pic_mu", 96, 104, 24, 24, SAtlasImage::kEllipse, {60, 176, 70, 255}, {60, 176, 70, 255}},
    {"pic_shui", 128, 104, 24, 24, SAtlasImage::kEllipse, {50, 120, 230, 255}, {50, 120, 230, 255}},
    {"pic_huo", 160, 104, 24, 24, SAtlasImage::kEllipse, {236, 64, 36, 255}, {236, 64, 36, 255}},
    {"pic_tu", 192, 104, 24, 24, SAtlasImage::kEllipse, {150, 100, 50, 255}, {150, 100, 50, 255}},
    {"ke", 224, 104, 24, 16, SAtlasImage::kPanel, {230, 50, 40, 255}, {255, 220, 120, 255}},
    {"kedi", 0, 144, 64, 24, SAtlasImage::kPanel, {0, 0, 0, 150}, {0, 0, 0, 150}},
    {"bigback", 72, 144, 64, 48, SAtlasImage::kEllipse, {255, 226, 120, 150}, {255, 226, 120, 150}},
    {"bt_normal", 144, 144, 96, 40, SAtlasImage::kPanel, {150, 40, 30, 255}, {240, 200, 90, 255}},
    {"bt_pushed", 144, 192, 96, 40, SAtlasImage::kPanel, {100, 26, 20, 255}, {200, 160, 70, 255}},
    {"banner", 0, 200, 128, 32, SAtlasImage::kPanel, {30, 20, 16, 200}, {230, 180, 80, 255}},
    {"hand", 0, 240, 16, 16, SAtlasImage::kEllipse, {240, 200, 160, 255}, {240, 200, 160, 255}},
    {"info", 24, 240, 16, 16, SAtlasImage::kPanel, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"dim", 48, 240, 16, 16, SAtlasImage::kPanel, {0, 0, 0, 150}, {0, 0, 0, 150}},
};

constexpr SAtlasImage kCommonAtlas[] = {
    {"label_BaoJi", 0, 0, 80, 28, SAtlasImage::kPanel, {230, 90, 20, 255}, {255, 230, 90, 255}},
    {"label_ShanBi", 0, 40, 80, 28, SAtlasImage::kPanel, {40, 110, 200, 255}, {170, 220, 255, 255}},
    {"skill_caption", 0, 80, 128, 40, SAtlasImage::kPanel, {150, 24, 24, 230}, {255, 214, 90, 255}},
};

const SImagesetWindows kBattleScreenSet{"SceneFight"};

SWindow BattleScreenButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return {"WindowsLook/ImageButton",
          name,
          {l, t, r, b},
          {{"NormalImage", kBattleScreenSet.Address("bt_normal")},
           {"PushedImage", kBattleScreenSet.Address("bt_pushed")},
           {"Text", text},
           {"Font", "3_Mid"},
           {"NormalTextColour", "FFFFF0C0"}},
          {}};
}

// The info panels of one row ("back_player_%d" holding "pic_back_%d",
// numbers first to first + 5) where the slots of a full row rest.
SWindow InfoPanels(const std::string& name, int first, int top) {
  std::vector<SWindow> panels;
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(first + i);
    const int left = 20 + 160 * i;
    panels.push_back(kBattleScreenSet.Window("back_player_" + n, left, 0, left + 120, 168,
                                 {kBattleScreenSet.Picture("pic_back_" + n, 10, 10, 110, 110, "info")}));
  }
  return kBattleScreenSet.Window(name, 0, top, 960, top + 168, std::move(panels));
}

// The battle ground with the two rows' info panels (the opponent's above),
// the line-up's start button and hint, the speed and skip buttons at the
// right edge and the pictures of the skill shows and the intro's banner.
std::string BattleLayout() {
  std::vector<SWindow> windows = {
      kBattleScreenSet.Picture("pic_sky", 0, 0, 960, 640, "sky"),
      // The ground begins below the opponent's row, which rests in the sky
      // (40 to 208 from the top), and holds the own row whole.
      kBattleScreenSet.Picture("pic_background", 0, 212, 960, 640, "ground"),
      kBattleScreenSet.Picture("pic_fight_top", 0, 0, 960, 40, "banner"),
      kBattleScreenSet.Picture("pic_fight_top1", 0, 600, 960, 640, "banner"),
      InfoPanels("back_newplayer", 0, 40),
      InfoPanels("back_newplayer1", 6, 432),
      Label("lbl_HintTips", 280, 290, 680, 320, "拖动伙伴可以调整出战位置"),
      kBattleScreenSet.Picture("pic_hand", 0, 0, 48, 48, "hand"),
      kBattleScreenSet.Picture("pic_begin_fight", 360, 270, 600, 370, "banner"),
      BattleScreenButton("bt_begin_fight", 400, 290, 560, 350, "开始战斗"),
      Label("text_001", 20, 300, 200, 330, ""),
      Label("text_002", 760, 300, 940, 330, ""),
      BattleScreenButton("bt_battle_quick", 836, 584, 944, 628, "加速"),
      BattleScreenButton("bt_battle_normal", 836, 584, 944, 628, "正常"),
      BattleScreenButton("bt_quick_end", 836, 532, 944, 576, "跳过"),
      BattleScreenButton("bt_test_action", 16, 584, 96, 628, "动作"),
      BattleScreenButton("bt_test_end", 104, 584, 184, 628, "结束"),
      kBattleScreenSet.Picture("pic_Normal_Skill_Desc", 330, 280, 630, 360, "banner"),
      kBattleScreenSet.Picture("pic_BigSkillHeadShow", 0, 180, 320, 460, "banner"),
      kBattleScreenSet.Picture("pic_Big_Skill_Desc", 320, 270, 900, 370, "banner"),
      kBattleScreenSet.Picture("pic_center_bg", 0, 240, 960, 400, "banner"),
      // The intro dims the whole screen, its banner with it.
      kBattleScreenSet.Picture("pic_total_bg", 0, 0, 960, 640, "dim"),
  };
  for (int n = 1; n <= 5; ++n) {
    windows.push_back(kBattleScreenSet.Picture("pic_BigSkillHeadShow" + std::to_string(n), 0, 180, 320, 460, "banner"));
    windows.push_back(kBattleScreenSet.Picture("pic_Big_Skill_Desc" + std::to_string(n), 320, 270, 900, 370, "banner"));
  }
  // The versus intro's card heads of both sides, placed by the intro.
  for (int i = 0; i < 6; ++i) {
    windows.push_back(kBattleScreenSet.Picture("pic_fighthead_Left_" + std::to_string(i), 0, 0, 96, 96, "holder"));
    windows.push_back(kBattleScreenSet.Picture("pic_fighthead_Right_" + std::to_string(i), 0, 0, 96, 96, "holder"));
  }
  return LayoutText(SWindow{"DefaultWindow",
                            "Root",
                            {0, 0, 960, 640},
                            {},
                            {kBattleScreenSet.Window("fight_dlg", 0, 0, 960, 640, std::move(windows))}});
}

// A slot of 120 × 168: the frame with the quality frame (card head holder
// and blood bar inside) and the element mark, the glowing back of a slot
// that may be dragged (turned a quarter, so it is laid out lying down), the
// restraint marks under the frame and where the restraint effect plays.
std::string SlotLayout() {
  SWindow blood{"WindowsLook/HorizontalScrollbar",
                "line_blood",
                {6, 104, 94, 118},
                {{"Tooltip", kBattleScreenSet.Address("blood")}},
                {}};
  SWindow quality = kBattleScreenSet.Picture("pic_pinzhi", 10, 8, 110, 132, "pinzhi",
                                             {kBattleScreenSet.Picture("pic_buddy", 6, 6, 94, 94, "holder"), blood});
  SWindow element = kBattleScreenSet.Picture("pic_wuxing", 84, 0, 120, 36, "wuxing_frame",
                                 {kBattleScreenSet.Picture("pic_wuxing_show", 4, 4, 32, 32, "pic_none")});
  std::vector<SWindow> windows = {
      kBattleScreenSet.Picture("Fight_obj", 0, 0, 120, 168, "pic_bottom", {quality, element}),
      kBattleScreenSet.Picture("pic_bigBack", 120, 48, 288, 168, "bigback"),
      kBattleScreenSet.Picture("pic_wuxing_showkedi", 0, 136, 120, 168, "kedi"),
      kBattleScreenSet.Picture("pic_wuxing_showSelf", 8, 138, 36, 166, "pic_none"),
      kBattleScreenSet.Picture("pic_ke", 48, 144, 72, 160, "ke"),
      kBattleScreenSet.Picture("pic_wuxing_showKe", 84, 138, 112, 166, "pic_none"),
      Label("lbl_wuxing_ke_effect_pos", 40, 64, 80, 104, ""),
  };
  // The layout's root is the slot's size: the slot is placed by its own origin.
  return LayoutText(SWindow{"DefaultWindow",
                            "Root",
                            {0, 0, 120, 168},
                            {},
                            {kBattleScreenSet.Window("fight_sub", 0, 0, 120, 168, std::move(windows))}});
}

// The developer's debug panel: a strip of three buttons along the top.
std::string DebugLayout() {
  return LayoutText(SWindow{"DefaultWindow",
                            "Root",
                            {0, 0, 960, 640},
                            {},
                            {kBattleScreenSet.Window("debug_dlg", 0, 0, 960, 640,
                                         {BattleScreenButton("bt_addEffect", 16, 16, 124, 60, "特效"),
                                          BattleScreenButton("bt_addCard", 136, 16, 244, 60, "卡牌"),
                                          BattleScreenButton("bt_Close", 836, 16, 944, 60, "关闭")})}});
}

}  // namespace

void WriteSampleBattleScreen(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kSceneFightImagesetFile,
            ImagesetText("SceneFight", kBattleScreenAtlasImage, kBattleScreenAtlas, std::size(kBattleScreenAtlas)));
  out.WritePicture(
      imagesets + kBattleScreenAtlasImage, kBattleScreenAtlasSize, kBattleScreenAtlasSize,
      Pixels(kBattleScreenAtlasSize, kBattleScreenAtlasSize, kBattleScreenAtlas, std::size(kBattleScreenAtlas)));
  out.Write(imagesets + kCommon102ImagesetFile,
            ImagesetText("NewCommon_102", kCommonAtlasImage, kCommonAtlas, std::size(kCommonAtlas)));
  out.WritePicture(imagesets + kCommonAtlasImage, 128, 128, Pixels(128, 128, kCommonAtlas, std::size(kCommonAtlas)));
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_fight.layout", BattleLayout());
  out.Write(layouts + "ui_Fight_Sub.layout", SlotLayout());
  out.Write(layouts + "ui_Debug.layout", DebugLayout());
  WriteSampleBattleHeads(out);
}
