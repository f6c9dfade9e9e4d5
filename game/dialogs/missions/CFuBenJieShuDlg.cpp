// The dungeon-end dialog: its build, showing with the level hint, and its
// two buttons.
#include "game/dialogs/missions/CFuBenJieShuDlg.h"

#include "game/data/TextConvert.h"
#include "game/dialogs/missions/HintGlow.h"
#include "game/dialogs/missions/MissionKinds.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeEffect.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// Below this level the leave button carries the tutorial hint.
constexpr int kHintBelowLevel = 15;
// Leaving a mission scene through its end dialog.
constexpr int kDungeonLeaveReason = 11;

}  // namespace

bool CFuBenJieShuDlg::BuildDlg() {
  if (!BuildByXml("ui_FuBenJieShu.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_anniu0", gx::gxSelector(&CFuBenJieShuDlg::OnContinueClicked));
  RegisterCallFunc("bt_anniu1", gx::gxSelector(&CFuBenJieShuDlg::OnLeaveClicked));
  SetLabelText(GetLabel("txt_1"), "%s", UTF8ToGB18030("是否继续").c_str());
  // The layout has a third button that this dialog gives no handler, so it is hidden.
  if (gx::GxMenuItem* unused = GetMenuItem("bt_anniu2")) unused->setVisible(false);
  return true;
}

void CFuBenJieShuDlg::ShowDlg() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without a player the level counts as 1, which shows the hint.
  const int level = player != nullptr ? player->m_CharInfo.GetClientShowLevel() : 1;
  gx::GxMenuItem* leave = GetMenuItem("bt_anniu1");
  // Set anew at each showing, because the level may have changed: level 14 gets the hint, while
  // level 15 passes -1 in place of an effect.
  if (leave != nullptr) ResetNodeEffect(leave, level < kHintBelowLevel ? kHintEffect : -1, kNodeEffectZ, kHintTag);
  setVisible(true);
}

// The kind of the stored mission id picks the dialog that repeats the run, and the first matching
// test wins. An id of no known kind, or no UI root, starts nothing. The dialog closes in every
// case, also when the chosen DoAgain refuses the run.
void CFuBenJieShuDlg::OnContinueClicked() {
  const uint32_t id = m_CurMissionID;
  if (CSmUIBase* ui = GetUI()) {
    if (IsNormalMission(id)) {
      ui->m_UIMissionSelDlg.DoAgain();
    } else if (IsJingYingMission(id)) {
      ui->m_UIJingYingMissionSelDlg.DoAgain();
    } else if (IsActivityMission(id)) {
      ui->m_UIActivityMissionDlg.DoAgain();
    } else if (IsBigHeroMission(id)) {
      ui->m_UIBigHeroDlg.GetBigHeroChild2Dlg()->DoAgain();
    }
  }
  setVisible(false);
}

// Asks the scene hooks to leave before the dialog hides itself.
void CFuBenJieShuDlg::OnLeaveClicked() {
  GetSceneHooks().LeaveMissionScene(kDungeonLeaveReason);
  setVisible(false);
}
