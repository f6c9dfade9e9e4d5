/*
 * Builds the 46 menu-open levels and queues them as one scene message of the script.
 */
#include "tools/sample/servers/SampleGameMain.h"

#include <algorithm>

#include "game/protocol/HelperRecords.h"
#include "tools/sample/servers/SampleItemForm.h"

std::array<uint16_t, 46> SampleMenuOpenLevels() {
  std::array<uint16_t, 46> levels{};
  for (size_t i = 0; i < levels.size(); ++i) levels[i] = i % 2 == 0 ? 1 : 60;
  // Has to come after the alternation, which it overrides: entry 8 is even and would open at 1,
  // but gets 12.
  for (const auto& [entry, level] : sample::kSampleMenuLevels) levels[entry] = static_cast<uint16_t>(level);
  return levels;
}

void AddSampleMainScreen(nettest::SGameScript& script) {
  SMenuOpenLevel menu;
  const std::array<uint16_t, 46> levels = SampleMenuOpenLevels();
  std::copy(levels.begin(), levels.end(), menu.m_Levels);
  script.sceneMessages.emplace_back(NMSG_GS_C_MenuOpenLevel, ServerPayload(menu));
}
