#include "tools/sample/tree/SampleHeroDialogs.h"

#include <iterator>
#include <string>
#include <vector>

#include "tools/sample/tree/SampleBattleScreen.h"
#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleTips.h"

using namespace sample;

namespace {

constexpr char kHeroImageset[] = "NewCommon_02";
const SImagesetWindows kHeroSet{kHeroImageset};
constexpr char kValueNames[][8] = {"生命", "攻击", "防御", "暴击", "速度"};
// A card head's window: the 88-point head and a little frame around it.
constexpr int kHeadBox = 96;

SWindow HeroButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return ImageButton(kHeroImageset, name, l, t, r, b, text, "tip_button", "tip_button_on");
}

// A value's bar on the loading bar's green three-part pictures.
SWindow ValueBar(const std::string& name, int l, int t, int r, int b) {
  return {"WindowsLook/HorizontalScrollbar", name, {l, t, r, b}, {{"Tooltip", "set:ui_main_set image:bar"}}, {}};
}

// The dialog's window stands to the right of the role window.
std::string HeroFosterLayout() {
  std::vector<SWindow> children = {
      Label("lab_title", 0, 10, 440, 44, "参悟"),
      HeroButton("chk_foster_money", 20, 54, 150, 94, "荣誉参悟"),
      HeroButton("chk_foster_point", 155, 54, 285, 94, "元宝参悟"),
      HeroButton("chk_foster_VIP", 290, 54, 420, 94, "至尊参悟"),
      Label("lab_honour", 20, 306, 120, 336, "荣誉:", "3_Mid", "HorzLeftAligned"),
      RedDigits("label_PlayerZhanHun", 120, 306, 220, 336),
      Label("lab_cost", 220, 306, 320, 336, "消耗:", "3_Mid", "HorzLeftAligned"),
      RedDigits("label_XHZH", 320, 306, 420, 336),
      kHeroSet.Picture("pic_MDP3", 20, 342, 210, 372, "tip_frame", {RedDigits("lbl_point_num", 10, 0, 180, 30)}),
      kHeroSet.Picture("pic_ZZCW", 230, 342, 420, 372, "tip_frame", {RedDigits("lbl_Vip_point_Num", 10, 0, 180, 30)}),
      Label("lbl_vip_yuanbao_desc", 20, 376, 210, 398, "", "5_Smallest"),
      Label("lbl_vip_zhizun_desc", 230, 376, 420, 398, "", "5_Smallest"),
      // A guide's ring round a button reaches some 30 points beyond it:
      // the texts above keep clear of it.
      HeroButton("bt_foster", 40, 432, 200, 476, "参悟"),
      HeroButton("bt_Fastfoster", 240, 432, 400, 476, "一键参悟"),
      HeroButton("bt_save", 40, 432, 200, 476, "保存"),
      HeroButton("bt_cancel", 240, 432, 400, 476, "取消")};
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    const int y = 100 + 42 * i;
    children.push_back(Label("lab_name_" + n, 20, y, 90, y + 30, kValueNames[i], "3_Mid", "HorzLeftAligned"));
    children.push_back(RedDigits("label_have_" + n, 90, y, 210, y + 30));
    children.push_back(RedDigits("label_new_" + n, 210, y, 270, y + 30));
    children.push_back(ValueBar("foster_line_" + n, 270, y + 8, 420, y + 22));
  }
  SWindow window = kHeroSet.Window("fosterwnd", 500, 60, 940, 560, std::move(children), "tip_frame");
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}});
}

// A role card's six attribute rows: a name and its red digits (of the given
// width) each, the given pitch apart.
void AddAttributeRows(std::vector<SWindow>& rows, int pitch, int digitsWidth) {
  constexpr const char* kAttrs[][2] = {{"lbl_shengming", "生命"}, {"lbl_sudu", "速度"},   {"lbl_wugong", "物攻"},
                                       {"lbl_wufang", "物防"},    {"lbl_fagong", "法攻"}, {"lbl_fafang", "法防"}};
  for (int i = 0; i < 6; ++i) {
    const int y = 6 + pitch * i;
    rows.push_back(
        Label(std::string("lab_") + kAttrs[i][0], 8, y, 76, y + 28, kAttrs[i][1], "3_Mid", "HorzLeftAligned"));
    rows.push_back(RedDigits(kAttrs[i][0], 76, y, 76 + digitsWidth, y + 28));
  }
}

