#include "tools/sample/tree/SampleTables.h"

#include "tools/sample/tree/SampleBattleEffects.h"
#include "tools/sample/tree/SampleBattleHud.h"

#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleFigures.h"
#include "tools/sample/tree/SampleHomeDialogs.h"
#include "tools/sample/tree/SampleItemDialogs.h"
#include "tools/sample/tree/SampleMainDialogs.h"
#include "tools/sample/tree/SampleRoleDialogs.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleSkillDialogs.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"

#include "game/data/DataTableCatalogue.h"

#include <string>
#include <vector>

using namespace sample;

namespace {

std::string TablesN(int value) { return std::to_string(value); }

// count numbered cells from column first on: first value start, then + step.
void Fill(std::vector<std::pair<int, std::string>>& cells, int first, int count, int start, int step) {
  for (int i = 0; i < count; ++i) cells.emplace_back(first + i, TablesN(start + i * step));
}

std::string RowOf(int count, const std::vector<std::pair<int, std::string>>& cells) {
  std::vector<std::string> line(count);
  for (const auto& [column, value] : cells) line[column] = value;
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "\t" : "") + line[i];
  return text;
}

using Lines = std::vector<std::string>;

// Rows keyed by level 1 to levels, each with count values growing with the level.
Lines LevelRows(int levels, int count) {
  Lines rows;
  for (int level = 1; level <= levels; ++level) {
    std::vector<std::pair<int, std::string>> cells = {{0, TablesN(level)}};
    Fill(cells, 1, count, 10 * level, level);
    rows.push_back(RowOf(count + 1, cells));
  }
  return rows;
}

void Table(CSampleWriter& out, const std::string& name, const Lines& lines) {
  std::string stored = std::string(kDataTableFolder) + name;
  stored.replace(stored.size() - 4, 4, ".tx_");
  out.Write(stored, TableText(lines));
}

// Texts of Text.txt that other tables name.
enum : int {
  kTextSkillNames = 1,  // 1 to 3: the names of the three skills
  kTextBossTitle = 10,
  kTextBossDesc = 11,
  kTextBossReward = 12,
  kTextDressDesc = 20,
};

void WriteTexts(CSampleWriter& out) {
  Table(out, "Text.txt", SampleTextLines());
  Table(out, "ScriptInfo.txt", {"1\t欢迎来到奥利克斯的世界！", "2\t跟随指引，前往村口。"});
  Table(out, "ImageResource.txt",
        {"1\t技能\tskill_icon_1.png\t", "2\t物品\titem_icon_1.png\t", "3\t首领\tworldboss_1.png\t"});
  Lines names = {"0\t3\t3\t3\t3\t3"};
  for (size_t row = 0; row < std::size(kRandomSurnames); ++row) {
    const auto& given = kRandomGivenNames;
    names.push_back(std::to_string(row + 1) + "\t" + kRandomSurnames[row] + "\t" + given[0][0][row] + "\t" +
                    given[1][0][row] + "\t" + given[0][1][row] + "\t" + given[1][1][row]);
  }
  Table(out, "RandomName.txt", names);
  // The helper guide: three categories; the second's first entry opens the
  // silver for ingots (target 28), the third's the team expedition (31), the
  // others the day tasks (38), the mall (39) and the skills (23).
  Table(out, "360Help.txt",
        {"# category\tname\ttarget\tdescription\tvalue\ticon\tentry",
         "1\t日常\t38\t完成日常任务领取奖励。\t0\t" + std::to_string(sample::kHerbIcon) + "\t日常任务",
         "1\t\t23\t学习新技能。\t0\t" + std::to_string(sample::kSpiritStoneIcon) + "\t技能",
         "2\t银两\t28\t用元宝换取银两。\t0\t" + std::to_string(sample::kChestIcon) + "\t招财进宝",
         "2\t\t39\t在商城购买道具。\t0\t" + std::to_string(sample::kDragonBladeIcon) + "\t商城",
         "3\t组队\t31\t与好友组队远征。\t0\t" + std::to_string(sample::kChestIcon) + "\t组队远征"});
  // The tutorial types the sample server sends a new character: one step on
  // the main screen (dialog type 7) that marks its system button with the
  // guide's ring and says so at the right edge with the tap mark; no cut.
  // Then one on the line-up dialog (17): a drag hint from the bench's first
  // head to the open empty place; and one on the foster dialog (24) that
  // marks its foster button and says so at the left edge. The fate
  // tutorial's one step on the fate dialog (36): a drag hint from a bag
  // soul to the open empty slot.
  Table(out, "NewHand.txt",
        {"# type\tdialog\top\t3\t4\teffect\tside\ttap\ttext\ttext 2\tcut\tpath\tarrow",
         std::to_string(kSampleTutorialType) + "\t7\t0\t\t\t" + std::to_string(kGuideMarkEffect) +
             "\t1\t1\t点击这里打开设置\t\t0\t" + kSampleTutorialTarget + "\t1",
         std::to_string(kSampleLineupTutorialType) + "\t17\t0\t\t\t" + std::to_string(kGuideMarkEffect) +
             "\t1\t0\t\t\t0\t" + kLineupGuideSource + "\t0\t" + kLineupGuideTarget + "\t0",
         std::to_string(kSampleLineupTutorialType) + "\t24\t0\t\t\t" + std::to_string(kGuideMarkEffect) +
             "\t0\t1\t点击参悟，提升主角的属性\t\t0\t" + kFosterGuideTarget + "\t1",
         std::to_string(kSampleFateTutorialType) + "\t36\t0\t\t\t" + std::to_string(kGuideMarkEffect) +
             "\t1\t0\t\t\t0\t" + kFateGuideSource + "\t0\t" + kFateGuideTarget + "\t0"});
}

