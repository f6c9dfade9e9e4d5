/*
 * Holds stateless lookups, written as switches, that turn a quality or a line-up state into a
 * colour, an imageset address or an effect id for the icon code to draw.
 */
#include "game/ui/ItemQuality.h"

gx::_gxColor3B GetQualityColor(unsigned char quality) {
  switch (quality) {
    case 2: return {0, 224, 42};
    case 3: return {0, 222, 255};
    case 4: return {232, 1, 242};
    case 5: return {255, 128, 0};
    case 6: return {255, 255, 38};
    default: return {158, 185, 183};
  }
}

std::string GetQualityFrameImage(unsigned char quality) {
  switch (quality) {
    case 2: return "set:NewCommon_01 image:bt_PinZhi_bing";
    case 3: return "set:NewCommon_01 image:bt_PinZhi_yi";
    case 4: return "set:NewCommon_01 image:bt_PinZhi_jia";
    case 5: return "set:Map_icon image:pic_pinzhi_cheng";
    case 6: return "set:Map_icon image:pic_pinzhi_jin";
    default: return "set:NewCommon_01 image:bt_PinZhi_ding";
  }
}

std::string GetLineupFrameImage(unsigned char state) {
  switch (state) {
    case 0: return "set:NewCommon_01 image:pic_item";
    case 1: return "set:NewCommon_01 image:pic_lineup_red";
    case 2: return "set:NewCommon_01 image:pic_lineup_yellow";
    default: return {};
  }
}

int GetQualityEffectId(unsigned char quality) {
  switch (quality) {
    case 4: return 95;
    // Qualities 5 and 6 share one glow. For 1 to 3 the -1 makes SetNodeEffect hide the glow an
    // earlier item left.
    case 5:
    case 6: return 94;
    default: return -1;
  }
}
