/*
 * Plays sounds through OpenAL from two tables: buffers indexed by sound id, and sources handed out
 * through groups. The constructor fills both tables and puts every source in one group. A load
 * fills a buffer slot; playSound then checks the slot, picks a source from the group, attaches the
 * buffer and returns the OpenAL source name. Loads, unloads and plays hold m_mutexBufferLoad,
 * because background loader threads change the buffer table too. OpenAL keeps an error until it is
 * read, so alGetError is often called just to drop an old one before the call being checked.
 */
#include "audio/AuSoundEngine.h"

#include "audio/AuAudioFileReader.h"
#include "audio/AuNotificationCenter.h"
#include "audio/AuSoundSource.h"
#include "audio/AuUtilities.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace gxaudio {
namespace {

// Read when an engine is constructed; a later change does not affect an engine that already
// exists.
float g_mixerSampleRate = 44100.0f;

bool isPlaying(uint32_t source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

void AuSoundEngine::setMixerSampleRate(float rate) { g_mixerSampleRate = rate; }

AuSoundEngine::AuSoundEngine() {
  m_asynchLoadProgress = 0.0f;
  m_buffers.resize(kAuInitialBufferTotal);
  // Without a device or context the engine stays not functioning, and loads and plays are refused
  // from then on.
  if (!initOpenAL()) return;
  setUpSourceGroups({m_sourceTotal});
  m_functioning = true;
  m_preMuteGain = masterGain();
  m_mute = false;
  m_enabled = true;
  // Some implementations do not report a gain back as it was set.
  if (m_sourceTotal > 0) {
    const uint32_t source = m_sources[0].sourceId;
    // Setting 0 first makes sure that a 0.7 read back comes from the second call and not from an
    // earlier value.
    alSourcef(source, AL_GAIN, 0.0f);
    alSourcef(source, AL_GAIN, 0.7f);
    ALfloat read = 0;
    alGetSourcef(source, AL_GAIN, &read);
    m_getGainWorks = read == 0.7f;
    alGetError();
  }
}

bool AuSoundEngine::initOpenAL() {
  m_context = nullptr;
  AuSetMixerOutputRate(g_mixerSampleRate);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return false;
  // The mixer rate is the device's output frequency.
  const ALCint attributes[] = {ALC_FREQUENCY, ALCint(g_mixerSampleRate), 0};
  m_context = alcCreateContext(device, attributes);
  if (!m_context) {
    alcCloseDevice(device);
    return false;
  }
  alcMakeContextCurrent(m_context);
  // Buffers and sources belong to a context, so it has to be current before either is created.
  createBuffers(0, m_buffers.size());
  createSources();
  alGetError();
  return true;
}

void AuSoundEngine::createBuffers(size_t first, size_t last) {
  for (size_t i = first; i < last; ++i) {
    ALuint name = 0;
    alGetError();
    alGenBuffers(1, &name);
    m_buffers[i] = _bufferInfo{};
    m_buffers[i].bufferId = name;
    // A failed slot does not end the loop; its state keeps playSound from using it.
    m_buffers[i].bufferState = alGetError() == AL_NO_ERROR ? kAuBufferEmpty : kAuBufferFailed;
  }
}

void AuSoundEngine::createSources() {
  m_sourceTotal = 0;
  for (int i = 0; i < kAuMaxSources; ++i) {
    ALuint name = 0;
    alGetError();
    alGenSources(1, &name);
    // The first failure ends the loop, so the usable sources are always entries 0 to m_sourceTotal
    // - 1 and other loops can run up to m_sourceTotal without checking usable. An implementation
    // offering 16 sources gives a total of 16 instead of 32.
    if (alGetError() != AL_NO_ERROR) {
      m_sources[i].usable = false;
      break;
    }
    m_sources[i].sourceId = name;
    alSourcei(name, AL_BUFFER, 0);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteSources(1, &name);
      m_sources[i].usable = false;
      break;
    }
    m_sources[i].usable = true;
    ++m_sourceTotal;
  }
}

AuSoundEngine::~AuSoundEngine() {
  // Loader threads use this engine's tables and lock, so they must finish before anything is torn
  // down.
  for (std::thread& t : m_loaders) t.join();
  if (!m_context) return;
  stopAllSounds();
  m_sourceGroups.clear();
  for (int i = 0; i < m_sourceTotal; ++i) {
    // OpenAL refuses to delete a buffer that a source still holds, so sources are detached and
    // deleted before the buffers.
    alSourcei(m_sources[i].sourceId, AL_BUFFER, 0);
    alDeleteSources(1, &m_sources[i].sourceId);
    m_lastErrorCode = alGetError();
  }
  for (const _bufferInfo& b : m_buffers) alDeleteBuffers(1, &b.bufferId);
  alGetError();
  // The device is looked up while the context still exists, and closed only after the context is
  // destroyed.
  ALCdevice* device = alcGetContextsDevice(m_context);
  if (alcGetCurrentContext() == m_context) alcMakeContextCurrent(nullptr);
  alcDestroyContext(m_context);
  alcCloseDevice(device);
}

void AuSoundEngine::reportError(int32_t error) {
  m_lastErrorCode = error;
  // The notification is posted only when no context is current; other errors are just recorded in
  // m_lastErrorCode.
  if (!alcGetCurrentContext()) AuNotificationCenter::defaultCenter().post(kAuN_BadAlContext);
}

// --- buffers ---------------------------------------------------------------

bool AuSoundEngine::loadBuffer(int32_t soundId, const std::string& filePath) {
  const std::string path = AuUtilities::fullPathFromRelativePath(filePath);
  if (path.empty()) return false;
  // The file is read and decoded before the buffer lock is taken, so a slow load does not hold up
  // playSound.
  const std::optional<AuAudioData> data = AuAudioDataFromFile(path);
  // Null data makes loadBufferFromData mark the slot as failed. An empty path returns earlier and
  // leaves the slot as it was.
  if (!data) return loadBufferFromData(soundId, nullptr, 0, 0, 0);
  return loadBufferFromData(soundId, data->samples.data(), data->format, int32_t(data->samples.size()),
                            data->sampleRate);
}

bool AuSoundEngine::loadBufferFromData(int32_t soundId, const void* soundData, int32_t format, int32_t size,
                                       int32_t freq) {
  std::lock_guard lock(m_mutexBufferLoad);
  if (!m_functioning || soundId < 0) return false;
  if (size_t(soundId) >= m_buffers.size()) {
    const size_t missing = size_t(soundId) + 1 - m_buffers.size();
    // Rounds the growth up to whole steps of 16. With 64 slots, id 70 misses 7 and adds 16, giving
    // 80; id 80 misses 17 and adds 32, giving 96.
    const size_t grow = (missing + kAuBufferGrowStep - 1) / kAuBufferGrowStep * kAuBufferGrowStep;
    const size_t oldTotal = m_buffers.size();
    m_buffers.resize(oldTotal + grow);
    createBuffers(oldTotal, m_buffers.size());
  }
  // Taken after the resize, which may move the slots and would leave an earlier reference
  // dangling.
  _bufferInfo& slot = m_buffers[size_t(soundId)];
  if (!soundData) {
    slot.bufferState = kAuBufferFailed;
    return false;
  }
  // A slot already used or failed is emptied first, which also detaches the old buffer from
  // sources recorded as holding it.
  if (slot.bufferState != kAuBufferEmpty && !unloadBufferLocked(soundId)) return false;
  alGetError();
  // OpenAL copies the samples, so the caller may free soundData once this returns.
  alBufferData(slot.bufferId, format, soundData, size, freq);
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    m_lastErrorCode = error;
    slot.bufferState = kAuBufferFailed;
    return false;
  }
  slot.format = format;
  slot.sizeInBytes = size;
  slot.frequencyInHertz = freq;
  slot.bufferState = kAuBufferLoaded;
  return true;
}

