#pragma once

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
class GxSprite;
}  // namespace gx

namespace gx::extension {

class GxBone;
class GxDecorativeDisplay;
class GxSkin;

// Builds the nodes of bone displays (skins, nested armatures, particle
// systems) and keeps them placed on their bones.
class GxDisplayFactory {
 public:
  static void createDisplay(GxBone* bone, GxDecorativeDisplay* display);
  static void createSpriteDisplay(GxBone* bone, GxDecorativeDisplay* display);
  static void initSpriteDisplay(GxBone* bone, GxDecorativeDisplay* display, const char* displayName,
                                GxSkin* skin);
  // Not built when the name is that of the armature itself or of one of the
  // armatures it is nested in, or when no skeleton of that name is loaded.
  static void createArmatureDisplay(GxBone* bone, GxDecorativeDisplay* display);
  static void createParticleDisplay(GxBone* bone, GxDecorativeDisplay* display);
  // Places a skin on the bone (when dirty), runs nested armatures, and moves
  // and runs particle systems.
  static void updateDisplay(GxBone* bone, GxDecorativeDisplay* display, float dt, bool dirty);
  // Restarts a particle system that becomes the current display.
  static void resetParticleSystem(GxNode* node);
};

// Whether the world point lies on the sprite (edges included); `local`
// receives it in the sprite's space.
bool spriteContainsPoint(GxSprite* sprite, const GxPoint& worldPoint, GxPoint& local);

}  // namespace gx::extension
