#pragma once

namespace gx::extension {

// A clipping rectangle in points, GL view coordinates (origin bottom left).
struct SScissorRect {
  float x;
  float y;
  float width;
  float height;
};

// The clipping rectangles in force while nodes draw, innermost last. Every
// clipping node (scroll views, clipped dialogs, paged windows) pushes its
// rectangle before it draws and pops it afterwards, so nested clipping draws
// only inside the intersection of all enclosing rectangles.

// Intersects rect with the enclosing rectangle, if any, switches the GL
// scissor test on with the result and keeps it as the innermost rectangle.
// Returns the rectangle in force.
SScissorRect pushScissorRect(const SScissorRect& rect);
// Drops the innermost rectangle and restores the enclosing one, or switches
// the scissor test off when none is left.
void popScissorRect();
// The number of rectangles in force.
int scissorDepth();

}  // namespace gx::extension
