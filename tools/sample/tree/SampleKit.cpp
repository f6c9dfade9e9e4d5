#include "tools/sample/tree/SampleKit.h"

#include <iterator>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr int kKitAtlasSize = 256;
constexpr char kKitAtlasImage[] = "ui_kit.png";
constexpr char kKitImageset[] = "ui_kit_set";
constexpr char kLayout[] = "ui_kit_login.layout";
constexpr char kRegistLayout[] = "ui_kit_regist.layout";
constexpr char kPayLayout[] = "ui_kit_pay.layout";
constexpr char kFindLayout[] = "ui_kit_find.layout";
constexpr char kResetLayout[] = "ui_kit_reset.layout";
constexpr char kBindingLayout[] = "ui_kit_binding.layout";
constexpr char kInfoLayout[] = "ui_kit_info.layout";
constexpr char kWaitingLayout[] = "ui_kit_waiting.layout";

// The kit's pictures under their own names, and three of the view's: a row
// of the drop-down, the panel of the loading and text boxes and the ground
// under the binding pop-up's card.
constexpr SAtlasImage kKitAtlas[] = {
    {"velnorSDK_login_bg", 0, 0, 64, 64, SAtlasImage::kPanel, {18, 58, 74, 255}, {24, 70, 88, 255}},
    {"velnorSDK_login_logo", 64, 0, 128, 48, SAtlasImage::kPanel, {230, 120, 30, 255}, {255, 230, 160, 255}},
    {"velnorSDK_login_tf_bg", 0, 64, 64, 32, SAtlasImage::kPanel, {240, 244, 248, 255}, {120, 150, 170, 255}},
    {"velnorSDK_login_name", 64, 64, 32, 32, SAtlasImage::kEllipse, {70, 130, 200, 255}, {70, 130, 200, 255}},
    {"velnorSDK_login_password", 96, 64, 32, 32, SAtlasImage::kEllipse, {200, 90, 70, 255}, {200, 90, 70, 255}},
    {"velnorSDK_login_down", 128, 64, 32, 32, SAtlasImage::kPanel, {90, 100, 110, 255}, {200, 210, 220, 255}},
    {"velnorSDK_login_gou_yes", 160, 64, 32, 32, SAtlasImage::kPanel, {60, 180, 80, 255}, {240, 250, 240, 255}},
    {"velnorSDK_login_gou_no", 192, 64, 32, 32, SAtlasImage::kPanel, {40, 60, 70, 255}, {240, 250, 240, 255}},
    {"velnorSDK_login_loginbg", 0, 96, 96, 32, SAtlasImage::kPanel, {240, 140, 20, 255}, {255, 220, 150, 255}},
    {"velnorSDK_login_back", 96, 96, 48, 32, SAtlasImage::kPanel, {60, 70, 80, 255}, {200, 210, 220, 255}},
    {"velnorSDK_login_registerbg", 144, 96, 96, 32, SAtlasImage::kPanel, {40, 150, 210, 255}, {190, 230, 250, 255}},
    {"velnorSDK_regist_logo", 128, 192, 128, 48, SAtlasImage::kPanel, {90, 170, 60, 255}, {220, 250, 200, 255}},
    {"velnorSDK_regist_go_game", 0, 192, 128, 40, SAtlasImage::kPanel, {220, 60, 90, 255}, {255, 200, 210, 255}},
    {"velnorSDK_regist_modify_bg", 192, 0, 64, 32, SAtlasImage::kPanel, {110, 80, 170, 255}, {220, 200, 250, 255}},
    {"velnorSDK_regist_line", 192, 32, 64, 8, SAtlasImage::kPanel, {200, 170, 60, 255}, {200, 170, 60, 255}},
    {"velnorSDK_find_phone_yes", 0, 160, 40, 30, SAtlasImage::kPanel, {40, 150, 210, 255}, {255, 255, 255, 255}},
    {"velnorSDK_find_phone_no", 40, 160, 40, 30, SAtlasImage::kPanel, {200, 210, 220, 255}, {120, 130, 140, 255}},
    {"velnorSDK_find_account_yes", 80, 160, 40, 30, SAtlasImage::kPanel, {40, 150, 210, 255}, {255, 255, 255, 255}},
    {"velnorSDK_find_account_no", 120, 160, 40, 30, SAtlasImage::kPanel, {200, 210, 220, 255}, {120, 130, 140, 255}},
    {"velnorSDK_button_bg_blue2", 0, 240, 128, 16, SAtlasImage::kPanel, {30, 110, 220, 255}, {170, 210, 250, 255}},
    {"velnorSDK_login_close", 224, 64, 32, 32, SAtlasImage::kEllipse, {200, 60, 60, 255}, {200, 60, 60, 255}},
    {"kit_row", 0, 128, 160, 30, SAtlasImage::kPanel, {250, 250, 250, 255}, {0, 0, 0, 255}},
    {"kit_box", 160, 128, 64, 64, SAtlasImage::kPanel, {20, 20, 24, 220}, {200, 200, 200, 255}},
    // The ground under the binding pop-up's card: it hides the screen the
    // pop-up opens over.
    {"kit_card", 224, 128, 32, 32, SAtlasImage::kPanel, {20, 20, 24, 255}, {20, 20, 24, 255}},
};