// Skills: template → presentation, logic stages → effects → effect shapes;
// presentation → motion rule; logic → proficiency costs; descriptions by skill.
void WriteSkills(CSampleWriter& out) {
  Lines templates, shapes, presents, logic, effects, descs;
  // A skill's template row: its name, its presentation and its logic row.
  const auto templateRow = [](int skill, int i, int logicRow) {
    std::vector<std::pair<int, std::string>> cells = {
        {0, TablesN(skill)}, {1, TablesN(kTextSkillNames + i)}, {3, "0"}, {6, "0"}, {7, TablesN(1 + 5 * i)}, {8, "0"},
        {26, TablesN(kFirstSkillShape + i)}, {27, TablesN(logicRow)}, {28, "0"}, {38, "0"}};
    Fill(cells, 9, 17, 0, 0);
    Fill(cells, 29, 9, -1, 0);
    // The strikes hit the enemies in a sector before the caster (target
    // kind 5).
    if (skill != kFlyingSkill) {
      for (auto& [column, value] : cells) {
        if (column == 15) value = "5";
      }
    }
    if (skill == kFlyingSkill) {
      // Its target rules: players and NPCs (16), others than the caster
      // (17), of players only swordsmen, profession 1 (23); the rules on
      // buffers, facing and player pairs switched off.
      for (auto& [column, value] : cells) {
        if (column == 16) value = "11";
        if (column == 17) value = "100";
        if (column == 23) value = "10000";
        if (column == 18 || (column >= 20 && column <= 22)) value = "-1";
      }
    }
    return RowOf(39, cells);
  };
  // The normal attacks strike as the first skill does, at once, within a
  // map unit and a band of less than one, and again after the caster's
  // attack interval. They hit every enemy in that band in front of the
  // caster (a half-angle of 90 degrees): wherever an automatic fighter
  // stands once its target is in the attack's reach, the strike finds it.
  for (int combo : kComboSkills) templates.push_back(templateRow(combo, 0, kNormalAttackLogic));
  templates.push_back(templateRow(kMonsterStrike, 0, kNormalAttackLogic));
  logic.push_back(RowOf(44, {{0, TablesN(kNormalAttackLogic)}, {1, "0"}, {2, "1"}, {5, "1"}, {12, "0"}, {13, "-1"},
                             {14, "100"}, {15, "90"}, {16, "0.5"}, {17, "0"}, {18, "100"}, {26, "1"},
                             {33, TablesN(kSlotsLogic)}, {34, TablesN(kFirstEffect)}}));
  for (int i = 0; i < 3; ++i) {
    const int skill = kSkills[i];
    const bool flies = skill == kFlyingSkill;
    templates.push_back(templateRow(skill, i, SkillLogicOf(skill)));

    // The caster strikes (action 5) as its skill starts; the flying skill's
    // bolt leaves the middle of the caster (position kind 0).
    std::vector<std::pair<int, std::string>> cells = {
        {0, TablesN(kFirstSkillShape + i)}, {1, TablesN(kSkillIcons[i])}, {2, flies ? "1" : "0"}, {3, "0.3"},
        {4, flies ? "1" : "600"}, {5, "5"}, {17, "0"}, {21, "0"}, {27, "0"}, {32, TablesN(kMotionRule)}};
    if (flies) cells.insert(cells.end(), {{6, TablesN(kBoltEffect)}, {7, "0"}});
    shapes.push_back(RowOf(45, cells));

    presents.push_back(RowOf(16, {{0, TablesN(kFirstSkillShape + i)},
                                  {1, TablesN(kSkillIcons[i])},
                                  {2, "1"},
                                  {3, "1"},
                                  {4, "0"},
                                  {5, "0.5"},
                                  {6, "0"},
                                  {7, "0"},
                                  {8, "1"},
                                  {9, "0"},
                                  {10, "0"},
                                  {11, "attack_1"},
                                  {12, "attack_2"},
                                  {13, "fly_1"},
                                  {14, "hit_1"},
                                  {15, ""}}));

    cells = {{0, TablesN(SkillLogicOf(skill))},
             {1, "0"},
             {2, "1"},
             {3, "0"},
             {4, "0"},
             {5, flies ? "3" : "150"},
             {12, flies ? "0" : "0.5"},
             {13, TablesN(kSkillCoolDowns[i])},
             {14, flies ? "0.1" : "100"},
             {15, flies ? "60" : "30"},
             {16, "50"},
             {17, "0"},
             {18, "100"},
             {26, i == 1 ? "0" : "1"},
             {33, TablesN(kSlotsLogic)},
             {34, TablesN(kFirstEffect + i)}};
    Fill(cells, 6, 4, 0, 0);
    // The bolt is cast as soon as its wind-up ends and ends at the first
    // enemy it touches (0.1 beyond the figure's half width): an area
    // bullet of one hit, one unit a frame.
    if (flies) cells.insert(cells.end(), {{27, "1"}, {28, "1"}, {29, "1"}});
    // Its second effect slot (even slots apply) leaves the lasting harm.
    if (flies) cells.emplace_back(36, TablesN(kHpOverTimeBuffer));
    logic.push_back(RowOf(44, cells));

    // Magic damage on the struck unit (type 1, kind 15): the caster's whole
    // magic attack against the target's magic defence.
    cells = {{0, TablesN(kFirstEffect + i)}, {1, "0"}, {2, "0"}, {3, "0"}, {4, TablesN(kEffectShape)}, {5, "1"},
             {6, "0"}, {7, "1"}, {8, "0"}, {9, "0"}, {10, "0"}, {24, "1"}, {25, "15"}, {26, "0"},
             {29, "100"}, {30, "0"}};
    effects.push_back(RowOf(45, cells));

    descs.push_back(RowOf(27, {{0, TablesN(skill)}, {1, "对目标造成%d点伤害。"}, {2, "0"}, {3, "1"}, {4, "0"},
                               {5, "100"}, {6, TablesN(10 * (i + 1))}}));
  }
  // The skill dialog's learnable and passive skills.
  for (const std::string& row : SampleSkillDlgTemplates()) templates.push_back(row);
  for (const std::string& row : SampleSkillDlgDescs()) descs.push_back(row);
  Table(out, "SkillTemplate.txt", templates);
  Table(out, "SkillShape.txt", shapes);
  for (const std::string& row : SampleBattlePresents()) presents.push_back(row);
  Table(out, "SkillPresent.txt", presents);
  Table(out, "SkillData.txt", logic);
  effects.push_back(RowOf(
      45,
      {{0, TablesN(kAuraBuffer)}, {4, TablesN(kAuraShape)}, {5, "2"}, {9, "0"}, {10, "0"}, {15, "0"}, {24, "133"}}));
  // HP over time (type 102): harmful (category 500), one at a time, 3 s with
  // a tick each second; its first pair names HP (kind 0), the second the
  // change (kind 1) at every level; the others are empty, so no unit beside
  // the struck one is reached.
  effects.push_back(RowOf(45, {{0, TablesN(kHpOverTimeBuffer)}, {4, TablesN(kHpOverTimeShape)}, {5, "500"}, {7, "1"},
                               {9, "3"}, {10, "1"}, {13, "0"}, {24, "102"}, {25, "0"}, {26, "0"},
                               {27, TablesN(-kHpOverTimeLoss)}, {28, "0"}}));
  effects.push_back(RowOf(
      45,
      {{0, TablesN(kReliveBuffer)}, {4, TablesN(kAuraShape)}, {5, "2"}, {9, "5"}, {10, "0"}, {15, "0"}, {24, "144"}}));
  Table(out, "EffectData.txt", effects);
  Table(out, "SkillDes.txt", descs);
  Table(out, "HunPoPresent.txt", {std::string("1\t") + kSoulEffects[0], std::string("2\t") + kSoulEffects[1]});

  std::vector<std::pair<int, std::string>> cells = {{0, TablesN(kEffectShape)}};
  Fill(cells, 1, 25, 0, 1);
  const std::string aura = RowOf(26, {{0, TablesN(kAuraShape)},
                                      {7, TablesN(kGlowEffect)},
                                      {8, "-1"},
                                      {9, "-1"},
                                      {10, "-1"},
                                      {11, "0"},
                                      {17, "-1"},
                                      {21, "-1"}});
  const std::string harm = RowOf(26, {{0, TablesN(kHpOverTimeShape)}, {7, TablesN(kPoisonEffect)}, {8, "-1"}, {9, "-1"},
                                      {10, "-1"}, {11, "0"}, {17, "-1"}, {21, "-1"}});
  Table(out, "EffectDataShape.txt", {RowOf(26, cells), aura, harm});

  Table(out, "RuleFFunc.txt", {RowOf(9, {{0, TablesN(kMotionRule)}, {1, TablesN(kComposedFunc)}, {5, "0.2"}})});
  Table(out, "FFunc.txt", {RowOf(9, {{0, TablesN(kComposedFunc)}, {1, "1"}, {2, "0"}, {3, TablesN(kGrowthFuncs[0])},
                                     {4, TablesN(kGrowthFuncs[1])}, {7, "1"}, {8, "0"}})});
  Lines growth;
  for (int g : kGrowthFuncs) {
    cells = {{0, TablesN(g)}};
    Fill(cells, 1, 3, 1, 1);
    Fill(cells, 4, 8, 0, 2);
    growth.push_back(RowOf(12, cells));
  }
  Table(out, "GFunc.txt", growth);
  cells = {{0, "1"}};
  Fill(cells, 1, 20, 0, 1);
  Table(out, "RuleT.txt", {RowOf(21, cells)});
  cells = {{0, "1"}};
  Fill(cells, 1, 6, 0, 1);
  Fill(cells, 7, 6, 10, 10);
  Table(out, "RuleRelativePos.txt", {RowOf(13, cells)});

  // Costs of skill levels 1 to 5: honour and silver (column 0: SkillLevelCost).
  for (const char* name : {"ProficiencyConfig.txt", "ProficiencyConfig_Money.txt"}) {
    Table(out, name, LevelRows(kSkillCostLevels, 30));
  }

  // Learning groups by profession; new roles start with their group's first skill.
  Lines learn, born;
  for (int profession = 1; profession <= kProfessions; ++profession) {
    std::vector<std::pair<int, std::string>> row = {{0, TablesN(profession)},
                                                    {1, TablesN(kSkills[profession - 1])},
                                                    {2, "1"},
                                                    {3, TablesN(kSkills[profession % 3])},
                                                    {4, "5"}};
    const auto dialog = SampleSkillDlgLearnCells(profession);
    row.insert(row.end(), dialog.begin(), dialog.end());
    learn.push_back(RowOf(121, row));
    born.push_back(RowOf(11, {{0, TablesN(profession)}, {1, TablesN(kSkills[profession - 1])}}));
  }
  Table(out, "SkillLearn.txt", learn);
  Table(out, "RoleDefaultSkill.txt", born);

  // Growth curves of levels 1 to 10.
  for (const char* name : {"AttrGrowth_Skill.txt", "AttrGrowth_HP.txt", "AttrGrowth_AP.txt", "AttrGrowth_DP.txt",
                           "AttrGrowth_Other.txt"}) {
    Table(out, name, LevelRows(10, 10));
  }
  Table(out, "GodSkill.txt", {RowOf(11, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"},
                                          {7, "1.5"}, {8, "0"}, {9, "神威"}, {10, "提升全体攻击"}})});
}

