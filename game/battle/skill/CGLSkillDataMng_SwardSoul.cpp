/*
 * Holds a set of skills by id and runs their cool-downs, the shared cool-down and the start of a
 * channel. m_Skills owns the objects; m_Cooling and the two current-skill pointers only refer to
 * them, so they must be brought in step whenever an object is replaced. New objects come in
 * through Enter, singly from AddSkillData or as a whole set from ReplaceSkills, which both
 * InitSkills and a read in Serialize use.
 */
#include "game/battle/skill/CGLSkillDataMng_SwardSoul.h"

#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/net/ArchiveNet.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kChannelled = 1;

// The entry of the id among the cooling skills (sorted by id), or where it
// would go.
template <class Entries>
auto CoolingPlace(Entries& entries, uint32_t id) {
  return std::lower_bound(entries.begin(), entries.end(), id,
                          [](const auto& entry, uint32_t key) { return entry.first < key; });
}

std::optional<uint32_t> IdOf(const CGLSkillData_SwardSoul* skill) {
  return skill ? std::optional<uint32_t>(skill->GetSkillID()) : std::nullopt;
}

}  // namespace

CGLSkillData_SwardSoul* CGLSkillDataMng_SwardSoul::GetSkillData(uint32_t id) const {
  const auto found = m_Skills.find(id);
  return found != m_Skills.end() ? found->second.get() : nullptr;
}

// Returns 1 when added, -1 for the id 0xFFFFFFFF or one already held, and -2 when no object could
// be created for the record.
int CGLSkillDataMng_SwardSoul::AddSkillByID(uint32_t id, uint16_t level) {
  if (id == 0xFFFFFFFF || m_Skills.count(id)) return -1;
  SSkillDataInfo_SwardSoul info;
  info.m_SkillID = id;
  info.m_Stage = 1;
  info.m_SkillLevel = level;
  info.m_Extra = 0;
  return AddSkillData(info) ? 1 : -2;
}

bool CGLSkillDataMng_SwardSoul::AddSkillData(const SSkillDataInfo_SwardSoul& info) {
  if (m_Skills.count(info.m_SkillID)) return false;
  std::unique_ptr<CGLSkillData_SwardSoul> skill = CGLSkillData_SwardSoul::Create(info);
  if (!skill) return false;
  Enter(std::move(skill));
  return true;
}

void CGLSkillDataMng_SwardSoul::InitSkills(const RecordMap& records, const CSkillPutonSystem& puton) {
  std::vector<SSkillDataInfo_SwardSoul> list;
  for (const auto& [id, record] : records) list.push_back(record);
  ReplaceSkills(list);
  m_Puton = puton;
}

void CGLSkillDataMng_SwardSoul::Serialize(CSerializer& ar) {
  if (ar.IsStoring()) {
    m_Puton.Serialize(ar);
    ar << static_cast<unsigned short>(m_Skills.size());
    for (auto& [id, skill] : m_Skills) skill->GetSkillDataInfo().Serialize(ar);
    return;
  }
  // Everything is read into locals first, so that a return on a bad count or a failed record
  // leaves the present skills and m_Puton as they were.
  CSkillPutonSystem puton;
  puton.Serialize(ar);
  unsigned short count = 0;
  ar >> count;
  if (!ar.CheckCount(count, 0xFFFF)) return;
  std::vector<SSkillDataInfo_SwardSoul> records(count);
  for (SSkillDataInfo_SwardSoul& record : records) {
    record.Serialize(ar);
    if (ar.IsFailed()) return;
  }
  m_Puton = puton;
  ReplaceSkills(records);
}