const SImagesetWindows kKitSet{kKitImageset};

SWindow KitButton(const std::string& name, int l, int t, int r, int b, const char* image, const std::string& text) {
  return {"WindowsLook/ImageButton",
          name,
          {l, t, r, b},
          {{"NormalImage", kKitSet.Address(image)},
           {"PushedImage", kKitSet.Address(image)},
           {"Text", text},
           {"Font", "2_Big"},
           {"NormalTextColour", "FFFFFFFF"},
           {"PushedTextColour", "FFFFF0C0"}},
          {}};
}

// A long caption in the smaller font, in the middle of its plate: clear of
// the rims the stretched plate draws at its ends.
SWindow LongCaptionKitButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  SWindow button = WithFont(KitButton(name, l, t, r, b, "velnorSDK_regist_modify_bg", text), "3_Mid");
  button.m_Properties.emplace_back("HorzFormatting", "HorzCentred");
  return button;
}

SWindow KitPanel(const std::string& name, int l, int t, int r, int b, std::vector<SWindow> children) {
  return {"WindowsLook/StaticWindow",
          name,
          {l, t, r, b},
          {{"InheritsAlpha", "True"}, {"Image", kKitSet.Address("kit_box")}},
          std::move(children)};
}

// The full-screen login: background, logo, back button, the account field
// with its icon and drop-down button, the password field, the auto-login
// tick, the login button, the drop-down's five rows under the account field,
// the loading box between the logo and the fields (what the player typed
// stays in view while the kit waits) and the text box over everything.
std::string KitLoginLayout() {
  std::vector<SWindow> windows;
  windows.push_back(kKitSet.Picture("pic_kit_bg", 0, 0, 960, 640, "velnorSDK_login_bg"));
  windows.push_back(kKitSet.Picture("pic_kit_logo", 352, 40, 608, 136, "velnorSDK_login_logo"));
  windows.push_back(KitButton("bt_kit_back", 20, 20, 92, 50, "velnorSDK_login_back", ""));
  windows.push_back(kKitSet.Picture("pic_kit_name_bg", 300, 200, 660, 250, "velnorSDK_login_tf_bg"));
  windows.push_back(kKitSet.Picture("pic_kit_name", 308, 209, 340, 241, "velnorSDK_login_name"));
  windows.push_back({"WindowsLook/Editbox", "edit_kit_name", {350, 205, 600, 245}, {{"Font", "3_Mid"}}, {}});
  windows.push_back(KitButton("bt_kit_down", 616, 209, 648, 241, "velnorSDK_login_down", ""));
  windows.push_back(kKitSet.Picture("pic_kit_psw_bg", 300, 270, 660, 320, "velnorSDK_login_tf_bg"));
  windows.push_back(kKitSet.Picture("pic_kit_psw", 308, 279, 340, 311, "velnorSDK_login_password"));
  windows.push_back({"WindowsLook/Editbox", "edit_kit_psw", {350, 275, 650, 315}, {{"Font", "3_Mid"}}, {}});
  windows.push_back(KitButton("bt_kit_auto", 300, 340, 332, 372, "velnorSDK_login_gou_yes", ""));
  windows.push_back(Label("lab_kit_auto", 340, 340, 560, 372, "自动登录", "3_Mid", "LeftAligned"));
  windows.push_back(KitButton("bt_kit_login", 390, 410, 570, 466, "velnorSDK_login_loginbg", "登录"));
  windows.push_back(KitButton("bt_kit_register", 240, 410, 370, 466, "velnorSDK_login_registerbg", "注册"));
  windows.push_back(KitButton("bt_kit_find", 590, 410, 720, 466, "velnorSDK_login_registerbg", "找回密码"));
  // Each row a button captioned with its account in black on the white row
  // (a label beside it would lie under the button's picture); the blank
  // caption holds the place of the account the view writes.
  std::vector<SWindow> rows;
  for (int i = 0; i < 5; ++i) {
    SWindow row = WithFont(KitButton("bt_kit_row" + std::to_string(i), 0, 30 * i, 160, 30 * i + 30, "kit_row", " "),
                           "3_Mid");
    for (auto& [key, value] : row.m_Properties)
      if (key == "NormalTextColour" || key == "PushedTextColour") value = "FF000000";
    row.m_Properties.emplace_back("HorzFormatting", "HorzCentred");
    rows.push_back(std::move(row));
  }
  windows.push_back({"WindowsLook/StaticWindow", "kit_list", {360, 245, 520, 425}, {{"InheritsAlpha", "True"}},
                     std::move(rows)});
  windows.push_back(KitPanel("kit_loading", 330, 142, 630, 196, {Label("lab_kit_loading", 0, 6, 300, 48, "")}));
  windows.push_back(KitPanel("kit_info", 230, 500, 730, 560, {Label("lab_kit_info", 0, 10, 500, 50, "")}));
  SWindow screen{"WindowsLook/StaticWindow", "kit_login_dlg", {0, 0, 960, 640}, {{"InheritsAlpha", "True"}},
                 std::move(windows)};
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(screen)}});
}