// Roles, monsters and their placements, the missions that place them.
void WriteWorld(CSampleWriter& out) {
  Lines base, add, shapes;
  for (int id = 1; id <= kProfessions + 1; ++id) {
    const int row = id <= kProfessions ? id : kMonsterAttr;
    std::vector<std::pair<int, std::string>> cells = {{0, TablesN(row)}};
    Fill(cells, 1, 10, 100 * id, 10);
    base.push_back(RowOf(11, cells));
    cells = {{0, TablesN(row)}};
    Fill(cells, 1, 15, 1, 1);
    add.push_back(RowOf(16, cells));
    shapes.push_back(RowOf(10, {{0, TablesN(id <= kProfessions ? id : kMonsterShape)},
                                {1, TablesN(id)},
                                {2, "0"},
                                {3, "role_" + TablesN(id)},
                                {4, "0"},
                                {5, "0"},
                                {6, "1"},
                                {7, "1"},
                                {8, "0"},
                                {9, "1"}}));
  }
  // The big heroes' attributes: base k = 10k + the id's last digit, bonus k (column 2k) = k + 0.5.
  for (int hero : kBigHeroes) {
    std::vector<std::pair<int, std::string>> cells = {{0, TablesN(hero)}};
    Fill(cells, 1, 10, 10 + hero % 10, 10);
    base.push_back(RowOf(11, cells));
    cells = {{0, TablesN(hero)}};
    for (int c = 1; c < 16; ++c) cells.emplace_back(c, c % 2 == 0 ? TablesN(c / 2) + ".5" : "0");
    add.push_back(RowOf(16, cells));
  }
  Table(out, "RoleAttrBase.txt", base);
  Table(out, "RoleAttrAdd.txt", add);
  Table(out, "RoleShape.txt", shapes);

  // A monster's title names its head picture in the field-combat HUD.
  // A second skill (column 9) only where one is given.
  const auto monster = [](int id, const char* name, int level, int skill, int shape = kMonsterShape,
                          const char* head = "", int second = 0) {
    return RowOf(17, {{0, TablesN(id)},
                      {1, TablesN(kMonsterAttr)},
                      {2, name},
                      {3, head},
                      {4, ""},
                      {5, TablesN(level)},
                      {6, "0"},
                      {7, "0"},
                      {8, TablesN(skill)},
                      {9, second != 0 ? TablesN(second) : ""},
                      {11, "0"},
                      {12, TablesN(shape)},
                      {13, "0"},
                      {14, "0"},
                      {15, "0"},
                      {16, "0"}});
  };
  // The bandits strike within a map unit: their automatic fight walks up to
  // the target before it strikes.
  Table(out, "MonsterAttr.txt", {monster(kMonsters[0], "山贼", 1, kMonsterStrike, kMonsterShape, kMonsterHeads[0]),
                                 monster(kMonsters[1], "山贼头目", 3, kMonsterStrike, kMonsterShape, kMonsterHeads[1],
                                         kFlyingSkill),
                                 monster(kBigHero, "剑圣", 10, kSkills[2]),
                                 monster(kBigHeroes[1], "刀神", 10, kSkills[2]),
                                 monster(kBigHeroes[2], "枪王", 10, kSkills[2]),
                                 monster(kVillageChief, "村长", 20, kSkills[1], kVillageChiefShape),
                                 monster(kHunter, "猎户", 12, kSkills[0], kHunterShape),
                                 monster(kCampGate, "山贼营地", 1, kSkills[0], kMapMonsterShape),
                                 monster(kRing, "擂台", 10, kSkills[0], kHunterShape),
                                 monster(kTrialEnvoy, "试炼使者", 20, kSkills[1], kVillageChiefShape)});
  Table(out, "BigHeroInfo.txt", {"3001\t剑圣篇\t81\t隐居山林的剑术大师。", "3002\t刀神篇\t82\t刀法无双的江湖豪客。",
                                 "3003\t枪王篇\t83\t镇守边关的百战枪王。"});
  // Birth points (map units) on the mission map: the own player's, the big
  // hero's, and the camp's two bandits that wait at their points.
  Table(out, "BirthPoint.txt", {"1\t2\t1.5", "2\t3\t2", "3\t6\t1.5", "4\t15\t1.5"});
  Table(out, "MissionZhang.txt", {"1\t初入江湖", "2\t风起云涌", "3\t暗流涌动", "4\t山雨欲来", "5\t群雄逐鹿",
                                  "6\t血战到底", "7\t笑傲江湖", "10006\t烈焰试炼", "10008\t寒冰试炼"});
  Table(out, "JYMissionZhang.txt", {"10\t精英一", "11\t精英二"});

  Lines missions;
  for (int mission : {kGuideMission, kCampMission, kPvpMission}) {
    const bool camp = mission == kCampMission;
    const bool pvp = mission == kPvpMission;
    // The camp: a kill counter, its map, two monsters at once in areas 1
    // and 2 and no area 3 (two stages of two areas). The arena fight: a
    // countdown.
    std::vector<std::pair<int, std::string>> cells = {{0, TablesN(mission)},
                                                      {1, camp ? "山贼营地" : pvp ? "竞技场" : "初入江湖"},
                                                      {5, "0"},
                                                      {6, TablesN(kPlacementKey)},
                                                      {7, TablesN(mission)},
                                                      {8, "0"},
                                                      {15, "0"},
                                                      {21, "0"},
                                                      {22, pvp ? "2" : "1"},
                                                      {23, camp ? TablesN(kCampKills) : pvp ? TablesN(kPvpSeconds) : "2"},
                                                      {24, "60"},
                                                      {25, TablesN(kMissionMap)},
                                                      {26, "0"},
                                                      {27, TablesN(kPlacementFile)},
                                                      {28, "0"},
                                                      {29, camp ? "2" : "1"},
                                                      {30, camp ? "2" : "0"},
                                                      {31, camp ? "-1" : "0"},
                                                      {32, "0"}};
    Fill(cells, 2, 3, 0, 0);
    Fill(cells, 9, 6, 0, 0);
    Fill(cells, 16, 5, 0, 0);
    missions.push_back(RowOf(33, cells));
  }
  Table(out, "MissionSel.txt", missions);

  // The placement file: each mission's monsters. A row: its monster, count,
  // spawn kind (8 at its birth point, 10 from the right edge of its area, 11
  // a follow-up), birth point, stage and area, boss flag and the wave index
  // of its follow-up.
  struct SPlacement {
    int m_nMission, m_nMonster, m_nCount, m_nKind, m_nBirth, m_nStage, m_nArea;
    bool m_bBoss;
    int m_nFollowUp;
  };
  // The camp's rows expand into wave indexes 1 to 10 in this order (the
  // first mission of a session): the chief's follow-up is the tenth.
  const SPlacement rows[] = {
      {kGuideMission, kMonsters[0], 2, 0, 1, 0, 0, false, -1},
      {kGuideMission, kMonsters[1], 1, 0, 2, 0, 0, false, -1},
      {kCampMission, kMonsters[0], 1, 8, 3, 1, 1, false, -1},
      {kCampMission, kMonsters[0], 2, 10, 0, 1, 1, false, -1},
      {kCampMission, kMonsters[0], 2, 10, 0, 1, 2, false, -1},
      {kCampMission, kMonsters[0], 2, 10, 0, 2, 1, false, -1},
      {kCampMission, kMonsters[0], 1, 10, 0, 2, 2, false, -1},
      {kCampMission, kMonsters[1], 1, 8, 4, 2, 2, true, 10},
      {kCampMission, kMonsters[0], 1, 11, 0, 2, 2, false, -1},
  };
  Lines placements;
  int id = 1;
  for (const SPlacement& row : rows) {
    // The guide's rows stand ready; the camp's wait for their area.
    const bool camp = row.m_nMission == kCampMission;
    std::vector<std::pair<int, std::string>> cells = {{0, TablesN(id++)},
                                                      {1, TablesN(row.m_nMonster)},
                                                      {4, TablesN(row.m_nBirth)},
                                                      {5, camp ? "0" : "1"},
                                                      {6, TablesN(row.m_nCount)},
                                                      {7, "0"},
                                                      {9, TablesN(row.m_nKind)},
                                                      {10, "100"},
                                                      {11, "0"},
                                                      {18, row.m_bBoss ? "2" : "0"},
                                                      {20, "0"},
                                                      {22, TablesN(row.m_nFollowUp)},
                                                      {31, "0"},
                                                      {32, TablesN(row.m_nStage)},
                                                      {33, TablesN(row.m_nArea)},
                                                      {38, TablesN(row.m_nMission)},
                                                      {39, TablesN(kPlacementKey)},
                                                      {40, ""},
                                                      {41, ""},
                                                      {42, "0"}};
    placements.push_back(RowOf(43, cells));
  }
  Table(out, "Mission_" + TablesN(kPlacementFile) + ".txt", placements);

  Table(out, "FightLineUp.txt", {"1\t1\t2\t3\t锋矢阵", "2\t2\t3\t1\t鹤翼阵"});
  std::vector<std::pair<int, std::string>> cells = {{0, "1"}};
  Fill(cells, 1, 12, 1, 1);
  Table(out, "FightLineUpTotal.txt", {RowOf(13, cells)});
  Table(out, "FightProcessCfg.txt", {"1\t" + TablesN(kFightProcess)});
  cells = {{0, "1"}};
  Fill(cells, 1, 35, 0, 1);
  Table(out, "FightProcess_" + TablesN(kFightProcess) + ".txt", {RowOf(36, cells)});

  Table(out, "DeadWar.txt", {"1\t1\t30\t1\t1\t2\t2\t3\t3\t1\t0.1\t1.2\t0.1\t1.5\t0.2"});
  Lines war;
  for (int slot = 1; slot <= 3; ++slot) {
    cells = {{0, TablesN(slot)}, {1, "1"}, {2, TablesN(slot)}};
    for (int k = 0; k < 5; ++k) {
      cells.emplace_back(3 + 3 * k, TablesN(kMonsters[k % 2]));
      cells.emplace_back(4 + 3 * k, TablesN(slot - 1));  // the gate kind: one per group
      cells.emplace_back(5 + 3 * k, "20");
    }
    war.push_back(RowOf(18, cells));
  }
  Table(out, "WarMonster.txt", war);
  // Two world boss activities, the first running on the sample server.
  Table(out, "WorldBoss.txt",
        {RowOf(7, {{0, "1"}, {1, "1230"}, {2, TablesN(kBossLevels[0])}, {3, TablesN(kTextBossTitle)}, {4, TablesN(kTextBossDesc)},
                   {5, TablesN(kTextBossReward)}, {6, "set:NewCommon_19 image:pic_boss_noon"}}),
         RowOf(7, {{0, "2"}, {1, "2030"}, {2, TablesN(kBossLevels[1])}, {3, TablesN(kTextBossTitle + 3)}, {4, TablesN(kTextBossDesc + 3)},
                   {5, TablesN(kTextBossReward + 3)}, {6, "set:NewCommon_19 image:pic_boss_night"}})});
}

