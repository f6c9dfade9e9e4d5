/*
 * Keeps the own player's skill list and put-on slots in step with the server and sends the
 * player's skill requests. Incoming payloads are read into records by HandleSkillMessage, which
 * updates m_SkillMng first and then refreshes the dialog or HUD, so the screens draw from the new
 * state. The request methods check that same manager, send a message and change nothing
 * themselves; the change comes with the answer. Profession combo skills are added locally, on top
 * of what the server lists.
 */
#include "game/combat/skill/CClientSkillSystem.h"

#include "game/combat/skill/SkillSystemUi.h"
#include "game/data/CSkillProficiencyConfigTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SkillRequestRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/ComboSkills.h"
#include "game/ui/SmSoundMng.h"

#include <algorithm>

namespace {

constexpr char kReader[] = "ClientSkillSystem";
constexpr int kLearnSound = 14;
constexpr float kLearnSoundInterval = 0.1f;
constexpr uint8_t kLastRefusal = 5;  // learn results 1 to 5 are refusals
// Marks the absence of a value in two places: no skill in a request, and no price in the cost
// table.
constexpr uint32_t kNone = 0xFFFFFFFF;

// Profession 3 also holds skill 50 beside its combo: the skill system adds
// it with the combo's skills and counts it among them, though no combo
// strikes it.
constexpr int kThirdProfession = 3;
constexpr uint32_t kThirdProfessionExtraSkill = 50;

// The scene may not exist when an answer arrives; the effect is then dropped.
void PlayScreenEffect(int effectId) {
  if (CSmScene* scene = GetScene()) scene->PlayScreenEffect(effectId);
}

}  // namespace

CClientSkillSystem& GetClientSkillSystem() {
  static CClientSkillSystem system;
  return system;
}

int CClientSkillSystem::HandleSkillMessage(uint16_t id, const uint8_t* payload, uint32_t length) {
  CSkillSystemUi& ui = GetSkillSystemUi();
  switch (id) {
    case NMSG_GS_C_SKILL_SkillMng:
      // The manager changes only when the whole list reads.
      ReadSerializeBufferInPlace(m_SkillMng, payload, length, "sSkillMng", kReader, __LINE__);
      // The combo skills are there whatever the list held.
      AddProfessionSkills(GetPlayerProfession());
      return 0;
    case NMSG_GS_C_SKILL_SkillData: {
      SSkillDataInfo_SwardSoul record;
      if (!ReadFromSerializeBufferEx(record, payload, length, "sSkillData", kReader, __LINE__)) return 0;
      // Only a skill already held is updated; data for an unknown id is dropped rather than added.
      if (CGLSkillData_SwardSoul* skill = m_SkillMng.GetSkillData(record.m_SkillID)) {
        skill->update_skill_data_info(record);
        if (ui.IsSkillDlgVisible()) ui.RefreshSkillDlgPage();
      }
      return 0;
    }
    case NMSG_GS_C_SKILL_LearnSkillRT: {
      SGS2CC_LearnSkillRT answer;
      if (!ReadFromSerializeBufferEx(answer, payload, length, "sLearnSkillRT", kReader, __LINE__)) return 0;
      OnLearnResult(answer.m_Result, answer.m_SkillID);
      // A refusal returns 0, the same as an unreadable record, so the dispatcher can't tell the
      // two apart.
      return answer.m_Result == 0 ? 1 : 0;
    }
    case NMSG_GS_C_SKILL_PracticeSkillRT: {
      SGS2CC_PracticeSkillRT answer;
      if (!ReadFromSerializeBufferEx(answer, payload, length, "sPracticeSkillRT", kReader, __LINE__)) return 0;
      // Entry 0 is the success effect and entry 1 the failure effect, shared with learning. No
      // level changes here.
      PlayScreenEffect(gFormulaPara_Orlyx.m_LearnEffectIDs[answer.m_Result == 0 ? 0 : 1]);
      return 0;
    }
    case NMSG_GS_C_SKILL_PutonRT: {
      SGS2CC_Puton_rt answer;
      if (!ReadFromSerializeBufferEx(answer, payload, length, "sPutonRT", kReader, __LINE__)) return 0;
      if (answer.m_Result == 0) {
        CSkillPutonSystem::Skills slots;
        // The answer carries every slot, so the whole set is replaced rather than one slot
        // patched.
        for (size_t slot = 0; slot < slots.size(); ++slot) slots[slot] = answer.m_SlotSkills[slot];
        m_SkillMng.GetSkill_Puton().SetPutonSkills(slots);
        if (ui.IsSkillDlgVisible()) ui.RefreshSkillDlgPage();
        if (ui.IsBattleHudVisible()) ui.RefreshBattleHud();
      }
      // Returned for a refused put-on too, though the slots then stay as they were.
      return 1;
    }
    default:
      return 0;
  }
}

// Result 0 adds the skill, 1 to 5 show only the failure effect.
void CClientSkillSystem::OnLearnResult(uint8_t result, uint32_t id) {
  if (result == 0) {
    // Must come before the refresh, or the page would be drawn without the new skill.
    m_SkillMng.AddSkillByID(id, 1);
    GetSkillSystemUi().RefreshSkillDlgPage();
    if (CSmSoundMng* sound = GetSoundMng()) sound->PlayEffect(kLearnSound, kLearnSoundInterval);
    PlayScreenEffect(gFormulaPara_Orlyx.m_LearnEffectIDs[0]);
  } else if (result <= kLastRefusal) {
    PlayScreenEffect(gFormulaPara_Orlyx.m_LearnEffectIDs[1]);
  }
  // Any other result is not a known answer: nothing shows.
}

