/*
 * Serialises the skill requests and replies, each as a plain run of fields. The argument order is
 * the wire order for both storing and loading, so changing it changes the message.
 */
#include "game/protocol/SkillRequestRecords.h"

#include "game/protocol/WireFields.h"

void SCC2GS_LearnSkill::Serialize(CSerializer& ar) { SerializeFields(ar, m_SkillID); }
void SCC2GS_PracticeSkill::Serialize(CSerializer& ar) { SerializeFields(ar, m_SkillID); }
void SCC2GS_Puton_skill::Serialize(CSerializer& ar) { SerializeFields(ar, m_Slot, m_SkillID); }
void SGS2CC_LearnSkillRT::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result, m_SkillID); }
void SGS2CC_PracticeSkillRT::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result, m_SkillID); }
void SGS2CC_Puton_rt::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result, m_SlotSkills); }
