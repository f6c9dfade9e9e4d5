/*
 * Keeps the skill bullets in flight per scene, ages them each frame and turns their landings into
 * hits. A queued record either sweeps an area along its path, hitting units as it reaches them, or
 * lands on its one target when its time is up; both ways end in OnSkillBulletHit, which calls the
 * installed resolver. Records move between the scene lists and the spare list by splicing, so they
 * are not copied when they end. A hit may add bullets or clear the list being walked, which is why
 * the walk and the clear share m_pWalked and m_bClearedInWalk.
 */
#include "game/combat/skill/CSkillBulletMng.h"

#include "game/combat/skill/CBattleFormula.h"
#include "game/battle/playback/SShowHitRangeStruct.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/Random.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmBullet.h"
#include "game/scene/figures/CSmNpcSummon.h"
#include "gx/base/GxRetainAssign.h"
#include "gx/base/GxScratchList.h"

#include <cmath>
#include <numbers>

namespace {

// The units a new bullet record has room for.
constexpr std::size_t kHitUnitsRoom = 32;

// The skill engine's hit resolution.
class CEngineHitResolver : public CSkillHitResolver {
 public:
  void PushHitFactor(float value) override { GetBattleUnitSkillCommonManager().PushHitFactor(value); }
  void ApplySkillToTarget(CSmBattleUnit* attacker, CGLSkillData_SwardSoul* skill, CSmBattleUnit* target,
                          bool critical, bool altEffects) override {
    GetBattleUnitSkillCommonManager().ApplySkillToTarget(attacker, skill, target, critical ? 1 : 0,
                                                         altEffects ? 1 : 0);
  }
};

CEngineHitResolver g_EngineHitResolver;
CSkillHitResolver* g_pHitResolver = &g_EngineHitResolver;

// Bullets carry ids rather than pointers because a unit can leave the map during the flight. Null
// covers a missing scene, the id UINT32_MAX that stands for nobody, an unknown id and a person
// that is no battle unit.
CSmBattleUnit* FindUnit(uint32_t id) {
  CSmScene* scene = GetScene();
  CSmPerson* person = scene && id != UINT32_MAX ? scene->GetPersonByTag(id) : nullptr;
  return person ? person->AsBattleUnit() : nullptr;
}

}  // namespace

CSkillHitResolver& GetSkillHitResolver() { return *g_pHitResolver; }
void SetSkillHitResolver(CSkillHitResolver* resolver) {
  // Null puts the engine's resolver back, so the pointer can be dereferenced without a test. The
  // installed resolver is not owned and must outlive its use here.
  g_pHitResolver = resolver ? resolver : &g_EngineHitResolver;
}

CSkillBulletMng& GetSkillBulletMng() {
  static CSkillBulletMng store;
  return store;
}

int CSkillBulletMng::AddSkillBullet(SCENE_ID scene, const SBulletInfo_SwordSoul& bullet) {
  BulletList& bullets = m_Bullets[scene];
  // Each record made has room for the units a bullet through a crowd hits.
  const auto make = [this] {
    m_Spare.emplace_back().m_HitUnits.reserve(kHitUnitsRoom);
    ++m_nMade;
  };
  if (m_Spare.empty()) make();
  // The bullet being added counts as in use: with 8 records made and 2 spare, the growth rule is
  // asked about 7 of 8.
  if (m_Growth.missing(m_nMade - m_Spare.size() + 1, m_nMade) > 0) make();  // in use once this one is taken
  // The node moves without an allocation. Appending keeps the order of making and lets a walk in
  // progress still reach the new bullet.
  bullets.splice(bullets.end(), m_Spare, m_Spare.begin());
  bullets.back() = bullet;
  return 1;
}

void CSkillBulletMng::UpdateSkillBullets(SCENE_ID scene, float dt) {
  BulletList& bullets = m_Bullets[scene];
  // Kept so that a walk begun inside another one can put the outer list back when it ends.
  const BulletList* outer = m_pWalked;
  m_pWalked = &bullets;
  m_bClearedInWalk = false;
  for (auto it = bullets.begin(); it != bullets.end() && !m_bClearedInWalk;) {
    SBulletInfo_SwordSoul& bullet = *it;
    bullet.m_fElapsed += dt;
    const std::optional<CGLSkillData_SwardSoul> skill = bullet.MakeSkill();
    bool stays;
    // The time test also keeps the divisor in UpdateAreaFlight above zero, as elapsed time counts
    // up from zero. An area bullet whose time is over takes the other branch and ends there.
    if (skill && skill->IsAreaBullet() && bullet.m_fFlightTime > bullet.m_fElapsed) {
      stays = UpdateAreaFlight(bullet, *skill);
    } else {
      // The margin lets a bullet land a hair early: with a flight time of 0.5 it lands at 0.4995
      // elapsed. A flight time of zero or less lands on the first update.
      stays = bullet.m_fElapsed + 0.001f < bullet.m_fFlightTime && bullet.m_fFlightTime > 0;
      if (!stays) OnSkillBulletHit(bullet);
    }
    if (m_bClearedInWalk) break;
    if (stays) {
      ++it;
    } else {
      // The figure goes before the record turns spare, or the spare record would hold on to it
      // until reused.
      it->m_pFigure.Remove();
      // The iterator steps on before the node moves; otherwise it would follow the node and the
      // walk would continue in the spare list.
      m_Spare.splice(m_Spare.end(), bullets, it++);
    }
  }
  // The clear inside the walk only removed the figures; the records leave here, when the loop no
  // longer stands on one.
  if (m_bClearedInWalk) m_Spare.splice(m_Spare.end(), bullets);
  m_pWalked = outer;
  m_bClearedInWalk = false;
}

