#include "game/dialogs/social/ChatVoiceDevice.h"

namespace {

CChatVoiceDevice g_SilentDevice;
CChatVoiceDevice* g_pDevice = &g_SilentDevice;

}  // namespace

void SetChatVoiceDevice(CChatVoiceDevice* device) { g_pDevice = device != nullptr ? device : &g_SilentDevice; }

CChatVoiceDevice& GetChatVoiceDevice() { return *g_pDevice; }
