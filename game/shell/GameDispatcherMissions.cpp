// The game-server messages that prepare battles and enter missions: each
// record read goes to the battle screen and the game layer's mission entry;
// a record that cannot be read is dropped.
#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/mission/CSmMissionScene.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"

namespace {

// The orders of a battle preparation.
enum EPrepareKind : int { eEnterMission = 0, eEnterDeadWar = 1, eEnterPvp = 2 };
// The mission of a PVP fight.
constexpr int kPvpMissionID = 3000;

}  // namespace

bool CSmGameLayer::DispatchMissionCase(uint16_t id, const NFX30::MPackHeader& header) {
  if (id != NMSG_GS_C_GodBattleNew_Prepare) return false;
  if (!m_pUi->HasUIRoot()) return true;
  SGodBattleNew_Prepare local;
  SGodBattleNew_Prepare* prepare = m_pUi->GetBattlePrepareData();
  if (!prepare) prepare = &local;
  if (Read(*prepare, header, "GetUI()->m_UIBattle.m_sBattlePrepareData", __LINE__)) OnBattlePrepare(prepare->m_Values);
  return true;
}

void CSmGameLayer::OnBattlePrepare(const SSimpleComMsg& orders) {
  m_pUi->ShowWaiting(false);
  int kind = -1;
  orders.GetInt(1, kind);
  int value = -1;
  const bool hasValue = orders.GetInt(2, value);
  switch (kind) {
    case eEnterMission:
      // Without a mission id there is nothing to enter.
      if (hasValue) EnterMission(value, 0, true);
      break;
    case eEnterPvp:
      EnterMission(kPvpMissionID, CSmMissionScene::kPvpMission, true);
      break;
    case eEnterDeadWar: {
      auto* self = dynamic_cast<CSmPlayer*>(m_pScene->GetSelfPlayer());
      if (!self) break;
      self->SetDeadWarGroup(value);
      m_pUi->ShowDeadWarBattle();
      EnterDeadWarMission(self->GetDeadWarRollA(), self->GetDeadWarRollB());
      break;
    }
    default:
      break;
  }
}
