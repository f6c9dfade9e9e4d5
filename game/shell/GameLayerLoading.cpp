#include "audio/sound_mng/SmSoundMng.h"
#include "game/data/CAtEffectMng.h"
#include "game/data/DataTableCatalogue.h"
#include "game/scene/CSmScene.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/NetMessageProcessor.h"
#include "game/state/GameData.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/SoundPlaying.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"

#include "game/data/CSmFileUtils.h"

namespace {

constexpr int kUpdateStageLoading = 4;
constexpr int kUpdateStageDone = 0;
constexpr int kFreeSpaceMegabytes = 50;
constexpr int kStepUnpacking = -1;
constexpr int kStepNoSpace = -2;

}  // namespace

void CSmGameLayer::LoadDataTables() { LoadTableFiles(GetDataTableCatalogue(), kDataTableFolder); }

void CSmGameLayer::RunFirstLoadingStep() {
  m_pUi->SetUpdateStage(kUpdateStageLoading);
  m_pUi->SetUpdateProgress(0);
  if (gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils()) {
    files->LoadConfig();
  }
  if (CSmGUIImagesetMng* imagesets = GetImagesetMng()) {
    imagesets->LoadImagesets();
  }
  LoadDataTables();
  g_NetMessageProcessor.RegisterLoginServerHandlers();
  gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
  g_GameData.m_sSettings.m_nMusicOn = settings->getBoolForKey("bg_music", true) ? 1 : 0;
  g_GameData.m_sSettings.m_nSoundEffectOn = settings->getBoolForKey("sound_effect", true) ? 1 : 0;
  PlayBgMusic("bg_login.mp3", true);

  m_pScene->setAnchorPoint(gx::GxPoint(0, 0));
  addChild(m_pScene, 0);
  m_pUi->AddUIRoot(this);
  m_pUi->BuildUIRootStep(0);
  m_nLoadingStep = 1;

  if (CAtEffectMng* effects = GetEffectMng()) {
    effects->Load();
  }
  GetAtAttackMng()->Load();
  if (CSmSoundMng* sounds = GetSoundMng()) {
    sounds->LoadSoundIndex();
  }
  if (GetSavedPreloadStep() < 1) {
    if (!HasFreeSpace(kFreeSpaceMegabytes)) {
      m_nLoadingStep = kStepNoSpace;
      return;
    }
    m_nLoadingStep = kStepUnpacking;
    m_pUi->StartPreload(1);
  }
  if (gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils()) {
    files->SetUnZipAll();
  }
}

void CSmGameLayer::UpdateLoading(float) {
  if (!m_pUi->IsUpdateComplete()) {
    return;
  }
  if (m_nLoadingStep == 0) {
    RunFirstLoadingStep();
  }
  if (m_nLoadingStep == kStepUnpacking) {
    if (!m_pUi->UpdatePreload()) {
      return;
    }
    m_nLoadingStep = 1;
    GetUIRoot().m_UIPreloadDlg.ShowPreload(false);
    SavePreloadStep(1);
  }
  if (m_nLoadingStep >= 0) {
    m_pUi->BuildUIRootStep(m_nLoadingStep);
    ++m_nLoadingStep;
    m_pUi->SetUpdateProgress(m_nLoadingStep * 100 / kBuildSteps);
    if (m_pUi->IsUIRootBuilt()) {
      m_pUi->SetUpdateStage(kUpdateStageDone);
      m_pUi->HideUpdate();
      OnLoadingDone();
    }
  }
}

bool CSmGameLayer::OnLoadingDone() {
  gx::GxDirector::sharedDirector()->getScheduler()->unscheduleSelector(
      gx::gxSelector(&CSmGameLayer::UpdateLoading), this);
  m_pUi->HideLogo();
  m_pUi->ShowLogin();
  m_bCanQuit = true;
  return true;
}
