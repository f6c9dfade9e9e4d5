/*
 * Passes control calls on to one music player at a time, which load replaces when the path
 * changes. Volume, mute and loop count are also kept here, so load can apply them to a new player
 * and calls made without a player are not lost. The player reports back through the two delegate
 * methods at the end.
 */
#include "audio/AuLongAudioSource.h"

#include "audio/AuAudioManager.h"
#include "audio/AuUtilities.h"

namespace gxaudio {

AuLongAudioSource::AuLongAudioSource(ALCcontext_struct* context) : m_context(context) {}

AuLongAudioSource::~AuLongAudioSource() = default;

void AuLongAudioSource::load(const std::string& path) {
  if (m_loaded && path == m_filePath) {
    if (m_player) {
      m_player->pause();
      m_player->setCurrentTime(0);
    }
  } else {
    // The old player is destroyed before the next is created, so the two never exist together.
    m_player.reset();
    m_filePath = path;
    m_player = AuMusicPlayer::create(AuUtilities::fullPathFromRelativePath(path), m_context);
    if (m_player) {
      m_player->prepareToPlay();
      m_player->setDelegate(this);
      // Called before the volume and loop count are applied below, so values the delegate sets on
      // the source here still reach the new player.
      if (m_delegate) m_delegate->cdAudioSourceFileDidChange(this);
    }
  }
  if (m_player) {
    // A muted source stays silent through a new file.
    m_player->setVolume(m_mute ? 0.0f : m_volume);
    m_player->setNumberOfLoops(m_numberOfLoops);
  }
  m_loaded = true;
}

void AuLongAudioSource::play() {
  if (!m_enabled) return;
  m_systemPaused = false;
  m_paused = false;
  if (m_player) m_player->play();
}

void AuLongAudioSource::stop() {
  m_paused = false;
  if (m_player) m_player->stop();
}

void AuLongAudioSource::pause() {
  m_paused = true;
  if (m_player) m_player->pause();
}

void AuLongAudioSource::resume() {
  m_paused = false;
  if (m_player) m_player->play();
}

void AuLongAudioSource::rewind() {
  m_paused = false;
  if (m_player) m_player->setCurrentTime(0);
}

bool AuLongAudioSource::isPlaying() const { return m_loaded && m_player && m_player->isPlaying(); }

void AuLongAudioSource::setVolume(float volume) {
  m_volume = volume;
  // While muted only the stored value changes: after setVolume(0.3) the player stays at 0, and
  // setMute(false) then gives it 0.3.
  if (m_loaded && !m_mute && m_player) m_player->setVolume(volume);
}

void AuLongAudioSource::setMute(bool muteValue) {
  if (muteValue == m_mute) return;
  m_mute = muteValue;
  if (m_player) m_player->setVolume(m_mute ? 0.0f : m_volume);
}

void AuLongAudioSource::setEnabled(bool enabledValue) {
  if (enabledValue == m_enabled) return;
  m_enabled = enabledValue;
  // Disabling rewinds as well, and enabling again starts nothing: a new play() is needed.
  if (!m_enabled && m_player) {
    m_player->pause();
    m_player->setCurrentTime(0);
  }
}

void AuLongAudioSource::setNumberOfLoops(int32_t loops) {
  if (m_player) m_player->setNumberOfLoops(loops);
  m_numberOfLoops = loops;
}

void AuLongAudioSource::musicPlayerDidFinishPlaying(AuMusicPlayer*) {
  if (m_delegate) m_delegate->cdAudioSourceDidFinishPlaying(this);
}

void AuLongAudioSource::musicPlayerEndInterruption(AuMusicPlayer*) {
  if (m_backgroundMusic && !AuAudioManager::sharedManager()->willPlayBackgroundMusic()) return;
  if (m_player) m_player->play();
}

}  // namespace gxaudio
