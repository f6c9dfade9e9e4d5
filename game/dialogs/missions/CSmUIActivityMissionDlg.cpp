// The activity stage dialog: its build, its opening on the server's task,
// the title, and the run rules of the activity's consumption kind.
#include "game/dialogs/missions/CSmUIActivityMissionDlg.h"

#include <string>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/CExcelTableMissionZhangTable.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/missions/CSmUIActivitySelWnd.h"
#include "game/dialogs/missions/StageRunRules.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GameLayerOps.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// Free bag slots below which an activity run warns first.
constexpr uint16_t kActivityBagSlots = 4;
constexpr const char* kActivityBagWarning = "背包空间不足，可能造成新得到道具的遗失，请清理背包空间！";

}  // namespace

// Reuses the layout of the stage dialog and hides what a single chapter has no use for: the page
// buttons, the chapter buttons and the arrow.
bool CSmUIActivityMissionDlg::BuildDlg() {
  if (!BuildByXml("ui_mission_sel_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  BindButtons(false);
  for (const char* name : {"bt_tili_info", "txt_di1", "lab_baoxiang_number"}) HideNamed(name);
  // Must stay ahead of the loops below, which work on the looked-up page and chapter buttons.
  LookUpControls();
  for (gx::GxMenuItem* page : {m_pLastPage, m_pNextPage}) {
    if (page != nullptr) page->setVisible(false);
  }
  m_pTitle = GetLabel("label_ActivityTitle");
  PlaceTaskSign(0);
  for (gx::GxMenuItem* button : m_pZhangButtons) {
    if (button != nullptr) button->setVisible(false);
  }
  if (m_pArrow != nullptr) m_pArrow->setVisible(false);
  return true;
}

// The chapter id doubles as the activity id, so the activity window's table can be asked directly.
uint8_t CSmUIActivityMissionDlg::GetConsumeKind() const {
  return CSmUIActivitySelWnd::GetActivityConsumeKind(GetCurZhangID());
}

void CSmUIActivityMissionDlg::ShowDlg(const SGodTaskMissionStruct& task, bool refresh) {
  if (!refresh) {
    // Closing comes before showing; the other way round, closing all dialogs could take this one
    // down as well.
    if (CGameLayerOps* game = GetGameLayerOps()) game->CloseAllDlgs();
    setVisible(true);
  }
  ShowGameWaiting(false);
  if (m_pTaskSign != nullptr) m_pTaskSign->setVisible(false);
  ResetLastMissionTask();
  m_TaskStruct = task;
  HideCells();
  // A task without chapters gives -1, for which ShowTitle leaves the title alone. The id has to be
  // set before the title and the chapter request that follow.
  m_nCurZhangID = task.m_Chapters.empty() ? -1 : static_cast<int>(task.m_Chapters.front().m_ChapterID);
  RefreshTiLi();
  ShowTitle();
  HideItemTips();
  m_nCurPage = 0;
  RequestZhang();
}

// Looks through the chapter table for the current id and stops at the first match. With no match,
// or with an empty name, the title keeps its earlier text.
void CSmUIActivityMissionDlg::ShowTitle() {
  if (m_nCurZhangID == -1 || m_pTitle == nullptr) return;
  const int rows = g_MissionZhangTable.GetTable().GetMaxLn();
  for (int row = 0; row < rows; ++row) {
    if (ZhangIDOfRow(row) != m_nCurZhangID) continue;
    std::string name;
    g_MissionZhangTable.GetTable().GetString(row, 1, &name, "");
    // A name from the table is shown as it stands, never as a format.
    if (!name.empty()) m_pTitle->SetStringFormat("%s", name.c_str());
    return;
  }
}

// The run is passed as a callback, so it starts only when the bag check calls it.
void CSmUIActivityMissionDlg::OnDo() {
  RunWhenBagHasRoom(kActivityBagSlots, kActivityBagWarning, [this] { DoChallenge(); });
}

// The bag check comes first; the stars are tested only once it lets the sweep go on.
void CSmUIActivityMissionDlg::OnSaoDang() {
  RunWhenBagHasRoom(kActivityBagSlots, kActivityBagWarning, [this] { SweepIfThreeStars(); });
}

void CSmUIActivityMissionDlg::SweepIfThreeStars() {
  // Any selected stage, locked too, needs three stars.
  if (m_nSelSlot >= 0 && m_nSelSlot < kCells && !m_Slots[m_nSelSlot].IsCanFastDo()) {
    // With no valid slot selected this test is passed over, and DoFastDo ends by itself when there
    // is no selected stage.
    ShowMsgBox(UTF8ToGB18030("必须3星才能扫荡！"));
    return;
  }
  DoFastDo();
}

const SGodMissionInfo* CSmUIActivityMissionDlg::StageForRun() {
  const SGodMissionInfo* stage = SelectedStage();
  if (stage == nullptr) return nullptr;
  // Stored before the stamina test, and it stays stored when stamina is short. With no stage
  // selected the old kind remains.
  g_GameData.m_byCurConsumeKind = GetConsumeKind();
  return HasStamina() ? stage : nullptr;
}

void CSmUIActivityMissionDlg::DoChallenge() {
  const SGodMissionInfo* stage = StageForRun();
  // The activity is marked open only when PrepareIfFree returns true, so a refused run leaves the
  // battle presentation untouched.
  if (stage != nullptr && PrepareIfFree(*stage, "今天的免费次数已经用完！")) g_BattlePresentMng.SetActivityOpen();
}

void CSmUIActivityMissionDlg::DoFastDo() {
  HideItemTips();
  const SGodMissionInfo* stage = StageForRun();
  if (stage == nullptr) return;
  // A sweep needs a free entry left. This comes after the selection and stamina tests, so the
  // message appears only for a stage that could otherwise run.
  if (!stage->IsCanFreeEnter()) {
    ShowMsgBox(UTF8ToGB18030("今天的免费次数已经用完！"));
    return;
  }
  SendSweep(stage->m_MissionID);
}

void CSmUIActivityMissionDlg::DoAgain() {
  // The stage is only a gate here: its pointer is not passed on, and RunAgain gets just the
  // message for used-up entries.
  if (StageForRun() != nullptr && RunAgain("该副本今日进入次数已经用完！")) g_BattlePresentMng.SetActivityOpen();
}
