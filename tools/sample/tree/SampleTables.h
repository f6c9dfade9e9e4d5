#pragma once

#include "tools/sample/tree/CSampleWriter.h"

#include <string>
#include <vector>

// Ids the sample tables share, so that rows which refer to each other resolve.
namespace sample {
inline constexpr int kSkills[] = {101, 102, 103};   // SkillTemplate.txt, SkillDes.txt
// The flying skill among them: a bolt that flies 3 map units at 1 a second
// and hits the first enemy it touches, an NPC or a swordsman (profession 1);
// the bandit chief holds it beside its strike.
inline constexpr int kFlyingSkill = kSkills[1];
inline constexpr int kFirstSkillShape = 201;        // SkillShape.txt, SkillPresent.txt
// Skill icons "skill_<icon>.png" of the three skills (SkillPresent.txt).
inline constexpr int kSkillIcons[] = {1, 2, 3};
// Seconds each skill cools down (SkillData.txt): the first, put on slot 0,
// long enough that its sweep still runs when a road's stop ends.
inline constexpr int kSkillCoolDowns[] = {12, 3, 3};
// A skill's logic row in SkillData.txt: ten times its id, where the cool-down
// is looked up.
constexpr int SkillLogicOf(int skill) { return skill * 10; }
// The normal attacks of professions 1 to 3, the game's combo skills
// (SkillTemplate.txt).
inline constexpr int kComboSkills[] = {9071, 9072, 9073, 9075, 9076, 9077, 9078, 9087, 9079, 9080, 9081};
// The logic row of the normal attacks (SkillData.txt): no intonation.
inline constexpr int kNormalAttackLogic = 9000;
// The camp monsters' strike (SkillTemplate.txt): the normal attacks' logic
// row, whose reach of a map unit makes a monster walk up to its target first.
inline constexpr int kMonsterStrike = 150;
// The logic function of the sample's skills: the effects of the even slots.
inline constexpr int kSlotsLogic = 1000;
inline constexpr int kMotionRule = 401;             // RuleFFunc.txt
inline constexpr int kFirstEffect = 501;            // EffectData.txt
inline constexpr int kEffectShape = 601;            // EffectDataShape.txt
// A lasting aura buffer (effect type 133, no attach flag) and its display: the
// effect store's glow on the figure.
inline constexpr int kAuraBuffer = 510;             // EffectData.txt
inline constexpr int kAuraShape = 602;              // EffectDataShape.txt
// The bolt's lasting harm (effect type 102): HP lost over 3 seconds, a tick
// a second, with a looping display on the struck figure.
inline constexpr int kHpOverTimeBuffer = 511;       // EffectData.txt
inline constexpr int kHpOverTimeShape = 603;        // EffectDataShape.txt
inline constexpr int kHpOverTimeLoss = 30;          // HP a tick takes
// The buffer the client gives the own player it revives: for 5 s no HP
// change reaches it (effect type 144, attach flag 35), shown with the aura's
// glow.
inline constexpr int kReliveBuffer = 608700;        // EffectData.txt
inline constexpr int kComposedFunc = 701;           // FFunc.txt
inline constexpr int kGrowthFuncs[] = {801, 802};   // GFunc.txt
inline constexpr int kMonsters[] = {2001, 2002};    // MonsterAttr.txt
inline constexpr int kBigHero = 3001;               // MonsterAttr.txt and BigHeroInfo.txt
// The three big heroes (MonsterAttr.txt, BigHeroInfo.txt, RoleAttrBase.txt,
// RoleAttrAdd.txt), all with the first hero's skill; hero n's chapter is
// kFirstBigHeroChapter + n, apart from the story chapters.
inline constexpr int kBigHeroes[] = {kBigHero, 3002, 3003};
inline constexpr int kFirstBigHeroChapter = 81;
inline constexpr int kMonsterAttr = 1001;           // RoleAttrBase.txt, RoleAttrAdd.txt
inline constexpr int kMonsterShape = 1001;          // RoleShape.txt
// The first map's NPCs in MonsterAttr.txt, with their figures.
inline constexpr int kVillageChief = 2101;          // 村长
inline constexpr int kHunter = 2102;                // 猎户
inline constexpr int kVillageChiefShape = 1002;
inline constexpr int kHunterShape = 1003;
// The gate of the bandit camp on the first map, the NPC that leads into the
// camp's mission.
inline constexpr int kCampGate = 2103;              // 山贼营地
// The level each world boss activity asks (WorldBoss.txt, activities 1 and 2).
inline constexpr int kBossLevels[] = {10, 40};
// The ring on the first map, whose talk starts the scripted battle.
inline constexpr int kRing = 2104;                  // 擂台
// The trial envoy on the first map, whose talk offers the stage map.
inline constexpr int kTrialEnvoy = 2105;            // 试炼使者
inline constexpr int kGuideMission = 100;           // MissionSel.txt
// The camp's monster mission 山贼营地 (MissionSel.txt, its placements in
// Mission_1.txt): two stages of two areas, at most two monsters at once in
// each area, rated against 60 s, with a kill counter up to its ten monsters.
inline constexpr int kCampMission = 101;
inline constexpr int kCampKills = 10;
// The arena fight's mission, which a challenge enters: no monsters, a
// countdown of 8 s that ends the fight.
inline constexpr int kPvpMission = 3000;
inline constexpr int kPvpSeconds = 8;
inline constexpr int kPlacementFile = 1;            // "Mission_1.txt"
inline constexpr int kPlacementKey = 10005;         // the key of a mission's own placement file
inline constexpr int kFightProcess = 1;             // "FightProcess_1.txt"
inline constexpr int kProfessions = 3;              // professions 1 to 3: role rows, shapes, learning groups
// The random-name table (RandomName.txt), a row an entry: the surnames, the
// given names of sex 1 (its columns 2 and 4) and those of the other sex
// (columns 3 and 5).
inline constexpr const char* kRandomSurnames[] = {"李", "王", "张"};
inline constexpr const char* kRandomGivenNames[2][2][3] = {
    {{"云飞", "天行", "无忌"}, {"逍遥", "长风", "剑心"}},
    {{"婉儿", "若兰", "紫萱"}, {"灵儿", "月如", "雪晴"}}};
}  // namespace sample

// A table file in the bundle's form: each line in GBK, ended by CR LF.
std::string TableText(const std::vector<std::string>& lines);

// The lines of "Text.txt".
std::vector<std::string> SampleTextLines();

// Every data table of the start-up catalogue, and the files the tables name
// (a mission's placement file, a fight-process file), under
// "Images/god_res/dataTable/" as the bundle stores them (".tx_").
void WriteSampleTables(CSampleWriter& out);