// The quick registration: background, back button, logo over a line, the
// account field, the password field with 修改 beside it, the note on the made-up
// account, 进入游戏, and the loading and text boxes over everything.
std::string KitRegistLayout() {
  std::vector<SWindow> windows;
  windows.push_back(kKitSet.Picture("pic_kit_reg_bg", 0, 0, 960, 640, "velnorSDK_login_bg"));
  windows.push_back(KitButton("bt_kit_reg_back", 20, 20, 92, 50, "velnorSDK_login_back", ""));
  windows.push_back(kKitSet.Picture("pic_kit_reg_logo", 352, 40, 608, 136, "velnorSDK_regist_logo"));
  windows.push_back(kKitSet.Picture("pic_kit_reg_line", 200, 160, 760, 168, "velnorSDK_regist_line"));
  windows.push_back(kKitSet.Picture("pic_kit_reg_name_bg", 300, 200, 660, 250, "velnorSDK_login_tf_bg"));
  windows.push_back(kKitSet.Picture("pic_kit_reg_name", 308, 209, 340, 241, "velnorSDK_login_name"));
  windows.push_back({"WindowsLook/Editbox", "edit_kit_reg_name", {350, 205, 650, 245}, {{"Font", "3_Mid"}}, {}});
  windows.push_back(kKitSet.Picture("pic_kit_reg_psw_bg", 300, 270, 660, 320, "velnorSDK_login_tf_bg"));
  windows.push_back(kKitSet.Picture("pic_kit_reg_psw", 308, 279, 340, 311, "velnorSDK_login_password"));
  windows.push_back({"WindowsLook/Editbox", "edit_kit_reg_psw", {350, 275, 650, 315}, {{"Font", "3_Mid"}}, {}});
  windows.push_back(KitButton("bt_kit_reg_modify", 676, 272, 776, 318, "velnorSDK_regist_modify_bg", "修改"));
  windows.push_back(Label("lab_kit_reg_random", 180, 334, 780, 366, "已为您生成账号和密码，请牢记"));
  windows.push_back(KitButton("bt_kit_reg_go", 390, 400, 570, 456, "velnorSDK_regist_go_game", "进入游戏"));
  windows.push_back(LongCaptionKitButton("bt_kit_reg_agreement", 370, 466, 590, 510, "用户服务协议"));
  windows.push_back(KitPanel("kit_reg_cover", 0, 0, 960, 640, {}));
  windows.push_back(
      KitPanel("kit_reg_loading", 330, 250, 630, 370, {Label("lab_kit_reg_loading", 0, 40, 300, 80, "")}));
  windows.push_back(KitPanel("kit_reg_info", 230, 500, 730, 560, {Label("lab_kit_reg_info", 0, 10, 500, 50, "")}));
  SWindow screen{"WindowsLook/StaticWindow", "kit_regist_dlg", {0, 0, 960, 640}, {{"InheritsAlpha", "True"}},
                 std::move(windows)};
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(screen)}});
}

