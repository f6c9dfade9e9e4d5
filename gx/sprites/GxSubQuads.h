#pragma once

#include <vector>

#include "gx/base/GxGeometry.h"
#include "gx/render/GxQuad.h"
#include "gx/sprites/GxWordInfo.h"

namespace gx {

// The quads that draw a text texture word by word: each record's rectangle of
// the texture at the same place, in the record's colour, and at every change
// of line two joining quads without area (from the end of the last word of
// one line to the start of the first word of the next), so that all quads
// drawn as one triangle strip show the words and nothing between lines.
// offset is added to every position; rectSize is the texture rect in points
// (records are placed in it, y upwards). Records are in reading order. Empty
// without records or for a rect without area.
std::vector<gxQuad> gxBuildSubQuads(const std::vector<WordInfo>& words, const GxPoint& offset,
                                    const GxSize& rectSize);

}  // namespace gx