// A card head's window with the yellow line-up frame; the frame follows
// what the dialog draws in it.
SWindow HeadWindow(const std::string& name, int l, int t) {
  return PictureWindow("NewCommon_01", name, l, t, l + kHeadBox, t + kHeadBox, "pic_item");
}

// The line-up dialog's window over the map: the title, six places in a row,
// the bench of ten heads in two rows of five, the page and refine buttons (a
// disabled page button draws its caption without a plate) and the
// companion's card on the right, all on the fill, clear of the stretched rim
// (some 26 points deep at the top and foot, 39 at the left and 38 at the
// right).
std::string LineupLayout() {
  std::vector<SWindow> children = {
      Label("lab_title", 0, 28, 840, 60, "布阵"),
      HeroButton("bt_left", 50, 490, 170, 530, "上一页"),
      HeroButton("bt_right", 190, 490, 310, 530, "下一页"),
      HeroButton("bt_del_buddy", 680, 490, 800, 530, "萃炼"),
      kHeroSet.Picture("pic_Buddy_Icon", 644, 66, 776, 198, "tip_frame"),
      PictureWindow(kHeroImageset, "pic_5xing", 776, 66, 800, 90, "clear"),
      PictureWindow(kHeroImageset, "pic_pinjie", 776, 96, 800, 120, "clear"),
      Label("lbl_RoleName", 634, 202, 800, 228, ""),
      RedDigits("Label_Level", 672, 232, 772, 258)};
  std::vector<SWindow> attributes;
  AddAttributeRows(attributes, 32, 82);
  children.push_back(kHeroSet.Picture("pic_card_desc_bottom", 634, 270, 800, 476, "tip_frame", std::move(attributes)));
  for (int p = 0; p < 6; ++p) {
    const int x = 44 + 98 * p;
    children.push_back(HeadWindow("PIClineup_head_null_" + std::to_string(p + 1), x, 66));
    children.push_back(Label("lbl_RoleNameLineUp_" + std::to_string(p), x, 166, x + kHeadBox, 190, "", "5_Smallest"));
  }
  for (int i = 0; i < 10; ++i) {
    const int x = 44 + 98 * (i % 5);
    const int y = 218 + 134 * (i / 5);
    const std::string n = std::to_string(i + 1);
    children.push_back(HeadWindow("PICbuddy_head_" + n, x, y));
    children.push_back(Label("pic_text_name_buddy_" + n, x, y + 100, x + kHeadBox, y + 124, "", "5_Smallest"));
  }
  // Left of the top bar's buttons at the right edge.
  SWindow window = kHeroSet.Window("lineupwnd", 20, 40, 860, 600, std::move(children), "tip_frame");
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}});
}

// A soul's name hangs under its cell, a little wider than a bag cell and
// some 47 points deep: the nine bag cells stand in two rows of five and
// four far enough apart for it, the names of the lower row clear of the
// dialog's buttons at its foot.
constexpr int kSoulCell = 64;
constexpr int kSoulColumnPitch = 110;
constexpr int kSoulRowPitch = 111;
void AddSoulBag(std::vector<SWindow>& children, const std::string& prefix, int top) {
  for (int i = 0; i < 9; ++i) {
    const int x = 40 + kSoulColumnPitch * (i % 5);
    const int y = top + kSoulRowPitch * (i / 5);
    children.push_back(
        PictureWindow("NewCommon_01", prefix + std::to_string(i + 1), x, y, x + kSoulCell, y + kSoulCell, "pic_item"));
  }
}

// The soul dialogs' page and sort buttons at their foot, on the left.
void AddSoulPageButtons(std::vector<SWindow>& children) {
  children.push_back(HeroButton("bt_hunpo_page_pre", 40, 490, 150, 530, "上一页"));
  children.push_back(HeroButton("bt_hunpo_page_next", 170, 490, 280, 530, "下一页"));
  children.push_back(HeroButton("bt_compose1", 300, 490, 410, 530, "整理"));
}