// The password recovery: background, back button, the phone and account tabs;
// on the phone tab the account, phone and code fields with 获取验证码 and 提交,
// on the account tab the header and the rows of the accounts used here; the
// loading and text boxes over everything.
std::string KitFindLayout() {
  std::vector<SWindow> windows;
  windows.push_back(kKitSet.Picture("pic_kit_find_bg", 0, 0, 960, 640, "velnorSDK_login_bg"));
  windows.push_back(KitButton("bt_kit_find_back", 20, 20, 92, 50, "velnorSDK_login_back", ""));
  // The tabs' captions stand in the middle of their plates, off the rims.
  for (SWindow tab : {KitButton("bt_kit_find_phone", 280, 70, 480, 120, "velnorSDK_find_phone_yes", "手机找回"),
                      KitButton("bt_kit_find_account", 480, 70, 680, 120, "velnorSDK_find_account_no", "账号列表")}) {
    tab.m_Properties.emplace_back("HorzFormatting", "HorzCentred");
    windows.push_back(std::move(tab));
  }
  windows.push_back(kKitSet.Window(
      "kit_find_phone_page", 200, 140, 760, 520,
      {kKitSet.Picture("pic_kit_find_account_bg", 80, 20, 480, 70, "velnorSDK_login_tf_bg"),
       Label("lab_kit_find_account", 0, 20, 76, 70, "账号", "3_Mid"),
       kKitSet.Picture("pic_kit_find_phone_bg", 80, 90, 480, 140, "velnorSDK_login_tf_bg"),
       Label("lab_kit_find_phone", 0, 90, 76, 140, "手机", "3_Mid"),
       kKitSet.Picture("pic_kit_find_code_bg", 80, 160, 300, 210, "velnorSDK_login_tf_bg"),
       Label("lab_kit_find_code", 0, 160, 76, 210, "验证码", "3_Mid")}));
  windows.push_back({"WindowsLook/Editbox", "edit_kit_find_account", {290, 165, 670, 205}, {{"Font", "3_Mid"}}, {}});
  windows.push_back({"WindowsLook/Editbox", "edit_kit_find_phone", {290, 235, 670, 275}, {{"Font", "3_Mid"}}, {}});
  windows.push_back({"WindowsLook/Editbox", "edit_kit_find_code", {290, 305, 490, 345}, {{"Font", "3_Mid"}}, {}});
  windows.push_back(LongCaptionKitButton("bt_kit_find_code", 510, 300, 690, 350, "获取验证码"));
  windows.push_back(KitButton("bt_kit_find_commit", 390, 400, 570, 456, "velnorSDK_regist_go_game", "提交"));
  // The account table on the page's fill, inside its rim: the 44-point
  // header with its text 24 high, then rows of 60 points, each its account
  // over its last login time in a smaller font, as a subtitle.
  constexpr int kTableLeft = 26, kTableTop = 18, kTableRight = 534;
  std::vector<SWindow> rows{Label("lab_kit_find_header", kTableLeft + 10, kTableTop + 10, kTableRight,
                                  kTableTop + 34, "曾在本机登录过的账号：", "4_Small", "LeftAligned")};
  for (int i = 0; i < 4; ++i) {
    const int top = kTableTop + 44 + 60 * i;
    rows.push_back(Label("lab_kit_find_row" + std::to_string(i), kTableLeft + 10, top + 4, kTableRight, top + 30, "",
                         "4_Small", "LeftAligned"));
    rows.push_back(Label("lab_kit_find_time" + std::to_string(i), kTableLeft + 10, top + 30, kTableRight, top + 56,
                         "", "5_Smallest", "LeftAligned"));
  }
  windows.push_back(kKitSet.Window("kit_find_account_page", 200, 140, 760, 520, std::move(rows), "kit_box"));
  windows.push_back(
      KitPanel("kit_find_loading", 330, 250, 630, 370, {Label("lab_kit_find_loading", 0, 40, 300, 80, "")}));
  windows.push_back(KitPanel("kit_find_info", 230, 500, 730, 560, {Label("lab_kit_find_info", 0, 10, 500, 50, "")}));
  SWindow screen{"WindowsLook/StaticWindow", "kit_find_dlg", {0, 0, 960, 640}, {{"InheritsAlpha", "True"}},
                 std::move(windows)};
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(screen)}});
}

