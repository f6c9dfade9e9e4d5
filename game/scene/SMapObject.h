#pragma once

#include <string>

namespace gx {
class GxNode;
}

// One object of a tile map's object group, its properties read as the map
// build uses them (a missing property reads as 0, false or empty).
struct SMapObject {
  int m_nSearchLength = 0;
  int m_nChaseLength = 0;
  bool m_bHide = false;
  bool m_bNoPettyAct = false;
  int m_nHeightOffset = 0;
  int m_nNpcID = 0;
  std::string m_strNpcType;
  std::string m_strTalkDefault;
  std::string m_strName;
  std::string m_strWorkName;
  std::string m_strType;
  int m_nX = 0;
  int m_nY = 0;
  float m_fScale = 0;
  int m_nChuanSongMen = 0;
  int m_nWidth = 0;
  int m_nHeight = 0;
  unsigned m_uGid = 0;
  int m_nShapeID = 0;
};

// Builds the figure of an "Npc" or "Monster" object (x already moved to the
// middle of its tile), adds it to the layer at the z order and places it.
// The NPC figure's builder unless another is set; null sets it back.
using MapFigureBuilder = void (*)(const SMapObject& object, gx::GxNode* layer, int z);
MapFigureBuilder GetMapFigureBuilder();
void SetMapFigureBuilder(MapFigureBuilder builder);