void CGLSkillDataMng_SwardSoul::Update(float dt) {
  // Skills whose cool-down ends leave the list; the others keep their order.
  auto kept = m_Cooling.begin();
  // Compacts the list in place: of 3, 7 and 9, with 7 finished, 3 and 9 remain. ResetCoolDown must
  // not add or remove cooling entries, as that would invalidate the loop.
  for (const auto& entry : m_Cooling) {
    CGLSkillData_SwardSoul* skill = entry.second;
    SSkillDataInfo_SwardSoul& info = skill->GetSkillDataInfo();
    if (info.m_State == CGLSkillData_SwardSoul::kStateCooling) {
      info.m_fCoolDownLeft -= dt;
      // A skill that lands exactly on 0 stays in the list until a later tick takes it below.
      if (info.m_fCoolDownLeft < 0) {
        skill->ResetCoolDown();
        continue;
      }
    }
    *kept++ = entry;
  }
  m_Cooling.erase(kept, m_Cooling.end());
  if (m_fShareCD > 0) m_fShareCD -= dt;
}

void CGLSkillDataMng_SwardSoul::SetCooling(uint32_t id, CGLSkillData_SwardSoul* skill) {
  const auto place = CoolingPlace(m_Cooling, id);
  if (place != m_Cooling.end() && place->first == id) {
    place->second = skill;
  } else {
    m_Cooling.insert(place, {id, skill});
  }
}

bool CGLSkillDataMng_SwardSoul::IsCoolSkill(uint32_t id) const {
  const auto place = CoolingPlace(m_Cooling, id);
  return place != m_Cooling.end() && place->first == id;
}

// The skill becomes the current one even when the result is false because it is not channelled;
// the channel times are then left alone.
bool CGLSkillDataMng_SwardSoul::StartChannel(CGLSkillData_SwardSoul* skill) {
  if (!skill) return false;
  m_pCurOrient = skill;
  const SSkillLgcDataInfo* logic = skill->GetLgcData();  // none without template
  if (!logic || logic->m_nChannelled != kChannelled) return false;
  m_fChannelElapsed = 0;
  m_fChannelRemain = logic->m_fChannelTime;
  return true;
}

void CGLSkillDataMng_SwardSoul::SetCurrentIntonateSkill(CGLSkillData_SwardSoul* skill) {
  if (skill) m_pCurIntonate = skill;
}

void CGLSkillDataMng_SwardSoul::AddCoolingSkill(CGLSkillData_SwardSoul* skill) {
  if (skill) SetCooling(skill->GetSkillID(), skill);
}

// Needs a non-null skill. The cooling list is settled before the object is stored, because storing
// destroys a former object of the same id that an entry may still point to.
void CGLSkillDataMng_SwardSoul::Enter(std::unique_ptr<CGLSkillData_SwardSoul> skill) {
  const uint32_t id = skill->GetSkillID();
  skill->SetOwnMng(this);
  // A cooling entry of a replaced object of the id goes with it.
  if (skill->GetSkillDataInfo().m_State == CGLSkillData_SwardSoul::kStateCooling) {
    SetCooling(id, skill.get());
  } else if (const auto place = CoolingPlace(m_Cooling, id); place != m_Cooling.end() && place->first == id) {
    m_Cooling.erase(place);
  }
  m_Skills[id] = std::move(skill);
}

void CGLSkillDataMng_SwardSoul::ReplaceSkills(const std::vector<SSkillDataInfo_SwardSoul>& records) {
  // The objects are about to be destroyed, so the current skills are remembered by id and looked
  // up again at the end; one that is not among the new records becomes null.
  const std::optional<uint32_t> intonating = IdOf(m_pCurIntonate);
  const std::optional<uint32_t> channelled = IdOf(m_pCurOrient);
  m_pCurIntonate = nullptr;
  m_pCurOrient = nullptr;
  m_Cooling.clear();
  m_Skills.clear();
  for (const SSkillDataInfo_SwardSoul& record : records) {
    if (std::unique_ptr<CGLSkillData_SwardSoul> skill = CGLSkillData_SwardSoul::Create(record)) Enter(std::move(skill));
  }
  if (intonating) m_pCurIntonate = GetSkillData(*intonating);
  if (channelled) m_pCurOrient = GetSkillData(*channelled);
}
