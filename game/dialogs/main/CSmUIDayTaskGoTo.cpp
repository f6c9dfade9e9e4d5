// The day-task dialog's go-to: by the goal kind of the current daily task
// in progress, the walk to its NPC or the dialog where it is done.
#include "game/dialogs/main/CSmUIDayTaskDlg.h"
#include "game/dialogs/main/CSmUITask.h"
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
  CSmUIBase* ui = GetUI();
  const int goal = task.m_PlaceForm;
  if (const int* tab = FindTableRow(kStrengthenTabs, goal)) {
    if (ui) ui->m_UIMainUp.OpenEquipStrongDlg(*tab);
  } else if (const int* activity = FindTableRow(kActivities, goal)) {
    if (ui) ui->m_UIActivitySelWnd.EnterActivity(*activity);
  } else {
    switch (goal) {
      case 2:
        if (CGameLayerOps* game = GetGameLayerOps()) game->AutoWalkToNpc(static_cast<int>(task.m_SceneNpc));
        if (ui) ui->m_UIMissionSelDlg.SetNowTaskSceneID(task.m_TaskScene);
        break;
      case 23:
        if (ui) ui->m_UIMainUp.OpenSkillLearn(0);
        break;
      case 28:
        if (ui) ui->m_UIMain.OnZhaoCaiClicked();
        break;
      case 32:
        if (ui) ui->m_UIMainUp.OpenBigHeroTraining();
        break;
      case 36:
        if (ui) ui->m_UIMainUp.OpenMingGeZhaoHun();
        break;
      default:
        break;
    }
  }
  ShowDlg(false);
}
