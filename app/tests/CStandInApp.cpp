#include "app/tests/CStandInApp.h"

#include <cstdlib>
#include <ctime>

#include "app/tests/CStandInLayer.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScene.h"

void CStandInApp::DesignSizeFor(float frameWidth, float frameHeight, float* width,
                                float* height) {
  *height = 640.0f;
  *width = 960.0f;
  // Compares with 3:2 by cross-multiplying: 1136 * 2 = 2272 exceeds 640 * 3 = 1920, so the width
  // grows to 1136. The height check keeps a zero out of the division.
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
  // The design takes on the aspect of a wide frame, so showing all of it leaves no bars there; a
  // 1024x768 frame keeps 960x640 and does get them.
  DesignSizeFor(frame.width, frame.height, &width, &height);
  view->setDesignResolutionSize(width, height, gx::kResolutionShowAll);
  director->setDisplayStats(false);
  // 30 frames a second.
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
