#pragma once

#include "audio/AuAudioProtocols.h"

#include <vector>

namespace gxaudio {

// Mutes and switches a set of members together. Members are not owned.
class AuAudioInterruptTargetGroup : public AuAudioInterruptProtocol {
 public:
  AuAudioInterruptTargetGroup();

  // The member first takes the group's mute and enabled values.
  void addAudioInterruptTarget(AuAudioInterruptProtocol* target);
  void removeAudioInterruptTarget(AuAudioInterruptProtocol* target);

  bool mute() const override { return m_mute; }
  void setMute(bool muteValue) override;
  bool enabled() const override { return m_enabled; }
  void setEnabled(bool enabledValue) override;

 private:
  bool m_mute = false;
  bool m_enabled = true;
  std::vector<AuAudioInterruptProtocol*> m_children;
};

}  // namespace gxaudio
