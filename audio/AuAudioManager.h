/*
 * Declares the manager's interface with its mode, resign and state constants. Callers reach the
 * shared instance through the static functions and play music by path, or fetch a channel and work
 * with the source itself. The manager is also a listener: the session reports interruptions to it,
 * and the music channel reports the end of a track, which goes on to the completion listener. Mute
 * and enabled changes are passed to the engine and both channels.
 */
#pragma once

#include "audio/AuAudioProtocols.h"
#include "audio/AuLongAudioSource.h"
#include "audio/platform/AuAudioSession.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Declared in the global namespace to match OpenAL's own struct, so the header needs no OpenAL
// include.
struct ALCcontext_struct;

namespace gxaudio {

// Incomplete here, so the manager's destructor has to be defined where the full type is known;
// unique_ptr needs it to delete the engine.
class AuSoundEngine;

// Mode 0 bars background music, 2 allows it if no other audio is playing when the mode is set, and
// 1, 3 and 4 allow it outright.
enum AuManagerMode : int32_t {
  kAuModeEffectsOnly = 0,
  kAuModeEffectsAndMusic = 1,
  kAuModeMusicIfNoOtherAudio = 2,  // the default
  kAuModeMediaPlayback = 3,
  kAuModePlayAndRecord = 4,
};

// The values differ in what happens to the channels; even kAuResignDoNothing switches the session
// to the ambient category on resigning.
enum AuResignBehavior : int32_t {
  kAuResignDoNothing = 0,
  kAuResignPause = 1,
  kAuResignStopAll = 2,
};

enum AuManagerState : int32_t { kAuManagerUninitialised = 0, kAuManagerInitialising = 1, kAuManagerInitialised = 2 };

// Valid channel numbers are 0 and 1; audioSourceForChannel() answers null for others.
inline constexpr int kAuChannelCount = 2;

// Owner of the application's audio: the session category, the effects
// engine and two long-audio channels, channel 0 being the background music.
class AuAudioManager : public AuLongAudioSourceDelegate,
                       public AuAudioInterruptProtocol,
                       public AuAudioSessionDelegate {
 public:
  static AuAudioManager* sharedManager();
  static AuManagerState sharedManagerState();
  // The mode of a manager created later.
  static void configure(int32_t mode);
  // Creates the shared manager on a background thread.
  static void initAsynchronously(int32_t mode);
  // Destroys the shared manager, so pointers to it or its channels are invalid afterwards; a later
  // sharedManager() call makes a new one.
  static void end();

  explicit AuAudioManager(int32_t mode);
  ~AuAudioManager() override;
  AuAudioManager(const AuAudioManager&) = delete;
  AuAudioManager& operator=(const AuAudioManager&) = delete;

  void setMode(int32_t mode);
  bool isOtherAudioPlaying() const;
  bool isDeviceMuted() const;
  bool audioSessionSetActive(bool active);
  bool audioSessionSetCategory(const std::string& category);

  AuLongAudioSource* audioSourceForChannel(int channel) const;
  AuLongAudioSource* audioSourceLoad(const std::string& path, int channel);
  void preloadBackgroundMusic(const std::string& path);
  void playBackgroundMusic(const std::string& path, bool loop);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  // Called on the main thread when the background music has played out.
  void setBackgroundMusicCompletionListener(std::function<void()> listener);

  bool mute() const override { return m_mute; }
  void setMute(bool muteValue) override;
  bool enabled() const override { return m_enabled; }
  void setEnabled(bool enabledValue) override;

  // With autoHandle, follows the application's resign, activate and terminate
  // notifications; the behaviour is stored in every case.
  void setResignBehavior(int32_t behavior, bool autoHandle);
  void applicationWillResignActive();
  void applicationDidBecomeActive();
  void applicationWillTerminate();

  void audioSessionInterrupted() override;
  void audioSessionResumed() override;
  void badAlContextHandler();

  AuSoundEngine* soundEngine() const { return m_soundEngine.get(); }
  bool willPlayBackgroundMusic() const { return m_willPlayBackgroundMusic; }
  AuLongAudioSource* backgroundMusic() const { return m_backgroundMusic; }
  int32_t mode() const { return m_mode; }
  const std::string& audioSessionCategory() const { return m_audioSessionCategory; }

  void cdAudioSourceDidFinishPlaying(AuLongAudioSource* source) override;

 private:
  std::unique_ptr<AuSoundEngine> m_soundEngine;
  // Owned and destroyed by hand, after the channels that were built with it.
  ALCcontext_struct* m_musicContext = nullptr;
  std::unique_ptr<AuLongAudioSource> m_audioSourceChannels[kAuChannelCount];
  // Points at channel 0, which the array owns.
  AuLongAudioSource* m_backgroundMusic = nullptr;
  std::string m_audioSessionCategory;
  int32_t m_mode = kAuModeMusicIfNoOtherAudio;
  std::function<void()> m_backgroundMusicCompletionListener;
  // Set anew by each setMode() call; starting and resuming the background music depend on it.
  bool m_willPlayBackgroundMusic = false;
  bool m_mute = false;
  // Set from resigning to activation, so an activation without a resign before it does nothing.
  bool m_resigned = false;
  // Pairs the two session callbacks, so a repeated report of either is ignored.
  bool m_interrupted = false;
  bool m_audioSessionActive = false;
  bool m_enabled = true;
  bool m_isObservingAppEvents = false;
  int32_t m_resignBehavior = kAuResignDoNothing;
};

}  // namespace gxaudio
