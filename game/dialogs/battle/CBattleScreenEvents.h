#pragma once

#include <string>

#include "game/battle/playback/SBattlePresentEvent.h"
#include "gx/base/GxGeometry.h"

class CSmUIBattle;
class CSmUIBattleSub;
class CSmEffectNormal;

namespace gx {
class GxNode;
}

// Shows the playback's events on the battle screen: the attackers' motions,
// the targets' hits, labels, numbers, falls and throw-offs, the skill shows,
// area effects and the bouts' line-ups. Every duration is multiplied by the
// playback's time scale at the moment the event is played. Events name
// sides and slots as numbers; one outside the screen's slots shows nothing.
// The fighter tables and hit points are the playback manager's, changed
// before the event reaches the screen.
class CBattleScreenEvents {
 public:
  explicit CBattleScreenEvents(CSmUIBattle& screen) : m_Screen(screen) {}

  void PlayEvent(const SBattlePresentEvent& event);

  // Effects, flashes and projectiles stand this far up on the screen.
  static constexpr int kEffectZ = 40000;

 private:
  // The slot of a side (0 or 1) and index (0 to 5), or null.
  CSmUIBattleSub* Slot(int side, int index) const;
  // A one-shot effect added to the screen and started with the play time
  // ts; null, adding nothing, for an effect without frames.
  CSmEffectNormal* AddEffect(const std::string& name, const gx::GxPoint& position, float ts);
  gx::GxPoint SlotPos(gx::GxNode* slot) const;
  gx::GxPoint SlotCentre(gx::GxNode* slot) const;

  void WindUp(const SBattlePresentEvent& event, float ts);
  void ChargeStrike(const SBattlePresentEvent& event, float ts);
  void Lunge(const SBattlePresentEvent& event, float ts);
  void Projectile(const SBattlePresentEvent& event, float ts);
  void HitLabel(const SBattlePresentEvent& event, float ts);
  void DamageNumber(const SBattlePresentEvent& event, float ts);
  void Recoil(const SBattlePresentEvent& event, float ts);
  void HitEffect(const SBattlePresentEvent& event, float ts);
  void Fall(const SBattlePresentEvent& event, float ts);
  // The chant of a skill; a line skill's plays three times without sound.
  void Chant(const SBattlePresentEvent& event, float ts, bool lineSkill);
  void ThrownOff(const SBattlePresentEvent& event, float ts);

  // The sliding hero head and skill caption with their trailing copies, then
  // the full-screen flash.
  void BigSkillShow(const SBattlePresentEvent& event, float ts);
  void SlideBigSkillHead(CSmUIBattleSub& slot, float ts);
  void SlideBigSkillCaption(const std::string& caption, float ts);
  void AreaEffect(const SBattlePresentEvent& event, float ts);
  // The fighter tables onto the slots, then the slots' entry.
  void RefreshFighterSlots();
  void StartBoutShow(float ts);
  // The line-up of the third bout goes to the screen's versus intro.
  void ThirdBoutSetUp();

  CSmUIBattle& m_Screen;
};
