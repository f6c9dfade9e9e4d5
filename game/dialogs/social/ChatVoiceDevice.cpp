/*
 * Keeps one current voice device for the chat code, starting with a silent one, so callers of the
 * getter need no null check.
 */
#include "game/dialogs/social/ChatVoiceDevice.h"

namespace {

// Without the device: nothing is recorded or played.
class CNoVoiceDevice final : public CChatVoiceDevice {
 public:
  void InitVoiceRecord() override {}
  void StartVoiceRecord() override {}
  int32_t StopVoiceRecord() override { return 0; }
  void GetVoiceRecordAmr(std::vector<uint8_t>& /*amr*/) override {}
  void StopVoicePlay() override {}
  void PlayVoiceAmr(const uint8_t* /*bytes*/, int32_t /*length*/) override {}
};

CNoVoiceDevice g_SilentDevice;
CChatVoiceDevice* g_pDevice = &g_SilentDevice;

}  // namespace

// Only the pointer is kept: an installed device must outlive its use here, or be replaced with
// null before it is destroyed.
void SetChatVoiceDevice(CChatVoiceDevice* device) { g_pDevice = device != nullptr ? device : &g_SilentDevice; }

CChatVoiceDevice& GetChatVoiceDevice() { return *g_pDevice; }
