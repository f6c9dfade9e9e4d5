// Skill, presentation, learning, formula, growth and description tables (files
// of downloaded packages): the first byte picks the table, the rest is its file.
// Rows are then looked up, their links followed and descriptions filled.
#include "../FuzzFrame.h"
#include "game/data/CAttrGrowthTable.h"
#include "game/data/CBattleParaTable.h"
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
#include "game/data/SActFormulaPara.h"

#include "fuzz/gx/FuzzFile.h"

#include <cstdint>
#include <vector>

namespace {

// Only the first rows of a file are looked up, so that the kept rows of the
// caching lookups stay few over a long run.
constexpr int kRowsLookedUp = 4;

template <class Table, class Visit>
void VisitRows(const Table& table, Visit visit) {
  int left = kRowsLookedUp;
  for (const auto& [key, row] : table.GetMap()) {
    // The count is tested before it drops, so a start of 4 visits four rows and stops at the
    // fifth; a shorter map ends the loop first.
    if (left-- == 0) break;
    visit(key, row);
  }
}

void CheckTemplates() {
  // The row handed over is ignored: the key goes back through FindSkillTemplate, so the lookup
  // itself is exercised.
  VisitRows(GetSkillTemplateTable(), [](uint32_t key, const SSkillTemplate&) {
    const SSkillTemplate* skill = FindSkillTemplate(key);
    // A listed key has to be found again; UINT32_MAX is the one key whose lookup may come back
    // null.
    if (key != UINT32_MAX && !skill) __builtin_trap();
    if (!skill) return;
    if (skill->GetPresentInfo()) FindSkillPresent(skill->GetPresentInfo()->m_nID);
    // The range starts one below zero and includes the count itself, so indexes at both edges are
    // tried.
    for (int i = -1; i <= SSkillTemplate::kSubLgcCount; ++i) {
      // Index 0 alone may yield logic data here; a non-null answer for another index traps.
      if (skill->GetLgcDataInfo(i) && i != 0) __builtin_trap();
      if (const SSkillLgcDataInfo* stage = skill->GetSubLgcDataInfo(i)) stage->GetSkillEffect(i);
    }
  });
}

void CheckStages() {
  // Nothing traps in this visit: a key that is not found is passed over, and the effect slots are
  // read from -1 up to the count itself.
  VisitRows(GetSkillLgcInfoDataTable(), [](uint32_t key, const SSkillLgcDataInfo& row) {
    row.GetProficiencyConfig();
    if (const SSkillLgcDataInfo* stage = FindSkillLgcDataInfo(key)) {
      for (int slot = -1; slot <= SSkillLgcDataInfo::kEffectCount; ++slot) stage->GetSkillEffect(slot);
    }
  });
}

void CheckDescriptions() {
  VisitRows(GetSkillDescTable(), [](int32_t, const SExcelSkillDesc& desc) {
    std::vector<int> values;
    for (int level : {0, 1, -1, 100}) {
      // A growth type that names no curve counts but yields nothing.
      const int yielded = GetSkillDescValues(0, level, desc, values);
      // The same vector serves all four levels, so a call has to replace what the last one left.
      // For a row with a count of 3, a return of 2 needs exactly two values; a return of -1 would
      // trap here.
      if (yielded > desc.GetCount() || static_cast<int>(values.size()) != yielded) __builtin_trap();
      FormatSkillDescText(desc.m_strText, values);
    }
    // One past the row's count must give -1 and an empty vector, although the vector may still
    // hold the values of level 100.
    if (GetSkillDescValues(desc.GetCount() + 1, 1, desc, values) != -1 || !values.empty()) __builtin_trap();
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const FuzzFrame frame;
  const char* path = writeFuzzFile(".txt", data + 1, size - 1).c_str();
  // The remainder runs from 0 to 18, so a case exists for each value; a first byte of 45 gives 7.
  switch (data[0] % 19) {
    case 0: GetSkillPresentTable().LoadTableFile(path); break;
    case 1: GetSkillEffectShapeTable().LoadTableFile(path); break;
    case 2: g_ExcelSkillPresentTable.LoadTableFile(path); break;
    case 3: g_ExcelHunPoPresentTable.LoadTableFile(path); break;
    case 4: GetSkillLearnTable().LoadTableFile(path); break;
    case 5: GetSkillProficiencyConfigTable().LoadTableFile(path); break;
    case 6: GetRoleDefaultSkillTable().LoadTableFile(path); break;
    case 7: GetGodSkillTable().LoadTableFile(path); break;
    case 8: GetSkillEffectTable().LoadTableFile(path); break;
    case 9: GetSkillLgcInfoDataTable().LoadTableFile(path); CheckStages(); break;
    case 10: GetSkillTemplateTable().LoadTableFile(path); CheckTemplates(); break;
    case 11: GetGFuncTable().LoadTableFile(path); break;
    case 12:
      GetFFuncTable().LoadTableFile(path);
      VisitRows(GetFFuncTable(), [](uint32_t key, const SFFunc& row) {
        if (row.m_GFuncs.size() > SFFunc::kGFuncCount) __builtin_trap();
        FindFFunc(key);
      });
      break;
    case 13: GetRuleFFuncTable().LoadTableFile(path); break;
    case 14: GetRuleTTable().LoadTableFile(path); break;
    case 15: GetRuleRelativePosTable().LoadTableFile(path); break;
    case 16: {
      GetBattleParaTable().LoadTableFile(path);
      // FillFormulaBattlePara takes no arguments, so its count is set in the global beforehand.
      g_ActFormulaPara.m_nBattleParaCount = 4;
      FillFormulaBattlePara();
      // Resetting the whole global keeps this count and the filled values from reaching the next
      // input.
      g_ActFormulaPara = SActFormulaPara();
      break;
    }
    // The quotient of the same byte picks the growth table: 55 leaves 17 and gives 55 / 19 = 2, so
    // type 2. The description rows checked are not loaded by this case; with none present the
    // check does nothing.
    case 17: GetAttrGrowthTableByType(data[0] / 19 % 5)->LoadTableFile(path); CheckDescriptions(); break;
    case 18: GetSkillDescTable().LoadTableFile(path); CheckDescriptions(); break;
  }
  return 0;
}
