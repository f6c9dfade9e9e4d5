#pragma once

#include "game/dialogs/social/ChatVoiceDevice.h"

// The chat window's recorder and player: the device bridge's voice.
class CChatVoiceOnDevice : public CChatVoiceDevice {
 public:
  void InitVoiceRecord() override;
  void StartVoiceRecord() override;
  int32_t StopVoiceRecord() override;
  void GetVoiceRecordAmr(std::vector<uint8_t>& amr) override;
  void StopVoicePlay() override;
  void PlayVoiceAmr(const uint8_t* bytes, int32_t length) override;
};
