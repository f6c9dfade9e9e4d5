#include "game/dialogs/root/CSmUIBase.h"

#include <functional>
#include <string>
#include <utility>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/login/LoginScreenHooks.h"
#include "game/ui/DialogHooks.h"

namespace {

CSmUIBase* g_pUIBase = nullptr;

// The answers of a box asked with functions: the box keeps it alive until
// it has answered.
class CBoxAnswers : public gx::GxObject {
 public:
  CBoxAnswers(std::function<void()> onOk, std::function<void()> onCancel)
      : m_OnOk(std::move(onOk)), m_OnCancel(std::move(onCancel)) {}
  void OnOk() { m_OnOk(); }
  void OnCancel() { m_OnCancel(); }

 private:
  std::function<void()> m_OnOk;
  std::function<void()> m_OnCancel;
};

// The login screens' message box: a question when an answer is wanted,
// else a floating notice.
void ShowLoginScreenMsg(const std::string& text, bool okCancel, std::function<void()> onOk,
                        std::function<void()> onCancel) {
  CSmUIBase* ui = GetUI();
  if (!ui) return;
  const gx::SEL_CALLFUNC ok = onOk ? gx::gxSelector(&CBoxAnswers::OnOk) : nullptr;
  const gx::SEL_CALLFUNC cancel = onCancel ? gx::gxSelector(&CBoxAnswers::OnCancel) : nullptr;
  auto* answers = new CBoxAnswers(std::move(onOk), std::move(onCancel));
  ui->m_UIMessageBox.ShowMsg(text, okCancel, answers, ok, cancel, false);
  answers->release();
}

}  // namespace

CSmUIBase* GetUI() { return g_pUIBase; }

CSmBulletinManage* GetClientBulletinSystem() { return g_pUIBase != nullptr ? &g_pUIBase->m_BulletinManage : nullptr; }

CSmUIBase::CSmUIBase() {
  g_pUIBase = this;
  // The framework's touched controls go to the tutorial; clicks wait while a
  // menu animation flies in.
  SetDialogHooks(&m_DialogLink);
  // The login road's screens are the root's dialogs.
  SLoginScreenHooks& hooks = GetLoginScreenHooks();
  hooks.m_ShowMsg = &ShowLoginScreenMsg;
  hooks.m_ShowLoading = [this](bool show) { m_UILoading.setVisible(show); };
  hooks.m_SetLoadingProgress = [this](int progress) { m_UILoading.SetProgress(progress); };
  hooks.m_SetNoAutoProgress = [this](bool noAuto) { m_UILoading.setNoAutoProgress(noAuto); };
  hooks.m_StartPreload = [this](int mode) { m_UIPreloadDlg.StartPreload(mode); };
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
  SLoginScreenHooks& hooks = GetLoginScreenHooks();
  hooks.m_ShowMsg = nullptr;
  hooks.m_ShowLoading = nullptr;
  hooks.m_SetLoadingProgress = nullptr;
  hooks.m_SetNoAutoProgress = nullptr;
  hooks.m_StartPreload = nullptr;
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
