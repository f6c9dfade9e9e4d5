#pragma once

// What the two halves of the window builder share: the settings derived from
// a window record and the making of sprites from imageset pictures.

#include <string>

#include "game/ui/SmGUIWndCell.h"
#include "gx/base/GxGeometry.h"

namespace gx {
class GxSprite;
}

struct SmGUIImage;

struct SWndSettings {
  float W;
  float H;
  int zOrder;
  float fontSize;
  int horizontalAlignment;
  int verticalAlignment;
  // The box of a text inside the window: 4 points in from its lower left corner.
  gx::GxSize labelSize;
  gx::GxPoint labelPosition;
};

SWndSettings ReadWndSettings(const SmGUIWndCell& cell);

// The imageset picture at address, or null.
SmGUIImage* FindLayoutImage(const std::string& address);
// A sprite of the image's rectangle, anchored at its lower left corner (with
// nearest-neighbour filtering on a one-to-one screen). An image without
// texture gives a sprite that shows nothing. Null, logging "frame null!" or
// spriteFailText, when none can be made.
gx::GxSprite* MakeLayoutSprite(const SmGUIImage& image, const char* spriteFailText);
// The same for the picture at address, which must exist with its texture
// ("pGUIImage null!<address>" otherwise).
gx::GxSprite* MakeLayoutSprite(const std::string& address, const char* spriteFailText,
                               SmGUIImage** image = nullptr);
