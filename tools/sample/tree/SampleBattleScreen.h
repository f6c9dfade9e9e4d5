#pragma once

#include <cstdint>
#include <string>

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
inline constexpr char kSceneFightImagesetFile[] = "SceneFight.imageset";
inline constexpr char kCommon102ImagesetFile[] = "NewCommon_102.imageset";

// A fighter of the sample world's scripted battle: its card head (a sheet
// the generator paints), its name (UTF-8), hit points and element.
struct SSampleFighter {
  const char* m_szCardHead;
  const char* m_szName;
  int m_nHP;
  uint8_t m_Element;
};

// The player's side and the ring's challengers at the NPC 擂台.
inline constexpr SSampleFighter kSampleBattleOwn[] = {{"card_yunzhonghe", "云中鹤", 900, 1},
                                                      {"card_qingluan", "青鸾", 700, 3},
                                                      {"card_shimeng", "石猛", 1100, 5}};
inline constexpr SSampleFighter kSampleBattleRing[] = {{"card_zhaotie", "擂主赵铁", 1200, 4},
                                                       {"card_sunqi", "刀客孙七", 650, 2},
                                                       {"card_zhouwu", "枪手周五", 800, 1}};
}  // namespace sample

// The battle screen: the imagesets "SceneFight" (ground, slot frames, the
// five element marks, the blood bar, buttons) and "NewCommon_102" (the crit
// and dodge marks), "ui_fight.layout", "ui_Fight_Sub.layout" and the card
// heads of the scripted battle's fighters.
void WriteSampleBattleScreen(CSampleWriter& out);
// The card heads alone: three frames each, frame 2 the one a slot shows.
void WriteSampleBattleHeads(CSampleWriter& out);
// One card head of 88 points (or of the size given, for a window of that
// size): a portrait on its element's ground, the hair told apart by the
// number.
void WriteSampleCardHead(CSampleWriter& out, const std::string& name, uint8_t element, int number, int size = 88);
