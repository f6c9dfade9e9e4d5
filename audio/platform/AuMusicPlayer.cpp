/*
 * Plays one MP3 file by streaming. fillBuffer decodes chunks with mpg123 and queues them on an
 * OpenAL source; a thread per player, streamLoop, takes back the played buffers, refills them and
 * notices the end. m_mutex guards the decoder, the queue and the flags shared by that thread and
 * the callers. m_chunks mirrors the source's queue, one entry per queued buffer, so the two must
 * change together. Delegates are called with no lock held, since they may call the player or
 * destroy it.
 */
#include "audio/platform/AuMusicPlayer.h"

#include "audio/AuSoundRefusal.h"
#include "audio/platform/AuThreadContext.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <mpg123.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "gx/platform/GxLog.h"
#include "gx/platform/linux/GxMainRunLoop.h"

namespace gxaudio {
namespace {

// At 44100 Hz a chunk lasts about 93 ms and the four about 370 ms, so a service every 20 ms leaves
// time to refill.
constexpr int kBufferCount = 4;
constexpr int kChunkFrames = 4096;
constexpr auto kServicePeriod = std::chrono::milliseconds(20);

// The players that exist, for the session's interruptions. Never destroyed:
// players of other statics go at exit.
struct PlayerList {
  std::mutex mutex;
  std::vector<AuMusicPlayer*> players;
};

PlayerList& playerList() {
  static PlayerList* list = new PlayerList;
  return *list;
}

// Compares addresses only, so it may be asked about a player that is already destroyed.
bool isPlayer(AuMusicPlayer* player) {
  PlayerList& list = playerList();
  std::lock_guard lock(list.mutex);
  return std::find(list.players.begin(), list.players.end(), player) != list.players.end();
}

// Gives a copy so that the list lock is free while delegates run: one that creates or destroys a
// player takes the same lock.
std::vector<AuMusicPlayer*> players() {
  PlayerList& list = playerList();
  std::lock_guard lock(list.mutex);
  return list.players;
}

void initDecoderLibrary() {
  static const int once = [] { return mpg123_init(); }();
  (void)once;
}

// Why the decoder could not start on the file, naming what the file is when
// it is another kind of sound.
std::string musicRefusal(const std::string& path, mpg123_handle* decoder, int channels) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be read";
  if (channels > 2) return std::to_string(channels) + " channels; 1 or 2 are played";
  uint8_t head[16] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  const std::string kind = AuSoundFileKind(head, size_t(in.gcount()));
  const std::string what =
      kind.empty() || kind == "MP3" ? "not MP3 data libmpg123 decodes" : kind + " file, not MP3";
  return what + " (" + mpg123_strerror(decoder) + ")";
}

}  // namespace

std::unique_ptr<AuMusicPlayer> AuMusicPlayer::create(const std::string& path, ALCcontext_struct* context) {
  if (!context) return nullptr;
  initDecoderLibrary();
  mpg123_handle* decoder = mpg123_new(nullptr, nullptr);
  if (!decoder) return nullptr;
  mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_open(decoder, path.c_str()) != MPG123_OK ||
      mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
      (channels != 1 && channels != 2)) {
    // Built before the decoder is deleted, as its error text comes from the handle.
    const std::string reason = musicRefusal(path, decoder, channels);
    mpg123_delete(decoder);
    gx::GxLog("music %s: %s", path.c_str(), reason.c_str());
    return nullptr;
  }
  // Keep the file's rate and channels, always as 16-bit samples.
  mpg123_format_none(decoder);
  mpg123_format(decoder, rate, channels, MPG123_ENC_SIGNED_16);
  // The player owns the decoder from here on and deletes it in its destructor, also when the next
  // line gives up.
  std::unique_ptr<AuMusicPlayer> player(new AuMusicPlayer(context, decoder, int32_t(rate), channels));
  if (player->m_source == 0) return nullptr;
  return player;
}

AuMusicPlayer::AuMusicPlayer(ALCcontext_struct* context, mpg123_handle_struct* decoder, int32_t rate,
                             int32_t channels)
    : m_context(context), m_decoder(decoder), m_rate(rate), m_channels(channels) {
  AuThreadContextScope scope(m_context);
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  ALuint buffers[kBufferCount] = {};
  alGenBuffers(kBufferCount, buffers);
  // Leaves m_source at 0, which create takes as failure; no thread runs and the player is not
  // listed.
  if (alGetError() != AL_NO_ERROR) return;
  m_source = source;
  // Music is not placed in space.
  alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
  m_allBuffers.assign(buffers, buffers + kBufferCount);
  m_freeBuffers = m_allBuffers;
  m_thread = std::thread([this] { streamLoop(); });
  PlayerList& list = playerList();
  std::lock_guard lock(list.mutex);
  list.players.push_back(this);
}