// The soul dialogs' titles stand in the middle of their frames' fill, below
// the stretched top rim (some 26 points deep).
constexpr int kTitleLeft = 380, kTitleTop = 28, kTitleRight = 460, kTitleBottom = 58;

// The fate dialog's window: eight soul slots in two rows of four (their
// locked plates beneath), the attribute panel beside them, the role card on
// the right with its element and grade marks in its corner and its name and
// arrows under it, the bag's nine cells below, the page, sort, summon and
// devour buttons and the two tip positions. The role card holds the role
// picture page at its own size; its next page stands beyond the dialog's
// right edge.
std::string FateLayout() {
  std::vector<SWindow> children = {
      Label("lab_title", kTitleLeft, kTitleTop, kTitleRight, kTitleBottom, "命格"),
      kHeroSet.Picture("pic_card", 640, 48, 820, 338, "tip_frame"),
      PictureWindow(kHeroImageset, "pic_wuxing", 644, 52, 668, 76, "clear"),
      PictureWindow(kHeroImageset, "pic_pinjie", 644, 80, 668, 104, "clear"),
      Label("lbl_roleName", 640, 344, 820, 370, ""),
      HeroButton("pic_bt_page_left", 640, 378, 720, 418, "<"),
      HeroButton("pic_bt_page_right", 740, 378, 820, 418, ">"),
      HeroButton("bt_zhaohun", 560, 490, 680, 530, "召魂"),
      HeroButton("bt_compose", 700, 490, 820, 530, "吞噬"),
      Label("label_HunPo_ItemTips_Pos", 440, 300, 450, 310, ""),
      Label("label_HuoPo_EquipTips_pos", 440, 60, 450, 70, "")};
  std::vector<SWindow> attributes;
  AddAttributeRows(attributes, 31, 90);
  children.push_back(kHeroSet.Picture("pic_card_desc_bottom", 460, 48, 630, 248, "tip_frame", std::move(attributes)));
  for (int i = 0; i < 8; ++i) {
    const int x = 40 + 100 * (i % 4);
    const int y = 64 + 90 * (i / 4);
    const std::string n = std::to_string(i + 1);
    children.push_back(kHeroSet.Picture("pic_live_roll_back" + n, x, y, x + 80, y + 80, "tip_frame"));
    children.push_back(PictureWindow("NewCommon_01", "PICpic_live_roll_" + n, x, y, x + 80, y + 80, "pic_item"));
  }
  AddSoulBag(children, "PICpic_live_roll_0", 254);
  AddSoulPageButtons(children);
  SWindow window = kHeroSet.Window("lifegewnd", 20, 40, 860, 600, std::move(children), "tip_frame");
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}});
}

