// Stop "map": on the first map the player taps the main screen's map
// button; the world map shows the figure on the village's button. The player
// taps the field's button: the figure walks across to it, the client asks
// the server for the field (30141) with the loading screen up, and the field
// is built with the own figure on it.
#include "game/scene/CSmScene.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/tree/SampleScene.h"

namespace {

CSmUIMapDlg& WorldMap() { return GetUI()->m_UIMapDlg; }

bool OnMap(int mapId) {
  CSmScene* scene = GetScene();
  return road::MapShows() && scene != nullptr && scene->GetMapID() == mapId;
}

std::vector<SRoadStep> MapSteps() {
  return {
      {"map button", [] { return OnMap(sample::kFirstMap) && !road::NoticeShows() && !road::Shows(WorldMap()); },
       [] { return road::MainButtonAtRest("bt_map") != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_map"); }); }},
      {"world map", [] { return road::Shows(WorldMap()) && WorldMap().GetAvatar() != nullptr; }, [] { return true; },
       [](CRoadPlayer& player) {
         player.QueueTap([] { return static_cast<gx::GxNode*>(WorldMap().GetMapButton(1)); });
       }},
      {"second map", [] { return OnMap(sample::kSecondMap) && !road::Shows(WorldMap()); }, [] { return true; },
       nullptr},
  };
}

const bool kMapRegistered = RegisterRoadStop({"map", "walks the world map to the field and enters it", &MapSteps});

}  // namespace
