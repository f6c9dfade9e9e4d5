#pragma once

#include <string>

namespace gx {
class GxSprite;
}

// The sprite shows the icon part (the item icon rectangle) of the file,
// anchored at its lower-left corner and scaled to points × points; a missing
// file or a null sprite changes nothing.
void SetSpriteItemIcon(gx::GxSprite* sprite, const std::string& file, float points);
