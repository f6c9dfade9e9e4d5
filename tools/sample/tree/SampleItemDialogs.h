#pragma once

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
// The pictures of the chest's contents and of the chest itself.
inline constexpr int kChestIcon = 10;
inline constexpr int kDragonBladeIcon = 11;
inline constexpr int kSpiritStoneIcon = 12;
inline constexpr int kHerbIcon = 13;
}  // namespace sample

// The item dialogs: the better-equipment tip ("ui_EquipGetTip", centred,
// with its equip and dismiss buttons), the item-use box ("ui_MsgItemUse")
// and the item-obtained display ("ui_ItemGetShow", its fifteen icons), and
// the pictures of the chest and what it holds.
void WriteSampleItemDialogs(CSampleWriter& out);
