/*
 * Writes the sample's item tips: the atlas pictures with their imageset texts, the window layouts
 * of the item, equipment, gem and fate-soul tips, a digit font and the bag items' pictures. Tables
 * of rectangles and colours describe the atlases, and one table yields both an atlas's imageset
 * text and its pixels. The layout builders nest SWindow values and pass them through LayoutText;
 * their windows refer to atlas images by name, so an image has to be renamed in its table and in
 * its users together. WriteSampleItemTips sends the results to the writer. WriteSampleItemPicture
 * also serves the dialogs in SampleItemDialogs.cpp.
 */
#include "tools/sample/tree/SampleItemTips.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleLayout.h"
#include "tools/sample/tree/SampleTips.h"

using namespace sample;

namespace {

// SampleItemDialogs.cpp names the same imageset and takes tip_frame, tip_button, tip_button_on,
// close and clear from it, so changing those images here changes its dialogs too.
constexpr char kItemTipImageset[] = "NewCommon_02";
constexpr char kElementImageset[] = "UI_YL_ZhenFa";
// WriteSampleItemPicture appends the file name directly, so the closing slash has to stay.
constexpr char kItemTipItemIconFolder[] = "Images/god_res/item_icon/";

// The five star grades' colours: white, green, blue, purple, orange.
constexpr SColour kGradeInk[] = {
    {235, 235, 235, 255}, {80, 210, 90, 255}, {70, 150, 240, 255}, {190, 80, 230, 255}, {250, 150, 40, 255}};
// The sockets take no grade colour: the five background pictures differ in name and place, not in
// looks.
constexpr SColour kSocket = {55, 55, 65, 255};
constexpr SColour kSocketRim = {120, 120, 130, 255};

// Images lie 8 points apart, so that stretching one never samples its neighbour.
constexpr SAtlasImage kFixedImages[] = {
    {"tip_frame", 0, 0, 64, 64, SAtlasImage::kPanel, {24, 28, 40, 255}, {200, 170, 100, 255}},
    {"tip_bar", 72, 0, 64, 4, SAtlasImage::kPanel, {150, 130, 90, 255}, {150, 130, 90, 255}},
    {"tip_button", 72, 8, 96, 32, SAtlasImage::kPanel, {60, 90, 150, 255}, {170, 200, 240, 255}},
    {"tip_button_on", 72, 48, 96, 32, SAtlasImage::kPanel, {40, 60, 110, 255}, {130, 160, 210, 255}},
    {"close", 176, 8, 32, 32, SAtlasImage::kEllipse, {190, 50, 40, 255}, {190, 50, 40, 255}},
    {"clear", 216, 8, 8, 8, SAtlasImage::kPanel, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"pic_wenhao", 232, 8, 20, 20, SAtlasImage::kEllipse, {240, 220, 60, 255}, {240, 220, 60, 255}},
    // The failure dialog's ways to grow stronger, a badge each.
    {"icon_qianghua", 176, 48, 36, 36, SAtlasImage::kEllipse, {200, 90, 40, 255}, {250, 210, 120, 255}},
    {"icon_canwu", 220, 48, 36, 36, SAtlasImage::kEllipse, {60, 110, 190, 255}, {250, 210, 120, 255}},
    {"icon_wuxing", 176, 92, 36, 36, SAtlasImage::kEllipse, {60, 150, 80, 255}, {250, 210, 120, 255}},
    {"icon_zhaohun", 220, 92, 36, 36, SAtlasImage::kEllipse, {130, 70, 170, 255}, {250, 210, 120, 255}},
    // A prize's socket, empty until the prize's icon fills it.
    {"slot", 176, 136, 28, 28, SAtlasImage::kPanel, {44, 48, 62, 255}, {150, 150, 160, 255}},
    // The item tips' frame: its rim, stretched over a tip as high as the
    // screen, stays narrower than the tips' margins, so the name and the
    // lines stand on its fill.
    {"item_tip_frame", 0, 172, 128, 128, SAtlasImage::kPanel, {24, 28, 40, 255}, {200, 170, 100, 255}},
};
// One ink for the four badge words, near white to stand out on the darker discs.
constexpr SColour kBadgeInk{255, 250, 235, 255};
// Each word is tied to its badge by the image name, which has to match an entry of kFixedImages.
// At size 22 a word fits within the 36 point badge.
constexpr SAtlasCaption kBadgeWords[] = {{"icon_qianghua", "强", 22, kBadgeInk},
                                         {"icon_canwu", "悟", 22, kBadgeInk},
                                         {"icon_wuxing", "五", 22, kBadgeInk},
                                         {"icon_zhaohun", "魂", 22, kBadgeInk}};
// The badges in the right column end exactly here (220 + 36 = 256), so a wider one needs a wider
// atlas.
constexpr int kItemTipAtlasWidth = 256;
// The lowest image, item_tip_frame, ends at 172 + 128 = 300; the rest is the usual gap of 8.
constexpr int kItemTipAtlasHeight = 308;
// Width and height of a full star and of a socket; a half star keeps the height and takes half the
// width.
constexpr int kStarSize = 20;
// The top of each row, in the order of the names in kStarNames. The first lies 8 below
// tip_button_on (48 + 32 + 8 = 88), the next ones follow at 20 + 8 = 28 points, and the last ends
// at 164, 8 above item_tip_frame. A larger star therefore means moving the rows and the frame.
constexpr int kStarRows[] = {88, 116, 144};  // full, half, background

// The star pictures of a grade: (full, half, background) names.
constexpr const char* kStarNames[][3] = {
    {"pic_starup_all_bai", "pic_starup_half_bai", "pic_starup_baidi"},
    {"pic_starup_all", "pic_starup_half", "pic_starback_2"},
    {"pic_starup_all_lan", "pic_starup_half_lan", "pic_starup_landi"},
    {"pic_starup_all_zi", "pic_starup_half_zi", "pic_starup_zidi"},
    {"pic_starup_all_cheng", "pic_starup_half_cheng", "pic_starup_chengdi"},
};

// Joins the fixed images with three star pictures for each grade. The loop's bound of five has to
// agree with the lengths of kGradeInk and kStarNames, which are indexed by the same grade.
std::vector<SAtlasImage> TipImages() {
  std::vector<SAtlasImage> images(std::begin(kFixedImages), std::end(kFixedImages));
  for (int grade = 0; grade < 5; ++grade) {
    // One column per grade, 28 points wide: grade 2, the blue one, starts at 56 and ends at 76,
    // and grade 4 ends at 132, left of the badges and the slot at 176.
    const int x = grade * (kStarSize + 8);
    const SColour ink = kGradeInk[grade];
    images.push_back({kStarNames[grade][0], x, kStarRows[0], kStarSize, kStarSize, SAtlasImage::kEllipse, ink, ink});
    // Only the left 10 points of the column are used, so a half star is a narrow panel and not a
    // cut circle.
    images.push_back({kStarNames[grade][1], x, kStarRows[1], kStarSize / 2, kStarSize, SAtlasImage::kPanel, ink, ink});
    images.push_back({kStarNames[grade][2], x, kStarRows[2], kStarSize, kStarSize, SAtlasImage::kPanel, kSocket,
                      kSocketRim});
  }
  return images;
}

// The carving elements' circles: metal, earth, wood, water, fire; under
// them the ranking boards' gold, silver and bronze medals of the first
// three rows.
constexpr SAtlasImage kElementImages[] = {
    {"pic_quan1", 0, 0, 24, 24, SAtlasImage::kEllipse, {230, 200, 60, 255}, {230, 200, 60, 255}},
    {"pic_quan2", 32, 0, 24, 24, SAtlasImage::kEllipse, {170, 120, 60, 255}, {170, 120, 60, 255}},
    {"pic_quan3", 64, 0, 24, 24, SAtlasImage::kEllipse, {70, 180, 70, 255}, {70, 180, 70, 255}},
    {"pic_quan4", 96, 0, 24, 24, SAtlasImage::kEllipse, {60, 130, 230, 255}, {60, 130, 230, 255}},
    {"pic_quan5", 128, 0, 24, 24, SAtlasImage::kEllipse, {230, 70, 40, 255}, {230, 70, 40, 255}},
    {"pic_no_1", 0, 32, 32, 32, SAtlasImage::kEllipse, {250, 200, 40, 255}, {255, 240, 160, 255}},
    {"pic_no_2", 40, 32, 32, 32, SAtlasImage::kEllipse, {200, 205, 215, 255}, {245, 245, 250, 255}},
    {"NewImage5", 80, 32, 32, 32, SAtlasImage::kEllipse, {190, 120, 60, 255}, {235, 180, 120, 255}},
};

// The bag's marks: the green better-than-worn arrow and the grey lock.
constexpr SAtlasImage kBagImages[] = {
    {"pic_equip_up", 0, 0, 16, 22, SAtlasImage::kPanel, {60, 220, 80, 255}, {20, 120, 40, 255}},
    {"pic_suo", 24, 0, 32, 36, SAtlasImage::kPanel, {120, 120, 130, 255}, {60, 60, 70, 255}},
};

// The bag items' pictures, each a shape on the dark plate of the worn ones.
constexpr SAtlasImage kPlate = {"plate", 0, 0, 87, 87, SAtlasImage::kPanel, {40, 40, 48, 255}, {150, 150, 160, 255}};
// An icon number and the shape drawn for it. The number makes the file's name; the shape's
// rectangle is measured within the 87 by 87 picture, not within an atlas.
struct SItemTipItemPicture {
  int m_nIcon;
  SAtlasImage m_Shape;
};
// The icon numbers have to differ from one another and from those of SampleItemDialogs.h (10 to
// 13): those pictures are written to the same folder under the same naming, so an equal number
// would mean an equal path.
constexpr SItemTipItemPicture kItemTipItemPictures[] = {
    {kBroadswordIcon, {"broadsword", 33, 6, 20, 75, SAtlasImage::kPanel, {245, 205, 80, 255}, {170, 120, 30, 255}}},
    {kRingIcon, {"ring", 18, 18, 50, 50, SAtlasImage::kEllipse, {230, 200, 60, 255}, {230, 200, 60, 255}}},
    {kRedGemIcon, {"red gem", 21, 15, 44, 56, SAtlasImage::kEllipse, {220, 40, 50, 255}, {220, 40, 50, 255}}},
    {kBlueGemIcon, {"blue gem", 21, 15, 44, 56, SAtlasImage::kEllipse, {50, 90, 230, 255}, {50, 90, 230, 255}}},
    {kPotionIcon, {"potion", 23, 22, 40, 56, SAtlasImage::kPanel, {200, 60, 120, 255}, {120, 30, 70, 255}}},
    {kAmuletIcon, {"amulet", 23, 23, 40, 40, SAtlasImage::kEllipse, {120, 220, 210, 255}, {120, 220, 210, 255}}},
};

// Builds picture windows and image addresses for this one imageset, so the layouts below need to
// give only an image's name.
const SImagesetWindows kItemTipSet{kItemTipImageset};

// A left-aligned text, empty unless the caller gives one. The alignment is fixed here, which is
// why the gem tip's wrapping description calls Label itself.
SWindow ItemTipText(const std::string& name, int l, int t, int r, int b, const std::string& text = "",
             const char* font = "5_Smallest") {
  return Label(name, l, t, r, b, text, font, "LeftAligned");
}

// A separating line for the equipment tip only: its ends at 16 and 444 leave equal margins in a
// window 460 wide. The narrower tips build their bars with PictureWindow, ending at 324.
SWindow ItemTipBar(const std::string& name) { return kItemTipSet.Picture(name, 16, 0, 444, 4, "tip_bar"); }

// An image button whose disabled state borrows the pushed picture. Passing "clear" for both
// pictures gives a button that shows nothing of its own.
SWindow ItemTipButton(const std::string& name, int l, int t, int r, int b, const std::string& text,
               const char* normal = "tip_button", const char* pushed = "tip_button_on") {
  SWindow button{"WindowsLook/ImageButton",
                 name,
                 {l, t, r, b},
                 {{"NormalImage", kItemTipSet.Address(normal)},
                  {"PushedImage", kItemTipSet.Address(pushed)},
                  {"DisabledImage", kItemTipSet.Address(pushed)}},
                 {}};
  // The font and the colour go in only together with a text, so picture buttons carry no text
  // properties at all.
  if (!text.empty()) {
    button.m_Properties.insert(button.m_Properties.end(),
                               {{"Text", text}, {"Font", "4_Small"}, {"NormalTextColour", "FFFFF0C0"}});
  }
  return button;
}

std::string ItemTipLayout() {
  // The buttons occupy three separate places, with bt_sell 6 points above bt_drop, so they don't
  // cover one another when all are shown.
  return LayoutText(DialogRoot(
      "itemtip", 340, 400,
      {ItemTipButton("bt_close", 300, 8, 332, 40, "", "close", "close"),
       ItemTipButton("bt_use", 40, 340, 150, 384, "使用"), ItemTipButton("bt_drop", 190, 340, 300, 384, "出售"),
       ItemTipButton("bt_sell", 190, 290, 300, 334, "出售"), ItemTipText("label_price", 16, 250, 324, 280),
       ItemTipText("label_description", 16, 200, 324, 230), ItemTipText("label_name", 16, 20, 324, 54, "", "3_Mid")},
      kItemTipSet.Address("item_tip_frame")));
}

// The equipment tip's text window: every line the tip places, at the x it
// keeps (the tip sets the heights).
SWindow EquipTextWindow() {
  // Two columns: captions from 16 to 136, values from 136 to 444. The lines start at height 0 and
  // lie over each other until the tip places them. The position and level-need lines stop at 368,
  // just short of the icon button at 372, which is 87 points square like the pictures of
  // WriteSampleItemPicture.
  std::vector<SWindow> lines = {ItemTipText("label_price", 16, 0, 444, 30),
                                ItemTipText("label_equip_DescriptionText", 16, 0, 444, 30),
                                ItemTipText("lab_shuxing", 16, 0, 136, 30),
                                ItemTipText("lab_shuxing_txt", 136, 0, 444, 30),
                                ItemTipText("lab_baoshi", 16, 0, 136, 30),
                                ItemTipText("lab_xingpin", 16, 0, 136, 30),
                                ItemTipText("lab_pinjie", 136, 0, 196, 30),
                                ItemTipText("lab_wugong", 196, 0, 444, 30),
                                ItemTipText("label_equip_limit_1", 16, 0, 136, 30),
                                ItemTipText("label_equip_limit_2", 16, 0, 136, 30, "鉴定消耗："),
                                ItemTipText("label_equip_BaseText", 16, 0, 136, 30, "基础属性："),
                                ItemTipText("label_equip_AppendText", 16, 0, 136, 30, "附加属性："),
                                ItemTipText("label_equip_level", 16, 0, 300, 30),
                                ItemTipText("label_equip_pos", 16, 0, 368, 30),
                                ItemTipText("label_equip_levelneed", 16, 0, 368, 30),
                                ItemTipText("label_equip_zhiye", 16, 0, 300, 30),
                                ItemTipText("label_EquipName", 16, 0, 300, 34, "", "3_Mid"),
                                // The icon at its own size, standing on the strengthening line
                                // and reaching up beside the lines above it.
                                ItemTipButton("bt_equipshow", 372, 0, 459, 87, "", "clear", "clear"),
                                kItemTipSet.Picture("pic_pinjie", 320, 0, 340, 20, "clear"),
                                ItemTipButton("bt_close", 420, 0, 452, 32, "", "close", "close")};
  // The numbers in the names have gaps, so the bars are listed rather than counted.
  for (const char* bar : {"bar_1", "bar_2", "bar_3", "bar_4", "bar_5", "bar_11", "bar_21"})
    lines.push_back(ItemTipBar(bar));
  // Three gem rows in the value column: a 22 point picture from 136, then the text 6 points after
  // it. The picture starts out transparent, so an unfilled row shows nothing.
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k);
    lines.push_back(ItemTipText("lab_gem_" + n, 164, 0, 444, 30));
    lines.push_back(kItemTipSet.Picture("pic_gem_" + n, 136, 0, 158, 22, "clear"));
  }
  // Seven stars, each a background and a star in the same rectangle; the background is listed
  // first so that the star lies over it.
  for (int j = 0; j < 7; ++j) {
    const std::string n = std::to_string(j);
    // A star is 22 wide with a gap of 4: star 0 covers 16 to 38, star 6 covers 172 to 194.
    const int x = 16 + j * 26;
    lines.push_back(kItemTipSet.Picture("pic_star_back" + n, x, 0, x + 22, 22, "clear"));
    lines.push_back(kItemTipSet.Picture("pic_star_" + n, x, 0, x + 22, 22, "clear"));
  }
  // Five lines with a 10 point mark that ends 6 points before the text, so the mark stands at the
  // end of the caption column and the text stays in line with the other values.
  for (int k = 0; k < 5; ++k) {
    lines.push_back(kItemTipSet.Picture("Window_WeiLi_" + std::to_string(k), 120, 0, 130, 10, "clear"));
    lines.push_back(ItemTipText("label_equip_FaBao_0" + std::to_string(k), 136, 0, 444, 30));
  }
  for (int i = 0; i < 4; ++i) lines.push_back(ItemTipText("label_equip_attr_" + std::to_string(i), 136, 0, 444, 30));
  // The height of 540 ends the text 8 points above the buttons, which start at 548 in
  // EquipTipLayout.
  return PlainWindow(kItemTipImageset, "wnd_cut", 0, 0, 460, 540, std::move(lines));
}

