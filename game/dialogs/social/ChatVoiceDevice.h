#pragma once

#include <cstdint>
#include <vector>

// The device's voice recorder and player as the chat window uses them. The
// client installs the device's (SetChatVoiceDevice); without one nothing is
// recorded or played.
class CChatVoiceDevice {
 public:
  virtual ~CChatVoiceDevice() = default;
  // Once: prepares recording and playback.
  virtual void InitVoiceRecord() {}
  virtual void StartVoiceRecord() {}
  // The recording's length in milliseconds.
  virtual int32_t StopVoiceRecord() { return 0; }
  // The last recording as AMR speech.
  virtual void GetVoiceRecordAmr(std::vector<uint8_t>& /*amr*/) {}
  virtual void StopVoicePlay() {}
  virtual void PlayVoiceAmr(const uint8_t* /*bytes*/, int32_t /*length*/) {}
};

// Null puts back the silent device.
void SetChatVoiceDevice(CChatVoiceDevice* device);
CChatVoiceDevice& GetChatVoiceDevice();
