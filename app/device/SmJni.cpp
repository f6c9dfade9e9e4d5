#include "app/device/SmJni.h"

#include "app/device/AQPcmPlayer.h"
#include "app/device/AQRecorder.h"
#include "app/device/NetworkStatus.h"
#include "audio/platform/AuAudioSession.h"
#include "game/data/VoiceConverter.h"
#include "gx/platform/GxLog.h"

namespace {

CSmJni* g_pJni = nullptr;

void logAudioError(const char* what, const CAXException& e) {
  char status[16];
  gx::GxLog("%s: %s (%s)", what, e.mOperation, CAXException::FormatError(status, e.mError));
}

}  // namespace

CSmJni g_Jni;

CSmJni* GetJni() { return g_pJni; }

CSmJni::CSmJni() { g_pJni = this; }

CSmJni::~CSmJni() {
  if (g_pJni == this) g_pJni = nullptr;
}

int32_t CSmJni::GetNetworkStatus() { return ClassifyNetworkStatus(ReadHostInterfaces()); }

void CSmJni::InitVoiceRecord() {
  if (m_bVoiceReady) return;
  m_pRecorder = std::make_unique<AQRecorder>();
  m_pPlayer = std::make_unique<AQPcmPlayer>();
  gxaudio::AuAudioSession& session = gxaudio::AuAudioSession::current();
  session.setCategory(gxaudio::kAuCategoryPlayAndRecord);
  session.setActive(true);
  m_bRecording = false;
  m_bVoiceReady = true;
}

void CSmJni::StartVoiceRecord() {
  if (!m_bVoiceReady || !m_pRecorder) return;
  if (m_pRecorder->IsRunning()) StopVoiceRecord();
  m_pRecorder->StartRecord("");
  m_bRecording = true;
}

int32_t CSmJni::StopVoiceRecord() {
  if (!m_bVoiceReady || !m_pRecorder) return 0;
  int32_t milliseconds = 0;
  try {
    milliseconds = m_pRecorder->StopRecord();
  } catch (const CAXException& e) {
    // A failed stop must not end the game: the recording is dropped.
    logAudioError("voice record stop failed", e);
  }
  m_bRecording = false;
  return milliseconds;
}

void CSmJni::GetVoiceRecordAmr(std::vector<uint8_t>& amr) {
  if (m_bRecording || !m_pRecorder) return;
  const uint8_t* data = m_pRecorder->GetAudioData();
  const std::vector<uint8_t> pcm(data, data + m_pRecorder->GetAudioDataLength());
  // Encoded with the channels the queue delivered: stereo is mixed to mono.
  const int channels = int(m_pRecorder->DataFormat().mChannelsPerFrame);
  amr = VoiceConverter::pcmToAmr(pcm, channels == 2 ? 2 : 1, 16);
}

void CSmJni::PlayVoiceAmr(const uint8_t* bytes, int32_t length) {
  if (!m_pPlayer || !bytes || length <= 0) return;
  std::vector<uint8_t> pcm = VoiceConverter::amrToPcm(std::vector<uint8_t>(bytes, bytes + length));
  if (pcm.empty()) {
    // Nothing decoded: the clip playing stops and nothing is heard.
    m_pPlayer->Stop();
    return;
  }
  try {
    // The player reads the samples only on this thread (its queue hands the
    // played buffers back here), and Play stops the old clip before it reads
    // the new one.
    m_playingPcm = std::move(pcm);
    m_pPlayer->Play(m_playingPcm.data(), int32_t(m_playingPcm.size()));
  } catch (const CAXException& e) {
    logAudioError("voice play failed", e);
  }
}
