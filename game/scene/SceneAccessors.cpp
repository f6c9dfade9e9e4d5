#include "game/scene/SceneAccessors.h"

#include "game/scene/CSmScene.h"

CSmPerson* GetMyPlayer() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->GetSelfPlayer() : nullptr;
}
