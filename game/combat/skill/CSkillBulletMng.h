#pragma once

#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/SBulletInfo_SwordSoul.h"
#include "game/protocol/SceneId.h"
#include "gx/base/GxGrowAhead.h"

#include <cstddef>
#include <list>
#include <map>

// What a landing bullet hands to hit resolution: the hit value pushed for the
// length of the dispatch, and the hit itself. The base does nothing; the
// installed resolver is the skill engine's until another is installed.
class CSkillHitResolver {
 public:
  virtual ~CSkillHitResolver() = default;
  virtual void PushHitFactor(float /*value*/) {}
  virtual void ApplySkillToTarget(CSmBattleUnit* /*attacker*/, CGLSkillData_SwardSoul* /*skill*/,
                                  CSmBattleUnit* /*target*/, bool /*critical*/, bool /*altEffects*/) {}
};

CSkillHitResolver& GetSkillHitResolver();
void SetSkillHitResolver(CSkillHitResolver* resolver);

// The skill bullets of every map, by the map's full scene id, each list in
// the order the bullets were made. The records of bullets that end are kept
// for later bullets; one is made when none is spare, and while more than
// three quarters of those made are in use, each new bullet makes one more
// ahead, up to twice as many as were made (gx::GxGrowAhead), so that a steady
// fight allocates none and a busier moment finds records made.
class CSkillBulletMng {
 public:
  using BulletList = std::list<SBulletInfo_SwordSoul>;

  int AddSkillBullet(SCENE_ID scene, const SBulletInfo_SwordSoul& bullet);
  // One frame of the scene's bullets; bullets made by the frame's hits are
  // reached by the same walk.
  void UpdateSkillBullets(SCENE_ID scene, float dt);
  // 0 when the bullet names no attacker or no target, else 1 (nothing done
  // when either has left the map).
  int OnSkillBulletHit(const SBulletInfo_SwordSoul& bullet);
  // Every bullet of the scene goes, with its figure.
  void ClearSkillBullets(SCENE_ID scene);
  BulletList& GetBullets(SCENE_ID scene) { return m_Bullets[scene]; }

 private:
  // An area bullet's frame of flight; false once its hits have run out.
  bool UpdateAreaFlight(SBulletInfo_SwordSoul& bullet, const CGLSkillData_SwardSoul& skill);

  std::map<SCENE_ID, BulletList> m_Bullets;
  BulletList m_Spare;      // ended bullets' records, their figures let go, and records made ahead
  std::size_t m_nMade = 0;  // records made so far
  gx::GxGrowAhead m_Growth;
  // The scene whose list is walked, and whether a hit of the walk cleared it.
  const BulletList* m_pWalked = nullptr;
  bool m_bClearedInWalk = false;
};

CSkillBulletMng& GetSkillBulletMng();

// The enemies of the attacker that an area at the point reaches and that
// have not been hit yet (entered into the hit set), at most `count` of them
// chosen at random: 1, or -1 (the list empty) without attacker, skill or map.
int CollectBulletTargets(BattleUnitSkillCommonManager& engine, CSmBattleUnit* attacker, const gx::GxPoint& centre,
                         const CGLSkillData_SwardSoul* skill, float radius, int count, CBulletHitUnits& hitUnits,
                         BattleUnitSkillCommonManager::UnitList& out);
