/*
 * Runs the waves of the dead-war fights and the stone waves, and places the single random monster,
 * from the entries in m_Waves. The tags of a wave stand in m_WaveMonsters; once that list is
 * empty, a countdown stepped by the update calls brings the next wave until m_nWavesLeft reaches
 * zero. ResetDeadWarWaves has to come first, since it sets the number of waves and the gates
 * passed that pick the wave group. Deaths shorten the list through RemoveWaveMonster or
 * OnStoneWaveMonsterDead.
 */
#include <algorithm>
#include <iterator>

#include "game/data/CExcelBirthPointTable.h"
#include "game/data/Random.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/mission/CSmMissionScene.h"

namespace {

// UpdateDeadWarWaves places entries with this m_nAISwitch once, at their own birth points, and
// SpawnDeadWarWave leaves them out of the waves; SpawnWaveMonster also switches their AI off.
constexpr uint32_t kStandingPatrol = 4;
constexpr int kCampPatrol = 8;
constexpr int kStonePatrol = 9;
constexpr int kWaveDelayTicks = 3;
constexpr int kWaveCount = 10;
constexpr int kLastGroup = 6;
// The spacing of a wave's formation (map units).
constexpr float kFormationDx = 0.5f;
constexpr float kFormationDy = 0.5f;

}  // namespace

// Five gates make a group and the last group has no upper end: 4 gates give 4 / 5 + 1 = 1, 7 give
// 2, and 25 or more give 6.
int CSmMissionScene::GetDeadWarWaveGroup() const { return std::min(m_wGatesPassed / 5 + 1, kLastGroup); }

gx::GxPoint CSmMissionScene::FormationOffset(int i, int n) {
  if ((n != 3 && n != 6 && n != 9) || i < 0 || i >= n) return gx::GxPoint(0, 0);
  const float column[3] = {-kFormationDx, kFormationDx, -kFormationDx - 2 * kFormationDy};
  const float row[3] = {kFormationDy, 0, -kFormationDy};
  // Monsters fill a column of three before the next one starts: i = 4 of 6 takes column[1] and
  // row[1], so (0.5, 0), while i = 7 of 9 lands at (-1.5, 0).
  return gx::GxPoint(column[i / 3], row[i % 3]);
}

CSmNpc* CSmMissionScene::PlaceAtBirthPoint(SMonsterSceneEx& entry, int direction) {
  SBirthPointInfo birth;
  if (!GetExcelBirthPointTable().GetBirthPointInfo(static_cast<int32_t>(entry.m_nBirthPointID), birth)) return nullptr;
  CSmNpc* monster = SpawnWaveMonster(entry, birth.m_fX, birth.m_fY, direction);
  entry.m_bySpawned = 1;
  entry.m_byReady = 0;
  entry.m_nCol7Copy = entry.m_nCol7;
  return monster;
}

void CSmMissionScene::UpdateDeadWarWaves(bool first) {
  CSmPlayer* self = SelfPlayer();
  if (!self) return;
  if (first) {
    const int group = GetDeadWarWaveGroup();
    for (auto& [index, entry] : m_Waves) {
      if (entry.m_nMissionKey2 != group || entry.m_nAISwitch != kStandingPatrol) continue;
      SBirthPointInfo birth;
      if (!GetExcelBirthPointTable().GetBirthPointInfo(static_cast<int32_t>(entry.m_nBirthPointID), birth)) break;
      CSmNpc* monster = PlaceAtBirthPoint(entry, 0);
      if (!monster) continue;
      m_uDeadWarTarget = static_cast<uint32_t>(monster->getTag());
      monster->ScaleAttributes(self->GetDeadWarFactor());
      m_tLastBirthPoint = gx::GxPoint(birth.m_fX, birth.m_fY);
    }
    SpawnDeadWarWave();
    SetAllAutoFight(false);
  }
  if (m_nWavesLeft <= 0) return;
  // Once the list is empty, one call sets the countdown to 3 and the next three take it to 2, 1
  // and 0, where the wave spawns. A value below 1 means that nothing is being counted.
  if (m_nWaveCountdown < 1 && m_WaveMonsters.empty()) {
    m_nWaveCountdown = kWaveDelayTicks;
  } else if (m_nWaveCountdown >= 1 && --m_nWaveCountdown == 0) {
    SpawnDeadWarWave();
    m_nWaveCountdown = -1;
  }
}

void CSmMissionScene::SpawnDeadWarWave() {
  CSmPlayer* self = SelfPlayer();
  if (!self) return;
  m_WaveMonsters.clear();
  // The size counts per entry: with n = 6, two matching entries bring twelve monsters on the same
  // six places.
  const int n = 3 * (RandInt(0, 2) + 1);
  const int group = GetDeadWarWaveGroup();
  for (auto& [index, entry] : m_Waves) {
    if (entry.m_nMissionKey2 != group || entry.m_nAISwitch == kStandingPatrol) continue;
    for (int i = 0; i < n; ++i) {
      const gx::GxPoint at = m_tLastBirthPoint + FormationOffset(i, n);
      CSmNpc* monster = SpawnWaveMonster(entry, at.x, at.y, 0);
      if (!monster) continue;
      monster->ScaleAttributes(self->GetDeadWarFactor());
      monster->ChangeAIState(kCampPatrol);
      m_WaveMonsters.push_back(static_cast<uint32_t>(monster->getTag()));
    }
    entry.m_bySpawned = 1;
    entry.m_byReady = 0;
    entry.m_nCol7Copy = entry.m_nCol7;
  }
  --m_nWavesLeft;
}

