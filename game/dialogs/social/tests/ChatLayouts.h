#pragma once

// The chat dialogs' layouts and emoticon pictures for tests and benchmarks.

#include <string>
#include <vector>

#include "game/ui/tests/LayoutXml.h"
#include "gx/testing/TempFolder.h"

namespace chatwnd {

using dialog_test::Button;
using dialog_test::Image;
using dialog_test::Plain;
using dialog_test::SWnd;
using dialog_test::Text;

// The window's layout: its buttons, the input, and the line list whose cell
// carries the row's touch button, dynamic root and voice controls.
inline std::vector<SWnd> ChatLayout() {
  return {Plain("chat_dlg", 0, 0, 960, 640,
                {Button("bt_close", 900, 10, 950, 50), Button("bt_LiaoTian_1", 10, 10, 90, 50),
                 Button("bt_LiaoTian_2", 100, 10, 180, 50), Button("bt_LiaoTian_3", 190, 10, 270, 50),
                 Button("bt_send", 820, 580, 940, 630), Button("bt_biaoqing", 700, 580, 740, 630),
                 Button("bt_link", 750, 580, 790, 630), Button("bt_Record", 10, 580, 60, 630),
                 Button("bt_Record_Input", 70, 580, 110, 630), Button("pt_VoiceEffectBindPoint", 400, 300, 440, 340),
                 Button("CTD_LinkButton", 300, 10, 340, 50), Text("label_RecordTime", 120, 580, 200, 600),
                 Plain("win_inputContainer", 120, 580, 690, 630,
                       {SWnd{"WindowsLook/Editbox", "chat_input", 0, 0, 560, 50, {}}}),
                 SWnd{dialog_test::kPlain, "chat_text_wnd", 10, 60, 950, 570, {{"InheritsAlpha", "False"}},
                      {Plain("chat_row", 0, 0, 940, 30,
                             {Button("bt_kong", 0, 0, 883, 21), Plain("DynimicRoot", 0, 0, 940, 30),
                              Button("bt_VoiceChat", 0, 0, 40, 21), Text("lbl_VoiceChatTime", 0, 0, 50, 21),
                              Image("pic_voiceDataDownloadedFlag", 0, 0, 20, 20, "set:T image:red")})}}})};
}

// The main screen's chat parts: the strip, a list whose row holds the row's
// text, its dynamic root and its voice controls, beside the chat button; and
// the ticker with its button.
inline std::vector<SWnd> MainChatParts() {
  const auto text = [](const std::string& name, int l, int t, int r, int b) {
    return SWnd{dialog_test::kText, name, l, t, r, b, {{"Text", "x"}}};
  };
  const SWnd strip{dialog_test::kPlain, "chat_text_wnd", 0, 0, 300, 60,
                   {{"InheritsAlpha", "False"}, {"ClippedByParent", "False"}},
                   {Plain("chat_row", 0, 0, 300, 30,
                          {text("label_text", 0, 0, 300, 30), Plain("DynimicRoot", 0, 0, 300, 30),
                           Button("bt_VoiceChat", 0, 0, 40, 21), text("lbl_VoiceChatTime", 0, 0, 50, 21),
                           Image("pic_voiceDataDownloadedFlag", 0, 0, 20, 20)})}};
  return {Plain("ChatWnd", 0, 500, 300, 560, {strip, Button("bt_chat", 0, 0, 40, 40)}),
          Plain("main_chat", 0, 440, 300, 500,
                {text("main_screen_chat", 10, 10, 290, 40), Button("main_screen_chat_bt", 0, 0, 300, 60)})};
}

// A main screen of its chat parts alone.
inline std::vector<SWnd> MainChatLayout() { return {Plain("main", 0, 0, 960, 640, MainChatParts())}; }

// Faces 0 to 19 only, so that the images of 20 to 23 are missing.
inline void WriteEmoticons(const TempFolder& folder) {
  std::string images;
  for (int face = 1; face <= 20; ++face) {
    images += "<Image Name=\"pic_biaoqing_" + std::to_string(face) + "\" XPos=\"" + std::to_string((face - 1) % 8 * 16) +
              "\" YPos=\"" + std::to_string((face - 1) / 8 * 16) + "\" Width=\"16\" Height=\"16\"/>";
  }
  folder.write("Images/ui_datafiles/imagesets/faces.imageset",
               "<?xml version=\"1.0\" ?><Imageset Name=\"UI_New_GuanQia_28\" Imagefile=\"t.png\">" + images +
                   "</Imageset>");
  folder.write("Images/ui_datafiles/imagesets/imagesets.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>ImageSetsNumber</key><string>2</string><key>ImageSet0</key><string>t.imageset</string>"
               "<key>ImageSet1</key><string>faces.imageset</string></dict></plist>");
}

// The emoticon picker: a list whose row holds six buttons and their images.
inline std::vector<SWnd> PickerLayout() {
  std::vector<SWnd> row;
  for (int c = 0; c < 6; ++c) {
    const std::string n = std::to_string(c);
    row.push_back(Button("btn_icon_" + n, c * 50, 0, c * 50 + 40, 40));
    row.push_back(SWnd{dialog_test::kImage, "image" + n, c * 50, 0, c * 50 + 40, 40, {{"Image", "set:T image:red"}}});
  }
  return {Plain("expression_dlg", 300, 200, 620, 420,
                {SWnd{dialog_test::kPlain, "ScrollView", 10, 10, 310, 210, {{"InheritsAlpha", "False"}},
                      {Plain("face_row", 0, 0, 300, 45, row)}}})};
}

// The bubble: a frame with its one text.
inline std::vector<SWnd> BubbleLayout() {
  return {Plain("bubble", 0, 0, 100, 40, {Text("label_text", 14, 10, 86, 30)}, {{"Image", "set:T image:blue"}})};
}

// The plain chat dialog's names on the chat window's layout.
inline std::vector<SWnd> PlainChatLayout() {
  return {Plain("chat_dlg", 0, 0, 960, 640,
                {Button("close_bt", 900, 10, 950, 50), Button("bt_send", 820, 580, 940, 630),
                 Button("bt_Record", 10, 580, 60, 630),
                 Plain("win_inputContainer", 120, 580, 690, 630,
                       {SWnd{"WindowsLook/Editbox", "chat_input", 0, 0, 560, 50, {}}}),
                 SWnd{dialog_test::kPlain, "chat_text_wnd", 10, 60, 950, 570, {{"InheritsAlpha", "False"}},
                      {Plain("chat_row", 0, 0, 940, 30, {Text("label_text", 0, 0, 900, 30)})}}})};
}

}  // namespace chatwnd
