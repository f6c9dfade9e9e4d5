/*
 * Holds the audio session in use and passes interruptions on. The setters only record their values
 * and succeed, and the delegate hears of both the start and the end of an interruption before the
 * music players do.
 */
#include "audio/platform/AuAudioSession.h"

#include "audio/platform/AuMusicPlayer.h"

#include <AL/alc.h>

#include <chrono>
#include <thread>

namespace gxaudio {
namespace {

AuAudioSession* g_installedSession = nullptr;

}  // namespace

AuAudioSession& AuAudioSession::current() {
  // Never destroyed: the audio objects of other statics use it at exit.
  static AuAudioSession* hostSession = new AuAudioSession;
  return g_installedSession ? *g_installedSession : *hostSession;
}

// Category, activation and delegate belong to each session object, so a newly installed one does
// not take them over.
void AuAudioSession::setCurrent(AuAudioSession* session) { g_installedSession = session; }

bool AuAudioSession::setCategory(const std::string& category) {
  m_category = category;
  return true;
}

bool AuAudioSession::setActive(bool active) {
  m_active = active;
  return true;
}

bool AuAudioSession::isOtherAudioPlaying() const { return false; }

std::string AuAudioSession::audioRoute() const {
  // A null device asks for the name of the default output without opening it.
  const ALCchar* name = alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER);
  return name ? name : "";
}

void AuAudioSession::waitBeforeRetry() { std::this_thread::sleep_for(std::chrono::milliseconds(500)); }

int32_t AuAudioSession::currentHardwareSampleRate(double& rate) const {
  rate = 8000.0;
  return 0;
}

int32_t AuAudioSession::currentHardwareInputNumberChannels(uint32_t& channels) const {
  channels = 1;
  return 0;
}

// The delegate is optional; without it the players are still told.
void AuAudioSession::beginInterruption() {
  if (m_delegate) m_delegate->audioSessionInterrupted();
  AuMusicPlayer::sessionInterruption(true);
}

void AuAudioSession::endInterruption() {
  // The session is made active again before the players hear of the end.
  if (m_delegate) m_delegate->audioSessionResumed();
  AuMusicPlayer::sessionInterruption(false);
}

}  // namespace gxaudio