// The summon dialog's window: six level buttons with their silver costs
// under them in two rows, the money and level line, the free summons' line,
// the bag's nine cells below; on the right the last summoned soul's picture
// with the result texts under it and the lighting and batch buttons; the
// page, sort, devour and fate buttons at the foot.
std::string SummonLayout() {
  std::vector<SWindow> children = {
      Label("lab_title", kTitleLeft, kTitleTop, kTitleRight, kTitleBottom, "聚魂"),
      Label("lab_yuanbao", 20, 46, 110, 72, "元宝:", "3_Mid", "HorzLeftAligned"),
      RedDigits("lbl_yuanbao", 110, 46, 210, 72),
      Label("lab_jinbi", 220, 46, 310, 72, "银两:", "3_Mid", "HorzLeftAligned"),
      RedDigits("lbl_jinbi", 310, 46, 410, 72),
      kHeroSet.Picture("pic_Lv", 470, 44, 570, 80, "tip_frame", {Label("lbl_lv", 0, 0, 100, 36, "", "5_Smallest")}),
      PictureWindow("NewCommon_01", "pic_live_roll_out", 620, 60, 716, 156, "pic_item"),
      Label("label_zhaohun_success", 440, 210, 840, 240, "", "3_Mid"),
      Label("label_zhaohun_fail", 440, 210, 840, 240, "", "3_Mid"),
      Label("lbl_vip_juhun_desc", 20, 238, 415, 260, "", "5_Smallest", "HorzLeftAligned"),
      Label("lbl_vip_juhunfan_desc", 600, 270, 830, 292, "", "5_Smallest", "HorzLeftAligned"),
      HeroButton("bt_junhunfan", 600, 298, 740, 338, "点亮4级"),
      RedDigits("lbl_YuanBao_Consume", 750, 304, 830, 332),
      HeroButton("chk_junhun_10", 600, 350, 710, 390, "十次"),
      HeroButton("chk_junhun_100", 720, 350, 830, 390, "百次"),
      HeroButton("bt_junhunfan1", 600, 402, 740, 442, "批量"),
      Label("label_HunPo_ItemTips_Pos", 440, 300, 450, 310, ""),
      HeroButton("bt_zhuangbei", 560, 490, 680, 530, "装备"),
      HeroButton("bt_compose", 700, 490, 820, 530, "吞噬")};
  constexpr const char* kLevelNames[] = {"一级", "二级", "三级", "四级", "五级", "六级"};
  for (int i = 0; i < 6; ++i) {
    const int x = 20 + 135 * (i % 3);
    const int y = 84 + 78 * (i / 3);
    children.push_back(HeroButton("bt_junhun_" + std::to_string(i), x, y, x + 125, y + 40, kLevelNames[i]));
    children.push_back(RedDigits("text_" + std::to_string(i + 1), x, y + 46, x + 125, y + 72));
  }
  AddSoulBag(children, "pic_live_roll_0", 266);
  AddSoulPageButtons(children);
  SWindow window = kHeroSet.Window("junhunguwnd", 20, 40, 860, 600, std::move(children), "tip_frame");
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}});
}

// The devour dialog's window: the devouring soul's slot with its frame at
// the top, the hint on its left, the experience bar, digits and the
// floating result texts on its right, fourteen soul cells in two rows of
// seven below (each with its worn mark in a corner, its name under it) and
// the page, sort and fate buttons.
std::string DevourLayout() {
  std::vector<SWindow> children = {
      Label("lab_title", 0, 8, 840, 40, "吞噬"),
      kHeroSet.Picture("pic_DJXX", 366, 44, 474, 152, "tip_frame"),
      PictureWindow("NewCommon_01", "PICpic_live_roll_00", 372, 50, 468, 146, "pic_item"),
      Label("lbl_desc", 20, 84, 350, 140, "点击魂魄选择吞噬者，再点击要吞噬的魂魄", "5_Smallest",
            "WordWrapLeftAligned"),
      kHeroSet.Picture("pic_exp_frame", 490, 70, 730, 92, "tip_frame"),
      ValueBar("bar_hunpo_exp", 494, 74, 726, 88),
      RedDigits("lbl_hunpo_exp", 490, 98, 730, 124),
      // The gains float up from here, under the digits.
      Label("lbl_ExpAddDesc", 490, 150, 830, 178, "", "3_Mid"),
      Label("lbl_ExpAddLvUpDesc", 490, 184, 830, 214, "", "3_Mid"),
      HeroButton("bt_zhuangbei", 700, 490, 820, 530, "装备")};
  AddSoulPageButtons(children);
  for (int i = 0; i < 14; ++i) {
    const int x = 40 + 112 * (i % 7);
    const int y = 236 + 126 * (i / 7);
    const std::string n = std::to_string(i + 1);
    SWindow cell = PictureWindow("NewCommon_01", "PICpic_live_roll_0" + n, x, y, x + 80, y + 80, "pic_item");
    cell.m_Children.push_back(kHeroSet.Picture("pic_equip_" + n, 56, 0, 80, 24, "tip_button_on"));
    children.push_back(std::move(cell));
  }
  SWindow window = kHeroSet.Window("hunpohechengwnd", 20, 40, 860, 600, std::move(children), "tip_frame");
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}});
}