// The background operation of loadBuffersAsynchronously: on its own thread it
// loads the requests in turn, stepping the engine's progress after each, then
// sets it to 1 and posts "kAuN_AsynchLoadComplete".
class AuAsynchBufferLoader {
 public:
  AuAsynchBufferLoader(std::vector<AuBufferLoadRequest> loadRequests, AuSoundEngine* soundEngine)
      : m_loadRequests(std::move(loadRequests)), m_soundEngine(soundEngine) {}

  void main() {
    std::atomic<float>& progress = m_soundEngine->m_asynchLoadProgress;
    progress = 0.0f;
    if (!m_loadRequests.empty()) {
      const float step = 1.0f / float(m_loadRequests.size());
      for (const AuBufferLoadRequest& request : m_loadRequests) {
        m_soundEngine->loadBuffer(request.soundId, request.filePath);
        // Advances for failed loads as well: with four requests it goes 0.25, 0.5, 0.75, 1.
        // Setting 1 after the loop removes any rounding error of the steps.
        progress = progress.load() + step;
      }
    }
    progress = 1.0f;
    AuNotificationCenter::defaultCenter().post(kAuN_AsynchLoadComplete);
  }

 private:
  std::vector<AuBufferLoadRequest> m_loadRequests;
  AuSoundEngine* m_soundEngine;  // joins the loader before it goes
};

