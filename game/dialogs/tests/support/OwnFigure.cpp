/*
 * Puts a scene and the player's own figure on the stage: the map files are written first because
 * EnterMap reads them, and the figure is attached only once the map has loaded.
 */
#include "game/dialogs/tests/support/OwnFigure.h"

#include "game/dialogs/tests/support/DialogStage.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/MapFiles.h"
#include "gx/scene/GxScene.h"

namespace dialogkit {

bool StandOwnFigureOnTown(CDialogStage& stage, CSmScene& scene) {
  WriteTownMap(stage.Resources());
  stage.Scene()->addChild(&scene, -1);
  if (!scene.EnterMap(SCENE_ID(1, 0), 0, 0)) return false;
  CSmPlayer* self = CSmPlayer::create();
  self->BuildPlayer(1, 1, "Me", 0, false);
  self->setTag(501);
  scene.AttachSelfPlayer(self, -1);
  return true;
}

}  // namespace dialogkit
