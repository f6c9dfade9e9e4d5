#pragma once

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleFigures.h"
#include "tools/sample/tree/SampleTables.h"

#include <cstdint>

namespace sample {
// The one map of the scene table: its id, file and size.
inline constexpr int kFirstMap = 1;
inline constexpr char kSceneFolder[] = "Images/god_res/Scene/";
inline constexpr char kMapFile[] = "map_1.tmx";
inline constexpr char kTilesetImage[] = "map_1_tiles.png";
inline constexpr int kMapWidth = 30;  // tiles
inline constexpr int kMapHeight = 20;
inline constexpr int kTileSize = 32;  // pixels
// The background group's picture, a tileset of one tile after the 8 ground tiles.
inline constexpr char kHillsImage[] = "map_1_hills.png";
inline constexpr int kHillsGid = 9;
inline constexpr int kHillsWidth = 640;
inline constexpr int kHillsHeight = 200;
// The second map, a small field the world map leads to: its id, file and
// size in tiles (the village's tileset).
inline constexpr int kSecondMap = 2;
inline constexpr char kSecondMapFile[] = "map_2.tmx";
inline constexpr int kSecondMapWidth = 36;
inline constexpr int kSecondMapHeight = 20;
// The world map's other places, fields of the second map's size: the forest
// 山林, the old road 古道 and the ferry 渡口.
inline constexpr int kForestMap = 4;
inline constexpr char kForestMapFile[] = "map_4.tmx";
inline constexpr int kOldRoadMap = 5;
inline constexpr char kOldRoadMapFile[] = "map_5.tmx";
inline constexpr int kFerryMap = 6;
inline constexpr char kFerryMapFile[] = "map_6.tmx";
// The mission map, the bandit camp of the mission 山贼营地: 100 tiles (25 map
// units) wide, a palisade over its top rows and the walking area below it,
// the exit of a cleared stage (a transfer point of kind 3, drawn with the
// hunter's figure) where its foot stands (points from the map's bottom left).
inline constexpr int kMissionMap = 3;
inline constexpr char kMissionMapFile[] = "map_3.tmx";
inline constexpr int kMissionMapWidth = 100;
inline constexpr int kMissionMapHeight = 20;
inline constexpr int kPalisadeRows = 6;
inline constexpr int kExitTransferKind = 3;
inline constexpr int kMissionExitShape = kHunterShape;
inline constexpr int kMissionExitX = 1600;  // 12.5 map units
inline constexpr int kMissionExitY = 192;   // 1.5 map units

// A figure the first map places: its object's kind, name, refresh id (NpcID),
// the attribute-table row the server gives it, its figure, where its foot
// stands (points from the map's bottom left) and its search and chase.
struct SMapFigure {
  const char* m_pKind;
  const char* m_pName;
  int m_nRefreshID;
  int m_nAttrID;
  int m_nShape;
  int m_nX, m_nY;
  int m_nSearch, m_nChase;
  // What an NPC says when it has no task to talk about (empty: nothing).
  const char* m_pTalk = "";
};
// The village chief left of the birth point, a bandit right of it, the
// hunter beyond the bandit (its name, and that of a player below it, clear
// of the top bar's right-hand column), the gate of the bandit camp at the
// left edge, the ring above the birth point and the trial envoy right of the
// ring, both out of the bandit's sight.
inline constexpr SMapFigure kVillageChiefFigure{
    "Npc", "村长", 11, kVillageChief, kVillageChiefShape, 200, 220, 0, 0, "村子最近不太平，出门多加小心。"};
inline constexpr SMapFigure kBanditFigure{"Monster", "山贼", 12, kMonsters[0], 0, 700, 300, 200, 400};
inline constexpr SMapFigure kHunterFigure{"Npc", "猎户", 13, kHunter, kHunterShape, 760, 260, 0, 0};
inline constexpr SMapFigure kCampGateFigure{"Npc", "山贼营地", 14, kCampGate, kMapMonsterShape, 90, 300, 0, 0};
inline constexpr SMapFigure kRingFigure{"Npc", "擂台", 15, kRing, kHunterShape, 300, 440, 0, 0};
inline constexpr SMapFigure kTrialEnvoyFigure{"Npc", "试炼使者", 16, kTrialEnvoy, kVillageChiefShape, 420, 480, 0, 0};
inline constexpr SMapFigure kMapFigures[] = {kVillageChiefFigure, kBanditFigure, kHunterFigure, kCampGateFigure,
                                             kRingFigure,         kTrialEnvoyFigure};
// Object ids the sample game server gives them: a map figure takes
// kMapFigureObject + its refresh id; the two monsters of the bandit's
// encounter (the bandit and its chief) kEncounterObject and the next.
inline constexpr uint32_t kMapFigureObject = 3000;
inline constexpr uint32_t kEncounterObject = 4001;
// The loot packs of the figures killed in field combat, in the order they fall.
inline constexpr uint32_t kDropPackObject = 5001;
}  // namespace sample

// The scene table "scene_cfg.xml" naming two small maps, the first map
// (orthogonal, two tile layers in base64 zlib, a background group of far
// hills scrolling at half speed, the figures' layer with the walking area, a
// glowing effect, a corpse mark and the map's figures), its two tileset
// pictures, and the second map (a field of darker grass crossed by a road,
// with its walking area) and the mission map.
void WriteSampleScene(CSampleWriter& out);
