#include "tools/sample/tree/SampleItemDialogs.h"

#include <string>
#include <vector>

#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleLayout.h"

using namespace sample;

namespace {

constexpr char kItemsImageset[] = "NewCommon_02";
const SImagesetWindows kItemsSet{kItemsImageset};

SWindow ItemsButton(const std::string& name, int l, int t, int r, int b, const std::string& text) {
  return ImageButton(kItemsImageset, name, l, t, r, b, text, "tip_button", "tip_button_on");
}

// A caption inside a button, shown or hidden by the tip: in the smaller font
// its window, which the client draws from its lower left corner, keeps the
// button's size and its text stays on the button.
SWindow ItemsCaption(const std::string& name, const std::string& text) {
  return Label(name, 0, 0, 130, 44, text, "4_Small");
}

// The tip in the middle of the screen: the item's icon and name over the
// equip (or replace) and dismiss buttons, clear of the frame's rim. The
// buttons stand on the dialog's own window, where the dialog finds them.
std::string EquipGetTipLayout() {
  SWindow change = ItemsButton("bt_change", 340, 396, 470, 440, "");
  change.m_Children = {ItemsCaption("pic_zhuangbei", "装备"), ItemsCaption("pic_genghuan", "更换")};
  return LayoutText(DialogRoot("equipgettip", 960, 640,
                               {kItemsSet.Picture("pic_bg", 300, 190, 660, 466, "tip_frame"),
                                Label("lab_title", 300, 198, 660, 242, "获得更好的装备"),
                                ImageButton(kItemsImageset, "bt_equip", 430, 246, 530, 346, "", "clear", "clear"),
                                Label("label_EquipName", 300, 348, 660, 392, ""), change,
                                ItemsButton("bt_up", 340, 396, 470, 440, "装备"),
                                ItemsButton("bt_cancel", 490, 396, 620, 440, "取消")}));
}

std::string MsgItemUseLayout() {
  return LayoutText(DialogRoot("msgitemuse", 960, 640,
                               {kItemsSet.Picture("pic_bg", 330, 220, 630, 420, "tip_frame"),
                                Label("lab_title", 330, 236, 630, 270, "使用物品"),
                                ImageButton(kItemsImageset, "bt_close", 592, 226, 624, 258, "", "close", "close"),
                                ItemsButton("bt_UseAll", 350, 350, 470, 394, "全部使用"),
                                ItemsButton("bt_UseOne", 490, 350, 610, 394, "使用一个")}));
}

// Fifteen icon places; the display moves them itself.
std::string ItemGetShowLayout() {
  std::vector<SWindow> icons;
  for (int i = 0; i < 15; ++i)
    icons.push_back(kItemsSet.Picture("pic_item_" + std::to_string(i), 0, 0, 87, 87, "clear"));
  return LayoutText(DialogRoot("itemgetshow", 960, 640, std::move(icons)));
}

// The chest and its contents.
struct SItemsItemPicture {
  int m_nIcon;
  SAtlasImage m_Shape;
};
constexpr SItemsItemPicture kItemsItemPictures[] = {
    {kChestIcon, {"chest", 14, 24, 60, 42, SAtlasImage::kPanel, {170, 100, 40, 255}, {240, 200, 70, 255}}},
    {kDragonBladeIcon, {"dragon blade", 36, 4, 16, 79, SAtlasImage::kPanel, {120, 230, 250, 255}, {40, 120, 200, 255}}},
    {kSpiritStoneIcon,
     {"spirit stone", 24, 20, 40, 48, SAtlasImage::kEllipse, {150, 240, 140, 255}, {150, 240, 140, 255}}},
    {kHerbIcon, {"herb", 30, 14, 28, 60, SAtlasImage::kPanel, {60, 170, 60, 255}, {30, 100, 30, 255}}},
};

}  // namespace

void WriteSampleItemDialogs(CSampleWriter& out) {
  const std::string layouts = kLayoutFolder;
  out.Write(layouts + "ui_EquipGetTip.layout", EquipGetTipLayout());
  out.Write(layouts + "ui_MsgItemUse.layout", MsgItemUseLayout());
  out.Write(layouts + "ui_ItemGetShow.layout", ItemGetShowLayout());
  for (const SItemsItemPicture& picture : kItemsItemPictures)
    WriteSampleItemPicture(out, picture.m_nIcon, picture.m_Shape);
}