bool CSkillBulletMng::UpdateAreaFlight(SBulletInfo_SwordSoul& bullet, const CGLSkillData_SwardSoul& skill) {
  CSmBattleUnit* attacker = FindUnit(bullet.m_AttackerID);
  // Progress is even over the flight: a distance of 300 with 0.5 of 1.5 seconds elapsed gives 100,
  // which is then multiplied by the direction.
  const float share = bullet.m_fDistance * bullet.m_fElapsed / bullet.m_fFlightTime;
  const gx::GxPoint centre(bullet.m_StartPos.x + bullet.m_Dir.x * share, bullet.m_StartPos.y + bullet.m_Dir.y * share);
  if (CSmBullet* figure = bullet.m_pFigure.get()) figure->SetBulletPos(centre.x, centre.y);
  const SSkillLgcDataInfo* logic = skill.GetLgcData();
  gx::GxScratchList<CSmBattleUnit*> targets;
  // The hit set belongs to the bullet and lasts over its frames, so a unit that stays inside the
  // area is not struck again every frame.
  CollectBulletTargets(GetBattleUnitSkillCommonManager(), attacker, centre, &skill, logic->m_fAreaRadius,
                       logic->m_nAreaMostUnits, bullet.m_HitUnits, *targets);
  // Each hit is a bullet of its own; the ids are read before the hits, which
  // may remove units or make bullets.
  gx::GxScratchList<uint32_t> ids;
  for (CSmBattleUnit* unit : *targets) ids->push_back(unit->GetCRID());
  for (uint32_t id : *ids) {
    SBulletInfo_SwordSoul hit;
    hit.m_AttackerID = bullet.m_AttackerID;
    hit.m_TargetID = id;
    hit.m_fFlightTime = -1.0f;
    hit.m_SkillID = bullet.m_SkillID;
    hit.m_SkillLevel = bullet.m_SkillLevel;
    hit.m_SkillStage = bullet.m_SkillStage;
    hit.m_bAltEffects = bullet.m_bAltEffects;
    hit.m_HitsLeft = 1;
    bool critical = false;
    // The target is looked up again because an earlier hit of this loop may have removed it. The
    // critical roll is made for each target on its own.
    if (CSmBattleUnit* target = FindUnit(id); target && attacker) {
      GetBattleFormula().CalcCritical(attacker, &skill, target, critical);
    }
    hit.m_bCritical = critical ? 1 : 0;
    OnSkillBulletHit(hit);
    // The count stops at 0 but does not end the loop: with 2 hits left and 3 targets, all three
    // are struck and the bullet then ends.
    if (bullet.m_HitsLeft > 0) --bullet.m_HitsLeft;
    if (m_bClearedInWalk) return false;
  }
  return bullet.m_HitsLeft > 0;
}

int CSkillBulletMng::OnSkillBulletHit(const SBulletInfo_SwordSoul& bullet) {
  if (bullet.m_AttackerID == UINT32_MAX || bullet.m_TargetID == UINT32_MAX) return 0;
  CSmBattleUnit* attacker = FindUnit(bullet.m_AttackerID);
  CSmBattleUnit* target = FindUnit(bullet.m_TargetID);
  if (!attacker || !target) return 1;
  std::optional<CGLSkillData_SwardSoul> skill = bullet.MakeSkill();
  // Points into this call's own copy of the skill, so a resolver must not keep the pointer after
  // the hit.
  CGLSkillData_SwardSoul* used = skill ? &*skill : nullptr;
  // A summon's own damage skill stands in for a skill that may not hit its
  // user.
  if (auto* summon = attacker->IsNpcSummon() ? dynamic_cast<CSmNpcSummon*>(attacker) : nullptr) {
    const SSkillTemplate* row = skill ? skill->GetSkillExcelData() : nullptr;
    CGLSkillData_SwardSoul* damage = summon->GetDamageSkillData_SwardSoul();
    // A missing skill or template row also selects the summon's damage skill; a summon without one
    // keeps the bullet's skill.
    if (damage && (!row || row->m_Values9To25[1] != 1)) used = damage;
  }
  CSkillHitResolver& resolver = GetSkillHitResolver();
  resolver.PushHitFactor(bullet.m_fHitValue);
  resolver.ApplySkillToTarget(attacker, used, target, bullet.m_bCritical != 0, bullet.m_bAltEffects != 0);
  return 1;
}

