#include "game/dialogs/root/CSmUIBase.h"

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/ui/DialogHooks.h"

namespace {

CSmUIBase* g_pUIBase = nullptr;

}  // namespace

CSmUIBase* GetUI() { return g_pUIBase; }

CSmBulletinManage* GetClientBulletinSystem() { return g_pUIBase != nullptr ? &g_pUIBase->m_BulletinManage : nullptr; }

CSmUIBase::CSmUIBase() {
  g_pUIBase = this;
  m_bIsBuild = false;
  // The framework's touched controls go to the tutorial; clicks wait while a
  // menu animation flies in.
  SetDialogHooks(&m_DialogLink);
  // The big-hero pages open the root's item tip.
  m_UIBigHeroDlg.GetBigHeroChild1Dlg()->SetItemTip(&m_UIItemTip);
  m_UIBigHeroDlg.GetBigHeroChild2Dlg()->SetItemTip(&m_UIItemTip);
  InstallTopBar();
  InstallMail();
  InstallChat();
  InstallCompetition();
  InstallTutorial();
  InstallNpcDialogs();
  InstallShops();
  InstallActivities();
  InstallRewards();
  InstallMissionDialogs();
  InstallTeamExpedition();
}

CSmUIBase::~CSmUIBase() {
  g_pUIBase = nullptr;
  g_BattlePresentMng.SetHooks(nullptr);
  if (&GetSkillSystemUi() == &m_SkillUi) SetSkillSystemUi(nullptr);
  if (&GetDialogHooks() == &m_DialogLink) SetDialogHooks(nullptr);
  UninstallMail();
  UninstallChat();
  // The dialogs are members: they leave the node tree (and the touch
  // dispatcher, the scheduler and the action manager) and the boxes let go
  // of their callback targets while every dialog still exists.
  m_UIMessageBox.setVisible(false);
  removeAllChildrenWithCleanup(true);
}

bool CSmUIBase::gxTouchBegan(gx::GxTouch*, gx::GxEvent*) { return isVisible(); }
