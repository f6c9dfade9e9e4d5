/*
 * Free functions that reach the current scene's figures and companion managers without the caller
 * holding the scene. Each looks the scene up again and passes a missing scene or figure on as
 * null, so callers need only test the final result.
 */
#include "game/scene/SceneAccessors.h"

#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"

#include <cstdint>

CSmPerson* GetMyPlayer() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->GetSelfPlayer() : nullptr;
}

CSmBattleUnit* GetMyBattleUnit() {
  CSmPerson* self = GetMyPlayer();
  return self != nullptr ? self->AsBattleUnit() : nullptr;
}

CSmBattleUnit* GetBattleUnitByTag(uint32_t tag) {
  CSmScene* scene = GetScene();
  CSmPerson* person = scene != nullptr ? scene->GetPersonByTag(tag) : nullptr;
  // A figure can exist under the tag and still give null here, when AsBattleUnit does not yield a
  // battle unit.
  return person != nullptr ? person->AsBattleUnit() : nullptr;
}

CSmBuddyMng* GetMyBuddyMng() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->GetMyBuddyMng() : nullptr;
}

CSmBuddyMng* GetCheckBuddyMng() {
  CSmScene* scene = GetScene();
  return scene != nullptr ? scene->GetCheckBuddyMng() : nullptr;
}

bool IsMyPlayer(const CSmPerson* person) {
  if (person == nullptr || !person->IsPlayer()) return false;
  const SActPlayerInfo* own = GetSceneHooks().GetPlayerInfo();
  // The user data pointer is not an address to follow: it holds the id itself as a number, so it
  // is cast back to an integer and compared.
  return own != nullptr && reinterpret_cast<uintptr_t>(person->getUserData()) == own->GetGID();
}