// Items and the player's progress: VIP, openings, gems, refining, dresses.
void WriteItems(CSampleWriter& out) {
  Lines vipDesc = {"1\t1\t1001\t每日礼包\t每天可领取一次礼包", "2\t1\t1005\t体验特权\t体验期间不显示",
                   "3\t2\t1002\t额外体力\t每天额外获得体力"};
  // Level 3 has three rows of privileges: the description drags to its last.
  for (int i = 1; i <= 14; ++i) {
    vipDesc.push_back(TablesN(3 + i) + "\t3\t" + (i % 2 != 0 ? "1001" : "1002") + "\t特权" + TablesN(i) +
                      "\t第" + TablesN(i) + "项特权");
  }
  Table(out, "VipDesc.txt", vipDesc);
  // Level 13, the sample character's next, opens two features.
  Table(out, "LevelUpOpen.txt", {"1\t10\t1", "2\t20\t2", "3\t100000\t2", "4\t13\t1", "5\t13\t3"});
  Table(out, "GemCombination.txt", {"10000\t0\t0\t100\t1\t0\t50", "20000\t0\t0\t200\t1\t0\t100"});
  Lines carve;
  for (int level = 1; level <= 3; ++level) {
    std::vector<std::pair<int, std::string>> cells;
    Fill(cells, 0, 14, level, level);
    carve.push_back(RowOf(14, cells));
  }
  Table(out, "GemCombinationInfo.txt", carve);
  Lines refine;
  for (int level = 1; level <= 5; ++level) {
    std::vector<std::pair<int, std::string>> cells = {{0, TablesN(level)}};
    Fill(cells, 1, 5, 100 * level, 50);
    refine.push_back(RowOf(6, cells));
  }
  Table(out, "EquipConsume.txt", refine);
  Lines dresses;
  for (int profession = 1; profession <= kProfessions; ++profession) {
    for (int vip = 0; vip <= 1; ++vip) {
      // Each dress shows the coat's picture.
      dresses.push_back(RowOf(27, {{0, TablesN(2 * profession - 1 + vip)},
                                   {1, TablesN(profession)},
                                   {2, TablesN(vip)},
                                   {3, TablesN(profession)},
                                   {4, TablesN(kCoatIcon)},
                                   {5, "0"},
                                   {6, TablesN(kTextDressDesc + vip)},
                                   {7, "1"},
                                   {8, TablesN(10 + 10 * vip)}}));
    }
  }
  Table(out, "FashionDress.txt", dresses);
}

}  // namespace

