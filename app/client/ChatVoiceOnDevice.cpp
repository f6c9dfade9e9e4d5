/*
 * Passes the chat window's recording and playback calls straight to the device bridge, asking
 * GetJni() for it on each call, so the class keeps no state of its own.
 */
#include "app/client/ChatVoiceOnDevice.h"

#include "app/device/SmJni.h"

void CChatVoiceOnDevice::InitVoiceRecord() { GetJni()->InitVoiceRecord(); }
void CChatVoiceOnDevice::StartVoiceRecord() { GetJni()->StartVoiceRecord(); }
int32_t CChatVoiceOnDevice::StopVoiceRecord() { return GetJni()->StopVoiceRecord(); }
void CChatVoiceOnDevice::GetVoiceRecordAmr(std::vector<uint8_t>& amr) { GetJni()->GetVoiceRecordAmr(amr); }
void CChatVoiceOnDevice::StopVoicePlay() { GetJni()->StopVoicePlay(); }
void CChatVoiceOnDevice::PlayVoiceAmr(const uint8_t* bytes, int32_t length) { GetJni()->PlayVoiceAmr(bytes, length); }
