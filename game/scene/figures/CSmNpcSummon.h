#pragma once

#include "game/scene/figures/CSmNpc.h"

#include <cstdint>

class CAtEffectPlayer;

// A figure a player's skill calls onto the field: it flies in along a curve,
// lands with an effect and a buffer, uses one skill and runs off; or, placed
// by a mission, stands until it vanishes.
class CSmNpcSummon : public CSmNpc {
 public:
  // Summon states.
  enum ESummonState : int32_t {
    eFlyIn = 0,
    eLanded = 1,
    eAttack = 2,
    eNoSkill = 3,
    eLeave = 4,
    ePlaced = 5,
    eVanish = 6,
  };
  static constexpr int kLandEffect = 275;
  static constexpr int kVanishEffect = 212;

  static CSmNpcSummon* create();
  CSmNpcSummon();
  ~CSmNpcSummon() override;

  // The landing point: the point moved half a map unit towards the side
  // (0 left, 1 right), kept on the walking rectangle; the figure faces the
  // side.
  void SetSummonTarget(const gx::GxPoint& point, int side);
  void SetSummonState(int state);
  int GetSummonState() const { return m_nSummonState; }
  gx::GxPoint GetSummonTarget() const { return m_tTarget; }
  // The fly-in's start: 8 map units up and away from the side.
  gx::GxPoint GetFlyInStart() const;

  void SetUseSkillID(int32_t id) { m_nUseSkillID = id; }
  // The landing buffer, the damage skill and its level.
  void SetDamageSkillEffectIdAndLevel(int32_t buffer, int32_t skill, int32_t level);
  CGLSkillData_SwardSoul* GetDamageSkillData_SwardSoul() const { return m_pDamageSkill; }
  void setOwnerPlayerID(int32_t id) { m_nOwnerPlayerID = id; }
  int32_t GetOwnerPlayerID() const { return m_nOwnerPlayerID; }

  // A screen point places the figure at its map position, unclamped.
  void setPosition(const gx::GxPoint& position) override;
  void cleanup() override;
  // The unit's frame; an attacking summon whose skill is done leaves.
  void UpdatePerson(float dt) override;

 private:
  void OnLanded() { SetSummonState(eLanded); }
  void OnAttack() { SetSummonState(eAttack); }
  void PlayVanishEffect();
  void StopEffect();
  void HideAtOnce() { setScale(0); }
  void RemoveSelf() { removeFromParentAndCleanup(true); }
  static gx::GxPoint ScreenPoint(const gx::GxPoint& map);

  int32_t m_nSummonState = eFlyIn;
  gx::GxPoint m_tTarget{0, 0};
  int32_t m_nSide = 0;
  int32_t m_nUseSkillID = -1;
  int32_t m_nBufferID = -1;
  int32_t m_nDamageSkillID = -1;
  int32_t m_nDamageSkillLevel = 0;
  CGLSkillData_SwardSoul* m_pDamageSkill = nullptr;  // kept among the figure's stored skills
  CAtEffectPlayer* m_pEffect = nullptr;              // the landing effect, retained
  int32_t m_nOwnerPlayerID = -1;
  // Set while the figure's own map placement moves the node.
  bool m_bPlacing = false;
};
