// The game layer's side of the end of a battle and of the revive dialogue:
// the battle unit's death offer, the answers of the revive request, and the
// mission scene's exit kind.
#include "game/dialogs/battle/CBattleRelive.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/GameUnitLink.h"
#include "game/state/GameData.h"
#include "game/mission/CSmMissionScene.h"

int CGameUnitLink::GetSpecialMissionID() { return CSmGameLayer::kNewHandMissionID; }

int CGameUnitLink::GetBattleKind() { return g_GameData.m_LastBattleResult.m_Kind; }

void CGameUnitLink::OpenDeathOffer(bool special) {
  if (special) {
    GetBattleRelive().ReliveOk();
  } else {
    GetBattleRelive().AskRelive();
  }
}

void CSmGameLayer::SetMissionExitType(int kind) { m_pScene->SetExitEcyptType(static_cast<uint8_t>(kind)); }
