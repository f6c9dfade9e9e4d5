#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ALCcontext_struct;
struct mpg123_handle_struct;

namespace gxaudio {

class AuMusicPlayer;

class AuMusicPlayerDelegate {
 public:
  virtual ~AuMusicPlayerDelegate() = default;
  // Called on the main thread, between frames (GxMainRunLoop), once the file
  // has played out with all its loops; the handler may destroy the player.
  virtual void musicPlayerDidFinishPlaying(AuMusicPlayer* player) = 0;
  // The audio session's interruption stopped the player while it played, and
  // that interruption's end (the session is active again by then).
  virtual void musicPlayerBeginInterruption(AuMusicPlayer*) {}
  virtual void musicPlayerEndInterruption(AuMusicPlayer*) {}
};

// Plays one MPEG audio file (the game's music is MP3) by decoding it with
// libmpg123 into a streaming OpenAL source of the given context. A thread per
// player keeps the source's queue filled while it plays; the end of the file
// reaches the delegate on the main thread. Made and used on the main thread.
class AuMusicPlayer {
 public:
  // Null when there is no context or the file cannot be opened or decoded.
  static std::unique_ptr<AuMusicPlayer> create(const std::string& path, ALCcontext_struct* context);
  // The audio session's interruption began or ended (AuAudioSession): at its
  // begin every player that plays stops and tells its delegate; at its end
  // each one stopped so tells its delegate again.
  static void sessionInterruption(bool began);
  ~AuMusicPlayer();
  AuMusicPlayer(const AuMusicPlayer&) = delete;
  AuMusicPlayer& operator=(const AuMusicPlayer&) = delete;

  // Decodes the first chunks so that play starts at once.
  bool prepareToPlay();
  // Plays from the current time (from the start after the file has finished).
  bool play();
  void pause();
  // Stops playing; the current time stays where it was.
  void stop();
  bool isPlaying() const;
  double currentTime() const;
  void setCurrentTime(double seconds);
  float volume() const;
  void setVolume(float volume);
  // Further plays after the first: −1 without end, 0 once.
  int32_t numberOfLoops() const;
  void setNumberOfLoops(int32_t loops);
  void setDelegate(AuMusicPlayerDelegate* delegate);

 private:
  struct Chunk {
    int64_t startFrame;
    int32_t frames;
  };

  AuMusicPlayer(ALCcontext_struct* context, mpg123_handle_struct* decoder, int32_t rate, int32_t channels);
  bool fillBuffer(uint32_t buffer);
  void queueFreeBuffers();
  void seekLocked(int64_t frame);
  void streamLoop();
  // On the main thread: the delegate hears of the end.
  void deliverFinish();

  ALCcontext_struct* m_context;
  mpg123_handle_struct* m_decoder;
  int32_t m_rate;
  int32_t m_channels;
  uint32_t m_source = 0;
  std::vector<uint32_t> m_freeBuffers;
  std::vector<uint32_t> m_allBuffers;
  std::deque<Chunk> m_chunks;
  int64_t m_decodeFrame = 0;
  bool m_decoderDone = false;
  int32_t m_loopsPlayed = 0;
  int32_t m_numberOfLoops = 0;
  float m_volume = 1.0f;
  bool m_playing = false;
  bool m_quit = false;
  bool m_interrupted = false;  // stopped by the session's interruption
  AuMusicPlayerDelegate* m_delegate = nullptr;
  // Expires with the player: an end handed to the main thread after the
  // player is gone is dropped.
  std::shared_ptr<char> m_alive = std::make_shared<char>();
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::thread m_thread;
};

}  // namespace gxaudio
