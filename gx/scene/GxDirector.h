#pragma once

#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"
#include "gx/base/GxTypeInfo.h"
#include "gx/platform/GxTime.h"

namespace gx {

class GxAccelerometer;
class GxActionManager;
class GxArray;
class GxEGLView;
class GxKeypadDispatcher;
class GxLabelTTF;
class GxNode;
class GxScene;
class GxScheduler;
class GxTouchDispatcher;

enum gxDirectorProjection {
  kGxDirectorProjection2D = 0,
  kGxDirectorProjection3D = 1,
  kGxDirectorProjectionCustom = 2,
  kGxDirectorProjectionDefault = kGxDirectorProjection3D,
};

// The caches of the modules above the director, in the order a purge empties
// them (before the caches below the director). Sheet registries remember which
// sprite sheets their users added to the sprite-frame cache, so they go first.
// Texture atlases hold GL objects of the context that ends with the director.
enum class GxCachePurgeRank { SheetRegistries, BitmapFonts, Animations, SpriteFrames, TextureAtlases, Count };

// Consulted for the custom projection.
class GxDirectorDelegate {
 public:
  virtual ~GxDirectorDelegate() = default;
  virtual void updateProjection() = 0;
};

// Owns the running scene, the window size, the projection and the objects every
// node shares (scheduler, action manager, touch and keypad dispatchers,
// accelerometer), and runs the frame: time, scheduler, drawing, buffer swap,
// autorelease pool. Main thread only.
class GxDirector : public GxObject, public TypeInfo {
 public:
  // The one director (a GxDisplayLinkDirector), made and initialised on first use.
  static GxDirector* sharedDirector();
  // True once the director exists (never creates it).
  static bool hasSharedDirector();
  // A cache above the director registers how it is emptied when the director
  // is purged; registering the same rank again replaces the function.
  static void registerCachePurge(GxCachePurgeRank rank, void (*purge)());

  ~GxDirector() override;

  virtual bool init();
  long getClassTypeInfo() override;
  virtual void setAnimationInterval(double seconds) = 0;
  virtual void stopAnimation() = 0;
  virtual void startAnimation() = 0;
  virtual void mainLoop() = 0;

  virtual GxScheduler* getScheduler() { return m_pScheduler; }
  virtual void setScheduler(GxScheduler* scheduler);
  virtual GxActionManager* getActionManager() { return m_pActionManager; }
  virtual void setActionManager(GxActionManager* actionManager);
  virtual GxTouchDispatcher* getTouchDispatcher() { return m_pTouchDispatcher; }
  virtual void setTouchDispatcher(GxTouchDispatcher* touchDispatcher);
  virtual GxKeypadDispatcher* getKeypadDispatcher() { return m_pKeypadDispatcher; }
  virtual void setKeypadDispatcher(GxKeypadDispatcher* keypadDispatcher);
  virtual GxAccelerometer* getAccelerometer() { return m_pAccelerometer; }
  virtual void setAccelerometer(GxAccelerometer* accelerometer);

  // Connects the GL view (not owned): window size from its design
  // resolution, GL defaults, touches.
  void setOpenGLView(GxEGLView* view);
  GxEGLView* getOpenGLView() { return m_pobOpenGLView; }

  void setGLDefaultValues();
  void setProjection(gxDirectorProjection projection);
  gxDirectorProjection getProjection() const { return m_eProjection; }
  void setDelegate(GxDirectorDelegate* delegate) { m_pProjectionDelegate = delegate; }
  GxDirectorDelegate* getDelegate() const { return m_pProjectionDelegate; }

  // Pushes the scene, which becomes the running scene at the start of the
  // next frame (the outgoing one gets no cleanup), and starts the animation.
  void runWithScene(GxScene* scene);
  void pushScene(GxScene* scene);
  GxScene* getRunningScene() { return m_pRunningScene; }
  GxScene* getNextScene() { return m_pNextScene; }

  // The next mainLoop purges the director instead of drawing.
  void end();
  void pause();
  void resume();
  bool isPaused() const { return m_bPaused; }

  // One frame's work: time, scheduler, clear, scene switch, visit, swap.
  void drawScene();
  // While off, a frame runs the time, the scheduler and the scene switch but
  // draws and presents nothing (on by default).
  void setDrawing(bool drawing) { m_bDrawing = drawing; }
  bool isDrawing() const { return m_bDrawing; }