std::string EquipTipLayout() {
  // Two pairs of buttons share a place: equip with unequip, drop with sell. Only one of a pair can
  // be seen and clicked properly at a time, so moving one means moving its partner.
  return LayoutText(DialogRoot(
      "equiptip", 460, 600,
      {PlainWindow(kItemTipImageset, "wnd_show", 0, 0, 460, 540, {EquipTextWindow()}),
       ItemTipButton("bt_equip", 20, 548, 130, 592, "装备"), ItemTipButton("bt_unequip", 20, 548, 130, 592, "卸下"),
       ItemTipButton("bt_drop", 330, 548, 440, 592, "丢弃"), ItemTipButton("bt_sell", 330, 548, 440, 592, "出售")},
      kItemTipSet.Address("item_tip_frame")));
}

std::string GemTipLayout() {
  // The three 8 point buttons in the top right corner are transparent and present by name only;
  // bt_gold is the 88 point icon place. Rows and bars are appended below.
  std::vector<SWindow> children = {ItemTipButton("bt_diuqi", 115, 370, 225, 414, "出售"),
                                   ItemTipButton("bt_shiyong", 230, 370, 330, 414, "使用"),
                                   ItemTipButton("bt_equip", 316, 4, 324, 12, "", "clear", "clear"),
                                   ItemTipButton("bt_unequip", 326, 4, 334, 12, "", "clear", "clear"),
                                   ItemTipButton("bt_compose", 306, 4, 314, 12, "", "clear", "clear"),
                                   ItemTipButton("bt_gold", 16, 100, 104, 188, "", "clear", "clear"),
                                   ItemTipText("lab_txt_1", 16, 14, 324, 60, "", "3_Mid"),
                                   // The description wraps at words: the tip gives it the lines' height.
                                   Label("lab_txt_2", 16, 60, 324, 90, "", "5_Smallest", "WordWrapLeftAligned")};
  // Rows 0 and 1 (grade, level) stand beside the icon; the others span the
  // tip. Each text's box (its window less 8 points each way) is as high as
  // its line; the name's too.
  for (int row = 0; row < 5; ++row) {
    // The icon place ends at 104, so the first two rows start 8 points after it, at 112.
    const int x = row < 2 ? 112 : 16;
    // Each row takes two consecutive numbers, an even one for the caption and the next for the
    // value: row 0 gives lab_txt_10 and lab_txt_11, row 4 gives lab_txt_18 and lab_txt_19. The
    // caption is 70 wide; the value takes the rest up to 324.
    children.push_back(ItemTipText("lab_txt_" + std::to_string(10 + 2 * row), x, 0, x + 70, 36));
    children.push_back(ItemTipText("lab_txt_" + std::to_string(11 + 2 * row), x + 70, 0, 324, 36));
  }
  // These names count from 1, unlike the zero-based rows above.
  for (int i = 1; i <= 4; ++i)
    children.push_back(PictureWindow(kItemTipImageset, "bar_" + std::to_string(i), 16, 0, 324, 4, "tip_bar"));
  return LayoutText(DialogRoot("gemtip", 340, 420, std::move(children), kItemTipSet.Address("item_tip_frame")));
}

