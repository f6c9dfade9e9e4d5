#include "tools/sample/tree/SampleChatDialogs.h"

#include <iterator>
#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kFaces[] = "UI_New_GuanQia_28";
constexpr char kFacesImage[] = "UI_New_GuanQia_28.png";
constexpr int kFaceSize = 68;
constexpr int kFaceStep = 76;  // 8 points apart
constexpr int kFacesAtlas = 512;
// The common dialogs' atlas (SampleMainDialogs): panel, tabs, close, bars.
constexpr char kChatPanels[] = "ui_main_set";
// The dialogs' frames: the atlas's panel, named as a layout names a picture.
const SImagesetWindows kPanelSet{kChatPanels};

// The chat window's channel picture, which the client cuts into its channel
// menu's items (world, team, person, system) and the popup's, at the places
// the client knows.
constexpr char kChannelPicture[] = "UI_YU_RenWuBeiBao.png";
constexpr int kChannelPictureWidth = 48;
constexpr int kChannelPictureHeight = 704;
constexpr SAtlasImage kChannelCuts[] = {
    {"world", 7, 622, 38, 18, SAtlasImage::kPanel, {60, 120, 200, 255}, {200, 220, 250, 255}},
    {"team", 7, 643, 38, 18, SAtlasImage::kPanel, {60, 160, 90, 255}, {200, 240, 210, 255}},
    {"person", 7, 664, 38, 18, SAtlasImage::kPanel, {170, 90, 200, 255}, {230, 210, 240, 255}},
    {"system", 7, 685, 38, 18, SAtlasImage::kPanel, {200, 150, 40, 255}, {250, 230, 180, 255}},
    {"popup", 7, 605, 38, 14, SAtlasImage::kPanel, {90, 90, 100, 255}, {210, 210, 220, 255}},
};

// Twenty-four round faces in turning colours.
std::vector<SAtlasImage> FaceImages(std::vector<std::string>& names) {
  std::vector<SAtlasImage> faces;
  names.reserve(24);
  for (int n = 0; n < 24; ++n) names.push_back("pic_biaoqing_" + std::to_string(n + 1));
  for (int n = 0; n < 24; ++n) {
    const auto r = static_cast<uint8_t>(120 + (n * 53) % 136);
    const auto g = static_cast<uint8_t>(120 + (n * 97) % 136);
    const SColour fill{r, g, 60, 255};
    faces.push_back({names[static_cast<size_t>(n)].c_str(), n % 6 * kFaceStep, n / 6 * kFaceStep, kFaceSize, kFaceSize,
                     SAtlasImage::kEllipse, fill, {60, 40, 20, 255}});
  }
  return faces;
}

SWindow ChatButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "tab", const char* pushed = "tab_on") {
  return ImageButton(kChatPanels, name, l, t, r, b, text, normal, pushed);
}

// One row of the line list: the touch area under the row, the root of the
// line's node and the voice controls. The touch area draws no picture: the
// client narrows it to the text of a voice line, and a picture would keep
// its width under the voice controls. The clip's length is in a font that
// fits the row's height.
SWindow LineRow() {
  return PlainWindow(kChatPanels, "chat_row", 0, 0, 900, 30,
                     {{"WindowsLook/ImageButton", "bt_kong", {0, 0, 883, 21}, {}, {}},
                      PlainWindow(kChatPanels, "DynimicRoot", 0, 0, 900, 30, {}),
                      ImageButton(kChatPanels, "bt_VoiceChat", 0, 0, 40, 26, "", "bar_left", "bar_right"),
                      Label("lbl_VoiceChatTime", 0, 0, 50, 30, "", "5_Smallest", "LeftAligned"),
                      PictureWindow(kChatPanels, "pic_voiceDataDownloadedFlag", 0, 4, 16, 20, "close")});
}