void CSkillBulletMng::ClearSkillBullets(SCENE_ID scene) {
  BulletList& bullets = m_Bullets[scene];
  for (SBulletInfo_SwordSoul& bullet : bullets) bullet.m_pFigure.Remove();
  // A hit of the walk that clears the walked list leaves the emptying to the
  // walk, which stops at once.
  if (&bullets == m_pWalked) {
    m_bClearedInWalk = true;
    return;
  }
  m_Spare.splice(m_Spare.end(), bullets);
}

int CollectBulletTargets(BattleUnitSkillCommonManager& engine, CSmBattleUnit* attacker, const gx::GxPoint& centre,
                         const CGLSkillData_SwardSoul* skill, float radius, int count, CBulletHitUnits& hitUnits,
                         BattleUnitSkillCommonManager::UnitList& out) {
  out.clear();
  CSmScene* scene = GetScene();
  if (!attacker || !skill || !scene) return -1;
  // An area that can reach nobody is a normal result with an empty list, unlike the missing inputs
  // above.
  if (radius <= 0 || count <= 0) return 1;
  const SSkillLgcDataInfo* logic = skill->GetLgcData();
  const float band = logic ? logic->m_fHeightBand : 0;
  gx::GxScratchList<CSmPerson*> persons;
  scene->GetPersonsInCircle(centre.x, centre.y, radius, *persons);
  SShowHitRangeStruct range;
  range.m_tOrigin = centre;
  range.m_fRadius = radius;
  range.m_nDir = attacker->GetPersonDir();
  range.m_fAngle = 2 * std::numbers::pi_v<float>;
  range.m_fHalfWidth = band;
  scene->GetBattleBloodTip()->AddHitRange(range);
  for (CSmPerson* person : *persons) {
    CSmBattleUnit* unit = person->AsBattleUnit();
    if (!unit || unit == attacker || !attacker->IsEnemy(unit)) continue;
    const uint8_t state = unit->GetRoleBigState();
    // A knocked unit is spared only once it lies on the floor; while still falling it can be hit.
    if ((state == BIG_STATE_KNOCKED && unit->IsHitDownOnFloor()) || state == BIG_STATE_DEAD) continue;
    // Narrows the circle to a band on both sides of the centre's height. The difference is cut to
    // a whole number before it is compared.
    if (std::abs(static_cast<int>(unit->GetMapPos().y - centre.y)) > band) continue;
    if (hitUnits.count(unit->GetCRID()) != 0) continue;
    // Checked before the unit enters the hit set, so one refused now may still be hit on a later
    // frame.
    if (engine.CheckTargetRule(attacker, skill, unit) != 1) continue;
    hitUnits.insert(unit->GetCRID());
    out.push_back(unit);
  }
  while (out.size() > static_cast<size_t>(count)) {
    // RandInt includes both ends, hence the size less one. With 5 units found and a count of 3,
    // two are dropped at random; they stay in the hit set.
    out.erase(out.begin() + RandInt(0, static_cast<int>(out.size()) - 1));
  }
  return 1;
}

void SBulletInfo_SwordSoul::SetSkill(const CGLSkillData_SwardSoul& skill) {
  const SSkillDataInfo_SwardSoul& info = skill.GetSkillDataInfo();
  m_SkillID = info.m_SkillID;
  m_SkillLevel = info.m_SkillLevel;
  m_SkillStage = info.m_Stage;
}

std::optional<CGLSkillData_SwardSoul> SBulletInfo_SwordSoul::MakeSkill() const {
  if (!HasSkill()) return std::nullopt;
  SSkillDataInfo_SwardSoul info;
  info.m_SkillID = m_SkillID;
  info.m_SkillLevel = m_SkillLevel;
  info.m_Stage = m_SkillStage;
  return CGLSkillData_SwardSoul::Make(info);
}

CBulletFigureRef::CBulletFigureRef(CSmBullet* figure) : m_pFigure(figure) {
  if (m_pFigure) m_pFigure->retain();
}

CBulletFigureRef& CBulletFigureRef::operator=(const CBulletFigureRef& other) {
  gx::gxRetainAssign(m_pFigure, other.m_pFigure);
  return *this;
}

CBulletFigureRef::~CBulletFigureRef() {
  if (m_pFigure) m_pFigure->release();
}

void CBulletFigureRef::Remove() {
  if (!m_pFigure) return;
  // The reference held here keeps the figure alive through RemoveSelf. Setting the pointer to null
  // afterwards makes a second Remove harmless and stops the destructor from releasing again.
  m_pFigure->RemoveSelf();
  m_pFigure->release();
  m_pFigure = nullptr;
}
