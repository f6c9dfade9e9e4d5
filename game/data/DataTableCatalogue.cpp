#include "game/data/DataTableCatalogue.h"

#include "game/data/CExcelHunPoPresentTable.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/data/CGodSkillTable.h"
#include "game/data/CRoleDefaultSkillTable.h"
#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLearnTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillProficiencyConfigTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CTextTable.h"

#include <string>

namespace {

const SDataTableFile kCatalogue[] = {
    {"ImageResource.txt", nullptr, nullptr},
    {"RandomName.txt", nullptr, nullptr},
    {"SkillPresent.txt", TableObject<g_ExcelSkillPresentTable>, nullptr},
    {"HunPoPresent.txt", TableObject<g_ExcelHunPoPresentTable>, nullptr},
    {"FightLineUp.txt", nullptr, nullptr},
    {"MissionZhang.txt", nullptr, nullptr},
    {"JYMissionZhang.txt", nullptr, nullptr},
    {"MissionSel.txt", nullptr, nullptr},
    {"FightLineUpTotal.txt", nullptr, nullptr},
    {"FightProcessCfg.txt", nullptr, nullptr},
    {"NewHand.txt", nullptr, nullptr},
    {"VipDesc.txt", nullptr, nullptr},
    {"LevelUpOpen.txt", nullptr, nullptr},
    {"MonsterAttr.txt", nullptr, nullptr},
    {"RoleShape.txt", nullptr, nullptr},
    {"BirthPoint.txt", nullptr, nullptr},
    {"Text.txt", TableByAccessor<GetTextTable>, nullptr},
    {"SkillShape.txt", TableByAccessor<GetSkillPresentTable>, nullptr},
    {"SkillData.txt", TableByAccessor<GetSkillLgcInfoDataTable>, nullptr},
    {"SkillTemplate.txt", TableByAccessor<GetSkillTemplateTable>, nullptr},
    {"SkillLearn.txt", TableByAccessor<GetSkillLearnTable>, nullptr},
    {"EffectData.txt", TableByAccessor<GetSkillEffectTable>, nullptr},
    {"EffectDataShape.txt", TableByAccessor<GetSkillEffectShapeTable>, nullptr},
    {"RuleRelativePos.txt", nullptr, nullptr},
    {"ProficiencyConfig.txt", TableByAccessor<GetSkillProficiencyConfigTable>, nullptr},
    {"ProficiencyConfig_Money.txt", TableByAccessor<GetSkillProficiencyConfigTable_Money>, nullptr},
    {"GFunc.txt", nullptr, nullptr},
    {"FFunc.txt", nullptr, nullptr},
    {"RuleFFunc.txt", nullptr, nullptr},
    {"RuleT.txt", nullptr, nullptr},
    {"RoleDefaultSkill.txt", TableByAccessor<GetRoleDefaultSkillTable>, nullptr},
    {"RoleAttrAdd.txt", nullptr, nullptr},
    {"RoleAttrBase.txt", nullptr, nullptr},
    {"GodSkill.txt", TableByAccessor<GetGodSkillTable>, nullptr},
    {"DeadWar.txt", nullptr, nullptr},
    {"WarMonster.txt", nullptr, nullptr},
    {"GemCombination.txt", nullptr, nullptr},
    {"GemCombinationInfo.txt", nullptr, nullptr},
    {"EquipConsume.txt", nullptr, nullptr},
    {"BigHeroInfo.txt", nullptr, nullptr},
    {"FashionDress.txt", nullptr, nullptr},
    {"WorldBoss.txt", nullptr, nullptr},
    {"AttrGrowth_Skill.txt", nullptr, nullptr},
    {"AttrGrowth_HP.txt", nullptr, nullptr},
    {"AttrGrowth_AP.txt", nullptr, nullptr},
    {"AttrGrowth_DP.txt", nullptr, nullptr},
    {"AttrGrowth_Other.txt", nullptr, nullptr},
    {"ScriptInfo.txt", nullptr, nullptr},
    {"SkillDes.txt", nullptr, nullptr},
    {"360Help.txt", nullptr, nullptr},
};

}  // namespace

std::span<const SDataTableFile> GetDataTableCatalogue() { return kCatalogue; }

void LoadTableFiles(std::span<const SDataTableFile> files, const char* folder) {
  for (const SDataTableFile& file : files) {
    if (!file.m_pfnTable) continue;
    file.m_pfnTable().LoadTableFile((std::string(folder) + file.m_szName).c_str());
    if (file.m_pfnAfterLoad) file.m_pfnAfterLoad(folder);
  }
}