std::string ChatWindowLayout() {
  // The stretched panel draws its rim 43 points wide at the sides and 26
  // high at the top: the tabs, the rows and the input row stand on its fill.
  // The input row stays above the top bar's buttons at the screen's lower
  // right, which stand over the dialogs.
  std::vector<SWindow> windows = {
      ChatButton("bt_LiaoTian_1", 50, 32, 170, 72, "世界"),
      ChatButton("bt_LiaoTian_2", 180, 32, 300, 72, "组队"),
      ChatButton("bt_LiaoTian_3", 310, 32, 430, 72, "个人"),
      ImageButton(kChatPanels, "bt_close", 880, 8, 920, 48, "", "close", "close"),
      // The link button answers nothing, so it shows nothing beside the tabs.
      ImageButton(kChatPanels, "CTD_LinkButton", 450, 32, 490, 72, "", "clear", "clear"),
      ScrollList("chat_text_wnd", 44, 80, 920, 412, LineRow()),
      PlainWindow(kChatPanels, "win_inputContainer", 120, 422, 560, 472,
                  {{"WindowsLook/Editbox", "chat_input", {0, 0, 440, 50}, {{"Font", "3_Mid"}}, {}}}, "bar_back"),
      ChatButton("bt_Record", 50, 422, 110, 472, "语音"),
      ChatButton("bt_Record_Input", 50, 422, 110, 472, "输入"),
      Label("label_RecordTime", 120, 422, 230, 472, ""),
      ImageButton(kChatPanels, "pt_VoiceEffectBindPoint", 440, 250, 480, 290, "", "mask", "mask"),
      ChatButton("bt_biaoqing", 570, 422, 650, 472, "表情"),
      ChatButton("bt_link", 660, 422, 740, 472, "物品"),
      ChatButton("bt_send", 750, 422, 860, 472, "发送"),
  };
  return LayoutText(DialogRoot("chat_dlg", 940, 560, std::move(windows), kPanelSet.Address("panel")));
}

std::string PickerLayout() {
  std::vector<SWindow> row;
  for (int c = 0; c < 6; ++c) {
    const std::string n = std::to_string(c);
    row.push_back(ImageButton(kChatPanels, "btn_icon_" + n, c * 76, 0, c * 76 + 68, 68, "", "mask", "mask"));
    row.push_back(PictureWindow(kFaces, "image" + n, c * 76, 0, c * 76 + 68, 68, "pic_biaoqing_1"));
  }
  // The stretched panel's rim grows with it, some 24 points at the sides
  // and 16 at the top and foot here: the four rows of faces stand on its fill.
  return LayoutText(
      DialogRoot("expression_dlg", 520, 340,
                 {ScrollList("ScrollView", 32, 20, 488, 324, PlainWindow(kChatPanels, "face_row", 0, 0, 456, 76, row))},
                 kPanelSet.Address("panel")));
}

std::string BubbleLayout() {
  return LayoutText(DialogRoot("bubble_dlg", 120, 44, {Label("label_text", 14, 4, 106, 34, "", "3_Mid", "LeftAligned")},
                               kPanelSet.Address("panel")));
}

}  // namespace

void WriteSampleChatDialogs(CSampleWriter& out) {
  std::vector<std::string> names;
  const std::vector<SAtlasImage> faces = FaceImages(names);
  const std::string imagesets = kImagesetFolder;
  out.Write(imagesets + kEmoticonImagesetFile, ImagesetText(kFaces, kFacesImage, faces.data(), faces.size()));
  out.WritePicture(imagesets + kFacesImage, kFacesAtlas, kFacesAtlas,
                   Pixels(kFacesAtlas, kFacesAtlas, faces.data(), faces.size()));
  out.WritePicture(imagesets + kChannelPicture, kChannelPictureWidth, kChannelPictureHeight,
                   Pixels(kChannelPictureWidth, kChannelPictureHeight, kChannelCuts, std::size(kChannelCuts)));
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_chat_dlg.layout", ChatWindowLayout());
  out.Write(layouts + "ui_expression_sel_dlg.layout", PickerLayout());
  out.Write(layouts + "ui_GameChatDlg.layout", BubbleLayout());
}
