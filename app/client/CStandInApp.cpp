/*
 * Launches a scene holding a single CStandInLayer, with the screen geometry worked out from the
 * frame size. The globals for scale, offset and size are set before the layer is created, so it
 * can already read them. Background and foreground changes just stop and restart the director's
 * animation.
 */
#include "app/client/CStandInApp.h"

#include <cstdlib>
#include <ctime>

#include "app/client/CStandInLayer.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/ScreenOneToOne.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScene.h"

void CStandInApp::DesignSizeFor(float frameWidth, float frameHeight, float* width,
                                float* height) {
  *height = 640.0f;
  *width = 960.0f;
  // The 3 : 2 test is cross-multiplied to avoid a division. A 1280 × 720 frame gives 2560 > 2160,
  // so the width becomes about 1137.8; a 1024 × 768 frame keeps 960.
  if (frameHeight > 0 && frameWidth * 2 > frameHeight * 3) {
    *width = 640.0f * frameWidth / frameHeight;
  }
}

bool CStandInApp::applicationDidFinishLaunching() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  gx::GxDirector* director = gx::GxDirector::sharedDirector();
  gx::GxEGLView* view = gx::GxEGLView::sharedOpenGLView();
  director->setOpenGLView(view);
  const gx::GxSize frame = view->getFrameSize();
  director->setContentScaleFactor(1.0f);
  float width = 0;
  float height = 0;
  g_bScreenOneToOne = frame.height == 640.0f && frame.width >= 960.0f;
  DesignSizeFor(frame.width, frame.height, &width, &height);
  // Half the extra width, which centres the 960-wide area: about 88.9 for a design width of
  // 1137.8.
  g_ScreenOffset = gx::GxPoint((width - 960.0f) / 2, 0);
  view->setDesignResolutionSize(width, height, gx::kResolutionShowAll);
  g_ScreenSize = gx::GxSize(width, height);
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 30);

  gx::GxScene* scene = gx::GxScene::create();
  scene->addChild(CStandInLayer::create());
  director->runWithScene(scene);
  return true;
}

void CStandInApp::applicationDidEnterBackground() {
  gx::GxDirector::sharedDirector()->stopAnimation();
}

void CStandInApp::applicationWillEnterForeground() {
  gx::GxDirector::sharedDirector()->startAnimation();
}
