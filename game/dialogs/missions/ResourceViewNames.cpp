/*
 * Holds the strings of two views in constant tables that are read by position. Nothing but the
 * index ties an entry to its use, so inserting, removing or moving one shifts the meaning of those
 * after it. The sizes come from the header: too many entries do not compile, while too few leave
 * null pointers at the end.
 */
#include "game/dialogs/missions/ResourceViewNames.h"

// The pill kinds run in step: kind k, from 0 for gold to 4 for earth, has its count label at 2 + k
// and its picture at 16 + k.
const char* const g_LootViewNames[kLootViewNameCount] = {
    "ui_lootInfo_dlg.layout",
    "bt_PlayerInfoItem_",
    "labelPillCount_Gold",
    "labelPillCount_Wood",
    "labelPillCount_Water",
    "labelPillCount_Fire",
    "labelPillCount_Soil",
    "label_PlayerName_",
    "label_PlayerLevel_",
    "label_strength_value",
    "label_loot_count_value",
    "pic_PlayerHeadIcon_",
    "pic_StoveLevel_",
    "bt_cookPill",
    "bt_eatPill",
    "bt_Refresh",
    "set:NewCommon_01 image:pic_jindan",
    "set:NewCommon_01 image:pic_mudan",
    "set:NewCommon_01 image:pic_shuidan",
    "set:NewCommon_01 image:pic_huodan",
    "set:NewCommon_01 image:pic_tudan",
};

// Kind k has its count label at 4 + k, its picture at 26 + k and its text at 38 + k; water, k = 2,
// is at 6, 28 and 40. The empty picture stands at both 20 and 35, and both must stay for the
// indices to hold. The texts are written as bytes, so they remain GB18030 whatever the encoding of
// the source.
const char* const g_CookPillViewNames[kCookPillViewNameCount] = {
    "ui_cookPillInfo.layout",
    "btChangeCookType",
    "btLoopPill",
    "btEatPill",
    "label_PillCount_Gold",
    "label_PillCount_Wood",
    "label_PillCount_Water",
    "label_PillCount_Fire",
    "label_PillCount_Soil",
    "label_Pill_HarvestCount",
    "labelHarvestTime",
    "labelStrength",
    "labelHPLeftFreeCount",
    "picCurrentSelectedStoveImage",
    "pic_Current_Stove_Value",
    "pic_Current_PillType_Value",
    "set:New_Common_16 image:pic_stove_typeimage_LV0",
    "set:New_Common_16 image:pic_stove_typeimage_LV1",
    "set:New_Common_16 image:pic_stove_typeimage_LV2",
    "set:New_Common_16 image:pic_stove_typeimage_LV3",
    "set:NewCommon_01 image:pic_null",
    "set:New_Common_16 image:pic_stoveName_QingTong",
    "set:New_Common_16 image:pic_stoveName_JinGang",
    "set:New_Common_16 image:pic_stoveName_ZiYu",
    "set:New_Common_16 image:pic_stoveName_XuanTian",
    "set:New_Common_16 image:pic_labelNone",
    "set:NewCommon_01 image:pic_jindan",
    "set:NewCommon_01 image:pic_mudan",
    "set:NewCommon_01 image:pic_shuidan",
    "set:NewCommon_01 image:pic_huodan",
    "set:NewCommon_01 image:pic_tudan",
    "picText_ChangeCookType",
    "set:New_Common_16 image:bt_cookPill",
    "set:New_Common_16 image:bt_change_pill",
    "set:New_Common_16 image:bt_harvest_Pill",
    "set:NewCommon_01 image:pic_null",
    "picCookInfoBackground",
    "labelHarvestMessage",
    "\xBD\xF0\xB5\xA4",          // gold pill
    "\xC4\xBE\xB5\xA4",          // wood pill
    "\xCB\xAE\xB5\xA4",          // water pill
    "\xBB\xF0\xB5\xA4",          // fire pill
    "\xCD\xC1\xB5\xA4",          // earth pill
    "\xCA\xD5\xC8\xA1 ",         // "harvest "
    " \xC3\xB6!",                // " pieces!"
};