  const GxSize& getWinSize() const { return m_obWinSizeInPoints; }
  GxSize getWinSizeInPixels() const;
  GxPoint getVisibleOrigin() const;
  // (x, window height − y): a view point (origin top-left) in GL coordinates.
  GxPoint convertToGL(const GxPoint& point) const;
  // Called by the view when its design resolution changes.
  void updateWinSizeFromView();

  float getContentScaleFactor() const { return m_fContentScaleFactor; }
  void setContentScaleFactor(float scaleFactor);

  void setDisplayStats(bool displayStats) { m_bDisplayStats = displayStats; }
  bool isDisplayStats() const { return m_bDisplayStats; }
  void createStatsLabel();
  // Frames per second of the statistics, and its "%.1f" text.
  float getFrameRate() const { return m_fFrameRate; }
  const char* getFrameRateText() const { return m_szFPS; }

  double getAnimationInterval() const { return m_dAnimationInterval; }
  unsigned int getTotalFrames() const { return m_uTotalFrames; }
  float getDeltaTime() const { return m_fDeltaTime; }
  float getSecondsPerFrame() const { return m_fSecondsPerFrame; }
  void setNextDeltaTimeZero(bool next) { m_bNextDeltaTimeZero = next; }

  // Visited after the running scene when set (retained).
  GxNode* getNotificationNode() { return m_pNotificationNode; }
  void setNotificationNode(GxNode* node);

  // Slow motion: frame times are scaled, from `factor` at the start back to 1
  // after `duration` seconds of real time; a duration ≤ 0 ends any ramp.
  void SetSlowCamara(float duration, float factor);

 protected:
  GxDirector();

  void purgeDirector();
  void setNextScene();
  void showStats();
  void releaseStatsLabels();
  void calculateDeltaTime();

  GxScheduler* m_pScheduler = nullptr;
  GxActionManager* m_pActionManager = nullptr;
  GxTouchDispatcher* m_pTouchDispatcher = nullptr;
  GxKeypadDispatcher* m_pKeypadDispatcher = nullptr;
  GxAccelerometer* m_pAccelerometer = nullptr;
  bool m_bPurgeDirectorInNextLoop = false;
  GxEGLView* m_pobOpenGLView = nullptr;
  double m_dAnimationInterval = 1.0 / 60;
  double m_dOldAnimationInterval = 1.0 / 60;
  bool m_bDisplayStats = false;
  float m_fAccumDt = 0.0f;
  float m_fFrameRate = 0.0f;
  bool m_bPaused = false;
  bool m_bDrawing = true;
  unsigned int m_uTotalFrames = 0;
  unsigned int m_uFrames = 0;
  float m_fSecondsPerFrame = 0.0f;
  GxScene* m_pRunningScene = nullptr;
  GxScene* m_pNextScene = nullptr;
  bool m_bSendCleanupToScene = false;
  GxArray* m_pobScenesStack = nullptr;
  GxTimeValue m_LastUpdate;
  float m_fDeltaTime = 0.0f;
  bool m_bNextDeltaTimeZero = false;
  gxDirectorProjection m_eProjection = kGxDirectorProjectionDefault;
  GxSize m_obWinSizeInPoints;
  float m_fContentScaleFactor = 1.0f;
  char m_szFPS[10] = {};
  GxLabelTTF* m_pFPSLabel = nullptr;
  GxLabelTTF* m_pSPFLabel = nullptr;
  GxLabelTTF* m_pDrawsLabel = nullptr;
  GxNode* m_pNotificationNode = nullptr;
  GxDirectorDelegate* m_pProjectionDelegate = nullptr;
  float m_fSlowDuration = 0.0f;
  float m_fSlowRemaining = 0.0f;
  float m_fSlowFactor = 1.0f;
};

// The shared director's content scale factor: pixels per point.
inline float contentScaleFactor() { return GxDirector::sharedDirector()->getContentScaleFactor(); }

// The director driven by the frame timer.
class GxDisplayLinkDirector : public GxDirector {
 public:
  GxDisplayLinkDirector() = default;

  void setAnimationInterval(double seconds) override;
  void stopAnimation() override;
  void startAnimation() override;
  void mainLoop() override;

  bool isAnimating() const { return !m_bInvalid; }

 private:
  bool m_bInvalid = false;
};

}  // namespace gx
