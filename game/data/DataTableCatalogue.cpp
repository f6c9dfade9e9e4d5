#include "game/data/DataTableCatalogue.h"

#include "game/data/CTextTable.h"

#include <string>

namespace {

const SDataTableFile kCatalogue[] = {
    {"ImageResource.txt", nullptr, nullptr},
    {"RandomName.txt", nullptr, nullptr},
    {"SkillPresent.txt", nullptr, nullptr},
    {"HunPoPresent.txt", nullptr, nullptr},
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
    {"SkillShape.txt", nullptr, nullptr},
    {"SkillData.txt", nullptr, nullptr},
    {"SkillTemplate.txt", nullptr, nullptr},
    {"SkillLearn.txt", nullptr, nullptr},
    {"EffectData.txt", nullptr, nullptr},
    {"EffectDataShape.txt", nullptr, nullptr},
    {"RuleRelativePos.txt", nullptr, nullptr},
    {"ProficiencyConfig.txt", nullptr, nullptr},
    {"ProficiencyConfig_Money.txt", nullptr, nullptr},
    {"GFunc.txt", nullptr, nullptr},
    {"FFunc.txt", nullptr, nullptr},
    {"RuleFFunc.txt", nullptr, nullptr},
    {"RuleT.txt", nullptr, nullptr},
    {"RoleDefaultSkill.txt", nullptr, nullptr},
    {"RoleAttrAdd.txt", nullptr, nullptr},
    {"RoleAttrBase.txt", nullptr, nullptr},
    {"GodSkill.txt", nullptr, nullptr},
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
