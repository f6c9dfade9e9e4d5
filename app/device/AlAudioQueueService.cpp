// The host's audio queues: OpenAL Soft capture for input and a streaming
// source on a device of its own for output. Each queue runs a thread that
// moves buffers; the input queue calls its callback there, the output queue
// hands each played buffer to its callback on the main thread's run loop.
#include "app/device/AudioQueue.h"

#include "audio/platform/AuThreadContext.h"
#include "gx/platform/linux/GxMainRunLoop.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr OSStatus kNoDeviceError = 0x6E6F6476;    // 'nodv'
constexpr OSStatus kOpenALError = 0x616C6572;      // 'aler'
constexpr OSStatus kBadFormatError = 0x666D743F;   // 'fmt?'
constexpr auto kPollPeriod = std::chrono::milliseconds(10);

// Both queues divide by mBytesPerFrame, which is not tested here, so the caller must fill it in.
bool isVoiceFormat(const CAStreamBasicDescription& f) {
  return f.mFormatID == kAudioFormatLinearPCM && f.mBitsPerChannel == 16 &&
         (f.mChannelsPerFrame == 1 || f.mChannelsPerFrame == 2) && f.mSampleRate > 0;
}

ALenum alFormatOf(const CAStreamBasicDescription& f) {
  return f.mChannelsPerFrame == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// Stops a queue's thread and waits for it.
void joinThread(std::atomic<bool>& running, std::thread& thread) {
  // The loops test the flag once a turn, so the join waits for the turn in progress. The caller
  // must not hold m_mutex, which the loops lock.
  running = false;
  if (thread.joinable()) thread.join();
}

// Owns the capture device and its buffers. The thread takes a buffer from m_waiting, fills it
// completely and passes it to the callback; it is used again only if the callback enqueues it.
class AlInputQueue : public AudioInputQueue {
 public:
  AlInputQueue(ALCdevice* device, const CAStreamBasicDescription& format, Callback callback)
      : m_device(device), m_format(format), m_callback(std::move(callback)) {}

  ~AlInputQueue() override {
    Stop();
    alcCaptureCloseDevice(m_device);
  }

  OSStatus GetStreamDescription(CAStreamBasicDescription& format) override {
    format = m_format;
    return 0;
  }

  OSStatus GetMaximumOutputPacketSize(uint32_t& size) override {
    size = m_format.mBytesPerPacket;
    return 0;
  }

  OSStatus AllocateBuffer(uint32_t size, AudioQueueBuffer** buffer) override {
    std::lock_guard lock(m_mutex);
    // Held by pointer, so the addresses handed out stay good when the vector grows.
    m_buffers.push_back(std::make_unique<AudioQueueBuffer>());
    m_buffers.back()->mAudioData.resize(size);
    *buffer = m_buffers.back().get();
    return 0;
  }

  OSStatus EnqueueBuffer(AudioQueueBuffer* buffer) override {
    std::lock_guard lock(m_mutex);
    m_waiting.push_back(buffer);
    return 0;
  }

  OSStatus Start() override {
    if (m_running) return 0;
    alcCaptureStart(m_device);
    if (alcGetError(m_device) != ALC_NO_ERROR) return kOpenALError;
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return 0;
  }

  OSStatus Stop() override {
    if (!m_running) return 0;
    // Joining first is what keeps callbacks from running after the return. The callback runs on
    // the joined thread, so it must not call this itself.
    joinThread(m_running, m_thread);
    alcCaptureStop(m_device);
    return alcGetError(m_device) == ALC_NO_ERROR ? 0 : kOpenALError;
  }

 private:
  void run() {
    const uint32_t frameBytes = m_format.mBytesPerFrame;
    while (m_running) {
      AudioQueueBuffer* buffer = nullptr;
      {
        std::lock_guard lock(m_mutex);
        // Only looked at here: it leaves the queue once filled. EnqueueBuffer adds at the back, so
        // the front stays the same buffer until this thread removes it.
        if (!m_waiting.empty()) buffer = m_waiting.front();
      }
      ALCint available = 0;
      alcGetIntegerv(m_device, ALC_CAPTURE_SAMPLES, 1, &available);
      // An 8000-byte mono buffer is 4000 frames; nothing is read until the device holds that many.
      const uint32_t frames = buffer ? uint32_t(buffer->mAudioData.size()) / frameBytes : 0;
      if (!buffer || frames == 0 || uint32_t(available) < frames) {
        std::this_thread::sleep_for(kPollPeriod);
        continue;
      }
      alcCaptureSamples(m_device, buffer->mAudioData.data(), ALCsizei(frames));
      buffer->mAudioDataByteSize = frames * frameBytes;
      {
        std::lock_guard lock(m_mutex);
        // Removed before the callback, which may enqueue the same buffer again. The lock is
        // released by then because EnqueueBuffer takes it.
        m_waiting.pop_front();
      }
      m_callback(buffer, frames);
    }
  }

  ALCdevice* m_device;
  CAStreamBasicDescription m_format;
  Callback m_callback;
  std::mutex m_mutex;
  std::vector<std::unique_ptr<AudioQueueBuffer>> m_buffers;
  std::deque<AudioQueueBuffer*> m_waiting;
  std::atomic<bool> m_running{false};
  std::thread m_thread;
};

// Owns a playback device, its context and one source. Each AudioQueueBuffer is paired with an AL
// buffer in m_names: enqueuing copies its bytes into that one, and the thread turns finished AL
// buffers back into AudioQueueBuffers for the callback. m_mutex keeps the thread and the callers
// from changing the source's queue at once.
class AlOutputQueue : public AudioOutputQueue {
 public:
  AlOutputQueue(ALCdevice* device, ALCcontext* context, const CAStreamBasicDescription& format, Callback callback)
      : m_device(device), m_context(context), m_format(format), m_callback(std::move(callback)) {
    gxaudio::AuThreadContextScope scope(m_context);
    alGenSources(1, &m_source);
    // Placed relative to the listener at the default position, so mono is not attenuated by
    // distance.
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alGetError();
  }

  ~AlOutputQueue() override {
    Stop();
    {
      gxaudio::AuThreadContextScope scope(m_context);
      // Detached first: AL refuses to delete a buffer still attached to a source.
      alSourcei(m_source, AL_BUFFER, 0);
      alDeleteSources(1, &m_source);
      for (auto& [name, buffer] : m_names) alDeleteBuffers(1, &name);
      alGetError();
    }
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
  }

  bool usable() const { return m_source != 0; }

  OSStatus AllocateBuffer(uint32_t size, AudioQueueBuffer** buffer) override {
    std::lock_guard lock(m_mutex);
    gxaudio::AuThreadContextScope scope(m_context);
    ALuint name = 0;
    alGenBuffers(1, &name);
    if (alGetError() != AL_NO_ERROR) return kOpenALError;
    m_buffers.push_back(std::make_unique<AudioQueueBuffer>());
    m_buffers.back()->mAudioData.resize(size);
    m_names[name] = m_buffers.back().get();
    *buffer = m_buffers.back().get();
    return 0;
  }

  OSStatus EnqueueBuffer(AudioQueueBuffer* buffer) override {
    std::lock_guard lock(m_mutex);
    ALuint name = 0;
    // m_names is keyed by AL name, so the buffer has to be searched for; 0 remains for one that
    // this queue did not allocate.
    for (const auto& [n, b] : m_names) {
      if (b == buffer) name = n;
    }
    if (name == 0 || buffer->mAudioDataByteSize > buffer->mAudioData.size()) return kBadFormatError;
    gxaudio::AuThreadContextScope scope(m_context);
    // Whole frames only.
    const ALsizei bytes = ALsizei(buffer->mAudioDataByteSize / m_format.mBytesPerFrame * m_format.mBytesPerFrame);
    // AL copies the bytes, so the buffer's own memory is not read during playback.
    alBufferData(name, alFormatOf(m_format), buffer->mAudioData.data(), bytes, ALsizei(m_format.mSampleRate));
    alSourceQueueBuffers(m_source, 1, &name);
    return alGetError() == AL_NO_ERROR ? 0 : kOpenALError;
  }

  OSStatus SetVolume(float volume) override {
    gxaudio::AuThreadContextScope scope(m_context);
    // AL caps the gain at AL_MAX_GAIN, 1 by default, so the cap is raised before a volume such as
    // 2 is set.
    alSourcef(m_source, AL_MAX_GAIN, volume > 1.0f ? volume : 1.0f);
    alSourcef(m_source, AL_GAIN, volume);
    return alGetError() == AL_NO_ERROR ? 0 : kOpenALError;
  }

  OSStatus Start() override {
    {
      gxaudio::AuThreadContextScope scope(m_context);
      alSourcePlay(m_source);
    }
    if (!m_running) {
      m_running = true;
      m_thread = std::thread([this] { run(); });
    }
    return 0;
  }

  // EnqueueBuffer passes data straight to the source, so nothing is held back to flush.
  OSStatus Flush() override { return 0; }

  OSStatus Reset() override {
    std::lock_guard lock(m_mutex);
    gxaudio::AuThreadContextScope scope(m_context);
    // AL rejects detaching the queue from a playing source, hence the stop first. The buffers
    // dropped here get no callback.
    alSourceStop(m_source);
    alSourcei(m_source, AL_BUFFER, 0);
    return alGetError() == AL_NO_ERROR ? 0 : kOpenALError;
  }

  OSStatus Stop() override {
    // Joined before m_delivery is renewed: the thread takes its reference to the token as it
    // starts, and nothing more may be posted by then.
    joinThread(m_running, m_thread);
    // Buffers handed to the main thread but not yet called back are dropped.
    m_delivery = std::make_shared<char>();
    gxaudio::AuThreadContextScope scope(m_context);
    alSourceStop(m_source);
    return alGetError() == AL_NO_ERROR ? 0 : kOpenALError;
  }

 private:
  void run() {
    // Weak, so the posted calls do not themselves keep the token alive and can see it expire after
    // a Stop.
    const std::weak_ptr<char> delivery = m_delivery;
    gxaudio::AuThreadContextScope scope(m_context);
    while (m_running) {
      std::this_thread::sleep_for(kPollPeriod);
      std::vector<AudioQueueBuffer*> played;
      {
        // The lock spans the count and the unqueuing, because a Reset in between would leave fewer
        // buffers than counted.
        std::lock_guard lock(m_mutex);
        ALint processed = 0;
        alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
          ALuint name = 0;
          alSourceUnqueueBuffers(m_source, 1, &name);
          played.push_back(m_names[name]);
        }
      }
      for (AudioQueueBuffer* buffer : played) {
        // The queue is touched only while the token lives; the destructor's Stop lets the token go
        // before the queue is freed.
        gx::GxMainRunLoop::post([this, buffer, delivery] {
          if (!delivery.expired()) m_callback(buffer);
        });
      }
      // The refill comes later from the main thread, so the source may have run out and stopped by
      // itself.
      std::lock_guard lock(m_mutex);
      ALint queued = 0, state = 0;
      alGetSourcei(m_source, AL_BUFFERS_QUEUED, &queued);
      alGetSourcei(m_source, AL_SOURCE_STATE, &state);
      // Refilled after running dry: carry on.
      if (queued > 0 && state != AL_PLAYING) alSourcePlay(m_source);
    }
  }

  ALCdevice* m_device;
  ALCcontext* m_context;
  CAStreamBasicDescription m_format;
  Callback m_callback;
  ALuint m_source = 0;
  std::mutex m_mutex;
  std::vector<std::unique_ptr<AudioQueueBuffer>> m_buffers;
  std::map<ALuint, AudioQueueBuffer*> m_names;
  std::atomic<bool> m_running{false};
  std::thread m_thread;
  // Renewed by each stop and gone with the queue: a buffer handed to the main
  // thread before either is not called back.
  std::shared_ptr<char> m_delivery = std::make_shared<char>();
};