// The fate-soul tip: the lines it places upward, at the x they keep, and the
// item tip's buttons and price, which it hides.
std::string MingGeTipLayout() {
  // As in the equipment tip, each pair of buttons shares one rectangle. The name ends at 260 to
  // leave room for the 20 point picture at 280.
  std::vector<SWindow> children = {ItemTipButton("bt_equip", 20, 300, 130, 344, "装备"),
                                   ItemTipButton("bt_unequip", 20, 300, 130, 344, "卸下"),
                                   ItemTipButton("bt_drop", 190, 300, 300, 344, "丢弃"),
                                   ItemTipButton("bt_sell", 190, 300, 300, 344, "出售"),
                                   ItemTipText("label_price", 16, 0, 324, 30),
                                   ItemTipText("label_name", 16, 0, 260, 34, "", "3_Mid"),
                                   kItemTipSet.Picture("pic_pinjie", 280, 0, 300, 20, "clear"),
                                   PictureWindow(kItemTipImageset, "bar_1", 16, 0, 324, 4, "tip_bar"),
                                   PictureWindow(kItemTipImageset, "bar_2", 16, 0, 324, 4, "tip_bar")};
  // These lines all have the same box, so their order here doesn't set their order on the screen.
  for (const char* line : {"label_equip_level", "label_equip_attr_0", "label_equip_attr_1", "label_equip_attr_2",
                           "label_equip_limit_0", "label_equip_limit_1", "label_equip_limit_2"}) {
    children.push_back(ItemTipText(line, 16, 0, 324, 30));
  }
  return LayoutText(DialogRoot("mingetip", 340, 360, std::move(children), kItemTipSet.Address("item_tip_frame")));
}

