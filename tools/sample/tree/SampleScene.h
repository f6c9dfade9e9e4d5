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
}  // namespace sample

// The scene table "scene_cfg.xml" naming one small map, the map (orthogonal,
// two tile layers in base64 zlib, the figures' object layer) and its tileset
// picture.
void WriteSampleScene(CSampleWriter& out);
