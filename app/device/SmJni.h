#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AQPcmPlayer;
class AQRecorder;

// The game's bridge to the device's services: identity texts, network
// status and voice messages (recorded and played as AMR speech).
class CSmJni {
 public:
  CSmJni();
  virtual ~CSmJni();
  CSmJni(const CSmJni&) = delete;
  CSmJni& operator=(const CSmJni&) = delete;

  // Fixed texts: no device value is read.
  std::string GetDeviceId() const { return "[IdIMEI]"; }
  std::string GetIpAddress() const { return "[IP]"; }
  std::string GetMacAddress() const { return "[Mac]"; }
  // 1 Wi-Fi (or any other link), 2 cellular only, −1 no network.
  int32_t GetNetworkStatus();

  // Once: prepares recording and playback.
  void InitVoiceRecord();
  // Starts a new recording; a running one is dropped.
  void StartVoiceRecord();
  // The recording's length in milliseconds; 0 when nothing was recording
  // or the recorder could not be stopped.
  int32_t StopVoiceRecord();
  // The last recording as AMR speech; the vector is untouched while
  // recording or before InitVoiceRecord.
  void GetVoiceRecordAmr(std::vector<uint8_t>& amr);
  // Playback is never stopped from the chat on this platform.
  void StopVoicePlay() {}
  // Plays an AMR clip; a clip that does not decode plays nothing.
  void PlayVoiceAmr(const uint8_t* bytes, int32_t length);

 private:
  bool m_bVoiceReady = false;
  std::unique_ptr<AQRecorder> m_pRecorder;
  std::unique_ptr<AQPcmPlayer> m_pPlayer;
  bool m_bRecording = false;
  std::vector<uint8_t> m_playingPcm;  // kept alive while the player reads it
};

CSmJni* GetJni();
