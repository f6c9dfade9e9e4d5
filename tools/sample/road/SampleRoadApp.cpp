#include "tools/sample/road/SampleRoadApp.h"

#include <atomic>
#include <cstdio>

#include "account_kit/VelnorHttpClient.h"
#include "app/client/AppController.h"
#include "game/dialogs/login/VnSDKBridge.h"
#include "gx/platform/linux/GxGLSurface.h"

namespace {

constexpr long kPageSeconds = 5;
std::atomic<int> g_nPagesFetched{0};

}  // namespace

int RoadPagesFetched() { return g_nPagesFetched; }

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
