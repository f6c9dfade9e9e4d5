/*
 * Runs the frame loop and owns what it works with: scheduler, action manager, input dispatchers
 * and scene stack. Each mainLoop call either carries out a shutdown asked for by end or draws one
 * frame, after which it pops the autorelease pool. A frame measures the elapsed time, updates the
 * scheduler, switches to a waiting scene and then visits the running one. Scene changes and
 * shutdown are only noted when requested and happen at fixed points of the loop, so the caller's
 * scene is not torn down under it.
 */
#include "gx/scene/GxDirector.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <typeinfo>

#include "gx/base/GxArray.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/base/GxNotificationCenter.h"
#include "gx/input/GxKeypadDispatcher.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/platform/GxAccelerometer.h"
#include "gx/platform/GxApplication.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/render/GxConfiguration.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxMat4.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTextureCache.h"
#include "gx/scene/GxActionManager.h"
#include "gx/scene/GxNode.h"
#include "gx/scene/GxScene.h"
#include "gx/scene/GxScheduler.h"

namespace gx {

namespace {

GxDirector* g_sharedDirector = nullptr;

// Outlives the director: a cache registers once, when it is first made.
void (*g_cachePurges[static_cast<int>(GxCachePurgeRank::Count)])() = {};

// Whole seconds and microseconds between two readings.
float secondsBetween(const GxTimeValue& from, const GxTimeValue& to) {
  // Each part is subtracted before the conversion, as a float cannot hold a full clock reading to
  // the microsecond. From 10 s 900000 to 11 s 100000 gives 1 - 0.8 = 0.2.
  return static_cast<float>(to.seconds - from.seconds) +
         static_cast<float>(to.microseconds - from.microseconds) / 1000000.0f;
}

}  // namespace

GxDirector* GxDirector::sharedDirector() {
  if (!g_sharedDirector) {
    // The pointer is set before init runs, so code reached from init that asks for the shared
    // director gets this one instead of making a second.
    g_sharedDirector = new GxDisplayLinkDirector();
    g_sharedDirector->init();
  }
  return g_sharedDirector;
}

bool GxDirector::hasSharedDirector() { return g_sharedDirector != nullptr; }

void GxDirector::registerCachePurge(GxCachePurgeRank rank, void (*purge)()) {
  // There is one slot per rank: a later registration for the same rank replaces the earlier one.
  g_cachePurges[static_cast<int>(rank)] = purge;
}

GxDirector::GxDirector() = default;

bool GxDirector::init() {
  m_pobScenesStack = new GxArray();
  m_pobScenesStack->initWithCapacity(15);

  m_pScheduler = new GxScheduler();
  m_pActionManager = new GxActionManager();
  // Actions run before every other per-frame update.
  m_pScheduler->scheduleUpdateForTarget(m_pActionManager, std::numeric_limits<int>::min(),
                                        false);

  // Nodes reach both objects through these shared pointers, so setScheduler and setActionManager
  // must update them too.
  GxNode::setSharedScheduler(m_pScheduler);
  GxNode::setSharedActionManager(m_pActionManager);

  m_pTouchDispatcher = new GxTouchDispatcher();
  m_pTouchDispatcher->init();
  m_pKeypadDispatcher = new GxKeypadDispatcher();
  m_pAccelerometer = new GxAccelerometer();

  GxPoolManager::sharedPoolManager()->push();
  return true;
}

GxDirector::~GxDirector() {
  releaseStatsLabels();
  if (m_pRunningScene) {
    m_pRunningScene->release();
  }
  if (m_pNotificationNode) {
    m_pNotificationNode->release();
  }
  if (m_pobScenesStack) {
    m_pobScenesStack->release();
  }
  // The scenes are released above while the shared pointers are still set; the pointers are
  // cleared before the objects behind them can go.
  GxNode::setSharedScheduler(nullptr);
  GxNode::setSharedActionManager(nullptr);
  if (m_pScheduler) {
    m_pScheduler->release();
  }
  if (m_pActionManager) {
    m_pActionManager->release();
  }
  if (m_pTouchDispatcher) {
    m_pTouchDispatcher->release();
  }
  if (m_pKeypadDispatcher) {
    m_pKeypadDispatcher->release();
  }
  delete m_pAccelerometer;
  // The pools go last, so that anything autoreleased by the releases above still has a pool to
  // land in.
  GxPoolManager::sharedPoolManager()->pop();
  GxPoolManager::purgePoolManager();
  // After this, the next sharedDirector call builds a new director.
  if (g_sharedDirector == this) {
    g_sharedDirector = nullptr;
  }
}

long GxDirector::getClassTypeInfo() {
  static const long id = gxTypeNameHash(typeid(GxDirector).name());
  return id;
}

void GxDirector::setScheduler(GxScheduler* scheduler) {
  if (m_pScheduler != scheduler) {
    // The new scheduler is retained before the old one is released, in case the old one holds the
    // last other reference to it.
    if (scheduler) {
      scheduler->retain();
    }
    if (m_pScheduler) {
      m_pScheduler->release();
    }
    m_pScheduler = scheduler;
    GxNode::setSharedScheduler(scheduler);
  }
}

void GxDirector::setActionManager(GxActionManager* actionManager) {
  if (m_pActionManager != actionManager) {
    if (actionManager) {
      actionManager->retain();
    }
    if (m_pActionManager) {
      m_pActionManager->release();
    }
    m_pActionManager = actionManager;
    GxNode::setSharedActionManager(actionManager);
  }
}

void GxDirector::setTouchDispatcher(GxTouchDispatcher* touchDispatcher) {
  if (m_pTouchDispatcher != touchDispatcher) {
    if (touchDispatcher) {
      touchDispatcher->retain();
    }
    if (m_pTouchDispatcher) {
      m_pTouchDispatcher->release();
    }
    m_pTouchDispatcher = touchDispatcher;
  }
}

void GxDirector::setKeypadDispatcher(GxKeypadDispatcher* keypadDispatcher) {
  // With no test for the same object, the order matters: retaining first keeps the current
  // dispatcher alive when it is passed in again.
  if (keypadDispatcher) {
    keypadDispatcher->retain();
  }
  if (m_pKeypadDispatcher) {
    m_pKeypadDispatcher->release();
  }
  m_pKeypadDispatcher = keypadDispatcher;
}

// Takes ownership: the accelerometer is deleted, not released, so the caller must not delete it as
// well.
void GxDirector::setAccelerometer(GxAccelerometer* accelerometer) {
  if (m_pAccelerometer != accelerometer) {
    delete m_pAccelerometer;
    m_pAccelerometer = accelerometer;
  }
}

void GxDirector::setOpenGLView(GxEGLView* view) {
  // The view is the platform's single view object and outlives the director:
  // a replaced view is forgotten, not deleted.
  if (m_pobOpenGLView == view) {
    return;
  }
  m_pobOpenGLView = view;
  if (!view) {
    return;
  }
  // The size is read first because the statistics font and the projection set below are both
  // derived from it.
  m_obWinSizeInPoints = view->getDesignResolutionSize();
  createStatsLabel();
  setGLDefaultValues();
  view->setTouchDelegate(m_pTouchDispatcher);
  m_pTouchDispatcher->setDispatchEvents(true);
}

// Updates the size alone; matrices built from the old size stay until setProjection is called.
void GxDirector::updateWinSizeFromView() {
  if (m_pobOpenGLView) {
    m_obWinSizeInPoints = m_pobOpenGLView->getDesignResolutionSize();
  }
}

void GxDirector::setGLDefaultValues() {
  // Blending goes through the state cache, which must know what is in force.
  gxGLEnable(kGxGLServerState_AlphaBlend);
  // A source factor of one expects colours already multiplied by their alpha: half-transparent
  // white is 0.5 in all four channels.
  gxGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  GxGL::disable(GL_DEPTH_TEST);
  setProjection(m_eProjection);
  GxGL::clearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

void GxDirector::setProjection(gxDirectorProjection projection) {
  const float width = m_obWinSizeInPoints.width;
  const float height = m_obWinSizeInPoints.height;
  if (m_pobOpenGLView) {
    m_pobOpenGLView->setViewPortInPoints(0, 0, width, height);
  }
  switch (projection) {
    case kGxDirectorProjection2D:
      gxMatrixSelect(GxMatrixKind::Projection);
      gxMatrixLoadIdentity();
      // One unit is one point, with the origin at the bottom left.
      gxMatrixMultiply(gxMat4Orthographic(0, width, 0, height, -1024, 1024));
      gxMatrixSelect(GxMatrixKind::ModelView);
      gxMatrixLoadIdentity();
      break;
    case kGxDirectorProjection3D: {
      // From this distance a 60-degree view spans about the window height at z = 0: for a height
      // of 320, zEye is 276.7 and 2 × 276.7 × tan 30° is 319.5. Content at z = 0 therefore appears
      // at nearly its 2D size.
      const float zEye = height / 1.1566f;
      gxMatrixSelect(GxMatrixKind::Projection);
      gxMatrixLoadIdentity();
      gxMatrixMultiply(gxMat4Perspective(60, width / height, 0.1f, zEye * 2));
      gxMatrixSelect(GxMatrixKind::ModelView);
      gxMatrixLoadIdentity();
      gxMatrixMultiply(gxMat4LookAt(width / 2, height / 2, zEye, width / 2, height / 2, 0, 0, 1,
                                    0));
      break;
    }
    case kGxDirectorProjectionCustom:
      // No matrix is touched here: the delegate has to load them, and without one the current
      // matrices stay.
      if (m_pProjectionDelegate) {
        m_pProjectionDelegate->updateProjection();
      }
      break;
  }
  m_eProjection = projection;
}

void GxDirector::runWithScene(GxScene* scene) {
  // The scene is only queued here; the first drawScene enters it.
  pushScene(scene);
  startAnimation();
}

void GxDirector::pushScene(GxScene* scene) {
  // The scene being left stays on the stack and may be shown again, so the switch calls its onExit
  // but not its cleanup.
  m_bSendCleanupToScene = false;
  m_pobScenesStack->addObject(scene);
  // This pointer holds no reference of its own; setNextScene retains the scene when it becomes the
  // running one.
  m_pNextScene = scene;
}

// Only sets a flag, because the purge releases the running scene and the director, and the caller
// may be running inside either.
void GxDirector::end() { m_bPurgeDirectorInNextLoop = true; }

void GxDirector::pause() {
  if (m_bPaused) {
    return;
  }
  // The early return above protects this value: a second pause would otherwise save the
  // quarter-second interval, and resume would restore that.
  m_dOldAnimationInterval = m_dAnimationInterval;
  // Four frames a second while inactive.
  setAnimationInterval(1 / 4.0);
  m_bPaused = true;
}

void GxDirector::resume() {
  if (!m_bPaused) {
    return;
  }
  setAnimationInterval(m_dOldAnimationInterval);
  // Restarts the clock so that time spent paused stays out of the next delta, even when the
  // animation is stopped and the call above did not restart it.
  if (GxTime::getTimeOfDay(&m_LastUpdate, nullptr) != 0) {
    m_LastUpdate = GxTimeValue{};
  }
  m_bPaused = false;
  m_fDeltaTime = 0;
}

GxSize GxDirector::getWinSizeInPixels() const {
  return GxSize(m_obWinSizeInPoints.width * m_fContentScaleFactor,
                m_obWinSizeInPoints.height * m_fContentScaleFactor);
}

GxPoint GxDirector::getVisibleOrigin() const {
  return m_pobOpenGLView ? m_pobOpenGLView->getVisibleOrigin() : GxPoint(0, 0);
}

GxPoint GxDirector::convertToGL(const GxPoint& point) const {
  // Flips between a top-left and a bottom-left origin: at a height of 320, y = 20 becomes 300.
  // Applying it twice gives the point back.
  return GxPoint(point.x, m_obWinSizeInPoints.height - point.y);
}

void GxDirector::setContentScaleFactor(float scaleFactor) {
  if (scaleFactor != m_fContentScaleFactor) {
    m_fContentScaleFactor = scaleFactor;
    createStatsLabel();
  }
}

void GxDirector::setNotificationNode(GxNode* node) {
  if (node) {
    node->retain();
  }
  if (m_pNotificationNode) {
    m_pNotificationNode->release();
  }
  m_pNotificationNode = node;
}

// A new call replaces a slow motion still under way, and a duration of 0 ends it.
void GxDirector::SetSlowCamara(float duration, float factor) {
  m_fSlowRemaining = duration;
  m_fSlowDuration = duration;
  m_fSlowFactor = factor;
}

void GxDirector::calculateDeltaTime() {
  GxTimeValue now;
  if (GxTime::getTimeOfDay(&now, nullptr) != 0) {
    // m_LastUpdate is left alone when the clock cannot be read, so the next good reading also
    // covers the missed time.
    m_fDeltaTime = 0;
    return;
  }
  if (m_bNextDeltaTimeZero) {
    // Drops the time of one frame only; the clock still moves on below.
    m_fDeltaTime = 0;
    m_bNextDeltaTimeZero = false;
  } else {
    // The time of day can be set back between frames; the clamp keeps time from running backwards
    // for the scheduler.
    m_fDeltaTime = std::max(0.0f, secondsBetween(m_LastUpdate, now));
  }
  if (m_fSlowRemaining > 0) {
    // The raw frame time counts the ramp down; the scale rises to 1.
    m_fSlowRemaining = std::max(m_fSlowRemaining - m_fDeltaTime, 0.0f);
    // With a duration of 2, a factor of 0.2 and 1 second left, the scale is 0.2 + 0.8 × 1 / 2 =
    // 0.6. The divisor is above zero here, since time remaining starts out equal to the duration.
    m_fDeltaTime *= m_fSlowFactor + (1 - m_fSlowFactor) *
                                        (m_fSlowDuration - m_fSlowRemaining) / m_fSlowDuration;
  }
  m_LastUpdate = now;
}

void GxDirector::drawScene() {
  calculateDeltaTime();
  // Pausing stops the updates but not the drawing, so the scene stays on screen.
  if (!m_bPaused) {
    m_pScheduler->update(m_fDeltaTime);
  }
  if (m_bDrawing) {
    GxGL::clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Switching after the update and before the visit lets a scene pushed by an update appear in the
  // same frame.
  if (m_pNextScene) {
    setNextScene();
  }
  // With drawing off, updates and scene switches still happen, but nothing is visited or swapped.
  if (!m_bDrawing) {
    ++m_uTotalFrames;
    return;
  }
  gxMatrixPush();
  if (m_pRunningScene) {
    m_pRunningScene->visit();
  }
  // Visited after the scene, so it draws over it, and it stays in place across scene switches.
  if (m_pNotificationNode) {
    m_pNotificationNode->visit();
  }
  if (m_bDisplayStats) {
    showStats();
  }
  gxMatrixPop();
  ++m_uTotalFrames;
  if (m_pobOpenGLView) {
    m_pobOpenGLView->swapBuffers();
  }
  if (m_bDisplayStats) {
    GxTimeValue now;
    if (GxTime::getTimeOfDay(&now, nullptr) == 0) {
      // Counts from the reading taken in calculateDeltaTime, so it covers update, drawing and
      // buffer swap; showStats displays it in a later frame.
      m_fSecondsPerFrame = secondsBetween(m_LastUpdate, now);
    }
  }
}

void GxDirector::setNextScene() {
  // This engine has no transition scenes: every switch is immediate.
  if (m_pRunningScene) {
    m_pRunningScene->onExit();
    if (m_bSendCleanupToScene) {
      m_pRunningScene->cleanup();
    }
    m_pRunningScene->release();
  }
  m_pRunningScene = m_pNextScene;
  m_pNextScene->retain();
  // Cleared before onEnter, so that a scene pushed from inside onEnter is kept for the next frame.
  m_pNextScene = nullptr;
  m_pRunningScene->onEnter();
  m_pRunningScene->onEnterTransitionDidFinish();
}

// The pointers are nulled because showStats takes a null frame-rate label as the sign to build the
// labels again.
void GxDirector::releaseStatsLabels() {
  for (GxLabelTTF** label : {&m_pFPSLabel, &m_pSPFLabel, &m_pDrawsLabel}) {
    if (*label) {
      (*label)->release();
      *label = nullptr;
    }
  }
}

void GxDirector::createStatsLabel() {
  if (m_pFPSLabel) {
    releaseStatsLabels();
    GxFileUtils::sharedFileUtils()->purgeCachedEntries();
  }
  // Made when first shown, so nothing is drawn into textures while the
  // statistics are off.
  if (!m_bDisplayStats) return;
  // The font grows with the shorter side and is cut to a whole number: 320 gives 24, 500 gives 37.
  const int fontSize =
      static_cast<int>(std::min(m_obWinSizeInPoints.width, m_obWinSizeInPoints.height) / 320 * 24);
  m_pFPSLabel = GxLabelTTF::create("00.0", "Arial", static_cast<float>(fontSize));
  m_pSPFLabel = GxLabelTTF::create("0.000", "Arial", static_cast<float>(fontSize));
  m_pDrawsLabel = GxLabelTTF::create("000", "Arial", static_cast<float>(fontSize));
  if (!m_pFPSLabel || !m_pSPFLabel || !m_pDrawsLabel) {
    // The director holds no reference to the labels until the retains below, so on failure it just
    // forgets them.
    m_pFPSLabel = m_pSPFLabel = m_pDrawsLabel = nullptr;
    return;
  }
  m_pFPSLabel->retain();
  m_pSPFLabel->retain();
  m_pDrawsLabel->retain();

  const GxPoint origin =
      m_pobOpenGLView ? m_pobOpenGLView->getVisibleOrigin() : GxPoint(0, 0);
  // Draw count on top, seconds per frame in the middle, frame rate at the
  // bottom; each label's left edge at the origin.
  const auto place = [&origin](GxLabelTTF* label, float halfHeights) {
    // The position is the label's centre, counted in half heights: for labels 28 high, 1, 3 and 5
    // put the centres at 14, 42 and 70, stacked without gaps.
    const GxSize size = label->getContentSize();
    label->setPosition(origin + GxPoint(size.width / 2, size.height * halfHeights / 2));
  };
  place(m_pDrawsLabel, 5);
  place(m_pSPFLabel, 3);
  place(m_pFPSLabel, 1);
  std::snprintf(m_szFPS, sizeof m_szFPS, "%.1f", static_cast<double>(m_fFrameRate));
}

void GxDirector::showStats() {
  if (!m_pFPSLabel) createStatsLabel();
  ++m_uFrames;
  m_fAccumDt += m_fDeltaTime;
  if (m_pFPSLabel && m_pSPFLabel && m_pDrawsLabel) {
    // Averaging over more than a tenth of a second keeps the figures readable: at 0.016 s a frame,
    // the seventh frame reaches 0.112 and gives 7 / 0.112 = 62.5.
    if (m_fAccumDt > 0.1f) {
      char text[16];
      std::snprintf(text, sizeof text, "%.3f", static_cast<double>(m_fSecondsPerFrame));
      m_pSPFLabel->setString(text);
      m_fFrameRate = m_uFrames / m_fAccumDt;
      m_uFrames = 0;
      m_fAccumDt = 0;
      std::snprintf(m_szFPS, sizeof m_szFPS, "%.1f", static_cast<double>(m_fFrameRate));
      m_pFPSLabel->setString(m_szFPS);
      std::snprintf(text, sizeof text, "%4lu", GxGL::drawsSinceStats());
      m_pDrawsLabel->setString(text);
    }
    m_pDrawsLabel->visit();
    m_pFPSLabel->visit();
    m_pSPFLabel->visit();
  }
  // Reset after the labels are drawn, so their own draws are left out and the next reading covers
  // a single frame.
  GxGL::resetDrawsSinceStats();
}

void GxDirector::purgeDirector() {
  // Updates and touches are cut off first, so that neither reaches a scene being torn down.
  m_pScheduler->unscheduleAll();
  m_pTouchDispatcher->removeAllDelegates();
  if (m_pRunningScene) {
    m_pRunningScene->onExit();
    // Cleanup is unconditional here, unlike in setNextScene, since no scene will be shown again.
    m_pRunningScene->cleanup();
    m_pRunningScene->release();
  }
  // Nulled so that the destructor does not release the scene a second time.
  m_pRunningScene = nullptr;
  m_pNextScene = nullptr;
  m_pobScenesStack->removeAllObjects();
  stopAnimation();
  releaseStatsLabels();
  // Shared caches, in this order: those above the director by rank, then ours.
  for (auto purge : g_cachePurges) {
    if (purge) purge();
  }
  GxTextureCache::purgeSharedTextureCache();
  GxShaderCache::purgeSharedShaderCache();
  GxFileUtils::purgeFileUtils();
  GxConfiguration::purgeConfiguration();
  GxUserDefault::purgeSharedUserDefault();
  GxNotificationCenter::purgeNotificationCenter();
  // The remembered GL state must not be taken for that of a later context.
  gxGLInvalidateStateCache();

  if (m_pobOpenGLView) {
    m_pobOpenGLView->end();
    m_pobOpenGLView = nullptr;
  }
  // Gives up the reference from creation, which may run the destructor, so no member may be used
  // after it.
  release();
}

void GxDisplayLinkDirector::setAnimationInterval(double seconds) {
  m_dAnimationInterval = seconds;
  // A running director restarts to hand the application the new interval; a stopped one stays
  // stopped and uses it at the next start.
  if (!m_bInvalid) {
    stopAnimation();
    startAnimation();
  }
}

// Only makes mainLoop skip its frames; a shutdown requested by end is still carried out.
void GxDisplayLinkDirector::stopAnimation() { m_bInvalid = true; }

void GxDisplayLinkDirector::startAnimation() {
  // Without a fresh reading, the first delta would include all the time the animation was stopped.
  if (GxTime::getTimeOfDay(&m_LastUpdate, nullptr) != 0) {
    m_LastUpdate = GxTimeValue{};
  }
  m_bInvalid = false;
  if (GxApplication* application = GxApplication::sharedApplication()) {
    application->setAnimationInterval(m_dAnimationInterval);
  }
}

void GxDisplayLinkDirector::mainLoop() {
  if (m_bPurgeDirectorInNextLoop) {
    // Cleared before the purge, as the director may no longer exist afterwards. The pool is not
    // popped on this path because the destructor does that itself.
    m_bPurgeDirectorInNextLoop = false;
    purgeDirector();
  } else if (!m_bInvalid) {
    drawScene();
    // Objects autoreleased during the frame stay usable until it has been drawn.
    GxPoolManager::sharedPoolManager()->pop();
  }
}

}  // namespace gx
