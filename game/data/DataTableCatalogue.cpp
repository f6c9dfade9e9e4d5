#include "game/data/DataTableCatalogue.h"

#include "game/data/CBigHeroAttrTable.h"
#include "game/data/CDeadWarTable.h"
#include "game/data/CExcelBirthPointTable.h"
#include "game/data/CExcelDataTable360Helpler.h"
#include "game/data/CExcelFightLineUpTable.h"
#include "game/data/CExcelFightProcessTable.h"
#include "game/data/CExcelImageResourceTable.h"
#include "game/data/CExcelLevelUpOpenTable.h"
#include "game/data/CExcelRandomNameTable.h"
#include "game/data/CExcelTableMissionZhangTable.h"
#include "game/data/CExcelVipDescTable.h"
#include "game/data/CExcelWorldBossActivityTable.h"
#include "game/data/CFashionDressTable.h"
#include "game/data/CGemCarveTables.h"
#include "game/data/CMissionSelTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CRefineCustomTable.h"
#include "game/data/CRoleAttrTables.h"
#include "game/data/CRoleShapeTable.h"
#include "game/data/CScriptInfoTable.h"
#include "game/data/CTextTable.h"

#include <string>

namespace {

const SDataTableFile kCatalogue[] = {
    {"ImageResource.txt", TableObject<g_ImageResourceTable>, nullptr},
    {"RandomName.txt", TableObject<g_RandomNameTable>, nullptr},
    {"SkillPresent.txt", nullptr, nullptr},
    {"HunPoPresent.txt", nullptr, nullptr},
    {"FightLineUp.txt", TableObject<g_FightLineUpTable>, nullptr},
    {"MissionZhang.txt", TableObject<g_MissionZhangTable>, nullptr},
    {"JYMissionZhang.txt", TableObject<g_JYMissionZhangTable>, nullptr},
    {"MissionSel.txt", TableByAccessor<GetMissionSelTable>, nullptr},
    {"FightLineUpTotal.txt", TableObject<g_FightLineUpTotalTable>, nullptr},
    {"FightProcessCfg.txt", TableObject<g_FightProcessCfgTable>, nullptr},
    {"NewHand.txt", nullptr, nullptr},
    {"VipDesc.txt", TableObject<g_VipDescTable>, nullptr},
    {"LevelUpOpen.txt", TableObject<g_LevelUpOpenTable>, nullptr},
    {"MonsterAttr.txt", TableByAccessor<GetMonsterAttrTable>, nullptr},
    {"RoleShape.txt", TableByAccessor<GetRoleShapeTable>, nullptr},
    {"BirthPoint.txt", TableByAccessor<GetExcelBirthPointTable>, nullptr},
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
    {"RoleAttrAdd.txt", TableByAccessor<GetRoleAttrAddTable>, nullptr},
    {"RoleAttrBase.txt", TableByAccessor<GetRoleAttrBaseTable>, nullptr},
    {"GodSkill.txt", nullptr, nullptr},
    {"DeadWar.txt", TableByAccessor<GetDeadWarTable>, nullptr},
    {"WarMonster.txt", TableByAccessor<GetDeadWarConfigTable>, nullptr},
    {"GemCombination.txt", TableByAccessor<GetGemCarveValueTable>, nullptr},
    {"GemCombinationInfo.txt", TableByAccessor<GetGemCarveInfoTable>, nullptr},
    {"EquipConsume.txt", TableByAccessor<GetRefineCustomTable>, nullptr},
    {"BigHeroInfo.txt", TableByAccessor<GetBigHeroAttrTable>, nullptr},
    {"FashionDress.txt", TableByAccessor<GetFashionDressTable>, nullptr},
    {"WorldBoss.txt", TableObject<g_WorldBossActivityTable>, nullptr},
    {"AttrGrowth_Skill.txt", nullptr, nullptr},
    {"AttrGrowth_HP.txt", nullptr, nullptr},
    {"AttrGrowth_AP.txt", nullptr, nullptr},
    {"AttrGrowth_DP.txt", nullptr, nullptr},
    {"AttrGrowth_Other.txt", nullptr, nullptr},
    {"ScriptInfo.txt", TableByAccessor<GetScriptInfoTable>, nullptr},
    {"SkillDes.txt", nullptr, nullptr},
    {"360Help.txt", TableByAccessor<GetExcelDataTable360Helpler>, LoadFightProcessTables},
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
