/*
 * Builds the layout texts of the three team expedition dialogs as trees of SWindow values and
 * hands them to the sample writer. One function per dialog lists its windows by left, top, right
 * and bottom edges, while the small helpers fix the button pictures and label fonts. A finished
 * tree goes through LayoutText, and the last function stores the three results as separate files.
 * The dialogs share constants and helpers but no state, so they can be built in any order; still,
 * the dungeon list's size matches the place kept for it in the selection.
 */
#include "tools/sample/tree/SampleExpeditionDialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

// The ImageButton calls below spell this set's name out again, so a change here has to be repeated
// there or the buttons keep the old pictures.
const SImagesetWindows kExpeditionSet{"NewCommon_02"};
// The chat rows and controls use the chat window's pictures.
constexpr char kChatPictures[] = "ui_main_set";
constexpr int kTeamRowWidth = 500;
constexpr int kTeamRowHeight = 64;
constexpr int kDungeonRowHeight = 100;
constexpr int kPlaceWidth = 240;

// For buttons with the standard pair of pictures; those that need others, such as the kick and
// drop buttons, call ImageButton directly.
SWindow ExpeditionButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return ImageButton("NewCommon_02", name, l, t, r, b, text, "tip_button", "tip_button_on");
}

SWindow TextLeft(const std::string& name, int l, int t, int r, int b, const std::string& text = "") {
  return Label(name, l, t, r, b, text, "3_Mid", "HorzLeftAligned");
}

// A member place's line, in the small font.
// A place's line holds its text whole, the next line under it.
constexpr int kPlaceLineHeight = 30;
// The text starts empty and the line spans the place's whole width. Places stand 12 points further
// apart than that width, so a full line still ends before its neighbour.
SWindow PlaceLine(const std::string& name, int x, int top) {
  return Label(name, x, top, x + kPlaceWidth, top + kPlaceLineHeight, "", "5_Smallest", "HorzLeftAligned");
}

std::string ExpeditionSelectionLayout() {
  // Child edges count from the row's own corner. The backing and the selection plate share one
  // rectangle from 2 to 62, which leaves 4 points between neighbouring rows. The three marks also
  // share one rectangle, so showing two at once would stack them.
  SWindow row = ListRow(
      "team_row", kTeamRowWidth, kTeamRowHeight,
      {kExpeditionSet.Picture("row_bg", 0, 2, kTeamRowWidth, kTeamRowHeight - 2, "tip_frame"),
       kExpeditionSet.Picture("lin_huangxian", 0, 2, kTeamRowWidth, kTeamRowHeight - 2, "tip_button_on"),
       kExpeditionSet.Picture("pic_yuan1", 10, 16, 42, 48, "close"),
       kExpeditionSet.Picture("pic_yuan2", 10, 16, 42, 48, "pic_wenhao"),
       kExpeditionSet.Picture("pic_yuan3", 10, 16, 42, 48, "tip_button"), TextLeft("lab_wenben1", 56, 16, 270, 48),
       TextLeft("lab_wenben2", 280, 16, 380, 48), TextLeft("lab_wenben3", 390, 16, 490, 48)});
  // The column heads sit outside the list, so their left edges repeat the row's label offsets plus
  // the list's left edge of 440: 440 + 56 = 496, 440 + 280 = 720 and 440 + 390 = 830. Moving a
  // column means changing both places. The list is five rows high, from 176 to 496.
  std::vector<SWindow> children = {
      // The title keeps clear of the close button at the right.
      Label("lab_title", 200, 8, 760, 52, "组队远征"),
      ExpeditionButton("bt_close", 860, 10, 950, 54, "关闭"),
      Label("lab_MissionCooner", 20, 70, 420, 540, ""),
      kExpeditionSet.Picture("pic_role", 440, 60, 520, 140, "clear"),
      TextLeft("lab_mingzi", 530, 64, 800, 96),
      TextLeft("lab_cishu", 530, 100, 660, 132),
      TextLeft("lab_ZhanLi", 670, 100, 760, 132),
      TextLeft("lab_head1", 496, 144, 710, 172, "队伍"),
      TextLeft("lab_head2", 720, 144, 820, 172, "编号"),
      TextLeft("lab_head3", 830, 144, 930, 172, "人数"),
      ScrollList("ScrollItems", 440, 176, 440 + kTeamRowWidth, 176 + 5 * kTeamRowHeight, std::move(row)),
      ExpeditionButton("bt_anniu1", 440, 560, 580, 616, "加入"),
      ExpeditionButton("bt_anniu2", 600, 560, 740, 616, "创建"),
      ExpeditionButton("bt_anniu3", 760, 560, 850, 616, "快速"),
      ExpeditionButton("bt_ChaKan", 860, 560, 950, 616, "查看")};
  SWindow window = kExpeditionSet.Window("duoren1", 0, 0, 960, 640, std::move(children), "tip_frame");
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}});
}

