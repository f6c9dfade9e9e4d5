#include "game/battle/fighters/CGodBattleMng.h"

#include "game/battle/fighters/SRoleAttrData.h"
#include "game/data/CAttrGrowthTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CRoleAttrTables.h"
#include "game/data/CommonFunctions.h"
#include "gx/platform/GxLog.h"

namespace {

CGodBattleMng* g_pGodBattleMng = nullptr;

constexpr int kAttrCount = 10;

// The caller's multiplier of attribute i: HP, attack, defence take the
// first, second and third; attribute 2 the fourth, attribute 4 the fifth.
float Multiplier(const float* multipliers, int i) {
  if (multipliers == nullptr) return 1.0f;
  switch (i) {
    case 0: return multipliers[0];
    case 1: return multipliers[1];
    case 2: return multipliers[3];
    case 3: return multipliers[2];
    case 4: return multipliers[4];
    default: return 1.0f;
  }
}

// The growth of attribute i at a level: HP, attack and defence from their
// tables at the template's columns, attributes 5 to 8 from the others table;
// attributes 2, 4 and 9 do not grow.
float Growth(const SRoleAttrAdd& add, int level, int i) {
  switch (i) {
    case 0: return GetAttrGrowthTable_HP().GetValue(level, add.m_nSelectors[0]);
    case 1: return GetAttrGrowthTable_AP().GetValue(level, add.m_nSelectors[1]);
    case 3: return GetAttrGrowthTable_DP().GetValue(level, add.m_nSelectors[2]);
    case 5: return GetAttrGrowthTable_Other().GetValue(level, 2);
    case 6: return GetAttrGrowthTable_Other().GetValue(level, 3);
    case 7: return GetAttrGrowthTable_Other().GetValue(level, 0);
    case 8: return GetAttrGrowthTable_Other().GetValue(level, 1);
    default: return 1.0f;
  }
}

}  // namespace

CGodBattleMng::CGodBattleMng() { g_pGodBattleMng = this; }

CGodBattleMng::~CGodBattleMng() {
  if (g_pGodBattleMng == this) g_pGodBattleMng = nullptr;
}

bool CGodBattleMng::__BuildTempObjDataByMonsterID(int monsterId, SRoleAttrData& out, uint8_t tag,
                                                  const float* multipliers, int levelOverride) {
  SMonsterAttr monster;
  if (!GetMonsterAttr(monsterId, monster)) {
    gx::GxLog("CGLGodBattleNewMng::__BuildTempObjDataByMonsterID失败！怪物配角ID%d。", monsterId);
    return false;
  }
  // The row's own level is tested before any override applies.
  if (monster.m_nLevel < 1) {
    gx::GxLog("CGLGodBattleNewMng::__BuildTempObjDataByMonsterID 怪物等级<=0, 错误！怪物配角ID%d。", monsterId);
    return false;
  }
  const auto templateId = static_cast<int32_t>(monster.m_nRoleAttrID);
  SRoleAttrBase base;
  if (!GetRoleAttrBase(templateId, base)) {
    gx::GxLog("CGLGodBattleNewMng::__BuildTempObjDataByMonsterID 创建失败！角色基础模板 没有找到<%d>。", templateId);
    return false;
  }
  SRoleAttrAdd add;
  if (!GetRoleAttrAdd(templateId, add)) {
    gx::GxLog("CGLGodBattleNewMng::__BuildTempObjDataByMonsterID 创建失败！角色增量模板 没有找到<%d>。", templateId);
    return false;
  }
  const int level = levelOverride > 0 ? levelOverride : monster.m_nLevel;
  for (int i = 0; i < kAttrCount; ++i) {
    const float value = (static_cast<float>(base.m_nAttrs[i]) + Growth(add, level, i) * add.m_fIncrements[i]) *
                        Multiplier(multipliers, i);
    out.m_Attr.m_Attr[i] = ROUND(value);
  }
  out.m_nValues[4] = level;
  out.m_strName = monster.m_strName;
  out.m_nMonsterValue = static_cast<int32_t>(monster.m_nFighterValue);
  out.m_nValues[1] = tag;
  return true;
}

CGodBattleMng* GetGodBattleMng() { return g_pGodBattleMng; }

namespace {

// Built by this file's static initialiser.
CGodBattleMng g_GodBattleMng;

}  // namespace
