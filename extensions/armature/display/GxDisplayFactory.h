#pragma once

namespace gx::extension {

class GxBone;
class GxDecorativeDisplay;

// Builds the nodes of bone displays (skins, nested armatures, particle
// systems) and keeps them placed on their bones.
class GxDisplayFactory {
 public:
  static void createDisplay(GxBone* bone, GxDecorativeDisplay* display);
  // Not built when the name is that of the armature itself or of one of the
  // armatures it is nested in, or when no skeleton of that name is loaded.
  static void createArmatureDisplay(GxBone* bone, GxDecorativeDisplay* display);
  // Places the display on the bone (a skin only when dirty) and runs nested
  // armatures and particle systems.
  static void updateDisplay(GxBone* bone, GxDecorativeDisplay* display, float dt, bool dirty);
};

}  // namespace gx::extension
