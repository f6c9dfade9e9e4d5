#pragma once

#include "game/dialogs/social/ChatVoiceDevice.h"

// The device's voice in a test: nothing is recorded or played. Test doubles
// override what they watch.
class CSilentVoiceDevice : public CChatVoiceDevice {
 public:
  void InitVoiceRecord() override {}
  void StartVoiceRecord() override {}
  int32_t StopVoiceRecord() override { return 0; }
  void GetVoiceRecordAmr(std::vector<uint8_t>& /*amr*/) override {}
  void StopVoicePlay() override {}
  void PlayVoiceAmr(const uint8_t* /*bytes*/, int32_t /*length*/) override {}
};