void CSmMissionScene::PlaceRandomBirthPointMonster(bool first) {
  if (!first || m_Waves.empty()) {
    // Without entries nothing is placed: there is no entry to draw.
    if (first) SetAllAutoFight(false);
    return;
  }
  const int k = RandInt(1, static_cast<int>(m_Waves.size()));
  SMonsterSceneEx& entry = std::next(m_Waves.begin(), k - 1)->second;
  if (CSmNpc* monster = PlaceAtBirthPoint(entry, 0)) {
    m_uDeadWarTarget = static_cast<uint32_t>(monster->getTag());
    m_tLastBirthPoint = monster->GetMapPos();
  }
  SetAllAutoFight(false);
}

void CSmMissionScene::UpdateStoneWaves(bool first) {
  if (first) {
    m_nStoneKilled = 0;
    m_nStoneSpawned = 0;
    m_bStoneResultSent = false;
    if (SpawnStoneWave()) --m_nWavesLeft;
    SetAllAutoFight(false);
  }
  for (auto it = m_WaveMonsters.begin(); it != m_WaveMonsters.end();) {
    auto* npc = dynamic_cast<CSmNpc*>(GetPersonByTag(*it));
    if (npc && npc->IsAIWaitDie()) {
      npc->SetRoleBigState(BIG_STATE_DEAD);
      it = m_WaveMonsters.erase(it);
    } else {
      ++it;
    }
  }
  // The verdict waits until the last wave has left the list and is given once. Half the spawned
  // monsters are enough: 5 of 10 wins because 10 < 10 is false, 4 of 10 loses.
  if (m_nWavesLeft <= 0 && !m_bStoneResultSent && m_WaveMonsters.empty()) {
    m_bStoneResultSent = true;
    if (m_nStoneKilled * 2 < m_nStoneSpawned) {
      ReportDeadWarLose();
    } else {
      ReportDeadWarWin();
    }
    return;
  }
  if (m_nWavesLeft <= 0) return;
  if (m_nWaveCountdown < 1 && m_WaveMonsters.empty()) {
    m_nWaveCountdown = 1;
  } else if (m_nWaveCountdown >= 1 && --m_nWaveCountdown == 0) {
    if (SpawnStoneWave()) --m_nWavesLeft;
    m_nWaveCountdown = -1;
  }
}

bool CSmMissionScene::SpawnStoneWave() {
  const CSmPerson* self = GetSelfPlayer();
  const float selfX = self ? self->GetMapPos().x : 0;
  m_WaveMonsters.clear();
  for (auto& [index, entry] : m_Waves) {
    SBirthPointInfo birth;
    // A missing birth point ends the wave with false: monsters placed before it stay listed and
    // counted as spawned, but the callers take no wave off m_nWavesLeft.
    if (!GetExcelBirthPointTable().GetBirthPointInfo(static_cast<int32_t>(entry.m_nBirthPointID), birth)) return false;
    CSmNpc* monster = PlaceAtBirthPoint(entry, birth.m_fX <= selfX ? 1 : 0);
    if (!monster) continue;
    monster->SetLimitMove(false);
    monster->ChangeAIState(kStonePatrol);
    m_WaveMonsters.push_back(static_cast<uint32_t>(monster->getTag()));
    ++m_nStoneSpawned;
  }
  return true;
}

void CSmMissionScene::ResetDeadWarWaves() {
  // The type is cleared here, so a mission type has to be set after this call or it is lost.
  m_byMissionType = 0;
  if (const CSmPlayer* self = SelfPlayer()) m_wGatesPassed = self->GetDeadWarSelGroup().m_GatesPassed;
  m_tLastBirthPoint = gx::GxPoint(0, 0);
  m_uDeadWarTarget = 0;
  m_WaveMonsters.clear();
  m_nWaveCountdown = -1;
  m_nWavesLeft = kWaveCount;
}

void CSmMissionScene::EndDeadWarWaves() {
  // With no waves left, UpdateDeadWarWaves returns before its countdown, so nothing there refills
  // the list.
  m_nWavesLeft = 0;
  for (uint32_t id : m_WaveMonsters)
    if (auto* unit = dynamic_cast<CSmBattleUnit*>(GetPersonByTag(id))) unit->SetRoleBigState(BIG_STATE_DEAD);
  m_WaveMonsters.clear();
}

void CSmMissionScene::RemoveWaveMonster(uint32_t id) {
  const auto found = std::find(m_WaveMonsters.begin(), m_WaveMonsters.end(), id);
  if (found != m_WaveMonsters.end()) m_WaveMonsters.erase(found);
}

bool CSmMissionScene::IsWaveMonster(uint32_t id) const {
  return std::find(m_WaveMonsters.begin(), m_WaveMonsters.end(), id) != m_WaveMonsters.end();
}

void CSmMissionScene::OnStoneWaveMonsterDead(CSmPerson* person) {
  if (!person) return;
  ++m_nStoneKilled;
  RemoveWaveMonster(static_cast<uint32_t>(person->getTag()));
}
