#pragma once

#include "tools/sample/tree/CSampleWriter.h"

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
}  // namespace sample

// The scene table "scene_cfg.xml" naming one small map, the map (orthogonal,
// two tile layers in base64 zlib, a background group of far hills scrolling
// at half speed, the figures' layer with the walking area, a glowing effect
// and a corpse mark) and its two tileset pictures.
void WriteSampleScene(CSampleWriter& out);
