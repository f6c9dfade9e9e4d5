#include "tools/sample/tree/SampleHeroDialogs.h"

#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kImageset[] = "NewCommon_02";
const SImagesetWindows kSet{kImageset};
constexpr char kValueNames[][8] = {"生命", "攻击", "防御", "暴击", "速度"};

SWindow Button(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return ImageButton(kImageset, name, l, t, r, b, text, "tip_button", "tip_button_on");
}

SWindow RedDigits(const std::string& name, int l, int t, int r, int b) {
  return {"WindowsLook/StaticText",
          name,
          {l, t, r, b},
          {{"InheritsAlpha", "False"}, {"Tooltip", "Orlyx_ArialBlack_Red.fnt"}},
          {}};
}

// A value's bar on the loading bar's green three-part pictures.
SWindow ValueBar(const std::string& name, int l, int t, int r, int b) {
  return {"WindowsLook/HorizontalScrollbar", name, {l, t, r, b}, {{"Tooltip", "set:ui_main_set image:bar"}}, {}};
}

// The dialog's window stands to the right of the role window.
std::string FosterLayout() {
  std::vector<SWindow> children = {
      Label("lab_title", 0, 10, 440, 44, "参悟"),
      Button("chk_foster_money", 20, 54, 150, 94, "荣誉参悟"),
      Button("chk_foster_point", 155, 54, 285, 94, "元宝参悟"),
      Button("chk_foster_VIP", 290, 54, 420, 94, "至尊参悟"),
      Label("lab_honour", 20, 330, 120, 360, "荣誉:", "3_Mid", "HorzLeftAligned"),
      RedDigits("label_PlayerZhanHun", 120, 330, 220, 360),
      Label("lab_cost", 220, 330, 320, 360, "消耗:", "3_Mid", "HorzLeftAligned"),
      RedDigits("label_XHZH", 320, 330, 420, 360),
      kSet.Picture("pic_MDP3", 20, 370, 210, 400, "tip_frame", {RedDigits("lbl_point_num", 10, 0, 180, 30)}),
      kSet.Picture("pic_ZZCW", 230, 370, 420, 400, "tip_frame", {RedDigits("lbl_Vip_point_Num", 10, 0, 180, 30)}),
      Label("lbl_vip_yuanbao_desc", 20, 404, 210, 430, "", "5_Smallest"),
      Label("lbl_vip_zhizun_desc", 230, 404, 420, 430, "", "5_Smallest"),
      Button("bt_foster", 40, 440, 200, 484, "参悟"),
      Button("bt_Fastfoster", 240, 440, 400, 484, "一键参悟"),
      Button("bt_save", 40, 440, 200, 484, "保存"),
      Button("bt_cancel", 240, 440, 400, 484, "取消")};
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    const int y = 104 + 44 * i;
    children.push_back(Label("lab_name_" + n, 20, y, 110, y + 30, kValueNames[i], "3_Mid", "HorzLeftAligned"));
    children.push_back(RedDigits("label_have_" + n, 110, y, 200, y + 30));
    children.push_back(RedDigits("label_new_" + n, 200, y, 260, y + 30));
    children.push_back(ValueBar("foster_line_" + n, 260, y + 8, 420, y + 22));
  }
  SWindow window = kSet.Window("fosterwnd", 500, 60, 940, 560, std::move(children), "tip_frame");
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}});
}

}  // namespace

void WriteSampleHeroDialogs(CSampleWriter& out) {
  out.Write(std::string(kLayoutFolder) + "ui_Foster_dlg.layout", FosterLayout());
}
