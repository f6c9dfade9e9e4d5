/*
 * Passes mute and enabled changes on to a list of members held by plain pointer, so a member must
 * be removed before it is destroyed.
 */
#include "audio/AuAudioInterruptTargetGroup.h"

#include <algorithm>

namespace gxaudio {

AuAudioInterruptTargetGroup::AuAudioInterruptTargetGroup() { m_children.reserve(32); }

void AuAudioInterruptTargetGroup::addAudioInterruptTarget(AuAudioInterruptProtocol* target) {
  target->setMute(m_mute);
  target->setEnabled(m_enabled);
  m_children.push_back(target);
}

void AuAudioInterruptTargetGroup::removeAudioInterruptTarget(AuAudioInterruptProtocol* target) {
  // Removes every entry for the target, so one added twice is gone after a single call.
  std::erase(m_children, target);
}

void AuAudioInterruptTargetGroup::setMute(bool muteValue) {
  // An unchanged value stops here and does not reach the members.
  if (muteValue == m_mute) return;
  m_mute = muteValue;
  for (AuAudioInterruptProtocol* child : m_children) child->setMute(muteValue);
}

void AuAudioInterruptTargetGroup::setEnabled(bool enabledValue) {
  if (enabledValue == m_enabled) return;
  m_enabled = enabledValue;
  for (AuAudioInterruptProtocol* child : m_children) child->setEnabled(enabledValue);
}

}  // namespace gxaudio
