#pragma once

#include "audio/AuAudioProtocols.h"
#include "audio/platform/AuMusicPlayer.h"

#include <cstdint>
#include <memory>
#include <string>

struct ALCcontext_struct;

namespace gxaudio {

class AuLongAudioSource;

class AuLongAudioSourceDelegate {
 public:
  virtual ~AuLongAudioSourceDelegate() = default;
  // The source's file played out (on the main thread).
  virtual void cdAudioSourceDidFinishPlaying(AuLongAudioSource*) {}
  // The source opened another file.
  virtual void cdAudioSourceFileDidChange(AuLongAudioSource*) {}
};

// A long sound (music) played from its file by a music player. At the end of
// the player's interruption the source starts it again (the background music
// only when the shared audio manager lets music play).
class AuLongAudioSource : public AuAudioInterruptProtocol, public AuMusicPlayerDelegate {
 public:
  // Players are made on the given OpenAL context (may be null: then nothing plays).
  explicit AuLongAudioSource(ALCcontext_struct* context);
  ~AuLongAudioSource() override;

  // Loads the file; the path already loaded is only paused and rewound.
  void load(const std::string& path);
  void play();
  void stop();
  void pause();
  void resume();
  void rewind();
  bool isPlaying() const;

  float volume() const { return m_volume; }
  void setVolume(float volume);
  bool mute() const override { return m_mute; }
  void setMute(bool muteValue) override;
  bool enabled() const override { return m_enabled; }
  void setEnabled(bool enabledValue) override;
  int32_t numberOfLoops() const { return m_numberOfLoops; }
  void setNumberOfLoops(int32_t loops);
  bool paused() const { return m_paused; }
  bool backgroundMusic() const { return m_backgroundMusic; }
  void setBackgroundMusic(bool backgroundMusic) { m_backgroundMusic = backgroundMusic; }
  AuLongAudioSourceDelegate* delegate() const { return m_delegate; }
  void setDelegate(AuLongAudioSourceDelegate* delegate) { m_delegate = delegate; }
  AuMusicPlayer* audioSourcePlayer() const { return m_player.get(); }
  const std::string& audioSourceFilePath() const { return m_filePath; }

  // Used when the application resigns and returns.
  bool systemPaused() const { return m_systemPaused; }
  void setSystemPaused(bool systemPaused) { m_systemPaused = systemPaused; }
  void setSystemPauseLocation(double seconds) { m_systemPauseLocation = seconds; }
  double systemPauseLocation() const { return m_systemPauseLocation; }

  void musicPlayerDidFinishPlaying(AuMusicPlayer* player) override;
  void musicPlayerEndInterruption(AuMusicPlayer* player) override;

 private:
  ALCcontext_struct* m_context;
  std::unique_ptr<AuMusicPlayer> m_player;
  std::string m_filePath;
  int32_t m_numberOfLoops = 0;
  float m_volume = 1.0f;
  AuLongAudioSourceDelegate* m_delegate = nullptr;
  bool m_mute = false;
  bool m_enabled = true;
  bool m_backgroundMusic = false;
  bool m_paused = false;
  bool m_systemPaused = false;
  double m_systemPauseLocation = 0.0;
  bool m_loaded = false;
};

}  // namespace gxaudio