// The reset of a forgotten password: background, the bar with 返回 and the
// title, the new password and its repetition with their names, 确定, and the
// loading box over everything.
std::string KitResetLayout() {
  std::vector<SWindow> windows;
  windows.push_back(kKitSet.Picture("pic_kit_reset_bg", 0, 0, 960, 640, "velnorSDK_login_bg"));
  windows.push_back(kKitSet.Picture("pic_kit_reset_bar", 0, 0, 960, 70, "kit_card"));
  windows.push_back(KitButton("bt_kit_reset_back", 20, 14, 120, 56, "velnorSDK_login_back", "返回"));
  windows.push_back(Label("lab_kit_reset_title", 330, 14, 630, 56, "重置密码", "2_Big"));
  windows.push_back(Label("lab_kit_reset_psw", 160, 200, 290, 250, "新密码", "3_Mid"));
  windows.push_back(kKitSet.Picture("pic_kit_reset_psw_bg", 300, 200, 660, 250, "velnorSDK_login_tf_bg"));
  windows.push_back({"WindowsLook/Editbox", "edit_kit_reset_psw", {310, 205, 650, 245}, {{"Font", "3_Mid"}}, {}});
  windows.push_back(Label("lab_kit_reset_psw2", 160, 270, 290, 320, "确认密码", "3_Mid"));
  windows.push_back(kKitSet.Picture("pic_kit_reset_psw2_bg", 300, 270, 660, 320, "velnorSDK_login_tf_bg"));
  windows.push_back({"WindowsLook/Editbox", "edit_kit_reset_psw2", {310, 275, 650, 315}, {{"Font", "3_Mid"}}, {}});
  windows.push_back(KitButton("bt_kit_reset_ok", 390, 380, 570, 436, "velnorSDK_button_bg_blue2", "确定"));
  windows.push_back(KitPanel("kit_reset_loading", 330, 250, 630, 370, {}));
  SWindow screen{"WindowsLook/StaticWindow", "kit_reset_dlg", {0, 0, 960, 640}, {{"InheritsAlpha", "True"}},
                 std::move(windows)};
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(screen)}});
}

// The phone-binding pop-up: a card on its solid ground with its close button,
// the phone and code fields, 获取验证码 and 绑定, and the loading box.
std::string KitBindingLayout() {
  std::vector<SWindow> windows;
  windows.push_back(kKitSet.Picture("pic_kit_bind_ground", 260, 140, 700, 480, "kit_card"));
  windows.push_back(KitPanel("kit_bind_card", 260, 140, 700, 480, {Label("lab_kit_bind_title", 0, 20, 440, 60, "绑定手机号", "2_Big")}));
  windows.push_back(KitButton("bt_kit_bind_close", 244, 124, 284, 164, "velnorSDK_login_close", ""));
  windows.push_back(kKitSet.Picture("pic_kit_bind_phone_bg", 300, 220, 660, 270, "velnorSDK_login_tf_bg"));
  windows.push_back({"WindowsLook/Editbox", "edit_kit_bind_phone", {310, 225, 650, 265}, {{"Font", "3_Mid"}}, {}});
  windows.push_back(kKitSet.Picture("pic_kit_bind_code_bg", 300, 290, 465, 340, "velnorSDK_login_tf_bg"));
  windows.push_back({"WindowsLook/Editbox", "edit_kit_bind_code", {310, 295, 455, 335}, {{"Font", "3_Mid"}}, {}});
  windows.push_back(LongCaptionKitButton("bt_kit_bind_code", 480, 290, 660, 340, "获取验证码"));
  windows.push_back(KitButton("bt_kit_bind_go", 390, 380, 570, 436, "velnorSDK_regist_go_game", "绑定"));
  windows.push_back(KitPanel("kit_bind_loading", 330, 250, 630, 370, {}));
  SWindow screen{"WindowsLook/StaticWindow", "kit_binding_dlg", {0, 0, 960, 640}, {{"InheritsAlpha", "True"}},
                 std::move(windows)};
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(screen)}});
}

