// A battle unit's target, who its enemies are, and the projectiles it fires.
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/scene/CSmScene.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/SceneEffects.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmBullet.h"
#include "game/scene/figures/ComboSkills.h"
#include "gx/platform/GxTime.h"

// Finds the target anew by its tag, where -1 stands for no target. Null also comes back without a
// scene or when the tag finds nobody.
CSmBattleUnit* CSmBattleUnit::GetTargetUnit() const {
  const CSmScene* scene = GetScene();
  if (!scene || m_nTargetTag == -1) return nullptr;
  CSmPerson* target = scene->GetPersonByTag(static_cast<uint32_t>(m_nTargetTag));
  return target ? target->AsBattleUnit() : nullptr;
}

// Decides by figure type, and by god camp between players. The relation is not mutual: a summon
// counts monsters as enemies, but a monster does not count summons.
bool CSmBattleUnit::IsEnemy(const CSmPerson* person) const {
  if (!person) return false;
  // Type 2 is a figure kind of its own that fights monsters only.
  constexpr int kTypeTwo = 2;
  const int other = person->GetPersonType();
  switch (static_cast<int>(m_nPersonType)) {
    case PERSON_TYPE_NONE:
    case kTypeTwo:
      return other == PERSON_TYPE_MONSTER;
    case PERSON_TYPE_PLAYER:
    case PERSON_TYPE_NPC_SUMMON:
      return other == PERSON_TYPE_MONSTER || (other == PERSON_TYPE_PLAYER && person->GetGodCamp() != GetGodCamp());
    case PERSON_TYPE_MONSTER:
      return other == PERSON_TYPE_NONE || other == PERSON_TYPE_PLAYER || other == kTypeTwo;
    default:
      return false;
  }
}

// Makes a flying figure only for presentations of bullet kind 1. The layer is checked before a
// bullet is taken, so none is taken without a place to go, and the owner is written into the
// caller's record before Init receives it.
CSmBullet* CSmBattleUnit::CreateBulletFigure(const SSkillTemplate* skill, SSkillBulletData& record) {
  const SSkillPresentInfo* present = skill ? skill->GetPresentInfo() : nullptr;
  if (!present || present->m_nBulletKind != 1) return nullptr;
  const CSmScene* scene = GetScene();
  gx::GxNode* layer = scene ? scene->GetPersonLayer() : nullptr;
  if (!layer) return nullptr;
  CSmBullet* bullet = TakeSceneBullet();
  record.m_OwnerID = GetCRID();
  if (!bullet->Init(record)) return nullptr;
  layer->addChild(bullet);
  return bullet;
}

// Plays the strike first and starts the displacement after it. A negative position rule means no
// displacement; a curve rule of -1 becomes UINT32_MAX in the cast, which StartPosControl refuses.
void CSmBattleUnit::PlaySkillPresent() {
  const SSkillTemplate* row = FindSkillTemplate(m_AttackData.m_SkillID);
  const SSkillPresentInfo* present = row ? row->GetPresentInfo() : nullptr;
  if (!present) return;
  PlayPresentAction(*present);
  const CGLSkillData_SwardSoul* skill = GetSkillDataMng()->GetSkillData(m_AttackData.m_SkillID);
  const SSkillLgcDataInfo* logic = skill ? skill->GetLgcData() : nullptr;
  if (logic && logic->m_nRelativePosRule >= 0) {
    StartPosControl(static_cast<uint32_t>(logic->m_nRelativePosRule), static_cast<uint32_t>(logic->m_nCurveRule));
  }
}

void CSmBattleUnit::PlayPresentAction(const SSkillPresentInfo& present) {
  // The walk must end before the strike's action is set, because returning to the normal state
  // puts the idle action on and empties the skill queues.
  if (m_bMoving) ResetToNormalState();
  // Figures other than players face the own player while they strike.
  const CSmPerson* self = GetMyPlayer();
  if (!IsPlayer() && self) SetPersonDir(GetMapPos().x < self->GetMapPos().x ? 1 : 0);
  ChangeAction(static_cast<int>(present.m_nValue5), false);
}

namespace {

// Combo times are whole seconds of the engine clock: more than this many
// between two whole-second readings restarts the combo.
constexpr int64_t kComboIdleSeconds = 1;
constexpr int64_t kMicrosecondsPerSecond = 1000000;

}  // namespace

int64_t CSmBattleUnit::ComboClockSeconds() { return gx::GxTime::nowMicroseconds() / kMicrosecondsPerSecond; }

// A profession without combo skills is never over, so callers have to test for an empty list
// themselves.
bool CSmBattleUnit::IsComboOver(int profession) const {
  const size_t count = ProfessionComboSkills(profession).size();
  return count != 0 && static_cast<size_t>(m_nComboIndex) >= count;
}

// Returns the skill at the current combo index without advancing it, and 0 for a profession
// without a combo. Each call restarts the idle time.
uint32_t CSmBattleUnit::GetComboSkill(int profession) {
  const int64_t now = ComboClockSeconds();
  // Whole seconds make the real limit vary: hits at 10.9 and 12.0 read as 10 and 12 and restart
  // the combo after 1.1 seconds, while 10.0 and 11.9 read as 10 and 11 and continue it.
  if (!IsNormalHitAct(GetCurActType()) && now - m_tLastComboTime > kComboIdleSeconds) m_nComboIndex = 0;
  m_tLastComboTime = now;
  const std::span<const uint32_t> combo = ProfessionComboSkills(profession);
  if (combo.empty()) return 0;
  // With four skills the valid indices are 0 to 3, so index 4 wraps to the first.
  if (IsComboOver(profession) || m_nComboIndex < 0) m_nComboIndex = 0;
  return combo[static_cast<size_t>(m_nComboIndex)];
}
