// The resource views' names: their order, and the cook-pill view's texts in
// GB18030.
#include <gtest/gtest.h>

#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/missions/ResourceViewNames.h"

namespace {

TEST(ResourceViewNames, LayoutsComeFirstAndThePillPicturesKeepTheirOrder) {
  EXPECT_STREQ(g_LootViewNames[0], "ui_lootInfo_dlg.layout");
  // The five pictures close the list, so they are counted from its end.
  EXPECT_STREQ(g_LootViewNames[kLootViewNameCount - 5], "set:NewCommon_01 image:pic_jindan");
  EXPECT_STREQ(g_LootViewNames[kLootViewNameCount - 1], "set:NewCommon_01 image:pic_tudan");
  EXPECT_STREQ(g_CookPillViewNames[0], "ui_cookPillInfo.layout");
  EXPECT_STREQ(g_CookPillViewNames[20], g_CookPillViewNames[35]) << "the empty picture twice";
  // The same five pictures stand at 16 to 20 in one list and at 26 to 30 in the other.
  for (size_t i = 0; i < 5; ++i) EXPECT_STREQ(g_LootViewNames[16 + i], g_CookPillViewNames[26 + i]) << i;
}

TEST(ResourceViewNames, CookPillTextsAreGb18030) {
  const char* texts[] = {"金丹", "木丹", "水丹", "火丹", "土丹", "收取 ", " 枚!"};
  for (size_t i = 0; i < std::size(texts); ++i) {
    // Seven texts fill the last seven places: i = 0 is count - 7 and i = 6 is count - 1.
    EXPECT_EQ(std::string(g_CookPillViewNames[kCookPillViewNameCount - 7 + i]), UTF8ToGB18030(texts[i])) << i;
  }
  // Spelled out in bytes, this check does not depend on UTF8ToGB18030.
  EXPECT_EQ(std::string(g_CookPillViewNames[kCookPillViewNameCount - 1]), std::string(" \xC3\xB6!"));
}

}  // namespace
