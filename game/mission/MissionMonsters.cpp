/*
 * Turns the rows of a mission's monster file into one entry of m_Waves per monster and keeps those
 * entries in step with the figures in the scene. LoadMissionMonsters fills the map,
 * UpdateMonsterMission brings entries in up to the area's quota, and OnWaveMonsterDead takes the
 * fallen out of the count. An area is cleared when no entry is marked spawned and none can be
 * drawn, which moves the mission on. The wave index, carried by the figure as its refresh id, ties
 * the two together. Summons and the preload cache are handled here too.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "game/battle/fighters/CGodBattleMng.h"
#include "game/battle/fighters/SRoleAttrData.h"
#include "game/data/CExcelBirthPointTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/Random.h"
#include "game/data/TextConvert.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/ScenePendingFigures.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmNpcSummon.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/mission/CSmMissionScene.h"
#include "gx/base/GxArray.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr char kDataFolder[] = "Images/god_res/dataTable/";
// The group kind decides how an entry comes in: this one spawns by itself on an update, the two
// edge kinds are drawn at random to fill the quota, and a follow-up waits until the monster linked
// to it falls.
constexpr uint8_t kAtBirthPoint = 8;
constexpr uint8_t kFromLeft = 9;
constexpr uint8_t kFromRight = 10;
constexpr uint8_t kFollowUp = 11;
constexpr uint8_t kBoss = 2;
constexpr uint32_t kNoAI = 4;
// Stands for an empty skill slot or for an entry without a link. The expansion in
// LoadMissionMonsters stops before a wave index could reach it.
constexpr uint32_t kNone = UINT32_MAX;
// The x ranges (map units) of the left and right edge of each area.
constexpr float kEdges[3][2][2] = {{{0, 0.5f}, {9.5f, 10}}, {{7, 7.5f}, {16.5f, 17}}, {{14, 14.5f}, {23.5f, 24}}};
constexpr float kEdgeY[2] = {0.5f, 2.5f};
constexpr gx::_gxColor3B kBossNameColor{220, 110, 35};
constexpr gx::_gxColor3B kMonsterNameColor{255, 255, 255};
constexpr int kSummonBirthPoint = 2;

bool IsActivityMission(int id) { return id >= 10000 && id <= 19999; }

// Whether the entries of a row fit in half the memory free now: the count is
// a cell of downloaded data, and a corrupt one must not ask for billions.
bool RowFitsInMemory(uint32_t count) {
  // A map entry: the key and the entry, with the tree's links and colour.
  constexpr uint64_t kEntryBytes = sizeof(std::map<uint32_t, SMonsterSceneEx>::value_type) + 4 * sizeof(void*);
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return false;
  // The 64-bit product also holds where long has 32 bits. With 262144 free pages of 4096 bytes, 1
  // GiB, the entries of a row may take 512 MiB.
  return count <= static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) / 2 / kEntryBytes;
}

bool IsSet(int32_t quota) { return quota != 0 && quota != -1; }

// The area kind (1-3) of a fighting state, 0 for the others.
int AreaOfState(int state) { return state == 1 || state == 3 || state == 5 ? (state + 1) / 2 : 0; }

std::vector<SSkillDataInfo_SwardSoul> RowSkills(const SMonsterAttr& row) {
  std::vector<SSkillDataInfo_SwardSoul> skills;
  for (uint32_t skill : row.m_nSkillIDs) {
    if (skill == kNone) continue;
    SSkillDataInfo_SwardSoul entry;
    entry.m_SkillID = skill;
    entry.m_Stage = 1;
    entry.m_SkillLevel = 1;
    skills.push_back(entry);
  }
  return skills;
}

}  // namespace

void CSmMissionScene::LoadMissionMonsters() {
  // Clearing comes first, so a mission without a row or a file is left with no entries. The wave
  // counter is not set back here, so a second load gives new indexes.
  m_Waves.clear();
  if (!GetMissionSel(m_nMissionID, m_MissionRow)) return;
  // The file name is made of numbers only, so a downloaded row cannot point
  // the reader anywhere else.
  const std::string file = m_MissionRow.GetPlacementFile();
  if (file.empty()) return;
  m_MissionFile.LoadTableFile((kDataFolder + file).c_str());
  const int group = GetDeadWarWaveGroup();
  CSmPlayer* self = SelfPlayer();
  for (const auto& [key, row] : m_MissionFile.GetMap()) {
    // A normal dead war takes the rows of the group reached through the gates, the other two dead
    // wars take every row, and other missions need both placement keys to match.
    if (IsNormalDeadWar()) {
      if (row.m_nMissionKey2 != group) continue;
    } else if (!IsBossDeadWar() && !IsEntrtmDeadWar()) {
      if (row.m_nMissionKey1 != static_cast<int32_t>(m_MissionRow.m_nPlacementKey1) ||
          row.m_nMissionKey2 != static_cast<int32_t>(m_MissionRow.m_nPlacementKey2))
        continue;
    }
    PreloadMonster(row.m_nMonsterID);
    SMonsterAttr monster;
    const bool known = GetMonsterAttr(static_cast<int32_t>(row.m_nMonsterID), monster);
    int level = known ? monster.m_nLevel : 0;
    // Activity missions, ids 10000 to 19999, are fought at the player's own level instead of the
    // one in the monster's row.
    if (IsActivityMission(m_nMissionID) && self) level = self->GetLevel();
    const uint32_t count = row.m_nCount;
    if (!RowFitsInMemory(count)) {
      gx::GxLog("mission file %s: row <%u> asks for %u monsters, more than memory holds; row left out", file.c_str(),
                static_cast<unsigned>(key), static_cast<unsigned>(count));
      continue;
    }
    // A wave counter that would wrap stops the expansion.
    for (uint32_t i = 0; i < count && m_nWaveCounter < kNone - 1; ++i) {
      SMonsterSceneEx entry;
      // Copies the row into the base part; the fields set below belong to the single entry. With
      // m_nCount 5 and m_nFirstCount 2 the row makes five entries, and the first two, i = 0 and 1,
      // are marked counted.
      static_cast<SMonsterScene&>(entry) = row;
      entry.m_nWaveIndex = ++m_nWaveCounter;
      entry.m_bCounted = i < row.m_nFirstCount;
      // The level is stored in one byte; without the clamp a level of 300 would wrap to 44.
      entry.m_byLevel = static_cast<uint8_t>(std::clamp(level, 0, 255));
      entry.m_nNumber = i;
      m_Waves[entry.m_nWaveIndex] = entry;
    }
  }
}

int CSmMissionScene::AreaQuota(int state) const {
  // State 3 is area 2 and reads m_nStageSettings[1]; a state between fights gives area 0 and so a
  // quota of 0, which keeps the index from going below zero.
  const int area = AreaOfState(state);
  return area == 0 ? 0 : m_MissionRow.m_nStageSettings[area - 1];
}

int CSmMissionScene::GetLastAreaState() const {
  const int32_t* quota = m_MissionRow.m_nStageSettings;
  // The areas end at the first gap: quotas 3, 0, 5 give state 1 although the third is set, 3, 4,
  // -1 give state 3, and 3, 4, 5 give state 5.
  if (!IsSet(quota[0]) || !IsSet(quota[1])) return 1;
  return IsSet(quota[2]) ? 5 : 3;
}

void CSmMissionScene::UpdateMonsterMission(bool first) {
  int alive = 0;
  for (const auto& [index, entry] : m_Waves)
    if (entry.m_bySpawned) ++alive;
  for (auto& [index, entry] : m_Waves) {
    if (entry.m_byReady == 0) continue;
    const bool before = entry.m_bySpawned != 0;
    CheckWaveSpawn(entry);
    if (!before && entry.m_bySpawned) ++alive;
  }
  // The first call stops after the birth-point monsters; drawing and the check for a cleared area
  // start with the next one.
  if (first || !IsBattleMission() || AreaOfState(m_nState) == 0) return;
  const int quota = AreaQuota(m_nState);
  int spawned = 0;
  // With 2 alive and a quota of 5, up to three more are drawn; fewer come when the entries of this
  // area and stage run out.
  for (int n = alive; n < quota; ++n) {
    if (!SpawnRandomWave()) break;
    ++spawned;
  }
  if (alive > 0 || spawned > 0) return;
  if (m_nState == GetLastAreaState()) {
    if (m_nStage >= m_MissionRow.GetStageCount()) {
      // This branch leaves the mission state as it is, so later updates can reach it again; the
      // flag keeps the slow motion from starting a second time.
      if (!m_bCanStop) {
        StartSlowMotion();
        m_bCanStop = true;
      }
    } else {
      SetMissionState(m_nStage, 6, 0);
    }
    return;
  }
  // Only the first two areas lead on to the walk towards the next one.
  if (m_nState == 1 || m_nState == 3) SetMissionState(m_nStage, m_nState + 1, 0);
}

void CSmMissionScene::CheckWaveSpawn(SMonsterSceneEx& entry) {
  if (entry.m_byGroupKind == kAtBirthPoint && !entry.m_bySpawned) SpawnWave(entry);
}

bool CSmMissionScene::SpawnRandomWave() {
  const int area = AreaOfState(m_nState);
  std::vector<SMonsterSceneEx*> eligible;
  for (auto& [index, entry] : m_Waves) {
    if (entry.m_byReady == 0 || entry.m_bySpawned) continue;
    if (entry.m_byGroupKind != kFromLeft && entry.m_byGroupKind != kFromRight) continue;
    if (entry.m_nReleaseStage != m_nStage || entry.m_nCol33 != area) continue;
    eligible.push_back(&entry);
  }
  if (eligible.empty()) return false;
  SpawnWave(*eligible[RandInt(0, static_cast<int>(eligible.size()) - 1)]);
  return true;
}

void CSmMissionScene::SpawnWave(SMonsterSceneEx& entry) {
  float x = 0;
  float y = 0;
  int direction = 0;
  if ((entry.m_byGroupKind == kFromLeft || entry.m_byGroupKind == kFromRight) && entry.m_nCol33 >= 1 &&
      entry.m_nCol33 <= 3) {
    const int side = entry.m_byGroupKind == kFromLeft ? 0 : 1;
    const float* range = kEdges[entry.m_nCol33 - 1][side];
    // A monster from the left edge of area 2 appears at x 7 to 7.5 and y 0.5 to 2.5 with direction
    // 1; one from the right edge gets direction 0.
    x = RandFloat(range[0], range[1]);
    y = RandFloat(kEdgeY[0], kEdgeY[1]);
    direction = side == 0 ? 1 : 0;
  } else if (entry.m_byGroupKind == kAtBirthPoint) {
    SBirthPointInfo birth;
    // The entry stays ready, so the next update tries it again.
    if (!GetExcelBirthPointTable().GetBirthPointInfo(static_cast<int32_t>(entry.m_nBirthPointID), birth)) return;
    x = birth.m_fX;
    y = birth.m_fY;
  } else {
    // An entry of another kind has no place to appear here; taking the ready mark off makes later
    // updates pass it over.
    entry.m_byReady = 0;
    return;
  }
  SpawnWaveMonster(entry, x, y, direction);
  entry.m_bySpawned = 1;
  entry.m_byReady = 0;
  entry.m_nCol7Copy = entry.m_nCol7;
}

CSmNpc* CSmMissionScene::SpawnWaveMonster(const SMonsterSceneEx& entry, float x, float y, int direction) {
  gx::GxNode* layer = GetPersonLayer();
  if (!m_bBuilt || !layer) return nullptr;
  const uint32_t id = NextClientObjectID();
  if (auto* existing = dynamic_cast<CSmNpc*>(GetPersonByTag(id))) return existing;
  SMonsterAttr row;
  GetMonsterAttr(static_cast<int32_t>(entry.m_nMonsterID), row);
  CSmNpc* monster = CSmNpc::create();
  if (entry.m_nAISwitch == kNoAI) monster->setNeedAI(false);
  monster->setTag(static_cast<int>(id));
  monster->SetAlias(row.m_strTitle);
  monster->SetPersonType(PERSON_TYPE_MONSTER);
  monster->SetAttrExcelID(entry.m_nMonsterID);
  monster->SetPersonDir(direction);
  monster->SetMonsterType(entry.m_byMonsterType == 255 ? 0 : entry.m_byMonsterType);
  monster->SetTalkTime(entry.m_nTalkTime);
  if (entry.m_nTalkTime >= 1) {
    monster->SetTalkContent1(entry.m_strTalk1);
    monster->SetTalkContent2(entry.m_strTalk2);
  }
  monster->BuildNpc();
  monster->LayoutHeadLabels();
  // The refresh id leads from the figure back to its entry; OnWaveMonsterDead reads it when the
  // fall of a boss takes the others along.
  monster->SetRefreshExcelID(entry.m_nWaveIndex);
  monster->setVisible(true);
  monster->setAnchorPoint(gx::GxPoint(0, 0));
  layer->addChild(monster);
  monster->SetMapPos(gx::GxPoint(x, y), true);
  monster->FinishBuild();
  SRoleAttrData data;
  CGodBattleMng* fighters = GetGodBattleMng();
  if (!fighters ||
      !fighters->__BuildTempObjDataByMonsterID(static_cast<int>(entry.m_nMonsterID), data, 0, nullptr, entry.m_byLevel)) {
    gx::GxLog("GetGodBattleMng()->__BuildTempObjDataByMonsterID 加载怪出错%d", static_cast<int>(entry.m_nMonsterID));
    return nullptr;
  }
  monster->InitFromTempObjData(data);
  const std::vector<SSkillDataInfo_SwardSoul> skills = RowSkills(row);
  if (!skills.empty()) GetBattleUnitHooks().AddSkills(*monster, skills);
  monster->SetPatrolType(static_cast<uint8_t>(entry.m_nAISwitch));
  // The column is read as a percentage: 40 becomes 0.4, and 250 is cut to 1.
  monster->SetAIRateCfg(std::min(static_cast<float>(entry.m_nCol10) / 100.0f, 1.0f));
  monster->SetName(GB18030ToUTF8(row.m_strName));
  monster->SetNameColor(entry.m_byMonsterType == kBoss ? kBossNameColor : kMonsterNameColor);
  return monster;
}

void CSmMissionScene::OnWaveMonsterDead(uint32_t waveIndex) {
  const auto found = m_Waves.find(waveIndex);
  if (waveIndex == kNone || found == m_Waves.end()) return;
  SMonsterSceneEx& fallen = found->second;
  fallen.m_bySpawned = 0;
  if (fallen.m_nLink != kNone) {
    const auto next = m_Waves.find(fallen.m_nLink);
    if (next == m_Waves.end() || next->second.m_byGroupKind != kFollowUp) return;
    // The follow-up is marked here, while SpawnFollowWave builds its figure. Without the mark, an
    // update in between could take the area as cleared.
    next->second.m_bySpawned = 1;
  }
  if (fallen.m_byMonsterType != kBoss) return;
  for (const auto& [index, entry] : m_Waves)
    if (entry.m_byMonsterType == kBoss && entry.m_byReady != 0 && entry.m_bySpawned) return;
  // The last boss fell: every other monster falls with it, each once, and
  // its wave goes as any fallen one's (a follow-up it names counts as
  // alive). The units are collected first, so that no death reaches this
  // walk again; one that fell meanwhile is passed over.
  gx::GxNode* layer = GetPersonLayer();
  if (!layer || !layer->getChildren()) return;
  std::vector<CSmBattleUnit*> others;
  for (gx::GxObject* object : *layer->getChildren()) {
    auto* unit = dynamic_cast<CSmBattleUnit*>(object);
    if (!unit || !unit->IsMonster() || unit->GetRefreshExcelID() == waveIndex) continue;
    if (unit->GetRoleBigState() == BIG_STATE_DEAD) continue;
    // The reference keeps the unit valid until the second loop releases it, even if an earlier
    // death takes it off the layer.
    unit->retain();
    others.push_back(unit);
  }
  for (CSmBattleUnit* unit : others) {
    if (unit->GetRoleBigState() != BIG_STATE_DEAD) {
      m_BattleShowTip.AddKill();
      unit->SetRoleBigState(BIG_STATE_DEAD);
      OnWaveMonsterDead(unit->GetRefreshExcelID());
    }
    unit->release();
  }
}

bool CSmMissionScene::SpawnFollowWave(uint32_t waveIndex, float x, float y, int direction) {
  const auto found = m_Waves.find(waveIndex);
  if (found == m_Waves.end() || found->second.m_nLink == kNone) return false;
  const auto next = m_Waves.find(found->second.m_nLink);
  if (next == m_Waves.end()) return false;
  // Builds the figure at the place the caller gives and leaves the entry's marks alone, since
  // OnWaveMonsterDead sets the spawned mark. The result says that a linked entry was found.
  SpawnWaveMonster(next->second, x, y, direction);
  return true;
}

void CSmMissionScene::SummonBigHero() {
  const CSmPlayer* self = SelfPlayer();
  if (!self || self->GetBigHeroSkillID() == -1 || self->GetBigHeroSkillLevel() <= 0) return;
  SSkillTemplate skill;
  SSkillLgcDataInfo logic;
  SSkillEffectInfo effect;
  // The monster to summon is found through a chain: the skill's template names its logic row, that
  // row's first effect id names the effect, and the effect's second function holds the monster id.
  // A missing link ends the summon silently.
  if (!GetSkillTemplate(static_cast<uint32_t>(self->GetBigHeroSkillID()), skill)) return;
  if (!GetSkillLgcDataInfo(static_cast<uint32_t>(skill.m_nLgcDataID), logic)) return;
  if (!GetSkillEffectTable().CopyRow(logic.m_EffectIDs[0], effect)) return;
  const int monster = effect.m_Funcs[1].m_nFuncID;
  if (effect.m_nEffectKind != 5 || monster == -1) return;
  PreloadMonster(static_cast<uint32_t>(monster));
  if (CSmNpcSummon* summon = CreateSummon(monster, 1, true)) summon->SetSummonState(6);
}

CSmNpcSummon* CSmMissionScene::CreateSummon(int monsterId, int level, bool atBirthPoint) {
  gx::GxNode* layer = GetPersonLayer();
  if (!layer) return nullptr;
  const uint32_t id = NextClientObjectID();
  if (auto* existing = dynamic_cast<CSmNpcSummon*>(GetPersonByTag(id))) return existing;
  SMonsterAttr row;
  GetMonsterAttr(monsterId, row);
  CSmNpcSummon* summon = CSmNpcSummon::create();
  summon->setNeedAI(false);
  summon->setTag(static_cast<int>(id));
  summon->SetAlias(row.m_strTitle);
  summon->SetPersonType(PERSON_TYPE_NPC_SUMMON);
  summon->SetAttrExcelID(static_cast<uint32_t>(monsterId));
  summon->BuildNpc();
  summon->setVisible(true);
  summon->setAnchorPoint(gx::GxPoint(0, 0));
  layer->addChild(summon);
  summon->FinishBuild();
  SRoleAttrData data;
  if (CGodBattleMng* fighters = GetGodBattleMng()) fighters->__BuildTempObjDataByMonsterID(monsterId, data, 0, nullptr, level);
  summon->InitFromTempObjData(data);
  const std::vector<SSkillDataInfo_SwardSoul> skills = RowSkills(row);
  if (!skills.empty()) GetBattleUnitHooks().AddSkills(*summon, skills);
  // Without the birth point the summon is returned unplaced, and the caller has to set its
  // position, state and direction.
  if (!atBirthPoint) return summon;
  SBirthPointInfo birth;
  if (!GetExcelBirthPointTable().GetBirthPointInfo(kSummonBirthPoint, birth)) return nullptr;
  summon->SetMapPos(gx::GxPoint(birth.m_fX, birth.m_fY), true);
  summon->SetSummonState(5);
  summon->SetPersonDir(1);
  return summon;
}

void CSmMissionScene::PreloadMonster(uint32_t monsterId) {
  SMonsterAttr row;
  // The cache is keyed by shape, not by monster: two monsters of one shape share a figure, and the
  // second call returns here.
  if (!GetMonsterAttr(static_cast<int32_t>(monsterId), row) || m_PreloadFigures.count(row.m_nShapeID)) return;
  CAtAttackPlayer* figure = CAtAttackPlayer::create();
  figure->retain();
  figure->Build(static_cast<int>(row.m_nShapeID), true);
  m_PreloadFigures[row.m_nShapeID] = figure;
}

void CSmMissionScene::PreloadEffect(int effectId) {
  if (m_PreloadEffects.count(effectId)) return;
  CAtEffectPlayer* effect = CAtEffectPlayer::create();
  effect->retain();
  effect->Build(effectId);
  m_PreloadEffects[effectId] = effect;
}

void CSmMissionScene::ClearPreload() {
  for (auto& [id, effect] : m_PreloadEffects) {
    effect->Stop();
    // The player schedules its own update, and the scheduler holds what it
    // updates: unschedule it so the release deletes it.
    effect->cleanup();
    effect->release();
  }
  // Emptying the maps drops the released pointers and lets a later preload build the same effects
  // and shapes again.
  m_PreloadEffects.clear();
  for (auto& [id, figure] : m_PreloadFigures) figure->release();
  m_PreloadFigures.clear();
}
