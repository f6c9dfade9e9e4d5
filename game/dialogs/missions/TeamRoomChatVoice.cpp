// The team room's voice lines: recording while bt_Record is held, sending
// the clip to the team channel, and playing a row's clip.
#include <string>
#include <vector>

#include "game/dialogs/missions/TeamRoomChat.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/ChatVoiceDevice.h"
#include "game/dialogs/social/SendText.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/VoiceChatRecords.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

const gx::GxPoint kRecordEffectAt(0, 0);
const gx::GxPoint kDownloadEffectAt(10, 10);

// Starts an effect made earlier again. One that left its parent when it
// stopped (and so lost its parts) is built again at the position on node.
void Replay(CAtEffectPlayer* effect, gx::GxNode* node, const gx::GxPoint& position) {
  if (effect->getParent() == nullptr) {
    effect->Build(effect->GetEffectID());
    effect->setPosition(position);
    node->addChild(effect);
  }
  effect->Play(0, false, 1);
}

}  // namespace

void CTeamRoomChat::OnRecordBegin(gx::GxTouch*) {
  m_IsRecording = true;
  CChatVoiceDevice& device = GetChatVoiceDevice();
  device.InitVoiceRecord();
  device.StartVoiceRecord();
  if (m_pVoiceBindPoint == nullptr) return;
  m_pVoiceBindPoint->setVisible(true);
  if (m_pRecordEffect != nullptr) {
    Replay(m_pRecordEffect, m_pVoiceBindPoint, kRecordEffectAt);
    return;
  }
  m_pRecordEffect = CreateEffectOnNode(kRecordEffectAt, 0, kRecordEffect, m_pVoiceBindPoint);
  if (m_pRecordEffect != nullptr) m_pRecordEffect->retain();
}

void CTeamRoomChat::OnRecordEnd(gx::GxTouch*) {
  if (m_pVoiceBindPoint != nullptr && m_pRecordEffect != nullptr) {
    m_pRecordEffect->Stop();
    m_pVoiceBindPoint->setVisible(false);
  }
  m_IsRecording = false;
  gx::GxLog("Record stop!!!");
  const int32_t length = GetChatVoiceDevice().StopVoiceRecord();
  if (length <= kMinVoiceMs) return;
  gx::GxLog("######## Voice length: %ld", static_cast<long>(length));
  SendRecording(length);
}

void CTeamRoomChat::SendRecording(int32_t length) {
  std::vector<uint8_t> clip;
  GetChatVoiceDevice().GetVoiceRecordAmr(clip);
  if (clip.empty()) return;
  if (clip.size() > kMaxVoiceClipLength) {
    gx::GxLog("voice clip of %zu bytes not sent: more than a message carries", clip.size());
    return;
  }
  SCC2CS_ChanelChat line;
  if (!FillVoiceLine(line, m_ChatChannel, clip, static_cast<double>(length))) return;
  gx::GxLog("Send Voice Size: %d", static_cast<int>(clip.size()));
  SendMsgClientToCenterServer(NMSG_C_CS_CHAT_ChanelChat, line, false);
}

void CTeamRoomChat::OnVoiceChatClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr) return;
  // The tag holds the voice id; -1 on text rows, and no clip has a negative id.
  if (button->getTag() < 0) return;
  const auto voiceID = static_cast<uint32_t>(button->getTag());
  CClientChat& chat = *GetClientChatSystem();
  if (chat.IsHaveVoiceData(voiceID)) {
    chat.PlayVoice(voiceID);
    return;
  }
  // Made on the first button that asks and kept there: later requests
  // only play it again where it stands.
  if (m_pDownloadEffect == nullptr) {
    m_pDownloadEffect = CreateEffectOnNode(kDownloadEffectAt, 0, kDownloadEffect, button);
    if (m_pDownloadEffect != nullptr) m_pDownloadEffect->retain();
  }
  if (m_pDownloadEffect != nullptr) m_pDownloadEffect->Play(0, false, 1);
  chat.RequestVoiceData(voiceID);
}