void AuSoundEngine::loadBuffersAsynchronously(std::vector<AuBufferLoadRequest> requests) {
  std::lock_guard lock(m_asynchLock);
  // Reset here as well as in the thread, so that a caller polling right after this call does not
  // see the 1 left by an earlier load.
  m_asynchLoadProgress = 0.0f;
  // The thread object stays in m_loaders, even after its work is done, until the destructor joins
  // it.
  m_loaders.emplace_back([loader = AuAsynchBufferLoader(std::move(requests), this)]() mutable { loader.main(); });
}

bool AuSoundEngine::unloadBuffer(int32_t soundId) {
  std::lock_guard lock(m_mutexBufferLoad);
  return unloadBufferLocked(soundId);
}

// The caller must hold m_mutexBufferLoad. On success the slot is empty again but has a fresh
// buffer name, ready for the next alBufferData.
bool AuSoundEngine::unloadBufferLocked(int32_t soundId) {
  if (soundId < 0 || size_t(soundId) >= m_buffers.size()) return false;
  _bufferInfo& slot = m_buffers[size_t(soundId)];
  // Sources still holding the buffer would keep OpenAL from deleting it.
  for (int i = 0; i < m_sourceTotal; ++i) {
    if (m_sources[i].attachedBufferId != slot.bufferId) continue;
    alGetError();
    // Stopped before detaching, because OpenAL does not allow the buffer of a playing or paused
    // source to be changed.
    alSourceStop(m_sources[i].sourceId);
    alSourcei(m_sources[i].sourceId, AL_BUFFER, 0);
    if (alGetError() == AL_NO_ERROR) m_sources[i].attachedBufferId = 0;
  }
  alGetError();
  alDeleteBuffers(1, &slot.bufferId);
  ALenum error = alGetError();
  if (error == AL_NO_ERROR) {
    alGenBuffers(1, &slot.bufferId);
    error = alGetError();
  }
  if (error != AL_NO_ERROR) {
    m_lastErrorCode = error;
    slot.bufferState = kAuBufferFailed;
    return false;
  }
  // Keeps only the new name; state, format, size and frequency go back to their defaults.
  slot = _bufferInfo{slot.bufferId};
  return true;
}

bool AuSoundEngine::validateBufferId(int32_t soundId) const {
  std::lock_guard lock(m_mutexBufferLoad);
  return soundId >= 0 && size_t(soundId) < m_buffers.size() &&
         m_buffers[size_t(soundId)].bufferState == kAuBufferLoaded;
}

float AuSoundEngine::bufferDurationInSeconds(int32_t soundId) const {
  if (!validateBufferId(soundId)) return -1.0f;
  std::lock_guard lock(m_mutexBufferLoad);
  const _bufferInfo& b = m_buffers[size_t(soundId)];
  // The factor is one over the bytes per sample frame: 1 for 8-bit mono, 2 for 16-bit mono or
  // 8-bit stereo, 4 for 16-bit stereo. For example, 176400 bytes of 16-bit stereo at 44100 Hz give
  // 4 * 0.25 = 1 second.
  float factor = 1.0f;
  switch (b.format) {
    case AL_FORMAT_MONO16:
    case AL_FORMAT_STEREO8: factor = 0.5f; break;
    case AL_FORMAT_STEREO16: factor = 0.25f; break;
    default: break;
  }
  return float(b.sizeInBytes) / float(b.frequencyInHertz) * factor;
}

int32_t AuSoundEngine::bufferSizeInBytes(int32_t soundId) const {
  if (!validateBufferId(soundId)) return -1;
  std::lock_guard lock(m_mutexBufferLoad);
  return m_buffers[size_t(soundId)].sizeInBytes;
}

int32_t AuSoundEngine::bufferFrequencyInHertz(int32_t soundId) const {
  if (!validateBufferId(soundId)) return -1;
  std::lock_guard lock(m_mutexBufferLoad);
  return m_buffers[size_t(soundId)].frequencyInHertz;
}

// --- source groups ---------------------------------------------------------

void AuSoundEngine::setUpSourceGroups(const std::vector<int32_t>& sourceCounts) {
  m_sourceGroups.clear();
  int32_t first = 0;
  for (int32_t count : sourceCounts) {
    count = std::max(count, 0);
    _sourceGroup group;
    group.totalSources = count;
    // Groups take consecutive runs of the source table, all unlocked. Counts {2, 3} give sources 0
    // and 1 to the first group and 2, 3 and 4 to the second, stored as 0, 2 and 4, 6, 8.
    for (int32_t k = 0; k < count; ++k) group.sourceStatuses.push_back((first + k) << 1);
    first += count;
    m_sourceGroups.push_back(std::move(group));
  }
}

