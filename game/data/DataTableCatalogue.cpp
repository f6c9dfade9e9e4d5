#include "game/data/DataTableCatalogue.h"

#include "game/data/CAttrGrowthTable.h"
#include "game/data/CExcelHunPoPresentTable.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/data/CFFuncTable.h"
#include "game/data/CGFuncTable.h"
#include "game/data/CGodSkillTable.h"
#include "game/data/CRoleDefaultSkillTable.h"
#include "game/data/CRuleFFuncTable.h"
#include "game/data/CRuleRelativePosTable.h"
#include "game/data/CRuleTTable.h"
#include "game/data/CSkillDescTable.h"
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
    {"RuleRelativePos.txt", TableByAccessor<GetRuleRelativePosTable>, nullptr},
    {"ProficiencyConfig.txt", TableByAccessor<GetSkillProficiencyConfigTable>, nullptr},
    {"ProficiencyConfig_Money.txt", TableByAccessor<GetSkillProficiencyConfigTable_Money>, nullptr},
    {"GFunc.txt", TableByAccessor<GetGFuncTable>, nullptr},
    {"FFunc.txt", TableByAccessor<GetFFuncTable>, nullptr},
    {"RuleFFunc.txt", TableByAccessor<GetRuleFFuncTable>, nullptr},
    {"RuleT.txt", TableByAccessor<GetRuleTTable>, nullptr},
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
    {"AttrGrowth_Skill.txt", TableByAccessor<GetAttrGrowthTable_Skill>, nullptr},
    {"AttrGrowth_HP.txt", TableByAccessor<GetAttrGrowthTable_HP>, nullptr},
    {"AttrGrowth_AP.txt", TableByAccessor<GetAttrGrowthTable_AP>, nullptr},
    {"AttrGrowth_DP.txt", TableByAccessor<GetAttrGrowthTable_DP>, nullptr},
    {"AttrGrowth_Other.txt", TableByAccessor<GetAttrGrowthTable_Other>, nullptr},
    {"ScriptInfo.txt", nullptr, nullptr},
    {"SkillDes.txt", TableByAccessor<GetSkillDescTable>, nullptr},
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
