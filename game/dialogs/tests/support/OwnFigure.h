#pragma once

class CSmScene;

namespace dialogkit {

class CDialogStage;

// The scene in the stage's running scene, on the town map, with the own
// figure (profession 1, tag 501) standing on it, as the dialogs that show the
// own figure need; false when the map does not load.
bool StandOwnFigureOnTown(CDialogStage& stage, CSmScene& scene);

}  // namespace dialogkit
