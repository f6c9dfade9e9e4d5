// The battle failure dialog: its buttons by the menu open levels, the
// first-recharge offer after repeated losses, and the ways out of the
// mission.
#include "game/dialogs/missions/CSmUIMissionFail.h"

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/GameLayerOps.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The menu open levels of strengthening, comprehension and soul summoning.
constexpr int kStrengthenMenu = 4;
constexpr int kSkillMenu = 3;
constexpr int kSummonMenu = 0;
constexpr int kFailLeaveReason = 11;

}  // namespace

bool CSmUIMissionFail::BuildDlg() {
  if (!BuildByXml("ui_mission_failure_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  const struct {
    const char* name;
    void (CSmUIMissionFail::*handler)();
  } buttons[] = {
      {"bt_QiangHua", &CSmUIMissionFail::OnQiangHuaClicked}, {"bt_QiangHua2", &CSmUIMissionFail::OnQiangHuaClicked},
      {"bt_CanWu", &CSmUIMissionFail::OnCanWuClicked},       {"bt_CanWu2", &CSmUIMissionFail::OnCanWuClicked},
      {"bt_WuXing", &CSmUIMissionFail::OnWuXingClicked},     {"bt_WuXing2", &CSmUIMissionFail::OnWuXingClicked},
      {"bt_ZhaoHun", &CSmUIMissionFail::OnZhaoHunClicked},   {"bt_ZhaoHun2", &CSmUIMissionFail::OnZhaoHunClicked},
      {"close_bt", &CSmUIMissionFail::OnCloseClicked},
  };
  for (const auto& button : buttons) RegisterCallFunc(button.name, static_cast<gx::SEL_CALLFUNC>(button.handler));
  return true;
}

void CSmUIMissionFail::ShowFail(bool show, bool lostTwice) {
  setVisible(show);
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  const unsigned level = player != nullptr ? static_cast<unsigned>(player->m_CharInfo.GetClientShowLevel()) : 1;
  const auto& open = gFormulaPara_Orlyx.m_MenuOpenLevels;
  const struct {
    const char* name;
    bool enabled;
  } buttons[] = {
      {"bt_QiangHua", level >= open[kStrengthenMenu]},
      {"bt_CanWu", level >= open[kSkillMenu]},
      {"bt_ZhaoHun", level >= open[kSummonMenu]},
      {"bt_WuXing", false},
  };
  for (const auto& button : buttons) {
    if (gx::GxMenuItem* item = GetMenuItem(button.name)) item->setEnabled(button.enabled);
  }
  CSmUIBase* ui = GetUI();
  if (lostTwice && ui != nullptr && !ui->m_UIDoKeepingDlg.IsFirstRechargeTaken()) ui->m_UIMain.OnShouChongClicked();
  if (CGameLayerOps* game = GetGameLayerOps()) game->SetMissionExitType(kExitNone);
}

void CSmUIMissionFail::Leave() {
  setVisible(false);
  GetSceneHooks().LeaveMissionScene(kFailLeaveReason);
}

void CSmUIMissionFail::LeaveFor(int exitType) {
  Leave();
  g_BattlePresentMng.ExitBattleShow(false);
  if (exitType == kExitNone) {
    DropBattleBackground();
  } else if (CGameLayerOps* game = GetGameLayerOps()) {
    game->SetMissionExitType(exitType);
  }
}

void CSmUIMissionFail::DropBattleBackground() {
  // Otherwise it would cover the map and its main screen with an empty frame
  // that nothing closes.
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(false, false);
}

void CSmUIMissionFail::OnQiangHuaClicked() { LeaveFor(kExitStrengthen); }

void CSmUIMissionFail::OnCanWuClicked() { LeaveFor(kExitSkills); }

void CSmUIMissionFail::OnWuXingClicked() { LeaveFor(kExitNone); }

void CSmUIMissionFail::OnZhaoHunClicked() { LeaveFor(kExitSummon); }

void CSmUIMissionFail::OnCloseClicked() {
  g_BattlePresentMng.ExitBattleShow(true);
  Leave();
  DropBattleBackground();
}

void CSmUIMissionFail::gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) {
  const bool shown = isVisible();
  CSmUIXMLBase::gxTouchEnded(touch, event);
  // A button's own handler has already closed the dialog.
  if (!shown || !isVisible()) return;
  // Unlike the close button it leaves the battle view to the map's build.
  setVisible(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UINewHand.EndNewHand();
  GetSceneHooks().LeaveMissionScene(kFailLeaveReason);
}
