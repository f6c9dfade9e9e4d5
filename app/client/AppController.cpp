/*
 * Runs one session of the client from start to end: folders, GL surface, view size, launch, frame
 * loop, optional picture, teardown. The order matters, since each step uses what the earlier ones
 * set up, and the picture must be taken while the surface still exists. The life-cycle handlers
 * below go two ways: losing or gaining focus pauses or resumes the director directly, while
 * background and foreground changes are left to the application object, if there is one.
 */
#include "app/client/AppController.h"

#include <optional>

#include "app/client/ClientOptions.h"
#include "gx/platform/GxApplication.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxTime.h"
#include "gx/platform/linux/GxDirectorCaller.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/platform/linux/GxPngWriter.h"
#include "gx/scene/GxDirector.h"

int AppController::Run(const SClientOptions& options) {
  std::optional<gx::GxManualClock> frameClock;  // off screen, outlives the engine's end
  gx::GxApplication* application = gx::GxApplication::sharedApplication();
  if (!application) {
    gx::GxLog("no application object");
    return 1;
  }
  // An empty option leaves the platform's own folder in force. Both folders are set before the
  // launch, so code run from there on sees them.
  if (!options.m_strResourceRoot.empty()) {
    gx::gxSetBundleFolder(options.m_strResourceRoot);
  }
  if (!options.m_strWritableFolder.empty()) {
    gx::gxSetDataFolder(options.m_strWritableFolder);
  }
  if (!gx::GxGLSurface::open(
          {options.m_nWidth, options.m_nHeight, options.m_bWindowed, "Orlyx"})) {
    gx::GxLog("OpenGL ES 2.O is required.");
    return 1;
  }
  gx::GxGLSurface* surface = gx::GxGLSurface::shared();
  gx::GxLog("gx: surface size: %dx%d", surface->getWidth(), surface->getHeight());
  gx::GxEGLView* view = gx::GxEGLView::sharedOpenGLView();
  view->setFrameSize(static_cast<float>(surface->getWidth()),
                     static_cast<float>(surface->getHeight()));
  // Must be switched on before the loop, because the picture is taken from the kept last frame
  // once the loop has ended.
  surface->setKeepFrames(!options.m_strPngPath.empty());
  // A manual clock that is already installed stays in charge; a window keeps real time.
  if (!surface->isWindowed() && gx::GxTime::manualClock() == nullptr) {
    frameClock.emplace();
  }

  application->run();
  unsigned frames = options.m_uFrames;
  if (frames == 0 && !surface->isWindowed()) {
    frames = m_uHeadlessFrames;  // nobody can close an off-screen surface
  }
  gx::GxDirectorCaller::runMainLoop(this, frames);

  int result = 0;
  if (!options.m_strPngPath.empty()) {
    // Looked up again instead of reusing the earlier pointer, as the surface may be gone after the
    // loop; that case and an empty frame both give result 1, and the teardown still runs.
    const gx::GxGLSurface* last = gx::GxGLSurface::shared();
    if (!last || last->lastFrame().empty()) {
      gx::GxLog("no frame was drawn: %s not written", options.m_strPngPath.c_str());
      result = 1;
    } else if (!gx::GxPngWriter::write(options.m_strPngPath, last->getWidth(),
                                       last->getHeight(), last->lastFrame())) {
      result = 1;
    }
  }
  if (gx::GxDirector::hasSharedDirector()) {
    gx::GxDirector* director = gx::GxDirector::sharedDirector();
    director->end();
    // The frame loop is over, so the turn that carries out end() has to be made by hand.
    director->mainLoop();  // purges the director, ends the view and the surface
  }
  gx::GxGLSurface::close();
  return result;
}

void AppController::applicationWillResignActive() {
  gx::GxDirector::sharedDirector()->pause();
}

void AppController::applicationDidBecomeActive() {
  gx::GxDirector::sharedDirector()->resume();
}

void AppController::applicationDidEnterBackground() {
  if (gx::GxApplication* application = gx::GxApplication::sharedApplication()) {
    application->applicationDidEnterBackground();
  }
}

void AppController::applicationWillEnterForeground() {
  if (gx::GxApplication* application = gx::GxApplication::sharedApplication()) {
    application->applicationWillEnterForeground();
  }
}

void AppController::applicationWillTerminate() {}
