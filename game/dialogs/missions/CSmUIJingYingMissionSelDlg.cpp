// The elite stage dialog: its build, its opening at a chosen stage and its
// run rules without purchases.
#include "game/dialogs/missions/CSmUIJingYingMissionSelDlg.h"

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/CExcelTableMissionZhangTable.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/state/GameData.h"
#include "gx/platform/GxLog.h"

// Loads the same layout as the stage dialog, so the controls this dialog has no use for are hidden
// here by name. A failed load returns before any lookup.
bool CSmUIJingYingMissionSelDlg::BuildDlg() {
  if (!BuildByXml("ui_mission_sel_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  BindButtons(false);
  for (const char* name : {"bt_tili_info", "txt_di1", "lab_baoxiang_number", "bt_saodang"}) HideNamed(name);
  LookUpControls();
  PlaceTaskSign(0);
  return true;
}

const CExcelTableMissionZhangTable& CSmUIJingYingMissionSelDlg::GetZhangTable() const {
  return g_JYMissionZhangTable;
}

// Writes to the stage dialog's flag, not this object's own; without SetStageDlg the value is
// dropped. The inherited OnClose also comes through here, so closing this dialog clears that flag.
void CSmUIJingYingMissionSelDlg::WriteCanFastDo(bool canFastDo) {
  if (m_pStageDlg != nullptr) m_pStageDlg->SetCanFastDo(canFastDo);
}

void CSmUIJingYingMissionSelDlg::ShowSelMission(const SGS2CCJingYingItemSel& selection) {
  if (selection.m_Open == 0) {
    ShowMsgBox(UTF8ToGB18030("该精英副本还没打开，不能前往"));
    return;
  }
  OpenOver(selection.m_Chapters);
  // Set after OpenOver and followed by ShowCurZhang rather than ShowDlg, whose default choice
  // could replace the server's chapter.
  m_nCurZhangID = static_cast<int>(selection.m_ChapterID);
  // Stage numbers count from 1 and slots from 0: stage 3 selects slot 2.
  m_nSelSlot = static_cast<int>(selection.m_MissionNumber - 1);
  ShowCurZhang();
}

void CSmUIJingYingMissionSelDlg::DoChallenge() {
  const SGodMissionInfo* stage = SelectedStage();
  if (stage == nullptr || !HasStamina()) return;
  g_GameData.m_byCurConsumeKind = kConsumeKind;
  if (PrepareIfFree(*stage, "今天的免费次数已经用完！")) g_BattlePresentMng.SetJingYingOpen();
}

void CSmUIJingYingMissionSelDlg::DoAgain() {
  if (SelectedStage() == nullptr || !HasStamina()) return;
  g_GameData.m_byCurConsumeKind = kConsumeKind;
  // The elite mark is set only when a request really went out.
  if (RunAgain("该副本今日进入次数已经用完！")) g_BattlePresentMng.SetJingYingOpen();
}