// Writes an imageset's text and its picture from one table, which keeps the rectangles and the
// pixels in agreement. The size is the caller's to choose and has to hold every image: the element
// images reach 152 by 64 in an atlas of 160 by 64, the bag's 56 by 36 in one of 64 by 40.
void WriteAtlas(CSampleWriter& out, const char* imageset, const std::string& file, int width, int height,
                const SAtlasImage* images, size_t count) {
  const std::string folder = kImagesetFolder;
  const std::string picture = std::string(imageset) + ".png";
  // The text names the picture without its folder; both files go to the same folder.
  out.Write(folder + file, ImagesetText(imageset, picture, images, count));
  out.WritePicture(folder + picture, width, height, Pixels(width, height, images, count));
}

}  // namespace

void WriteSampleItemTips(CSampleWriter& out) {
  // Kept in one vector for both uses below, so that the text and the captioned pixels describe the
  // same images.
  const std::vector<SAtlasImage> tipImages = TipImages();
  const std::string picture = std::string(kItemTipImageset) + ".png";
  // The tip atlas doesn't go through WriteAtlas, because its badges need words and so
  // CaptionedPixels in place of Pixels.
  out.Write(std::string(kImagesetFolder) + kTipImagesetFile,
            ImagesetText(kItemTipImageset, picture, tipImages.data(), tipImages.size()));
  out.WritePicture(std::string(kImagesetFolder) + picture, kItemTipAtlasWidth, kItemTipAtlasHeight,
                   CaptionedPixels(kItemTipAtlasWidth, kItemTipAtlasHeight, tipImages, kBadgeWords));
  WriteAtlas(out, kElementImageset, kElementImagesetFile, 160, 64, kElementImages, std::size(kElementImages));
  WriteAtlas(out, kBagImageset, kBagImagesetFile, 64, 40, kBagImages, std::size(kBagImages));
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_ItemTip.layout", ItemTipLayout());
  out.Write(layouts + "ui_EquipTip.layout", EquipTipLayout());
  out.Write(layouts + "ui_BaoShiTips.layout", GemTipLayout());
  out.Write(layouts + "ui_MingGeTip.layout", MingGeTipLayout());
  WriteDigitFont(out, kYellowDigitsFont, 240, 210, 60);
  // Inside the loop "picture" is the table's entry and hides the file name declared above.
  for (const SItemTipItemPicture& picture : kItemTipItemPictures)
    WriteSampleItemPicture(out, picture.m_nIcon, picture.m_Shape);
}

// Writes one icon as a file of its own, without an imageset text.
void WriteSampleItemPicture(CSampleWriter& out, int icon, const SAtlasImage& shape) {
  // The plate is opaque and fills the whole picture, so it comes first and the shape is laid over
  // it.
  const SAtlasImage shapes[] = {kPlate, shape};
  // The number is padded to three digits: 10 gives "item_010.png". With the closing null, 16
  // characters hold numbers of up to six digits; snprintf would cut a longer name short and lose
  // part of the extension.
  char name[16];
  std::snprintf(name, sizeof name, "item_%03d.png", icon);
  out.WritePicture(std::string(kItemTipItemIconFolder) + name, 87, 87, Pixels(87, 87, shapes, 2));
}