AuMusicPlayer::~AuMusicPlayer() {
  {
    PlayerList& list = playerList();
    std::lock_guard lock(list.mutex);
    std::erase(list.players, this);
  }
  {
    std::lock_guard lock(m_mutex);
    m_quit = true;
  }
  m_wake.notify_all();
  // The thread uses the source, the buffers and the decoder, so it must have ended before they are
  // deleted.
  if (m_thread.joinable()) m_thread.join();
  {
    AuThreadContextScope scope(m_context);
    if (m_source) {
      alSourceStop(m_source);
      // OpenAL refuses to delete buffers still queued on a source, so the queue is dropped first.
      alSourcei(m_source, AL_BUFFER, 0);
      alDeleteSources(1, &m_source);
    }
    if (!m_allBuffers.empty()) alDeleteBuffers(ALsizei(m_allBuffers.size()), m_allBuffers.data());
    alGetError();
  }
  mpg123_delete(m_decoder);
}

// The caller holds m_mutex and has the context current. With m_numberOfLoops 2 the file plays
// three times: m_loopsPlayed goes to 1 and 2 at the first two ends, and the third end returns
// false. A negative number loops without end.
bool AuMusicPlayer::fillBuffer(uint32_t buffer) {
  if (m_decoderDone) {
    // At the end of the file: another round when loops remain.
    if (m_numberOfLoops >= 0 && m_loopsPlayed >= m_numberOfLoops) return false;
    ++m_loopsPlayed;
    mpg123_seek(m_decoder, 0, SEEK_SET);
    m_decodeFrame = 0;
    m_decoderDone = false;
  }
  const size_t frameBytes = size_t(m_channels) * 2;
  std::vector<unsigned char> pcm(kChunkFrames * frameBytes);
  size_t filled = 0;
  const int64_t startFrame = m_decodeFrame;
  while (filled < pcm.size()) {
    size_t done = 0;
    const int result = mpg123_read(m_decoder, pcm.data() + filled, pcm.size() - filled, &done);
    filled += done;
    if ((result == MPG123_OK && done > 0) || result == MPG123_NEW_FORMAT) continue;
    // The end of the file, or nothing more can be decoded.
    m_decoderDone = true;
    break;
  }
  filled -= filled % frameBytes;
  // A file of 8192 frames fills two chunks exactly, and the third read gives nothing. The test of
  // startFrame stops the recursion when a round yields no samples from its very start.
  if (filled == 0) {
    // A round that ended on a chunk boundary: go on with the next one.
    return startFrame > 0 && fillBuffer(buffer);
  }
  m_decodeFrame += int64_t(filled / frameBytes);
  alBufferData(buffer, m_channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(), ALsizei(filled),
               m_rate);
  alSourceQueueBuffers(m_source, 1, &buffer);
  m_chunks.push_back({startFrame, int32_t(filled / frameBytes)});
  return true;
}

void AuMusicPlayer::queueFreeBuffers() {
  while (!m_freeBuffers.empty() && fillBuffer(m_freeBuffers.back())) m_freeBuffers.pop_back();
}

void AuMusicPlayer::seekLocked(int64_t frame) {
  AuThreadContextScope scope(m_context);
  // A playing source refuses a buffer change, so it is stopped first; buffer 0 then empties the
  // whole queue, which makes all four buffers free.
  alSourceStop(m_source);
  alSourcei(m_source, AL_BUFFER, 0);
  m_chunks.clear();
  m_freeBuffers = m_allBuffers;
  mpg123_seek(m_decoder, off_t(frame), SEEK_SET);
  // The decoder is asked where it landed so that m_decodeFrame matches the samples that follow.
  const off_t at = mpg123_tell(m_decoder);
  m_decodeFrame = at < 0 ? 0 : int64_t(at);
  m_decoderDone = false;
  alGetError();
}

bool AuMusicPlayer::prepareToPlay() {
  std::lock_guard lock(m_mutex);
  AuThreadContextScope scope(m_context);
  queueFreeBuffers();
  return !m_chunks.empty();
}

bool AuMusicPlayer::play() {
  {
    std::lock_guard lock(m_mutex);
    AuThreadContextScope scope(m_context);
    queueFreeBuffers();
    if (m_chunks.empty()) return false;
    alSourcePlay(m_source);
    m_playing = true;
  }
  m_wake.notify_all();
  return true;
}

void AuMusicPlayer::pause() {
  std::lock_guard lock(m_mutex);
  AuThreadContextScope scope(m_context);
  alSourcePause(m_source);
  // Were this still true, streamLoop would see a source that is not playing and start it again.
  m_playing = false;
}

