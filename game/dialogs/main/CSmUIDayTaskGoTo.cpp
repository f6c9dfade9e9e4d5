// The day-task dialog's go-to: by the goal kind of the current daily task
// in progress, the walk to its NPC or the dialog where it is done.
#include "game/dialogs/login/LoginScreenHooks.h"
#include "game/dialogs/main/CSmUIDayTaskDlg.h"
#include "game/dialogs/main/CSmUITask.h"
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "game/dialogs/main/FeatureHookCall.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/root/CSmUIBase.h"

namespace {

// Goal kinds done on a tab of the equipment strengthening frame.
constexpr int kStrengthenTabs[][2] = {{21, 0}, {22, 5}, {24, 3}, {25, 4}, {26, 2}, {27, 6}};
// Goal kinds done in an activity.
constexpr int kActivities[][2] = {{29, 10001}, {30, 10008}, {31, 10009}, {33, 10006}, {35, 10004}, {37, 10003}};

const int* FindTableRow(const int (&table)[6][2], int key) {
  for (const auto& row : table) {
    if (row[0] == key) return &row[1];
  }
  return nullptr;
}

}  // namespace

void CSmUIDayTaskDlg::OnGoToClicked() {
  if (m_CurTask.empty() || GetOfferState(m_CurTask.front()) != 2) return;
  const SExeclBaseTaskInfo_ToC& task = m_CurTask.front().m_TaskInfo;
  const SFeatureDlgHooks& hooks = GetFeatureDlgHooks();
  const int goal = task.m_PlaceForm;
  if (const int* tab = FindTableRow(kStrengthenTabs, goal)) {
    CallHook(hooks.m_OpenEquipStrongDlg, *tab);
  } else if (const int* activity = FindTableRow(kActivities, goal)) {
    if (CSmUIBase* ui = GetUI()) ui->m_UIActivitySelWnd.EnterActivity(*activity);
  } else {
    switch (goal) {
      case 2:
        if (CGameLayerOps* game = GetGameLayerOps()) game->AutoWalkToNpc(static_cast<int>(task.m_SceneNpc));
        if (CSmUIBase* ui = GetUI()) ui->m_UIMissionSelDlg.SetNowTaskSceneID(task.m_TaskScene);
        break;
      case 23:
        CallHook(hooks.m_OpenSkillLearn);
        break;
      case 28:
        CallHook(hooks.m_OpenSilverBuy);
        break;
      case 32:
        CallHook(hooks.m_OpenBigHero);
        break;
      case 36:
        CallHook(hooks.m_OpenMingGeZhaoHun);
        break;
      default:
        break;
    }
  }
  ShowDlg(false);
}