std::string DungeonListLayout() {
  // The entry is a named window of its own that fills the list row, so its parts are placed from
  // the entry's corner.
  SWindow item = kExpeditionSet.Window("wnd_item_show_1", 0, 0, 400, kDungeonRowHeight,
                             {kExpeditionSet.Picture("row_bg", 0, 2, 400, kDungeonRowHeight - 2, "tip_frame"),
                              kExpeditionSet.Picture("lin_huang", 0, 2, 400, kDungeonRowHeight - 2, "tip_button_on"),
                              kExpeditionSet.Picture("pic_tu_1", 10, 10, 90, 90, "clear"),
                              TextLeft("lab_dengji", 100, 12, 240, 44), TextLeft("lab_dongfang_1", 100, 54, 300, 86),
                              TextLeft("lab_shengyu", 300, 12, 390, 44)});
  SWindow row = ListRow("dungeon_row", 400, kDungeonRowHeight, {std::move(item)});
  // The size equals the rectangle of lab_MissionCooner in the selection, 420 - 20 = 400 by 540 -
  // 70 = 470. Four rows take the upper 400 points and the page buttons fit below them, from 414 to
  // 462.
  return LayoutText(DialogRoot(
      "duoren1_1", 400, 470,
      {ScrollList("ScrollItems", 0, 0, 400, 4 * kDungeonRowHeight, std::move(row)),
       ExpeditionButton("bt_left", 0, 414, 80, 462, "<"), ExpeditionButton("bt_right", 320, 414, 400, 462, ">")}));
}

// Place n of the room, at x: the figure's stand, then one line each for the
// name, the level, the runs and the fighting power.
void AddPlace(std::vector<SWindow>& children, int n, int x) {
  const std::string i = std::to_string(n);
  children.push_back(kExpeditionSet.Picture("3d_role" + i, x + 40, 100, x + 190, 248, "clear"));
  children.push_back(ImageButton("NewCommon_02", "pic_suo" + i, x + 95, 150, x + 135, 190, "", "close", "close"));
  children.push_back(PlaceLine("lab_mingzi_" + i, x, 250));
  children.push_back(PlaceLine("lab_dengji_" + i, x, 250 + kPlaceLineHeight));
  children.push_back(PlaceLine("lab_wenben" + i, x, 250 + 2 * kPlaceLineHeight));
  children.push_back(kExpeditionSet.Picture("pic_zhandouli_" + i, x, 346, x + 20, 366, "pic_wenhao"));
  children.push_back(RedDigits("lab_zhanli_txt" + i, x + 26, 344, x + 160, 368));
  children.push_back(kExpeditionSet.Picture("pic_yi_" + i, x + 190, 100, x + 222, 132, "pic_wenhao"));
  // The first place gets no kick button, so a lookup of bt_kick_1 finds no window in this layout.
  // The button ends at 246, clear of the name line at 250.
  if (n >= 2)
    children.push_back(ImageButton("NewCommon_02", "bt_kick_" + i, x + 196, 214, x + 228, 246, "", "close", "close"));
}

