/*
 * Ties each data-table file name to the object that receives its contents and loads such a list
 * from a folder. A caller passes the list from GetDataTableCatalogue, or one of its own, to
 * LoadTableFiles, which walks it front to back. Each step fetches the table through a function
 * pointer, loads the file into it and then runs the entry's follow-up function, if it has one. The
 * list itself is constant; what changes is the tables and whatever the follow-up functions fill.
 */
#include "game/data/DataTableCatalogue.h"

#include "game/data/CAttrGrowthTable.h"
#include "game/data/CBigHeroAttrTable.h"
#include "game/data/CDeadWarTable.h"
#include "game/data/CExcelBirthPointTable.h"
#include "game/data/CExcelDataTable360Helpler.h"
#include "game/data/CExcelFightLineUpTable.h"
#include "game/data/CExcelFightProcessTable.h"
#include "game/data/CExcelHunPoPresentTable.h"
#include "game/data/CExcelImageResourceTable.h"
#include "game/data/CExcelLevelUpOpenTable.h"
#include "game/data/CExcelNewHandTable.h"
#include "game/data/CExcelRandomNameTable.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/data/CExcelTableMissionZhangTable.h"
#include "game/data/CExcelVipDescTable.h"
#include "game/data/CExcelWorldBossActivityTable.h"
#include "game/data/CFFuncTable.h"
#include "game/data/CFashionDressTable.h"
#include "game/data/CGFuncTable.h"
#include "game/data/CGemCarveTables.h"
#include "game/data/CGodSkillTable.h"
#include "game/data/CMissionSelTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CRefineCustomTable.h"
#include "game/data/CRoleAttrTables.h"
#include "game/data/CRoleDefaultSkillTable.h"
#include "game/data/CRoleShapeTable.h"
#include "game/data/CRuleFFuncTable.h"
#include "game/data/CRuleRelativePosTable.h"
#include "game/data/CRuleTTable.h"
#include "game/data/CScriptInfoTable.h"
#include "game/data/CSkillDescTable.h"
#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLearnTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillProficiencyConfigTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CTextTable.h"
#include "game/data/SActFormulaPara.h"

#include <string>

