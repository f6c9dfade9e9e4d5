#include "tools/sample/tree/SampleTutorialDialogs.h"

#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kTutorialImageset[] = "ui_main_set";
constexpr char kTutorialHeadFolder[] = "Images/god_res/Person/NpcHead/";
constexpr int kTutorialHeadSize = 120;
// The main screen's "logo" picture (SampleMainDialogs) at its own size.
constexpr int kGuideFigureWidth = 96;
constexpr int kGuideFigureHeight = 64;

SWindow TutorialRoot(std::vector<SWindow> children) {
  return {"DefaultWindow", "Root", {0, 0, 960, 640}, {}, std::move(children)};
}

SWindow TutorialWindow(const std::string& name, int l, int t, int r, int b, std::vector<SWindow> children,
               const char* image = nullptr) {
  return PlainWindow(kTutorialImageset, name, l, t, r, b, std::move(children), image);
}

// A speaker's window along the bottom edge: the head above its left (or
// right) end, the name and the text beside it, on the panel's fill (the
// stretched panel draws its rim 24 points wide).
SWindow Speaker(const std::string& side, int left) {
  const bool isLeft = side == "left";
  const int headX = isLeft ? 10 : 320;
  const int textX = isLeft ? 160 : 36;
  return TutorialWindow("talk_dlg_" + side, left, 420, left + 480, 640,
                {TutorialWindow("chd_head_" + side, headX, 20, headX + 150, 200, {}),
                 Label("label_" + side + "_name", textX, 60, textX + 280, 92, "", "3_Mid", "HorzLeftAligned"),
                 Label("label_" + side + "_talk", textX, 100, textX + 280, 200, "", "3_Mid", "WordWrapLeftAligned")},
                "panel");
}

std::string TalkLayout() {
  return LayoutText(TutorialRoot({TutorialWindow("talk_root", 0, 0, 960, 640,
                                 {Speaker("left", 0), Speaker("right", 480),
                                  PictureWindow(kTutorialImageset, "hand_click", 880, 580, 930, 630, "logo")})}));
}

std::string TutorialGuideLayout() {
  std::vector<SWindow> parts;
  for (int i = 0; i < 4; ++i) {
    parts.push_back(
        PictureWindow(kTutorialImageset, "pic_Arrows_" + std::to_string(i), 10 + 40 * i, 10, 42 + 40 * i, 42, "close"));
  }
  // The backups draw nothing in the sample: the guide shows its dialog for
  // the idle reminder on every map, which must not cover the screen.
  for (int i = 0; i < 8; ++i) parts.push_back(TutorialWindow("pic_backup_" + std::to_string(i), 0, 0, 0, 0, {}));
  parts.push_back(PictureWindow(kTutorialImageset, "pic_DragBody", 0, 0, 48, 48, "logo"));
  parts.push_back(TutorialWindow("txt_bg", 300, 560, 660, 600, {}, "panel"));
  parts.push_back(Label("txt_1", 300, 560, 660, 600, ""));
  return LayoutText(TutorialRoot({TutorialWindow("guide_root", 0, 0, 960, 640, std::move(parts))}));
}

// The guide's speech box. The box turns its figure round for the left
// side: the figure keeps its image's own size, as a scaled picture turned
// round would slip out of its place. The text, placed beside the figure on
// either side, is narrow enough to leave the figure and the tap mark free.
std::string MessageLayout() {
  return LayoutText(TutorialRoot({TutorialWindow(
      "message_root", 0, 0, 960, 640,
      {TutorialWindow("yindao_dlg", 480, 250, 900, 410,
                      {PictureWindow(kTutorialImageset, "pic_ren", 0, 48, kGuideFigureWidth, 48 + kGuideFigureHeight,
                                     "logo"),
                       Label("lab_miaoshu", kGuideFigureWidth, 20, kGuideFigureWidth + 230, 120, "", "3_Mid",
                             "WordWrapLeftAligned"),
                       ImageButton(kTutorialImageset, "pic_dianji", 360, 110, 410, 150, "", "close", "close")},
                      "panel")})}));
}

// A round head of one colour with a lighter rim.
std::vector<uint8_t> TutorialHead(SColour fill) {
  const SAtlasImage head = {
      "", 0, 0, kTutorialHeadSize, kTutorialHeadSize, SAtlasImage::kEllipse, fill, {255, 230, 200, 255}};
  return Pixels(kTutorialHeadSize, kTutorialHeadSize, &head, 1);
}

}  // namespace

void WriteSampleTutorialDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_Main_talk.layout", TalkLayout());
  out.Write(layouts + "ui_NewHand_dlg.layout", TutorialGuideLayout());
  out.Write(layouts + "ui_NewHand_YinDao_dlg.layout", MessageLayout());
  const std::string heads = kTutorialHeadFolder;
  out.WritePicture(heads + "NpcHead_" + kStoryChiefHead + ".png", kTutorialHeadSize, kTutorialHeadSize,
                   TutorialHead({150, 110, 60, 255}));
  const SColour professions[] = {{200, 60, 50, 255}, {60, 110, 210, 255}, {70, 170, 80, 255}};
  for (const char* sex : {"Man", "Wo"}) {
    for (int i = 0; i < 3; ++i) {
      out.WritePicture(heads + "NpcHead_" + sex + "_" + std::to_string(i + 1) + ".png", kTutorialHeadSize,
                       kTutorialHeadSize, TutorialHead(professions[i]));
    }
  }
}
