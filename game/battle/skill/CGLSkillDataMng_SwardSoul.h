#pragma once

#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/protocol/SkillPutonSystem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CSerializer;

// The learnt skills of one unit: every skill object (owned), the four put-on
// slots, the skills that cool down, the cool-down all skills share, and the
// skill that intonates or is channelled.
class CGLSkillDataMng_SwardSoul {
 public:
  using SkillMap = std::map<uint32_t, std::unique_ptr<CGLSkillData_SwardSoul>>;
  using RecordMap = std::map<unsigned long, SSkillDataInfo_SwardSoul>;

  CGLSkillDataMng_SwardSoul() = default;
  CGLSkillDataMng_SwardSoul(const CGLSkillDataMng_SwardSoul&) = delete;
  CGLSkillDataMng_SwardSoul& operator=(const CGLSkillDataMng_SwardSoul&) = delete;

  const SkillMap& GetTotalSkillDataIDMap() const { return m_Skills; }
  CSkillPutonSystem& GetSkill_Puton() { return m_Puton; }
  const CSkillPutonSystem& GetSkill_Puton() const { return m_Puton; }
  CGLSkillData_SwardSoul* GetSkillData(uint32_t id) const;

  // 1 added (stage 1 at the level); -1 for id -1 or a skill already learnt;
  // -2 when the template table has no row for the id.
  int AddSkillByID(uint32_t id, uint16_t level);
  // Enters the skill of a record whose id is not learnt yet (cooling when its
  // state is 3); false when the id is learnt or has no template row.
  bool AddSkillData(const SSkillDataInfo_SwardSoul& info);
  // Replaces every skill by those of the records (in id order) and the
  // put-on slots by the given ones.
  void InitSkills(const RecordMap& records, const CSkillPutonSystem& puton);
  // The put-on slots, the skill count (ushort) and each record in id order.
  // Reading replaces every skill (a repeated id replaces the one before) only
  // when the whole manager reads; a failed read changes nothing.
  void Serialize(CSerializer& ar);

  // Advances the cool-downs: a cooling skill whose time runs below 0 is
  // ready again; then the shared cool-down.
  void Update(float dt);

  void StartShareCD() { m_fShareCD = kShareCDTime; }
  bool IsInShareCDTime() const { return m_fShareCD > 0; }
  float GetShareCD() const { return m_fShareCD; }
  // The skill becomes the channelled one; true when it is a channelled skill
  // (logic column 17 is 1), whose channel then starts.
  bool StartChannel(CGLSkillData_SwardSoul* skill);
  float GetChannelElapsed() const { return m_fChannelElapsed; }
  float GetChannelRemain() const { return m_fChannelRemain; }
  // Null changes nothing.
  void SetCurrentIntonateSkill(CGLSkillData_SwardSoul* skill);
  CGLSkillData_SwardSoul* GetCurIntonateSkill() const { return m_pCurIntonate; }
  // The intonation ended: cast or cancelled.
  void ClearCurIntonateSkill() { m_pCurIntonate = nullptr; }
  CGLSkillData_SwardSoul* GetCurOrientSkill() const { return m_pCurOrient; }

  bool IsCoolSkill(uint32_t id) const;
  void AddCoolingSkill(CGLSkillData_SwardSoul* skill);
  void ClearCoolingSkills() { m_Cooling.clear(); }

 private:
  static constexpr float kShareCDTime = 1.0f;

  void SetCooling(uint32_t id, CGLSkillData_SwardSoul* skill);

  // Takes the skill in, owned by this manager. Only a list being replaced
  // repeats an id, and then nothing else names the object it replaces.
  void Enter(std::unique_ptr<CGLSkillData_SwardSoul> skill);
  // Every skill replaced by those of the records, in order; the intonating
  // and channelled skills follow the new skill of their id, or none.
  void ReplaceSkills(const std::vector<SSkillDataInfo_SwardSoul>& records);

  SkillMap m_Skills;
  CSkillPutonSystem m_Puton;
  // The cooling skills by id, sorted, each once: a frame's step walks them
  // in id order without a tree.
  std::vector<std::pair<uint32_t, CGLSkillData_SwardSoul*>> m_Cooling;
  CGLSkillData_SwardSoul* m_pCurIntonate = nullptr;
  CGLSkillData_SwardSoul* m_pCurOrient = nullptr;
  float m_fChannelElapsed = 0;
  float m_fChannelRemain = 0;
  float m_fShareCD = -1.0f;
};