namespace {

// The order matters where a follow-up function is given, because it runs before the next entry is
// loaded. LoadFightProcessTables sits on the last entry, so the tables above have had their turn
// by then; an entry added below it would load only afterwards. Entries hold functions rather than
// tables, so listing a table does not call its accessor. File and table names do not always match:
// "SkillShape.txt" fills the table of GetSkillPresentTable, while "SkillPresent.txt" fills
// g_ExcelSkillPresentTable. Check the second column before renaming or moving an entry.
const SDataTableFile kCatalogue[] = {
    {"ImageResource.txt", TableObject<g_ImageResourceTable>, nullptr},
    {"RandomName.txt", TableObject<g_RandomNameTable>, nullptr},
    {"SkillPresent.txt", TableObject<g_ExcelSkillPresentTable>, nullptr},
    {"HunPoPresent.txt", TableObject<g_ExcelHunPoPresentTable>, nullptr},
    {"FightLineUp.txt", TableObject<g_FightLineUpTable>, nullptr},
    {"MissionZhang.txt", TableObject<g_MissionZhangTable>, nullptr},
    {"JYMissionZhang.txt", TableObject<g_JYMissionZhangTable>, nullptr},
    {"MissionSel.txt", TableByAccessor<GetMissionSelTable>, nullptr},
    {"FightLineUpTotal.txt", TableObject<g_FightLineUpTotalTable>, nullptr},
    {"FightProcessCfg.txt", TableObject<g_FightProcessCfgTable>, nullptr},
    {"NewHand.txt", TableObject<g_NewHandTable>, nullptr},
    {"VipDesc.txt", TableObject<g_VipDescTable>, nullptr},
    {"LevelUpOpen.txt", TableObject<g_LevelUpOpenTable>, nullptr},
    {"MonsterAttr.txt", TableByAccessor<GetMonsterAttrTable>, nullptr},
    {"RoleShape.txt", TableByAccessor<GetRoleShapeTable>, nullptr},
    {"BirthPoint.txt", TableByAccessor<GetExcelBirthPointTable>, nullptr},
    {"Text.txt", TableByAccessor<GetTextTable>, nullptr},
    {"SkillShape.txt", TableByAccessor<GetSkillPresentTable>, nullptr},
    {"SkillData.txt", TableByAccessor<GetSkillLgcInfoDataTable>, nullptr},
    {"SkillTemplate.txt", TableByAccessor<GetSkillTemplateTable>, nullptr},
    {"SkillLearn.txt", TableByAccessor<GetSkillLearnTable>, nullptr},
    {"EffectData.txt", TableByAccessor<GetSkillEffectTable>, nullptr},
    {"EffectDataShape.txt", TableByAccessor<GetSkillEffectShapeTable>, nullptr},
    {"RuleRelativePos.txt", TableByAccessor<GetRuleRelativePosTable>, [](const char*) { FillFormulaBattlePara(); }},
    {"ProficiencyConfig.txt", TableByAccessor<GetSkillProficiencyConfigTable>, nullptr},
    {"ProficiencyConfig_Money.txt", TableByAccessor<GetSkillProficiencyConfigTable_Money>, nullptr},
    {"GFunc.txt", TableByAccessor<GetGFuncTable>, nullptr},
    {"FFunc.txt", TableByAccessor<GetFFuncTable>, nullptr},
    {"RuleFFunc.txt", TableByAccessor<GetRuleFFuncTable>, nullptr},
    {"RuleT.txt", TableByAccessor<GetRuleTTable>, nullptr},
    {"RoleDefaultSkill.txt", TableByAccessor<GetRoleDefaultSkillTable>, nullptr},
    {"RoleAttrAdd.txt", TableByAccessor<GetRoleAttrAddTable>, nullptr},
    {"RoleAttrBase.txt", TableByAccessor<GetRoleAttrBaseTable>, nullptr},
    {"GodSkill.txt", TableByAccessor<GetGodSkillTable>, nullptr},
    {"DeadWar.txt", TableByAccessor<GetDeadWarTable>, nullptr},
    {"WarMonster.txt", TableByAccessor<GetDeadWarConfigTable>, nullptr},
    {"GemCombination.txt", TableByAccessor<GetGemCarveValueTable>, nullptr},
    {"GemCombinationInfo.txt", TableByAccessor<GetGemCarveInfoTable>, nullptr},
    {"EquipConsume.txt", TableByAccessor<GetRefineCustomTable>, nullptr},
    {"BigHeroInfo.txt", TableByAccessor<GetBigHeroAttrTable>, nullptr},
    {"FashionDress.txt", TableByAccessor<GetFashionDressTable>, nullptr},
    {"WorldBoss.txt", TableObject<g_WorldBossActivityTable>, nullptr},
    {"AttrGrowth_Skill.txt", TableByAccessor<GetAttrGrowthTable_Skill>, nullptr},
    {"AttrGrowth_HP.txt", TableByAccessor<GetAttrGrowthTable_HP>, nullptr},
    {"AttrGrowth_AP.txt", TableByAccessor<GetAttrGrowthTable_AP>, nullptr},
    {"AttrGrowth_DP.txt", TableByAccessor<GetAttrGrowthTable_DP>, nullptr},
    {"AttrGrowth_Other.txt", TableByAccessor<GetAttrGrowthTable_Other>, nullptr},
    {"ScriptInfo.txt", TableByAccessor<GetScriptInfoTable>, nullptr},
    {"SkillDes.txt", TableByAccessor<GetSkillDescTable>, nullptr},
    {"360Help.txt", TableByAccessor<GetExcelDataTable360Helpler>, LoadFightProcessTables},
};

}  // namespace

// The span points into a static array, so callers may keep it for the life of the program and must
// not free it.
std::span<const SDataTableFile> GetDataTableCatalogue() { return kCatalogue; }

// The folder must not be null and must end with its separator, since the name is appended as it
// stands. An empty list loads nothing. Calling this again runs every load and follow-up function
// once more.
void LoadTableFiles(std::span<const SDataTableFile> files, const char* folder) {
  for (const SDataTableFile& file : files) {
    // Skipping the entry also skips its follow-up function, so a follow-up cannot be listed
    // without a table.
    if (!file.m_pfnTable) continue;
    // With the folder "Images/god_res/dataTable/" and the name "Text.txt" the path becomes
    // "Images/god_res/dataTable/Text.txt". The joined string is a temporary, so its pointer is
    // valid only until this call returns.
    file.m_pfnTable().LoadTableFile((std::string(folder) + file.m_szName).c_str());
    // Nothing checks how the load went, so a follow-up function also runs after a file that was
    // missing and must cope with an empty table.
    if (file.m_pfnAfterLoad) file.m_pfnAfterLoad(folder);
  }
}
