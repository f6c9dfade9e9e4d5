#include "tools/sample/road/stops/TopBarSteps.h"

#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadView.h"

namespace {

// The bar shows with its arranged menu, its panel no longer sliding.
bool BarAtRest() {
  if (GetUI() == nullptr) return false;
  CSmUIMainUp& bar = GetUI()->m_UIMainUp;
  return road::Shows(bar) && bar.IsMenuArranged() && bar.GetActDown() != nullptr &&
         bar.GetActDown()->numberOfRunningActions() == 0;
}

bool MenuOpen() { return GetUI()->m_UIMainUp.IsMenuOpenOut(); }

// The player has seen the menu retracted: the open menu after it is the
// reopened one.
bool g_bRetractedSeen = false;

void TapToggle(CRoadPlayer& player) {
  player.QueueTap([] { return GetUI()->m_UIMainUp.GetMainMenuBtn(); });
}

}  // namespace

std::vector<SRoadStep> TopBarMenuSteps(std::function<bool()> ready, std::function<void(CRoadPlayer&)> play) {
  return {
      {"main menu", [] { return road::MapShows() && !road::NoticeShows() && BarAtRest() && MenuOpen() && !g_bRetractedSeen; },
       [] { return true; }, &TapToggle},
      {"menu retracted",
       [] {
         if (BarAtRest() && !MenuOpen()) g_bRetractedSeen = true;
         return g_bRetractedSeen && BarAtRest() && !MenuOpen();
       },
       [] { return true; }, &TapToggle},
      {"menu", [] { return g_bRetractedSeen && BarAtRest() && MenuOpen(); }, std::move(ready), std::move(play)},
  };
}
