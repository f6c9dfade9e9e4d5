// The battle screen's side of the end of a battle: the finish by kind and
// the leaving of the battle view, with the playback's loss and mission state.
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/battle/CBattleScreenPresenter.h"
#include "game/dialogs/missions/CSmUIActivitySelWnd.h"

void CBattleScreenPresenter::OnBattleFinished(const SGodBattle_Result& result) {
  m_Finish.Finish(result, g_BattlePresentMng.IsRepeatedLoss());
}

void CBattleScreenPresenter::OnBattleShowLeft(bool returning, const SGodBattle_Result& result) {
  m_Finish.Leave(returning, result, g_BattlePresentMng.IsCommonMission());
}

void CBattleScreenPresenter::RequestActivityInfo(int activityId) { CSmUIActivitySelWnd::RequestActivityInfo(activityId); }
