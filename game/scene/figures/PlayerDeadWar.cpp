// The dead-war run of the own player's figure.
#include "game/data/CDeadWarTable.h"
#include "game/data/CommonFunctions.h"
#include "game/scene/figures/CSmPlayer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGroupCount = 3;

// Guards every index into the roll arrays, which have three entries each.
bool IsGroup(int group) { return group >= 0 && group < kGroupCount; }

// (int)(value × percentage ÷ 100), in floating point.
int Bonus(int value, int percentage) { return static_cast<int>(static_cast<double>(value) * percentage / 100.0); }

}  // namespace

// The group is kept twice: the roll getters read the member, GetDeadWarFactor reads the record.
// SetDeadWarSelGroup replaces only the record's copy.
void CSmPlayer::SetDeadWarGroup(int group) {
  m_nDeadWarGroup = group;
  m_DeadWarSelGroup.m_ChosenGroup = static_cast<uint8_t>(group);
}

int CSmPlayer::GetDeadWarRollA() const { return IsGroup(m_nDeadWarGroup) ? m_nRollA[m_nDeadWarGroup] : 0; }

int CSmPlayer::GetDeadWarRollB() const { return IsGroup(m_nDeadWarGroup) ? m_nRollB[m_nDeadWarGroup] : 0; }

int CSmPlayer::GetDeadWarGateKind(int group) const { return IsGroup(group) ? m_nRollB[group] : -1; }

// Rolls opponents for the gate after the ones already passed: with 4 passed, only rows of stage 5
// count. A group whose row is missing or whose draw fails keeps its earlier values.
void CSmPlayer::RollDeadWarConfig() {
  CDeadWarConfigTable& table = GetDeadWarConfigTable();
  const int nextGate = m_DeadWarSelGroup.m_GatesPassed + 1;
  for (int n = 0; n < static_cast<int>(table.GetSize()); ++n) {
    DeadWarConfig row;
    if (!table.GetDeadWarConfigByLine(n, row) || row.m_nStage != nextGate) continue;
    // Table slots count from 1, groups from 0.
    const int group = row.m_nSlot - 1;
    int pick = -1;
    if (!IsGroup(group) || !RandomArrayFromRate(row.m_nWeights, 5, pick)) continue;
    // One pick indexes both columns, so the two values of a group always come from the same table
    // column position.
    m_nRollA[group] = row.m_nFirstValues[pick];
    m_nRollB[group] = row.m_nSecondValues[pick];
  }
}

std::string CSmPlayer::GetDeadWarGroupImage(int group) {
  switch (group) {
    case 0: return "set:GuanQia image:pic_pota";
    case 1: return "set:GuanQia image:pic_jisha";
    case 2: return "set:GuanQia image:pic_jiguan";
    default: return "";
  }
}

float CSmPlayer::GetDeadWarFactor() const {
  CDeadWarTable& table = GetDeadWarTable();
  SDeadWar row;
  bool read = false;
  for (int n = 0; n < static_cast<int>(table.GetSize()); ++n) {
    if (!table.GetDeadWarByLine(n, row)) continue;
    read = true;
    // The first row whose level range holds the figure's level ends the search. If none does, the
    // loop runs out and the last row read is used.
    if (row.m_nMinLevel <= m_nLevel && m_nLevel <= row.m_nMaxLevel) break;
  }
  // Without a row, or for a group byte beyond the three groups, the
  // monsters keep their strength.
  const int group = m_DeadWarSelGroup.m_ChosenGroup;
  if (!read || row.m_nMinLevel == 0 || !IsGroup(group)) return 1.0f;
  // Each group has a pair of factors, a base and a growth per passed gate. For group 1 with 0.8
  // and 1.1 after 2 gates: 0.8 × 1.1² = 0.968. With no gate passed the base stands alone.
  return row.m_fFactors[2 * group] *
         std::pow(row.m_fFactors[2 * group + 1], static_cast<float>(m_DeadWarSelGroup.m_GatesPassed));
}

void CSmPlayer::ApplyDeadWarBonus() {
  // The old bonus goes first, so that percentages do not pile up: 1000 HP with 10% becomes 1100,
  // and a following 20% gives 1200, not 1320.
  if (m_bDeadWarBonusApplied) {
    if (const int hp = m_DeadWarBonus[0]; hp > 0) {
      // Damage may have left less HP than the bonus being removed: 80 HP minus 100 is held at 1.
      m_RoleData.SetHp(std::max(1, m_RoleData.GetHP() - hp));
      m_RoleData.SetMaxHP(std::max(1, m_RoleData.GetMaxHP() - hp));
    }
    if (const int attack = m_DeadWarBonus[1]; attack > 0) m_RoleData.SetAttack(m_RoleData.GetAttack() - attack);
    if (const int defence = m_DeadWarBonus[2]; defence > 0) m_RoleData.SetDefence(m_RoleData.GetDefence() - defence);
  }
  const int* percentages = m_DeadWarSelGroup.m_Bonuses;
  // Taken from the current HP, not the maximum, and added to both: 500 of 1000 with 10% becomes
  // 550 of 1050.
  const int hp = Bonus(m_RoleData.GetHP(), percentages[0]);
  m_RoleData.SetHp(m_RoleData.GetHP() + hp);
  m_RoleData.SetMaxHP(m_RoleData.GetMaxHP() + hp);
  const int attack = Bonus(m_RoleData.GetAttack(), percentages[1]);
  m_RoleData.SetAttack(m_RoleData.GetAttack() + attack);
  const int defence = Bonus(m_RoleData.GetDefence(), percentages[2]);
  m_RoleData.SetDefence(m_RoleData.GetDefence() + defence);
  // The amounts are kept, not the percentages, because HP may change before they are taken off
  // again.
  m_DeadWarBonus = {{0, hp}, {1, attack}, {2, defence}};
  m_bDeadWarBonusApplied = true;
}