void AuSoundEngine::defineSourceGroups(const std::vector<int32_t>& sourceCounts) {
  // Summed in 64 bits so that large counts cannot overflow and slip past the check. Too large a
  // sum leaves the current groups and their sounds untouched.
  int64_t sum = 0;
  for (int32_t c : sourceCounts) sum += std::max(c, 0);
  if (sum > m_sourceTotal) return;
  stopAllSounds();
  setUpSourceGroups(sourceCounts);
}

// Picks a group's next source in rotation and returns its index in the source table, or -1. Locked
// members are skipped. An interruptible group may hand out a source that is still playing, which
// playSound then cuts off; a non-interruptible one offers only sources that are not playing.
int32_t AuSoundEngine::sourceIndexForGroup(int32_t sourceGroupId) {
  if (sourceGroupId < 0 || sourceGroupId >= sourceGroupTotal()) return -1;
  _sourceGroup& g = m_sourceGroups[size_t(sourceGroupId)];
  if (g.totalSources <= 0) return -1;
  int32_t found = -1;
  g.currentIndex = g.startIndex;
  do {
    const int32_t status = g.sourceStatuses[size_t(g.currentIndex)];
    if ((status & 1) == 0) {
      const int32_t index = status >> 1;
      if (!g.nonInterruptible || !isPlaying(m_sources[index].sourceId)) {
        // The next search begins after this member, so sounds spread over the group. In a group of
        // three, taking member 2 makes this 3, which wraps to 0 below.
        g.startIndex = g.currentIndex + 1;
        found = index;
        break;
      }
    }
    if (++g.currentIndex >= g.totalSources) g.currentIndex = 0;
  } while (g.currentIndex != g.startIndex);
  if (g.startIndex >= g.totalSources) g.startIndex = 0;
  return found;
}

void AuSoundEngine::lockSource(int32_t sourceIndex, bool lock) {
  for (_sourceGroup& g : m_sourceGroups) {
    for (int32_t& status : g.sourceStatuses) {
      // The shift drops the lock bit, so a source is found whether it is locked or not. A source
      // belongs to one group at most, so the first match is enough.
      if ((status >> 1) == sourceIndex) {
        status = lock ? (status | 1) : (status & ~1);
        return;
      }
    }
  }
}

void AuSoundEngine::stopSourceGroup(int32_t sourceGroupId) {
  if (!m_functioning || sourceGroupId < 0 || sourceGroupId >= sourceGroupTotal()) return;
  // Locked sources are stopped too.
  for (int32_t status : m_sourceGroups[size_t(sourceGroupId)].sourceStatuses) {
    alSourceStop(m_sources[status >> 1].sourceId);
  }
  alGetError();
}

void AuSoundEngine::setSourceGroupNonInterruptible(int32_t sourceGroupId, bool isNonInterruptible) {
  if (sourceGroupId < 0 || sourceGroupId >= sourceGroupTotal()) return;
  m_sourceGroups[size_t(sourceGroupId)].nonInterruptible = isNonInterruptible;
}

void AuSoundEngine::setSourceGroupEnabled(int32_t sourceGroupId, bool enabledValue) {
  if (sourceGroupId < 0 || sourceGroupId >= sourceGroupTotal()) return;
  m_sourceGroups[size_t(sourceGroupId)].blocked = !enabledValue;
  if (!enabledValue) stopSourceGroup(sourceGroupId);
}

bool AuSoundEngine::sourceGroupEnabled(int32_t sourceGroupId) const {
  // Unlike the setters above, an id out of range throws std::out_of_range here; a negative one
  // becomes a huge index and throws as well.
  return !m_sourceGroups.at(size_t(sourceGroupId)).blocked;
}

// --- playing ---------------------------------------------------------------

