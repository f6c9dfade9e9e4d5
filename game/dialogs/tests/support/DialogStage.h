#pragma once

#include <memory>
#include <string>

#include "game/dialogs/tests/support/SchedulerStepper.h"
#include "game/scene/animation/SceneDialogEffects.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/TempFolder.h"

namespace dialogkit {

// A dialog test's world: the engine on an off-screen stage with a running
// scene, a resource folder of the test's own as the bundle (fixtures are
// written into it), a scheduler stepper on the stage's manual clock, which
// is also the clock every engine time reading sees, and the dialogs' effect
// hooks as the game installs them.
class CDialogStage {
 public:
  explicit CDialogStage(int width = 960, int height = 640);
  ~CDialogStage();
  CDialogStage(const CDialogStage&) = delete;
  CDialogStage& operator=(const CDialogStage&) = delete;

  bool IsOpen() const { return m_Stage.isOpen(); }
  const TempFolder& Resources() const { return m_Resources; }
  gx::GxScene* Scene() const { return m_pScene; }
  gx::GxTestStage& Stage() { return m_Stage; }
  gx::GxManualClock& Clock() { return m_Stage.clock(); }
  CSchedulerStepper& Stepper() { return *m_pStepper; }

  // Reads the imageset list of the resource folder (written beforehand).
  bool LoadImagesets();
  // A new dialog in the running scene, held by the scene.
  template <class T>
  T* Add(int zOrder = 0) {
    T* dialog = new T();
    AddToScene(dialog, zOrder);
    dialog->release();
    return dialog;
  }
  // Draws one frame without advancing time and writes it as an opaque PNG.
  bool WritePng(const std::string& path);

 private:
  void AddToScene(gx::GxNode* node, int zOrder);

  CSceneDialogEffects m_Effects;
  gx::GxTestStage m_Stage;
  TempFolder m_Resources;
  gx::GxScene* m_pScene = nullptr;
  std::unique_ptr<CSchedulerStepper> m_pStepper;
  int m_nWidth;
  int m_nHeight;
};

}  // namespace dialogkit
