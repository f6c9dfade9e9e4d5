#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>

struct SSkillLgcDataInfo;
struct SSkillPresentInfo;

// One row of "SkillTemplate.txt": a skill as a unit or hero owns it, with its
// links to its presentation row and to the logic rows of its stages, resolved
// when the row is read (null for -1 or an id absent from its table).
struct SSkillTemplate {
  static constexpr int kSubLgcCount = 9;

  SSkillTemplate() { Clear(); }
  // Integers -1, links null.
  void Clear();

  const SSkillPresentInfo* GetPresentInfo() const { return m_pPresentInfo; }
  // The main logic row for index 0; null for any other index.
  const SSkillLgcDataInfo* GetLgcDataInfo(int index) const { return index == 0 ? m_pLgcData[0] : nullptr; }
  // The logic row of further logic id 0 to 8 (columns 29 to 37); null outside.
  const SSkillLgcDataInfo* GetSubLgcDataInfo(int index) const {
    return index >= 0 && index < kSubLgcCount ? m_pLgcData[1 + index] : nullptr;
  }

  int32_t m_nID;                        // column 0, the key; also the id of its description row
  int32_t m_nNameTextID;                // 1: text id of the name
  int32_t m_nDescTextID;                // 2: text id of the description (the passive skill page)
  int32_t m_nKind;                      // 3: 1 clears column 15
  int32_t m_nValue4;                    // 4
  int32_t m_nValue5;                    // 5
  int32_t m_nHonourCostIndex;           // 6: cost index into ProficiencyConfig.txt
  int32_t m_nNeedLevel;                 // 7: character level required to learn
  int32_t m_nMoneyCostIndex;            // 8: cost index into ProficiencyConfig_Money.txt
  int32_t m_Values9To25[17];            // 9 to 25
  int32_t m_nPresentID;                 // 26: row of SkillShape.txt
  int32_t m_nLgcDataID;                 // 27: main logic row of SkillData.txt
  int32_t m_nLgcDataValue;              // 28
  int32_t m_SubLgcDataIDs[kSubLgcCount];  // 29 to 37
  int32_t m_nValue38;                   // 38

 private:
  friend class CSkillTemplateTable;

  const SSkillPresentInfo* m_pPresentInfo;
  const SSkillLgcDataInfo* m_pLgcData[1 + kSubLgcCount];  // the main row, then the further ones
};

// "SkillTemplate.txt". Loads after the presentation and logic tables, whose
// rows its links point at.
class CSkillTemplateTable : public CExcelTextTableMap<uint32_t, SSkillTemplate> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CSkillTemplateTable& GetSkillTemplateTable();

// Copies the template row of id into skill; false, skill unchanged, when absent.
bool GetSkillTemplate(uint32_t id, SSkillTemplate& skill);
// The kept copy of the template row of id; null for -1 or an absent id.
const SSkillTemplate* FindSkillTemplate(uint32_t id);

// Whether a skill is a life skill, whose further logic rows are not linked: none is.
inline bool IsLifeSkillID(int32_t) { return false; }