// The kit's text box where no kit screen shows, in the screen's window (the
// layout's first window is the dialog's own: the box is found inside it).
std::string KitInfoLayout() {
  SWindow box = KitPanel("kit_info_box", 230, 500, 730, 560, {Label("lab_kit_info_text", 0, 10, 500, 50, "")});
  SWindow screen{"WindowsLook/StaticWindow", "kit_info_dlg", {0, 0, 960, 640}, {{"InheritsAlpha", "True"}},
                 {std::move(box)}};
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(screen)}});
}

// A kit screen's window-wide waiting box: the panel of the kit's loading
// boxes in the middle of the window, its text in it (the layout's first
// window is the dialog's own: the box is found inside it).
std::string KitWaitingLayout() {
  SWindow box = KitPanel("kit_waiting_box", 330, 260, 630, 380, {Label("lab_kit_waiting_text", 0, 40, 300, 80, "")});
  SWindow screen{"WindowsLook/StaticWindow", "kit_waiting_dlg", {0, 0, 960, 640}, {{"InheritsAlpha", "True"}},
                 {std::move(box)}};
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(screen)}});
}

// The payment page's frame: its bar with 返回 and the title over the page,
// which shows the address handed to the system's opener.
std::string KitPayLayout() {
  SWindow address = Label("lab_kit_pay_url", 20, 180, 820, 260, "", "4_Small");
  address.m_Properties.back().second = "tl:FF000000 tr:FF000000 bl:FF000000 br:FF000000";
  SWindow frame{"WindowsLook/StaticWindow",
                "kit_pay_frame",
                {60, 100, 900, 540},
                {{"InheritsAlpha", "True"}},
                {kKitSet.Picture("pic_kit_pay_page", 0, 0, 840, 440, "velnorSDK_login_tf_bg"),
                 kKitSet.Picture("pic_kit_pay_bar", 0, 0, 840, 60, "velnorSDK_login_bg"),
                 KitButton("bt_kit_pay_back", 10, 12, 110, 48, "velnorSDK_login_back", "返回"),
                 Label("lab_kit_pay_title", 220, 10, 620, 50, "", "2_Big"), std::move(address)}};
  SWindow screen{"WindowsLook/StaticWindow", "kit_pay_dlg", {0, 0, 960, 640}, {{"InheritsAlpha", "True"}},
                 {std::move(frame)}};
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(screen)}});
}

}  // namespace

std::string sample::kit::ServiceUrl(const SSamplePorts& ports) {
  return "http://127.0.0.1:" + std::to_string(ports.m_nKit) + "/";
}

void WriteSampleKitView(CSampleWriter& out) {
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kit::kImagesetFile,
            ImagesetText(kKitImageset, kKitAtlasImage, kKitAtlas, std::size(kKitAtlas)));
  out.WritePicture(imagesets + kKitAtlasImage, kKitAtlasSize, kKitAtlasSize,
                   Pixels(kKitAtlasSize, kKitAtlasSize, kKitAtlas, std::size(kKitAtlas)));
  out.Write(std::string(kLayoutFolder) + kLayout, KitLoginLayout());
  out.Write(std::string(kLayoutFolder) + kRegistLayout, KitRegistLayout());
  out.Write(std::string(kLayoutFolder) + kPayLayout, KitPayLayout());
  out.Write(std::string(kLayoutFolder) + kFindLayout, KitFindLayout());
  out.Write(std::string(kLayoutFolder) + kResetLayout, KitResetLayout());
  out.Write(std::string(kLayoutFolder) + kBindingLayout, KitBindingLayout());
  out.Write(std::string(kLayoutFolder) + kInfoLayout, KitInfoLayout());
  out.Write(std::string(kLayoutFolder) + kWaitingLayout, KitWaitingLayout());
}
