#pragma once

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
}

// The design size in use (set once by the application at launch): 960 × 640
// widened to a wider screen's aspect, and half the added width as the x of
// the offset (y 0).
extern gx::GxSize g_ScreenSize;
extern gx::GxPoint g_ScreenOffset;

// An image window's picture (tag 151) spanning the screen's width from its
// left edge when narrower, else centred; nothing for other windows.
void FitImageToScreenWidth(gx::GxNode* window);
// A node stretched over the whole screen when narrower, else centred.
void FitNodeToScreen(gx::GxNode* node);
// Panels anchored to a screen edge move out by the offset.
void MoveNodeLeft(gx::GxNode* node);
void MoveNodeRight(gx::GxNode* node);