const SActPlayerInfo* CClientSkillSystem::PlayerInfo() { return GetSceneHooks().GetPlayerInfo(); }

bool CClientSkillSystem::CanLearnSkillLevel(uint32_t id) const {
  const SSkillTemplate* skill = FindSkillTemplate(id);
  const SActPlayerInfo* player = PlayerInfo();
  // An unknown skill or a missing player record answers false instead of being dereferenced.
  return skill && player && player->m_CharInfo.m_Level >= skill->m_nNeedLevel;
}

bool CClientSkillSystem::CanLearnSkill(uint32_t id) const {
  // This check also proves that the template and the player record exist, which the lines below
  // rely on when they use both without a null test. Keep it first.
  if (!CanLearnSkillLevel(id)) return false;
  const int index = FindSkillTemplate(id)->m_nMoneyCostIndex;
  SSkillProficiencyConfigInfo costs;
  // The index is checked before it reaches the cost array, and the row is fetched last, so costs
  // is read only once it has been filled.
  if (index < 0 || index >= SSkillProficiencyConfigInfo::kCostCount || !GetSkillProficiencyConfig_Money(1, costs)) {
    return false;
  }
  const uint32_t cost = costs.m_Costs[index];
  // The missing-price mark is ruled out explicitly. The cost is widened to a signed 64-bit value,
  // so the comparison with the money stays signed: 4999 against a cost of 5000 fails.
  return cost != kNone && PlayerInfo()->GetMoney() >= static_cast<long long>(cost);
}

int CClientSkillSystem::GetPlayerProfession() const {
  const SActPlayerInfo* player = PlayerInfo();
  const int profession = player ? player->m_CharInfo.m_ZhiYe : 0;
  return profession >= 1 && profession <= 3 ? profession : 0;
}

void CClientSkillSystem::RequestLearnSkill(uint32_t id) {
  // HasSkill turns true only once the server's answer is handled, so a second call before then
  // sends the request again.
  if (id == kNone || HasSkill(id)) return;
  SCC2GS_LearnSkill request;
  request.m_SkillID = id;
  SendMsgClientToGameServer(NMSG_C_GS_SKILL_LearnSkill, request, false);
}

void CClientSkillSystem::RequestPracticeSkill(uint32_t id) {
  if (id == kNone || !HasSkill(id)) return;
  SCC2GS_PracticeSkill request;
  request.m_SkillID = id;
  SendMsgClientToGameServer(NMSG_C_GS_SKILL_PracticeSkill, request, false);
}

void CClientSkillSystem::RequestPutOnSkill(uint32_t id) {
  if (id == kNone || !HasSkill(id)) return;
  // The slot is picked from the local copy, which changes only when a put-on answer arrives.
  const int slot = m_SkillMng.GetSkill_Puton().GetFirstEmptySlot();
  if (slot < 0) return;
  SCC2GS_Puton_skill request;
  request.m_Slot = static_cast<uint32_t>(slot);
  request.m_SkillID = id;
  SendMsgClientToGameServer(NMSG_C_GS_SKILL_PutonSkill, request, false);
}

void CClientSkillSystem::RequestTakeOffSkill(uint32_t id) {
  const int slot = m_SkillMng.GetSkill_Puton().GetSlotOfSkill(id);
  if (slot < 0) return;
  SCC2GS_Puton_skill request;
  request.m_Slot = static_cast<uint32_t>(slot);
  // Taking off uses the put-on message: the slot is named and the skill is set to none.
  request.m_SkillID = kNone;
  SendMsgClientToGameServer(NMSG_C_GS_SKILL_PutonSkill, request, false);
}

void CClientSkillSystem::AddProfessionSkills(int profession) { AddProfessionSkills(profession, m_SkillMng); }

// Static, so that it can fill a manager other than the own player's. The skills it adds must match
// what IsComboSkill accepts.
void CClientSkillSystem::AddProfessionSkills(int profession, CGLSkillDataMng_SwardSoul& mng) {
  for (uint32_t id : ProfessionComboSkills(profession)) mng.AddSkillByID(id, 1);
  if (profession == kThirdProfession) mng.AddSkillByID(kThirdProfessionExtraSkill, 1);
}

// Accepts the set that AddProfessionSkills adds: skill 50 passes for profession 3 through the
// extra test, while for other professions the combo list alone decides.
bool CClientSkillSystem::IsComboSkill(int profession, uint32_t id) {
  const std::span<const uint32_t> combo = ProfessionComboSkills(profession);
  return std::ranges::find(combo, id) != combo.end() ||
         (profession == kThirdProfession && id == kThirdProfessionExtraSkill);
}

void CClientSkillSystem::StartSkillButtonCoolDown(const CSmPerson* person, uint32_t id) {
  // The slots belong to the own player, so another person's cast must not start a sweep on them.
  if (!IsMyPlayer(person)) return;
  const int slot = m_SkillMng.GetSkill_Puton().GetSlotOfSkill(id);
  // A skill can be used without sitting in a slot, as combo skills may be; there is then no button
  // to sweep.
  if (slot >= 0) GetSkillSystemUi().RunSkillButtonCoolDown(slot, id);
}