void AuMusicPlayer::stop() { pause(); }

bool AuMusicPlayer::isPlaying() const {
  std::lock_guard lock(m_mutex);
  return m_playing;
}

double AuMusicPlayer::currentTime() const {
  std::lock_guard lock(m_mutex);
  if (m_chunks.empty()) return double(m_decodeFrame) / m_rate;
  AuThreadContextScope scope(m_context);
  ALint offset = 0;
  alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
  // The offset counts from the start of the queue, whose first buffer is the front chunk: start
  // 8192 and offset 1000 at 44100 Hz give 9192 / 44100, about 0.21 s.
  return double(m_chunks.front().startFrame + offset) / m_rate;
}

void AuMusicPlayer::setCurrentTime(double seconds) {
  std::lock_guard lock(m_mutex);
  seekLocked(int64_t(seconds < 0 ? 0 : seconds * m_rate));
  m_loopsPlayed = 0;
  // seekLocked stopped the source and emptied its queue, so a playing player must be filled and
  // started again.
  if (m_playing) {
    AuThreadContextScope scope(m_context);
    queueFreeBuffers();
    alSourcePlay(m_source);
  }
}

float AuMusicPlayer::volume() const {
  std::lock_guard lock(m_mutex);
  return m_volume;
}

void AuMusicPlayer::setVolume(float volume) {
  std::lock_guard lock(m_mutex);
  m_volume = volume;
  AuThreadContextScope scope(m_context);
  alSourcef(m_source, AL_GAIN, volume);
}

int32_t AuMusicPlayer::numberOfLoops() const {
  std::lock_guard lock(m_mutex);
  return m_numberOfLoops;
}

void AuMusicPlayer::setNumberOfLoops(int32_t loops) {
  std::lock_guard lock(m_mutex);
  m_numberOfLoops = loops;
  m_loopsPlayed = 0;
}

void AuMusicPlayer::setDelegate(AuMusicPlayerDelegate* delegate) {
  std::lock_guard lock(m_mutex);
  m_delegate = delegate;
}

void AuMusicPlayer::sessionInterruption(bool began) {
  for (AuMusicPlayer* player : players()) {
    // A delegate may have ended a player of the list.
    if (!isPlayer(player)) continue;
    AuMusicPlayerDelegate* delegate = nullptr;
    {
      std::lock_guard lock(player->m_mutex);
      // Only players that were playing are paused and marked, and only marked ones hear of the
      // end. Resuming is left to the delegate.
      if (began ? !player->m_playing : !player->m_interrupted) continue;
      if (began) {
        AuThreadContextScope scope(player->m_context);
        alSourcePause(player->m_source);
        player->m_playing = false;
      }
      player->m_interrupted = began;
      delegate = player->m_delegate;
    }
    if (!delegate) continue;
    if (began) {
      delegate->musicPlayerBeginInterruption(player);
    } else {
      delegate->musicPlayerEndInterruption(player);
    }
  }
}

void AuMusicPlayer::deliverFinish() {
  AuMusicPlayerDelegate* delegate = nullptr;
  {
    std::lock_guard lock(m_mutex);
    delegate = m_delegate;
  }
  // Nothing of this player is touched after the delegate: it may end the player.
  if (delegate) delegate->musicPlayerDidFinishPlaying(this);
}

void AuMusicPlayer::streamLoop() {
  AuThreadContextScope scope(m_context);
  std::unique_lock lock(m_mutex);
  while (!m_quit) {
    // While the loop runs, the lock is free only during this wait, so other methods get in then;
    // play and the destructor cut it short.
    m_wake.wait_for(lock, kServicePeriod);
    if (m_quit || !m_playing) continue;
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(m_source, 1, &buffer);
      // OpenAL gives buffers back in queue order, so the oldest chunk leaves with each.
      if (!m_chunks.empty()) m_chunks.pop_front();
      m_freeBuffers.push_back(buffer);
    }
    queueFreeBuffers();
    ALint state = 0;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) continue;
    if (!m_chunks.empty()) {
      // The queue ran dry for a moment: carry on.
      alSourcePlay(m_source);
      continue;
    }
    // Played out: like the device's player, the next play starts afresh, and
    // the delegate hears of it on the main thread.
    m_playing = false;
    seekLocked(0);
    m_loopsPlayed = 0;
    // The post runs later, when the player may be gone; the weak pointer has then expired and the
    // player is not touched.
    gx::GxMainRunLoop::post([this, alive = std::weak_ptr<char>(m_alive)] {
      if (!alive.expired()) deliverFinish();
    });
  }
}

}  // namespace gxaudio