uint32_t AuSoundEngine::playSound(int32_t soundId, int32_t sourceGroupId, float pitch, float pan, float gain,
                                  bool loop) {
  // Held to the end, so a loader thread cannot replace the buffer between the check and the
  // attach.
  std::lock_guard lock(m_mutexBufferLoad);
  if (!m_enabled || !m_functioning || !validateBufferId(soundId)) return kAuMutedResult;
  if (sourceGroupId < 0 || sourceGroupId >= sourceGroupTotal()) return kAuNoSourceResult;
  if (m_sourceGroups[size_t(sourceGroupId)].blocked) return kAuMutedResult;
  const int32_t index = sourceIndexForGroup(sourceGroupId);
  if (index < 0) return kAuNoSourceResult;

  const uint32_t source = m_sources[index].sourceId;
  const uint32_t buffer = m_buffers[size_t(soundId)].bufferId;
  alGetError();
  // OpenAL rejects a new buffer on a playing source, and sourceIndexForGroup may have chosen one
  // that is playing.
  if (isPlaying(source)) alSourceStop(source);
  alSourcei(source, AL_BUFFER, ALint(buffer));
  alSourcef(source, AL_PITCH, pitch);
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_GAIN, gain);
  // Pan is the x coordinate of the source. OpenAL positions only mono buffers, so it does not move
  // a stereo sound.
  alSource3f(source, AL_POSITION, pan, 0.0f, 0.0f);
  alGetError();
  alSourcePlay(source);
  const ALenum error = alGetError();
  if (error != AL_NO_ERROR) {
    reportError(error);
    return kAuNoSourceResult;
  }
  // Recorded so that unloadBufferLocked can find this source and detach it before deleting the
  // buffer.
  m_sources[index].attachedBufferId = buffer;
  return source;
}

void AuSoundEngine::stopSound(uint32_t sourceId) {
  if (m_functioning) alSourceStop(sourceId);
}

void AuSoundEngine::pauseSound(uint32_t sourceId) {
  if (m_functioning) alSourcePause(sourceId);
}

void AuSoundEngine::resumeSound(uint32_t sourceId) {
  if (!m_functioning) return;
  ALint state = 0;
  alGetSourcei(sourceId, AL_SOURCE_STATE, &state);
  // alSourcePlay restarts a playing source from its beginning and starts a stopped one, so only
  // paused sources are passed to it. resumeAllSounds relies on this to leave the rest alone.
  if (state == AL_PAUSED) alSourcePlay(sourceId);
}

void AuSoundEngine::stopAllSounds() {
  for (int i = 0; i < m_sourceTotal; ++i) alSourceStop(m_sources[i].sourceId);
  alGetError();
}

void AuSoundEngine::pauseAllSounds() {
  for (int i = 0; i < m_sourceTotal; ++i) alSourcePause(m_sources[i].sourceId);
  alGetError();
}

void AuSoundEngine::resumeAllSounds() {
  for (int i = 0; i < m_sourceTotal; ++i) resumeSound(m_sources[i].sourceId);
  alGetError();
}

std::unique_ptr<AuSoundSource> AuSoundEngine::soundSourceForSound(int32_t soundId, int32_t sourceGroupId) {
  if (!m_functioning) return nullptr;
  const int32_t index = sourceIndexForGroup(sourceGroupId);
  if (index < 0) return nullptr;
  std::unique_ptr<AuSoundSource> source(new AuSoundSource(this, index));
  if (!source->setSoundId(soundId)) return nullptr;
  // An OpenAL source keeps the settings of its last use, so pitch, pan, gain and looping left by
  // an earlier playSound are reset.
  source->setPitch(1.0f);
  source->setPan(0.0f);
  source->setGain(1.0f);
  source->setLooping(false);
  source->m_preMuteGain = 1.0f;
  return source;
}

// --- master gain and switches ------------------------------------------------

float AuSoundEngine::masterGain() const {
  // While muted the listener's gain is 0, so the stored value is the one to report.
  if (m_mute) return m_preMuteGain;
  ALfloat gain = 0;
  alGetListenerf(AL_GAIN, &gain);
  return gain;
}

void AuSoundEngine::setMasterGain(float gain) {
  if (m_mute) {
    m_preMuteGain = gain;
    return;
  }
  alListenerf(AL_GAIN, gain);
}

void AuSoundEngine::setMute(bool muteValue) {
  if (muteValue) {
    // Must be read before m_mute changes. Muting twice is harmless to the stored gain: with 0.8
    // set, the first call stores 0.8 and the second gets that 0.8 back from masterGain, not the
    // listener's 0.
    m_preMuteGain = masterGain();
    alListenerf(AL_GAIN, 0.0f);
  } else if (m_mute) {
    alListenerf(AL_GAIN, m_preMuteGain);
  }
  m_mute = muteValue;
}

void AuSoundEngine::setEnabled(bool enabledValue) {
  // Sounds stopped here do not come back when the engine is enabled again; until then playSound
  // returns kAuMutedResult.
  if (!enabledValue) stopAllSounds();
  m_enabled = enabledValue;
}

}  // namespace gxaudio
