#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/sample/tree/CSampleWriter.h"

namespace sample {
// The skill dialog's own skills beside the three sample skills: an active
// skill that no character has learnt at the start (entry 2 of every
// profession's SkillLearn row) and a group of three passive skills per
// profession (entries 10 to 12): 111 to 113, 121 to 123, 131 to 133.
inline constexpr int kLearnableSkill = 104;
inline constexpr int kFirstPassiveSkill = 111;
inline constexpr int kPassiveSkillCount = 3;
constexpr int PassiveSkillOf(int profession, int k) { return kFirstPassiveSkill + 10 * (profession - 1) + k; }
// Every skill's template names cost column 0 of ProficiencyConfig.txt
// (honour) and ProficiencyConfig_Money.txt (silver), whose rows cover levels
// 1 to kSkillCostLevels: a level's silver and honour are 10 a level, level 0
// counting as 1. A level beyond the rows has no cost: it cannot be raised.
inline constexpr int kSkillCostLevels = 5;
constexpr long long SkillLevelCost(int level) { return 10LL * (level < 1 ? 1 : level); }
}  // namespace sample

// Their table lines: SkillTemplate.txt and SkillDes.txt rows (descriptions
// with values that grow with the level), the names in Text.txt, and the
// SkillLearn cells (column, id) of a profession's row.
std::vector<std::string> SampleSkillDlgTemplates();
std::vector<std::string> SampleSkillDlgDescs();
std::vector<std::string> SampleSkillDlgTexts();
std::vector<std::pair<int, std::string>> SampleSkillDlgLearnCells(int profession);

// The skill dialog's three layouts, over the role window's imageset.
void WriteSampleSkillDialogs(CSampleWriter& out);
