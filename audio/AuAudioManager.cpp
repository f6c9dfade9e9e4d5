/*
 * Creates one shared audio manager on demand and ties the audio session, the effects engine and
 * the music channels to the application's life. The first sharedManager() call builds it under a
 * class lock, on the caller's thread or on the one started by initAsynchronously(); end() tears it
 * down. The mode chooses a session category and decides whether background music may play.
 * Resigning and interruption are separate paths, each with its own flag: the first can stop the
 * channels and later resume them, the second drops the current OpenAL context and later restores
 * it.
 */
#include "audio/AuAudioManager.h"

#include "audio/AuNotificationCenter.h"
#include "audio/AuSoundEngine.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <mutex>
#include <thread>

namespace gxaudio {
namespace {

// The lock on the class; an observer of the "initialised" notification, posted
// under it, may ask for the manager again.
std::recursive_mutex g_managerLock;
std::unique_ptr<AuAudioManager> g_sharedManager;
AuManagerState g_managerState = kAuManagerUninitialised;
bool g_configured = false;
int32_t g_configuredMode = kAuModeMusicIfNoOtherAudio;

// The operation that creates the manager in the background: it only asks for
// the shared manager, on a thread of its own; joined before the manager goes
// or at exit.
struct AuAsynchInitialiser {
  std::thread thread;
  ~AuAsynchInitialiser() { join(); }
  void start() {
    join();
    thread = std::thread([] { AuAudioManager::sharedManager(); });
  }
  void join() {
    // A thread cannot join itself, so the call does nothing when it comes from the background
    // thread.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
  }
};
// Declared after g_sharedManager and so destroyed before it at exit: the thread is joined while
// the manager pointer and the lock still exist.
AuAsynchInitialiser g_asynchInitialiser;

constexpr const char* kWillResignActive = "UIApplicationWillResignActiveNotification";
constexpr const char* kDidBecomeActive = "UIApplicationDidBecomeActiveNotification";
constexpr const char* kWillTerminate = "UIApplicationWillTerminateNotification";

constexpr int kReactivationRetries = 10;

}  // namespace

AuAudioManager* AuAudioManager::sharedManager() {
  std::lock_guard lock(g_managerLock);
  if (!g_sharedManager) {
    g_sharedManager = std::make_unique<AuAudioManager>(g_configured ? g_configuredMode : kAuModeMusicIfNoOtherAudio);
    g_managerState = kAuManagerInitialised;
    // The pointer and the state are set before the post, so an observer that calls sharedManager()
    // gets this manager instead of making a second one.
    AuNotificationCenter::defaultCenter().post(kAuN_AudioManagerInitialised);
  }
  return g_sharedManager.get();
}

AuManagerState AuAudioManager::sharedManagerState() {
  std::lock_guard lock(g_managerLock);
  return g_managerState;
}

void AuAudioManager::configure(int32_t mode) {
  g_configuredMode = mode;
  g_configured = true;
}

// Once a manager is being made or exists, the mode passed here is dropped. A sharedManager() call
// that gets the lock before the new thread builds the manager itself, with this mode, and the
// thread then finds it ready.
void AuAudioManager::initAsynchronously(int32_t mode) {
  std::lock_guard lock(g_managerLock);
  if (g_managerState != kAuManagerUninitialised) return;
  g_managerState = kAuManagerInitialising;
  configure(mode);
  g_asynchInitialiser.start();
}

void AuAudioManager::end() {
  // Join before taking the lock: the background thread needs that lock to finish, so joining under
  // it could wait forever.
  g_asynchInitialiser.join();
  // Held outside the block so that the manager's destructor runs after the lock is released. The
  // configured mode stays in force for the next manager.
  std::unique_ptr<AuAudioManager> manager;
  {
    std::lock_guard lock(g_managerLock);
    manager = std::move(g_sharedManager);
    g_managerState = kAuManagerUninitialised;
  }
}

AuAudioManager::AuAudioManager(int32_t mode) {
  AuAudioSession::current().setDelegate(this);
  m_mode = mode;
  setMode(mode);
  m_soundEngine = std::make_unique<AuSoundEngine>();
  // Music mixes on the effects' device through a context of its own, so that
  // the effects' listener gain (volume, mute) leaves it alone.
  if (ALCcontext* effects = m_soundEngine->openALContext()) {
    m_musicContext = alcCreateContext(alcGetContextsDevice(effects), nullptr);
  }
  // m_musicContext is still null here if the engine has no context or the creation failed; the
  // channels are built all the same.
  for (auto& channel : m_audioSourceChannels) channel = std::make_unique<AuLongAudioSource>(m_musicContext);
  m_audioSourceChannels[0]->setBackgroundMusic(true);
  m_backgroundMusic = m_audioSourceChannels[0].get();
  m_backgroundMusic->setDelegate(this);
  AuNotificationCenter::defaultCenter().addObserver(this, kAuN_BadAlContext, [this] { badAlContextHandler(); });
}

AuAudioManager::~AuAudioManager() {
  stopBackgroundMusic();
  AuNotificationCenter::defaultCenter().removeObserver(this);
  AuAudioSession& session = AuAudioSession::current();
  // If another object has become the delegate since, it is left in place.
  if (session.delegate() == this) session.setDelegate(nullptr);
  audioSessionSetActive(false);
  // The channels and their context go before the engine closes the device.
  for (auto& channel : m_audioSourceChannels) channel.reset();
  if (m_musicContext) alcDestroyContext(m_musicContext);
  m_soundEngine.reset();
}

void AuAudioManager::setMode(int32_t mode) {
  m_mode = mode;
  std::string category;
  switch (mode) {
    case kAuModeEffectsOnly:
      category = kAuCategoryAmbient;
      m_willPlayBackgroundMusic = false;
      break;
    case kAuModeEffectsAndMusic:
      category = kAuCategorySoloAmbient;
      m_willPlayBackgroundMusic = true;
      break;
    case kAuModeMediaPlayback:
      category = kAuCategoryPlayback;
      m_willPlayBackgroundMusic = true;
      break;
    case kAuModePlayAndRecord:
      category = kAuCategoryPlayAndRecord;
      m_willPlayBackgroundMusic = true;
      break;
    // Mode 2 and any unknown value land here. The answer depends on what plays at the moment of
    // the call, so calling setMode again with the same mode can change both the category and
    // whether music may play.
    default:
      m_willPlayBackgroundMusic = !isOtherAudioPlaying();
      category = m_willPlayBackgroundMusic ? kAuCategorySoloAmbient : kAuCategoryAmbient;
      break;
  }
  m_audioSessionCategory = category;
  audioSessionSetCategory(category);
}

bool AuAudioManager::isOtherAudioPlaying() const { return AuAudioSession::current().isOtherAudioPlaying(); }

bool AuAudioManager::isDeviceMuted() const { return AuAudioSession::current().audioRoute().empty(); }

bool AuAudioManager::audioSessionSetActive(bool active) {
  // A refused change leaves m_audioSessionActive as it was.
  if (!AuAudioSession::current().setActive(active)) return false;
  m_audioSessionActive = active;
  return true;
}

bool AuAudioManager::audioSessionSetCategory(const std::string& category) {
  return AuAudioSession::current().setCategory(category);
}

AuLongAudioSource* AuAudioManager::audioSourceForChannel(int channel) const {
  if (channel < 0 || channel >= kAuChannelCount) return nullptr;
  return m_audioSourceChannels[channel].get();
}

AuLongAudioSource* AuAudioManager::audioSourceLoad(const std::string& path, int channel) {
  AuLongAudioSource* source = audioSourceForChannel(channel);
  // The source is returned whatever load() makes of the path, so a non-null result does not mean
  // that the file was loaded.
  if (source) source->load(path);
  return source;
}

void AuAudioManager::preloadBackgroundMusic(const std::string& path) { m_backgroundMusic->load(path); }

void AuAudioManager::playBackgroundMusic(const std::string& path, bool loop) {
  m_backgroundMusic->load(path);
  m_backgroundMusic->setNumberOfLoops(loop ? -1 : 0);
  // The track is loaded and its loop count set even when music may not play; just the start is
  // withheld.
  if (m_willPlayBackgroundMusic && !m_mute) m_backgroundMusic->play();
}

void AuAudioManager::stopBackgroundMusic() { m_backgroundMusic->stop(); }

void AuAudioManager::pauseBackgroundMusic() { m_backgroundMusic->pause(); }

void AuAudioManager::resumeBackgroundMusic() {
  if (m_willPlayBackgroundMusic && !m_mute && m_backgroundMusic->paused()) m_backgroundMusic->resume();
}

void AuAudioManager::rewindBackgroundMusic() { m_backgroundMusic->rewind(); }

bool AuAudioManager::isBackgroundMusicPlaying() const { return m_backgroundMusic->isPlaying(); }

void AuAudioManager::setBackgroundMusicCompletionListener(std::function<void()> listener) {
  m_backgroundMusicCompletionListener = std::move(listener);
}

void AuAudioManager::cdAudioSourceDidFinishPlaying(AuLongAudioSource*) {
  if (m_backgroundMusicCompletionListener) m_backgroundMusicCompletionListener();
}

void AuAudioManager::setMute(bool muteValue) {
  if (muteValue == m_mute) return;
  m_mute = muteValue;
  m_soundEngine->setMute(muteValue);
  for (auto& channel : m_audioSourceChannels) channel->setMute(muteValue);
}

void AuAudioManager::setEnabled(bool enabledValue) {
  if (enabledValue == m_enabled) return;
  m_enabled = enabledValue;
  m_soundEngine->setEnabled(enabledValue);
  for (auto& channel : m_audioSourceChannels) channel->setEnabled(enabledValue);
}

void AuAudioManager::setResignBehavior(int32_t behavior, bool autoHandle) {
  // The observers are added once, however often this is called. A later call with autoHandle false
  // does not remove them; they stay until the destructor.
  if (!m_isObservingAppEvents && autoHandle) {
    AuNotificationCenter& center = AuNotificationCenter::defaultCenter();
    center.addObserver(this, kWillResignActive, [this] { applicationWillResignActive(); });
    center.addObserver(this, kDidBecomeActive, [this] { applicationDidBecomeActive(); });
    center.addObserver(this, kWillTerminate, [this] { applicationWillTerminate(); });
    m_isObservingAppEvents = true;
  }
  m_resignBehavior = behavior;
}

void AuAudioManager::applicationWillResignActive() {
  m_resigned = true;
  // Changes the session alone: m_audioSessionCategory and m_mode keep their values, and
  // setMode(m_mode) puts the category back on activation.
  audioSessionSetCategory(kAuCategoryAmbient);
  if (m_resignBehavior == kAuResignStopAll) {
    for (auto& channel : m_audioSourceChannels) channel->stop();
  } else if (m_resignBehavior == kAuResignPause) {
    for (auto& channel : m_audioSourceChannels) {
      if (channel->isPlaying()) {
        // The position is taken while the channel is still playing, before the stop() below.
        channel->setSystemPauseLocation(channel->audioSourcePlayer()->currentTime());
        channel->setSystemPaused(true);
      } else {
        // Clears a mark left from an earlier resign, so a channel that was not playing this time
        // is not resumed.
        channel->setSystemPaused(false);
      }
      channel->stop();
    }
  }
}

void AuAudioManager::applicationDidBecomeActive() {
  if (!m_resigned) return;
  m_resigned = false;
  // Comes before the check below because it works out m_willPlayBackgroundMusic anew: in mode 2,
  // if another application has started playing meanwhile, the channels stay stopped.
  setMode(m_mode);
  if (m_resignBehavior != kAuResignPause || !m_willPlayBackgroundMusic) return;
  for (auto& channel : m_audioSourceChannels) {
    if (channel->systemPaused()) {
      channel->resume();
      channel->setSystemPaused(false);
    }
  }
}

void AuAudioManager::applicationWillTerminate() { stopBackgroundMusic(); }

void AuAudioManager::audioSessionInterrupted() {
  if (m_interrupted) return;
  m_interrupted = true;
  audioSessionSetActive(false);
  if (alcGetCurrentContext()) {
    // The contexts are kept, not destroyed; audioSessionResumed() makes the engine's one current
    // again.
    alcMakeContextCurrent(nullptr);
    alGetError();
  }
}

void AuAudioManager::audioSessionResumed() {
  if (!m_interrupted) return;
  m_interrupted = false;
  AuAudioSession& session = AuAudioSession::current();
  bool active = audioSessionSetActive(true);
  // One attempt above and up to 10 here make 11 at most. The context is selected below whether or
  // not they succeed.
  for (int retry = 0; !active && retry < kReactivationRetries; ++retry) {
    session.waitBeforeRetry();
    active = audioSessionSetActive(true);
  }
  if (!alcGetCurrentContext() && m_soundEngine->openALContext()) {
    alcMakeContextCurrent(m_soundEngine->openALContext());
    alGetError();
  }
}

void AuAudioManager::badAlContextHandler() {
  // Covers an interruption whose end was not reported: a bad context is taken as a sign to resume,
  // but just while the interrupted flag is set and no context is current.
  if (m_interrupted && !alcGetCurrentContext()) audioSessionResumed();
}

}  // namespace gxaudio
