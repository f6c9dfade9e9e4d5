#pragma once

#include <cstdint>
#include <vector>

// The device's voice recorder and player as the chat window uses them. The
// client installs the device's (SetChatVoiceDevice), which answers every
// hook; until then nothing is recorded or played.
class CChatVoiceDevice {
 public:
  virtual ~CChatVoiceDevice() = default;
  // Once: prepares recording and playback.
  virtual void InitVoiceRecord() = 0;
  virtual void StartVoiceRecord() = 0;
  // The recording's length in milliseconds.
  virtual int32_t StopVoiceRecord() = 0;
  // The last recording as AMR speech.
  virtual void GetVoiceRecordAmr(std::vector<uint8_t>& amr) = 0;
  virtual void StopVoicePlay() = 0;
  virtual void PlayVoiceAmr(const uint8_t* bytes, int32_t length) = 0;
};

// Null puts back the silent device.
void SetChatVoiceDevice(CChatVoiceDevice* device);
CChatVoiceDevice& GetChatVoiceDevice();
