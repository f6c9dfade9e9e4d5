#include "game/scene/figures/BattleUnitHooks.h"

#include "game/scene/figures/CSmBattleUnit.h"

namespace {

// The answers of a client without the skill system, the AI, hit resolution,
// missions and battle screens: a buffer joins the unit's list as it comes,
// nothing else happens.
class CNoBattleSystems final : public CBattleUnitHooks {
 public:
  void UpdatePlayerControls(CSmBattleUnit& /*self*/, float /*dt*/) override {}
  bool HasSkillData(CSmBattleUnit& /*unit*/, uint32_t /*skill*/) override { return false; }
  int BeginUseSkill(CSmBattleUnit& /*unit*/, uint32_t /*skill*/) override { return 0; }
  bool RequestUseSkill(CSmBattleUnit& /*unit*/, uint32_t /*skill*/) override { return false; }
  void UpdateSkillMng(CSmBattleUnit& /*unit*/, float /*dt*/) override {}
  void ChainComboAttack(CSmBattleUnit& /*unit*/, uint32_t /*readySkill*/) override {}
  void AddSkills(CSmBattleUnit& /*unit*/, const std::vector<SSkillDataInfo_SwardSoul>& /*skills*/) override {}
  CGLSkillDataMng_SwardSoul* GetPlayerSkillMng() override { return nullptr; }
  std::unique_ptr<CBattleUnitAI> CreateAIControl(CSmBattleUnit& /*unit*/) override { return nullptr; }
  void SetOccupiedPoint(uint32_t /*id*/, const gx::GxPoint& /*point*/) override {}
  void SetAutoFightMark(bool /*on*/) override {}
  void AddBuffer(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) override {
    unit.AddBufferToList(buffer, 0);
  }
  void OnBufferRemoved(CSmBattleUnit& /*unit*/, const SBattleUnitBuffer_SwordSoul& /*buffer*/) override {}
  void UpdateBufferTick(CSmBattleUnit& /*unit*/, const SBattleUnitBuffer_SwordSoul& /*buffer*/) override {}
  void BurstBullets(CSmBattleUnit& /*unit*/, const SBattleUnitBuffer_SwordSoul& /*buffer*/) override {}
  void OnUnitDead(CSmBattleUnit& /*unit*/) override {}
  bool SpawnFollowUpMonster(CSmBattleUnit& /*unit*/) override { return false; }
  int GetMissionType() override { return 0; }
  int GetMissionID() override { return -1; }
  void OnWaveMonsterDead(uint32_t /*refreshId*/) override {}
  CSmNpcSummon* CreateSummon(int /*monsterId*/, int /*level*/) override { return nullptr; }
  int GetSpecialMissionID() override { return -1; }
  int GetBattleKind() override { return 0; }
  void OpenDeathOffer(bool /*special*/) override {}
  void HideBattleControls() override {}
  void AbortMission() override {}
  void FinishMission() override {}
  bool IsTutorialStepCut() override { return false; }
  int GetTutorialOperator() override { return 0; }
  void SendSelfMove(const gx::GxPoint& /*target*/) override {}
};

CNoBattleSystems g_NoBattleSystems;
CBattleUnitHooks* g_pBattleUnitHooks = &g_NoBattleSystems;

}  // namespace

CBattleUnitHooks& GetBattleUnitHooks() { return *g_pBattleUnitHooks; }

void SetBattleUnitHooks(CBattleUnitHooks* hooks) { g_pBattleUnitHooks = hooks ? hooks : &g_NoBattleSystems; }
