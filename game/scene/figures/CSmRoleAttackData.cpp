/*
 * Holds the numbered view of a unit's fighting attributes and the rules that derive values from
 * them. FillFromAttrBlock writes a record through Attr, which maps a number to its field, and
 * RefreshElementAttack then picks the strongest element. Element indexes and storage slots are
 * ordered differently, so access by element goes through kSlotOfElement.
 */
#include "game/scene/figures/CSmRoleAttackData.h"

#include "game/protocol/RoleAttrRecords.h"

#include <algorithm>

// The constructor relies on this for the fields declared without an initialiser; a new field of
// that kind has to be set here as well.
void CSmRoleAttackData::Clear() {
  m_nAttrC = 0;
  m_fFactorD = 1.0f;
  m_fDamageArea = 1.0f;
  m_nBreakArmor = 0;
  m_nDefenceArmor = 0;
  m_fFactorE = 1.0f;
  m_EnmityMap.clear();
  m_nHP = m_nMaxHP = m_nAttack = m_nAttackJueJi = m_nDefence = m_nDefenceJueJi = 0;
  m_nKnowing = m_nRenXing = m_nHitRate = m_nHideRate = 0;
  std::fill(std::begin(m_nFurther), std::end(m_nFurther), 0);
  std::fill(std::begin(m_nAnti), std::end(m_nAnti), 0);
  std::fill(std::begin(m_nElemAttack), std::end(m_nElemAttack), 0);
  m_nElementStrike = m_nElementDefence = m_nElementAttack = 0;
  m_nElementAttackType = kNoElement;
}

int32_t& CSmRoleAttackData::Attr(int n) {
  switch (n) {
    case 1: return m_nMaxHP;
    case 2: return m_nAttack;
    case 3: return m_nAttackJueJi;
    case 4: return m_nDefence;
    case 5: return m_nDefenceJueJi;
    case 6: return m_nKnowing;
    case 7: return m_nRenXing;
    case 8: return m_nHitRate;
    case 9: return m_nHideRate;
    case 35: return m_nElementStrike;
    case 36: return m_nElementDefence;
    case 37: return m_nElementAttack;
    default: break;
  }
  // Each range maps to an array from index 0: number 22 is m_nFurther[12], the last of the
  // thirteen.
  if (n >= 10 && n <= 22) return m_nFurther[n - 10];
  if (n >= 23 && n <= 28) return m_nAnti[n - 23];
  if (n >= 29 && n <= 34) return m_nElemAttack[n - 29];
  // Zeroed on each such call, so an unknown number reads as 0 and a value written through it does
  // not reach a later caller.
  m_nSpare = 0;
  return m_nSpare;
}

void CSmRoleAttackData::FillFromAttrBlock(const SActRoleAttrBlock& block) {
  // Numbers count from 1 and run on from the first array into the second.
  const auto value = [&block](int n) {
    return n <= static_cast<int>(kRoleAttrCount) ? block.m_Attr[n - 1] : block.m_Extra[n - 1 - kRoleAttrCount];
  };
  const auto copy = [&](int firstValue, int lastValue, int firstAttr) {
    // Both ends are included: with copy(12, 17, 29), value 14 goes to attribute 29 + 14 - 12 = 31.
    for (int n = firstValue; n <= lastValue; ++n) Attr(firstAttr + n - firstValue) = value(n);
  };
  copy(1, 11, 1);
  copy(12, 17, 29);
  copy(18, 18, 37);
  copy(19, 23, 23);
  copy(24, 24, 28);
  copy(25, 26, 35);
  // Must come after values 12 to 17 are copied, as it compares them; it also replaces the
  // attribute 37 just taken from value 18.
  RefreshElementAttack();
  copy(27, 31, 12);
  copy(32, 32, 17);
  copy(33, 37, 18);
}

namespace {

// The table slot of each element index.
constexpr int kSlotOfElement[] = {CSmRoleAttackData::eLightSlot,   CSmRoleAttackData::eDarkSlot,
                                  CSmRoleAttackData::eFireSlot,    CSmRoleAttackData::eThunderSlot,
                                  CSmRoleAttackData::eWindSlot,    CSmRoleAttackData::eWaterSlot};

}  // namespace

bool CSmRoleAttackData::RefreshElementAttack() {
  const int32_t oldAttack = m_nElementAttack;
  const uint8_t oldType = m_nElementAttackType;
  m_nElementAttack = 0;
  m_nElementAttackType = kNoElement;
  for (int element = eLight; element <= eWater; ++element) {
    const int32_t value = m_nElemAttack[kSlotOfElement[element]];
    // Starting from 0 with a strict comparison, attacks of 0 or less leave kNoElement. With fire
    // and thunder both at 30, fire wins because it is visited first.
    if (value > m_nElementAttack) {
      m_nElementAttack = value;
      m_nElementAttackType = static_cast<uint8_t>(element);
    }
  }
  return m_nElementAttack != oldAttack || m_nElementAttackType != oldType;
}

int CSmRoleAttackData::ChangePlayerHP(int delta, int, int) {
  m_nBeforeHP = m_nHP;
  // Only the lower end is held; healing is not capped at the maximum HP. From 100 HP a delta of
  // -130 leaves 0 but still returns -130.
  m_nHP = std::max(0, m_nHP + delta);
  return delta;
}

int CSmRoleAttackData::GetAntiElementByIndex(int index) const {
  // kNoElement (255) falls outside the range too and gives -1.
  return index >= eLight && index <= eWater ? m_nAnti[kSlotOfElement[index]] : -1;
}

int CSmRoleAttackData::GetElementAttackByIndex(int index) const {
  return index >= eLight && index <= eWater ? m_nElemAttack[kSlotOfElement[index]] : 0;
}