// The pictures of the locked line-up places ("NewCommon_11"): a grey plate
// each, darker for the later levels; beside them the titles of the dynamic
// activity's sections (time, description, rewards, notes), which share the
// imageset, each plate with its title's words.
constexpr int kLockAtlasWidth = 256;
constexpr int kLockAtlasHeight = 128;
constexpr char kLockAtlasImage[] = "NewCommon_11.png";
constexpr SAtlasImage kLockAtlas[] = {
    {"pic_ZhenWei_5", 0, 0, 28, 28, SAtlasImage::kPanel, {110, 110, 118, 255}, {60, 60, 66, 255}},
    {"pic_ZhenWei_15", 32, 0, 28, 28, SAtlasImage::kPanel, {100, 100, 108, 255}, {60, 60, 66, 255}},
    {"pic_ZhenWei_30", 0, 32, 28, 28, SAtlasImage::kPanel, {90, 90, 98, 255}, {60, 60, 66, 255}},
    {"pic_ZhenWei_40", 32, 32, 14, 28, SAtlasImage::kPanel, {80, 80, 88, 255}, {60, 60, 66, 255}},
    {"pic_ZhenWei_50", 48, 32, 14, 28, SAtlasImage::kPanel, {70, 70, 78, 255}, {60, 60, 66, 255}},
    {"pic_HDSJ_QIAN", 128, 0, 120, 22, SAtlasImage::kPanel, {240, 200, 90, 255}, {240, 200, 90, 255}},
    {"pic_JLMS_QIAN", 128, 30, 120, 22, SAtlasImage::kPanel, {200, 220, 120, 255}, {200, 220, 120, 255}},
    {"pic_HDJL_QIAN", 128, 60, 120, 22, SAtlasImage::kPanel, {250, 160, 80, 255}, {250, 160, 80, 255}},
    {"pic_HDTS_QIAN", 128, 90, 120, 22, SAtlasImage::kPanel, {170, 200, 230, 255}, {170, 200, 230, 255}},
};
constexpr SColour kSectionTitleInk{70, 36, 12, 255};
constexpr SAtlasCaption kSectionTitles[] = {{"pic_HDSJ_QIAN", "活动时间", 18, kSectionTitleInk},
                                            {"pic_JLMS_QIAN", "活动描述", 18, kSectionTitleInk},
                                            {"pic_HDJL_QIAN", "活动奖励", 18, kSectionTitleInk},
                                            {"pic_HDTS_QIAN", "活动提示", 18, kSectionTitleInk}};

}  // namespace

void WriteSampleHeroDialogs(CSampleWriter& out) {
  // The souls' levels ("Lv%d") over their icons.
  WriteDigitFont(out, kSoulLevelFont, 130, 220, 255, true);
  out.Write(std::string(kLayoutFolder) + "ui_Foster_dlg.layout", HeroFosterLayout());
  out.Write(std::string(kLayoutFolder) + "ui_Lineup_dlg.layout", LineupLayout());
  out.Write(std::string(kLayoutFolder) + "ui_lifege_dlg.layout", FateLayout());
  out.Write(std::string(kLayoutFolder) + "ui_junhungu_dlg.layout", SummonLayout());
  out.Write(std::string(kLayoutFolder) + "ui_hunpohecheng_dlg.layout", DevourLayout());
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kLineupImagesetFile,
            ImagesetText("NewCommon_11", kLockAtlasImage, kLockAtlas, std::size(kLockAtlas)));
  out.WritePicture(imagesets + kLockAtlasImage, kLockAtlasWidth, kLockAtlasHeight,
                   CaptionedPixels(kLockAtlasWidth, kLockAtlasHeight, kLockAtlas, kSectionTitles));
  int number = 0;
  for (uint32_t id : kSampleHeroIDs) WriteSampleCardHead(out, SampleCardHeadName(id), 0, number++);
  const uint8_t elements[] = {2, 3, 4, 5};
  for (size_t i = 0; i < std::size(kSampleCompanionIDs); ++i) {
    WriteSampleCardHead(out, SampleCardHeadName(kSampleCompanionIDs[i]), elements[i], number++);
  }
}

std::string SampleCardHeadName(uint32_t id) { return "head_" + std::to_string(id); }