// One chat row: the root of the drawn line and the voice controls.
SWindow ExpeditionChatRow() {
  // The width is that of the room's chat list, 940 - 20 = 920; the two have to change together.
  return PlainWindow(kChatPictures, "chat_row", 0, 0, 920, 30,
                     {PlainWindow(kChatPictures, "DynimicRoot", 0, 0, 920, 30, {}),
                      ImageButton(kChatPictures, "bt_VoiceChat", 0, 0, 40, 26, "", "bar_left", "bar_right"),
                      Label("lbl_VoiceChatTime", 0, 0, 50, 26, "", "3_Mid", "LeftAligned"),
                      PictureWindow(kChatPictures, "pic_voiceDataDownloadedFlag", 0, 4, 16, 20, "close")});
}

std::string RoomLayout() {
  // Ready and withdraw take the same rectangle, so they are meant to be shown one at a time; with
  // both visible one would cover the other.
  std::vector<SWindow> children = {
      TextLeft("lab_mingzi", 20, 12, 400, 48),
      TextLeft("lab_jingyan", 20, 56, 90, 88),
      TextLeft("lab_txt1", 90, 56, 200, 88),
      TextLeft("lab_yinliang", 210, 56, 280, 88),
      TextLeft("lab_txt2", 280, 56, 400, 88),
      ExpeditionButton("bt_close", 860, 10, 950, 54, "离开"),
      ExpeditionButton("bt_zhunbei", 780, 120, 940, 170, "准备"),
      ExpeditionButton("bt_quxiao", 780, 120, 940, 170, "取消准备"),
      ExpeditionButton("bt_kaishi", 780, 180, 940, 230, "开始"),
      ExpeditionButton("bt_yaoqing", 780, 240, 940, 290, "邀请")};
  for (int k = 1; k <= 4; ++k) {
    // The four buttons start at 420, 510, 600 and 690, with 10 points between them; the last ends
    // at 770, well before the leave button at 860.
    const int x = 420 + 90 * (k - 1);
    // Only the drop's icon shows on the button.
    children.push_back(ImageButton("NewCommon_02", "bt_gold_" + std::to_string(k), x, 12, x + 80, 92, "", "clear",
                                   "clear"));
  }
  // The places start at 20, 272 and 524. The third ends at 764, which keeps it clear of the button
  // column at 780.
  for (int n = 1; n <= 3; ++n) AddPlace(children, n, 20 + (kPlaceWidth + 12) * (n - 1));
  // The team chat in the lower part.
  children.push_back(ScrollList("chat_text_wnd", 20, 352, 940, 556, ExpeditionChatRow()));
  // The input is the room's own control, over a backdrop of its size.
  children.push_back(PlainWindow(kChatPictures, "win_inputBack", 100, 568, 640, 620, {}, "bar_back"));
  // Written as a plain SWindow (type, name, edges, properties, children) because it needs its own
  // window type and a font property.
  children.push_back({"WindowsLook/Editbox", "chat_input", {100, 568, 640, 620}, {{"Font", "3_Mid"}}, {}});
  children.push_back(ImageButton(kChatPictures, "bt_Record", 20, 568, 90, 620, "语音", "tab", "tab_on"));
  children.push_back(ImageButton(kChatPictures, "pt_VoiceEffectBindPoint", 460, 420, 500, 460, "", "mask", "mask"));
  children.push_back(ImageButton(kChatPictures, "bt_biaoqing", 650, 568, 740, 620, "表情", "tab", "tab_on"));
  children.push_back(ImageButton(kChatPictures, "bt_send", 750, 568, 860, 620, "发送", "tab", "tab_on"));
  SWindow window = kExpeditionSet.Window("duoren2", 0, 0, 960, 640, std::move(children), "tip_frame");
  return LayoutText(SWindow{"DefaultWindow", "Root", {0, 0, 960, 640}, {}, {std::move(window)}});
}

}  // namespace

void WriteSampleExpeditionDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_DuoRenFuBen1.layout", ExpeditionSelectionLayout());
  out.Write(layouts + "ui_DuoRenFuBen1_1.layout", DungeonListLayout());
  out.Write(layouts + "ui_DuoRenFuBen2.layout", RoomLayout());
}
