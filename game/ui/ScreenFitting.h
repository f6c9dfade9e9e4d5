#pragma once

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
}

// The design size in use: 960 × 640, widened on screens of a wider aspect
// (the height stays), and half of the extra width as the x of the offset.
extern gx::GxSize g_ScreenSize;
extern gx::GxPoint g_ScreenOffset;

// An image window (kind 4 with its picture, tag 151) narrower than the screen
// is moved to the screen's left edge and stretched to its width; a wider one
// is centred. Nothing for other nodes.
void FitImageToScreenWidth(gx::GxNode* window);
// The same for any node, stretched on both axes to the screen size.
void FitNodeToScreen(gx::GxNode* node);
// Moves the node left, resp. right, by the screen offset; nothing for null.
void MoveNodeLeft(gx::GxNode* node);
void MoveNodeRight(gx::GxNode* node);
