/*
 * Holds the replaceable map figure builder; it starts as CSmNpc's and null restores that, so the
 * getter never returns null.
 */
#include "game/scene/SMapObject.h"

#include "game/scene/figures/CSmNpc.h"

namespace {
MapFigureBuilder g_MapFigureBuilder = &CSmNpc::BuildFromMapObject;
}

MapFigureBuilder GetMapFigureBuilder() { return g_MapFigureBuilder; }

void SetMapFigureBuilder(MapFigureBuilder builder) {
  g_MapFigureBuilder = builder ? builder : &CSmNpc::BuildFromMapObject;
}
