#pragma once

#include <string>

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
class GxSprite;
class GxSpriteFrame;
}  // namespace gx

// Imageset pictures ("set:imageset image:picture") as sprites: on their own,
// in an image window's sprite (its child with tag 151), or as a child at a
// place. A missing picture or texture changes nothing (or gives null).

// The image window's sprite (its child with tag 151), or null.
gx::GxSprite* GetWindowSprite(gx::GxNode* window);
// The picture's rectangle of its texture as a sprite frame, or null.
gx::GxSpriteFrame* GetGUIImageFrame(const std::string& address);
// The node's child sprite with the tag, showing the picture: made and added
// with the z-order (made set) or given the picture. Null when the address is
// empty (the child, if any, is hidden) or the picture is missing (the child
// stays as it was). The caller places and shows it.
gx::GxSprite* SetChildGUIImage(gx::GxNode* node, const std::string& address, int zOrder, int tag, bool* made);
// A new autoreleased sprite of the picture, or null.
gx::GxSprite* CreateSpriteFromGUIImage(const std::string& address);
// The sprite showing the picture, or null for a null sprite or a missing picture.
gx::GxSprite* SetSpriteGUIImage(gx::GxSprite* sprite, const std::string& address);
// The window's sprite shows the picture scaled to the window's size less the
// margin, centred. The third argument has no effect.
void SetNodeGUIImage(gx::GxNode* window, const std::string& address, int, int margin);
// The window's sprite shows the picture at its own size; the window takes
// that size. The third argument has no effect.
void SetNodeGUIImageFit(gx::GxNode* window, const std::string& address, int);
// A child sprite of the picture with the tag (102000 + zOrder for a tag below
// 0): made at position, or given the new picture where it is; an empty
// address hides it.
void SetChildImage(gx::GxNode* node, const std::string& address, const gx::GxPoint& position, int zOrder, int tag);
// The five-element picture (element 1 to 5: metal, wood, water, fire, earth;
// style 0 coloured icon, 1 grey text) in the window, which is shown; hidden
// for any other element or style.
void SetElementIcon(gx::GxNode* window, unsigned char element, int style);
// Hides the node (none: nothing): elements are not marked.
void SetElementMark(gx::GxNode* node, unsigned char element);
// Stores the z-order in the node and re-sorts it in its parent.
void SetNodeZOrder(gx::GxNode* node, int zOrder);