std::vector<std::string> SampleTextLines() {
  std::vector<std::string> lines = {"#id\ttext", "1\t烈焰斩", "2\t回春术", "3\t横扫千军", "10\t世界首领",
                                    "11\t每天中午与众侠客一同挑战世界首领", "12\t大量银两与装备", "13\t夜战首领", "14\t每晚与众侠客围攻夜之首领",
                                    "15\t稀有宝石", "16\t战士：身披重甲，冲锋在前。",
                                    "17\t刺客：身手敏捷，一击致命。", "18\t法师：驾驭五行，远攻群敌。",
                                    "20\t初入江湖时穿的布衣", "21\t侠客的锦衣"};
  const std::vector<std::string> skills = SampleSkillDlgTexts();
  lines.insert(lines.end(), skills.begin(), skills.end());
  const std::vector<std::string> tips = LoadingTipTextLines();
  lines.insert(lines.end(), tips.begin(), tips.end());
  lines.push_back(std::to_string(kFirstPetSpeech) + "\t主人，我饿了！");
  lines.push_back(std::to_string(kFirstPetSpeech + 1) + "\t今天天气真好。");
  lines.push_back(std::to_string(kLastPetSpeech) + "\t快带我去冒险吧！");
  // The mall's line beside its currencies.
  lines.push_back("30001\t限购商品每日零点刷新");
  // The dead war's overview: its two reward lines and its rules.
  lines.insert(lines.end(), {"1000\t奖励：每过一关获得星星与银两。", "1001\t每过五关按所得星星发放奖励。",
                             "1002\t每天可守卫三场，每三关一次幸运抽奖，败阵则本场结束。"});
  return lines;
}

std::string TableText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += Gbk(line) + "\r\n";
  return text;
}

void WriteSampleTables(CSampleWriter& out) {
  WriteTexts(out);
  WriteSkills(out);
  WriteWorld(out);
  WriteItems(out);
}
