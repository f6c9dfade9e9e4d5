#pragma once

#include <string>

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
class GxSprite;
}  // namespace gx
struct SmGUIImage;

// The sprite shows the imageset picture with its rectangle inset by one
// point on each side, at (0,0), scale 1 and the anchor. The picture, or null
// (nothing changed) for a null sprite or a missing picture.
SmGUIImage* SetSpriteInsetImage(gx::GxSprite* sprite, const std::string& address, const gx::GxPoint& anchor);
// The sprite takes the picture's texture with its rectangle inset by one
// point on each side; nothing else changes.
void SetSpriteInsetTexture(gx::GxSprite* sprite, const SmGUIImage& image);
// The same for the window's sprite (its child with tag 151).
SmGUIImage* SetWindowInsetImage(gx::GxNode* window, const std::string& address, const gx::GxPoint& anchor);
