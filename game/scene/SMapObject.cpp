#include "game/scene/SMapObject.h"

namespace {
MapFigureBuilder g_MapFigureBuilder = nullptr;
}

MapFigureBuilder GetMapFigureBuilder() { return g_MapFigureBuilder; }

void SetMapFigureBuilder(MapFigureBuilder builder) { g_MapFigureBuilder = builder; }
