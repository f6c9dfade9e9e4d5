#include "tools/sample/road/SampleRoadApp.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>

#include "account_kit/VelnorHttpClient.h"
#include "app/client/AppController.h"
#include "game/dialogs/login/VnSDKBridge.h"
#include "gx/platform/GxTime.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/platform/linux/GxMainRunLoop.h"
#include "gx/scene/GxDirector.h"

namespace {

constexpr long kPageSeconds = 5;
std::atomic<int> g_nPagesFetched{0};

// While the game stands still (the kit's sign-in stops the frame loop until
// the kit answers) the frame timer fires on without the player's tick, which
// holds game time to the wall clock's: off screen those frames would pass at
// once, before any server could answer. On every turn of the main run loop
// the game time gained while the game stands still is held to the clock's.
void HoldStandingFramesToTheClock() {
  static CRoadPlayer::Clock::time_point s_Wall = CRoadPlayer::Clock::now();
  static std::int64_t s_Game = gx::GxTime::nowMicroseconds();
  const std::int64_t game = gx::GxTime::nowMicroseconds();
  const auto* director = gx::GxDirector::hasSharedDirector()
                             ? dynamic_cast<gx::GxDisplayLinkDirector*>(gx::GxDirector::sharedDirector())
                             : nullptr;
  if (director != nullptr && !director->isAnimating() && game > s_Game)
    std::this_thread::sleep_until(s_Wall + std::chrono::microseconds(game - s_Game));
  s_Wall = CRoadPlayer::Clock::now();
  s_Game = game;
  gx::GxMainRunLoop::post(&HoldStandingFramesToTheClock);
}

}  // namespace

int RoadPagesFetched() { return g_nPagesFetched; }

std::string RoadPictureFolder(const std::string& option) {
  if (option.empty() || option.back() == '/') return option;
  return option + '/';
}

bool CSampleRoadApp::applicationDidFinishLaunching() {
  if (!AppDelegate::applicationDidFinishLaunching()) return false;
  const gx::GxGLSurface* surface = gx::GxGLSurface::shared();
  m_bPlays = surface != nullptr && !surface->isWindowed();
  // No browser here: the kit's pages write their addresses down and fetch
  // them, as a browser showing the page would (on the sample's payment site
  // the visit pays).
  VnSDK_SetUrlOpener([](const std::string& url) {
    std::printf("road: opened %s\n", url.c_str());
    std::fflush(stdout);
    VelnorHttpClient::shared().get(url, kPageSeconds, [](const SVelnorHttpResult&) { ++g_nPagesFetched; });
    return true;
  });
  if (m_bPlays) {
    static const bool holding = (gx::GxMainRunLoop::post(&HoldStandingFramesToTheClock), true);
    (void)holding;
  }
  auto* player = new CRoadPlayer(m_Report, m_Start, m_bPlays, m_pStop);
  player->SetPictureFolder(m_strPictures);
  player->Start();
  player->release();  // held by the scheduler from here on
  return true;
}

int RunSampleRoad(CSampleRoadApp& app, const SClientOptions& options) {
  AppController controller;
  controller.SetHeadlessFrames(kRoadFrames);
  int status = controller.Run(options);
  VnSDK_SetUrlOpener(nullptr);
  app.GetReport().Print(stdout);
  // A count of frames asked for ends the run wherever the road is.
  if (status == 0 && app.Plays() && options.m_uFrames == 0 && !app.GetReport().m_bReachedEnd) status = 1;
  return status;
}