// Opens a device for each queue and passes its ownership to the queue. On failure the caller's
// pointer is left as it was.
class AlAudioQueueService : public AudioQueueService {
 public:
  OSStatus NewInput(const CAStreamBasicDescription& format, AudioInputQueue::Callback callback,
                    std::unique_ptr<AudioInputQueue>& queue) override {
    if (!isVoiceFormat(format)) return kBadFormatError;
    // Room for a second of samples between two polls.
    ALCdevice* device = alcCaptureOpenDevice(nullptr, ALCuint(format.mSampleRate), alFormatOf(format),
                                             ALCsizei(format.mSampleRate));
    if (!device) return kNoDeviceError;
    queue = std::make_unique<AlInputQueue>(device, format, std::move(callback));
    return 0;
  }

  OSStatus NewOutput(const CAStreamBasicDescription& format, AudioOutputQueue::Callback callback,
                     std::unique_ptr<AudioOutputQueue>& queue) override {
    if (!isVoiceFormat(format)) return kBadFormatError;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return kNoDeviceError;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
      alcCloseDevice(device);
      return kNoDeviceError;
    }
    auto output = std::make_unique<AlOutputQueue>(device, context, format, std::move(callback));
    // On this return the destructor of output frees the context and the device.
    if (!output->usable()) return kOpenALError;
    queue = std::move(output);
    return 0;
  }
};

AudioQueueService* g_installedService = nullptr;

}  // namespace

AudioQueueService& AudioQueueService::Current() {
  // Made on the first call and never deleted, so it is still valid while globals are destroyed at
  // exit.
  static AlAudioQueueService* host = new AlAudioQueueService;
  return g_installedService ? *g_installedService : *host;
}

void AudioQueueService::SetCurrent(AudioQueueService* service) { g_installedService = service; }
