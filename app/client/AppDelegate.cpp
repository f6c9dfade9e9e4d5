#include "app/client/AppDelegate.h"

#include <cstdlib>
#include <ctime>

#include "account_kit/VelnorMainQueue.h"
#include "app/client/ChatVoiceOnDevice.h"
#include "app/client/DeviceIdentityOnDevice.h"
#include "app/client/NetworkStatusOnDevice.h"
#include "audio/AudioEngine.h"
#include "game/dialogs/login/SmUIHttpUpdate.h"
#include "game/shell/CSmGameLayer.h"
#include "game/state/GameData.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/ScreenOneToOne.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/platform/linux/GxMainRunLoop.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScene.h"

int g_ImageGlobalScale = 1;

bool IsImageGlobalScale() { return g_ImageGlobalScale > 1; }

namespace {

constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;

// Runs what the account kit's background work handed to the main thread, and
// its due timers, on every turn of the main run loop: like the device's main
// queue it turns also while the frame loop stands still (the kit's sign-in).
void PumpKitQueue() {
  VelnorMainQueue::shared().pump();
  gx::GxMainRunLoop::post(&PumpKitQueue);
}

// Once a process: the pump keeps itself going from then on.
void StartKitQueuePump() {
  static const bool started = (gx::GxMainRunLoop::post(&PumpKitQueue), true);
  (void)started;
}

}  // namespace

void AppDelegate::DesignSizeFor(float frameWidth, float frameHeight, float* width, float* height) {
  *width = kDesignWidth;
  *height = kDesignHeight;
  if (frameHeight > 0 && frameWidth / frameHeight > kDesignWidth / kDesignHeight) {
    *width = frameWidth / frameHeight * kDesignHeight;
  }
}

bool AppDelegate::applicationDidFinishLaunching() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  gx::GxDirector* director = gx::GxDirector::sharedDirector();
  gx::GxEGLView* view = gx::GxEGLView::sharedOpenGLView();
  director->setOpenGLView(view);
  const gx::GxSize frame = view->getFrameSize();
  g_bScreenOneToOne = frame.height == kDesignHeight && frame.width >= kDesignWidth;
  director->setContentScaleFactor(IsImageGlobalScale() ? 0.5f : 1.0f);
  float width = 0;
  float height = 0;
  DesignSizeFor(frame.width, frame.height, &width, &height);
  g_ScreenOffset = gx::GxPoint((width - kDesignWidth) / 2, 0);
  view->setDesignResolutionSize(width, height, gx::kResolutionShowAll);
  g_ScreenSize = gx::GxSize(width, height);
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 30);
  // The update screen's question names the network the download would use.
  static CNetworkStatusOnDevice s_NetworkStatus;
  SetNetworkStatusSource(&s_NetworkStatus);
  // The chat window records and plays voice lines on the device.
  static CChatVoiceOnDevice s_ChatVoice;
  SetChatVoiceDevice(&s_ChatVoice);
  // The game layer reports the device's identity texts to the game server.
  static CDeviceIdentityOnDevice s_DeviceIdentity;
  SetDeviceIdentitySource(&s_DeviceIdentity);

  gx::GxScene* scene = gx::GxScene::create();
  StartGame(scene);
  StartKitQueuePump();
  director->runWithScene(scene);
  return true;
}

void AppDelegate::StartGame(gx::GxScene* scene) {
  auto* layer = new CSmGameLayer();
  layer->autorelease();
  layer->SetGlobalScene(scene);
  scene->addChild(layer, 0);
}

void AppDelegate::applicationDidEnterBackground() {
  gx::GxDirector::sharedDirector()->stopAnimation();
  PauseMusic();
  PauseEffects();
}

void AppDelegate::applicationWillEnterForeground() {
  gx::GxDirector::sharedDirector()->startAnimation();
  if (g_GameData.m_sSettings.m_nMusicOn != 0) {
    ResumeMusic();
  }
  if (g_GameData.m_sSettings.m_nSoundEffectOn != 0) {
    ResumeEffects();
  }
}

void AppDelegate::PauseMusic() { gxaudio::AudioEngine::sharedEngine()->pauseBackgroundMusic(); }
void AppDelegate::PauseEffects() { gxaudio::AudioEngine::sharedEngine()->pauseAllEffects(); }
void AppDelegate::ResumeMusic() { gxaudio::AudioEngine::sharedEngine()->resumeBackgroundMusic(); }
void AppDelegate::ResumeEffects() { gxaudio::AudioEngine::sharedEngine()->resumeAllEffects(); }
