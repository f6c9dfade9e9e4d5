/*
 * Takes the game from the finished update to the login screen, one step per scheduled call of
 * UpdateLoading. The first step loads the tables, settings and sound index and puts the scene and
 * the UI root on the layer; each later call builds one more part of the UI root until it is
 * complete. m_nLoadingStep carries the progress between calls: zero before the first step, then
 * the number of the next UI step, or a negative value while building is held back.
 */
#include "game/data/CAtEffectMng.h"
#include "game/data/DataTableCatalogue.h"
#include "game/scene/CSmScene.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/NetMessageProcessor.h"
#include "game/state/GameData.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/SmSoundMng.h"
#include "game/ui/SoundPlaying.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"

#include "game/data/CSmFileUtils.h"

namespace {

constexpr int kUpdateStageLoading = 4;
constexpr int kUpdateStageDone = 0;
constexpr int kFreeSpaceMegabytes = 50;
// The negative steps hold the UI building back, because UpdateLoading builds only from zero up.
// Unpacking goes back to step 1 when it ends; the step for missing space is not left again here.
constexpr int kStepUnpacking = -1;
constexpr int kStepNoSpace = -2;

}  // namespace

void CSmGameLayer::LoadDataTables() { LoadTableFiles(GetDataTableCatalogue(), kDataTableFolder); }

// Runs once: it leaves m_nLoadingStep at 1 or below zero, so the zero test in UpdateLoading does
// not pass again.
void CSmGameLayer::RunFirstLoadingStep() {
  m_Screens.SetUpdateStage(kUpdateStageLoading);
  m_Screens.SetUpdateProgress(0);
  if (gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils()) {
    files->LoadConfig();
  }
  if (CSmGUIImagesetMng* imagesets = GetImagesetMng()) {
    imagesets->LoadImagesets();
  }
  LoadDataTables();
  g_NetMessageProcessor.RegisterLoginServerHandlers();
  gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
  // A device with no saved choice starts with both music and sound effects on.
  g_GameData.m_sSettings.m_nMusicOn = settings->getBoolForKey("bg_music", true) ? 1 : 0;
  g_GameData.m_sSettings.m_nSoundEffectOn = settings->getBoolForKey("sound_effect", true) ? 1 : 0;
  PlayBgMusic("bg_login.mp3", true);

  m_pScene->Init();
  m_pScene->setAnchorPoint(gx::GxPoint(0, 0));
  addChild(m_pScene, 0);
  m_Screens.AddUIRoot(this);
  m_Screens.BuildUIRootStep(0);
  m_nLoadingStep = 1;

  if (CAtEffectMng* effects = GetEffectMng()) {
    effects->Load();
  }
  GetAtAttackMng()->Load();
  if (CSmSoundMng* sounds = GetSoundMng()) {
    sounds->LoadSoundIndex();
  }
  // The saved step reaches 1 only after UpdatePreload has finished, so an unpacking that was
  // interrupted starts again on the next run.
  if (GetSavedPreloadStep() < 1) {
    if (!HasFreeSpace(kFreeSpaceMegabytes)) {
      m_nLoadingStep = kStepNoSpace;
      return;
    }
    m_nLoadingStep = kStepUnpacking;
    m_Screens.StartPreload(1);
  }
  if (gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils()) {
    files->SetUnZipAll();
  }
}

void CSmGameLayer::UpdateLoading(float) {
  if (!m_Screens.IsUpdateComplete()) {
    return;
  }
  if (m_nLoadingStep == 0) {
    RunFirstLoadingStep();
  }
  if (m_nLoadingStep == kStepUnpacking) {
    if (!m_Screens.UpdatePreload()) {
      return;
    }
    m_nLoadingStep = 1;
    GetUIRoot().m_UIPreloadDlg.ShowPreload(false);
    SavePreloadStep(1);
  }
  if (m_nLoadingStep >= 0) {
    m_Screens.BuildUIRootStep(m_nLoadingStep);
    ++m_nLoadingStep;
    // The multiplication comes first to keep the integer division from giving zero: with 20 build
    // steps, a counter of 5 gives 500 / 20 = 25 percent.
    m_Screens.SetUpdateProgress(m_nLoadingStep * 100 / kBuildSteps);
    if (m_Screens.IsUIRootBuilt()) {
      m_Screens.SetUpdateStage(kUpdateStageDone);
      m_Screens.HideUpdate();
      OnLoadingDone();
    }
  }
}

bool CSmGameLayer::OnLoadingDone() {
  // Without this the selector would keep firing with a step above zero and go on building past the
  // last UI step.
  gx::GxDirector::sharedDirector()->getScheduler()->unscheduleSelector(
      gx::gxSelector(&CSmGameLayer::UpdateLoading), this);
  m_Screens.HideLogo();
  m_Screens.ShowLogin();
  m_bCanQuit = true;
  return true;
}
