#include "tools/sample/road/SampleRoadApp.h"

#include <cstdio>

#include "app/client/AppController.h"
#include "game/dialogs/login/VnSDKBridge.h"
#include "gx/platform/linux/GxGLSurface.h"

bool CSampleRoadApp::applicationDidFinishLaunching() {
  if (!AppDelegate::applicationDidFinishLaunching()) return false;
  const gx::GxGLSurface* surface = gx::GxGLSurface::shared();
  m_bPlays = surface != nullptr && !surface->isWindowed();
  // No browser here: the kit's pages write their addresses down instead.
  VnSDK_SetUrlOpener([](const std::string& url) {
    std::printf("road: opened %s\n", url.c_str());
    std::fflush(stdout);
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
