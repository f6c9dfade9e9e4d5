#pragma once

#include <cstdint>
#include <map>

struct SActRoleAttrBlock;

// The fighting attributes of a battle unit. Attributes are also reached by
// number, counted from the maximum HP as 1 in declaration order (1 maximum
// HP ... 9 dodge rate, 10-22 the thirteen further values, 23-28 the
// resistances, 29-34 the element attacks, 35 element strike, 36 element
// defence, 37 element attack), which is how companion records fill them.
class CSmRoleAttackData {
 public:
  static constexpr int kAttrCount = 37;
  static constexpr uint8_t kNoElement = 0xFF;
  // Element indexes of the formulas and skill effects.
  enum EElement { eLight = 0, eDark = 1, eFire = 2, eThunder = 3, eWind = 4, eWater = 5 };

  CSmRoleAttackData() { Clear(); }
  virtual ~CSmRoleAttackData() = default;
  CSmRoleAttackData(const CSmRoleAttackData&) = default;
  CSmRoleAttackData& operator=(const CSmRoleAttackData&) = default;

  // Enmity bookkeeping is not used by field combat.
  virtual void AddToInEnmityMap(uint32_t) {}
  virtual void DelFromInEnmityMap(uint32_t) {}
  virtual void OnNotifyEnmityObjSelfKill() {}

  // Attributes A and B, the before-HP and the object id stay as they are.
  void Clear();

  // Attribute number n (1 to 37); a spare slot for any other number.
  int32_t& Attr(int n);
  // Values 1 to 37 of a record's attribute block (its first array, then the
  // second) in the order companion and fighter records carry them: 1-11 the
  // attributes 1-11, 12-17 the element attacks, 18 the element attack, 19-24
  // the resistances, 25-26 element strike and defence (the strongest element
  // attack is then found anew), 27-37 the further values 12-22.
  void FillFromAttrBlock(const SActRoleAttrBlock& block);
  // The strongest element attack and its element (light, dark, fire,
  // thunder, wind, water; ties keep the earlier); true when either changed.
  bool RefreshElementAttack();

  // Before-HP := HP, HP += delta, never below 0; returns the delta.
  int ChangePlayerHP(int delta, int = 0, int = 0);
  // Field combat has no MP: its HP and MP answers are 0 and an MP change
  // changes nothing.
  int GetPlayerHP() const { return 0; }
  int GetMaxMP() const { return 0; }
  int ChangePlayerMP(int /*delta*/, int = 0, int = 0) { return 0; }

  // Resistance of an element index, -1 for another index.
  int GetAntiElementByIndex(int index) const;
  // Element attack of an element index, 0 for another index.
  int GetElementAttackByIndex(int index) const;

  uint32_t GetCRID() const { return m_nObjID; }
  int GetHP() const { return m_nHP; }
  void SetHp(int hp) { m_nHP = hp; }
  int GetMaxHP() const { return m_nMaxHP; }
  void SetMaxHP(int hp) { m_nMaxHP = hp; }
  int GetAttack() const { return m_nAttack; }
  void SetAttack(int attack) { m_nAttack = attack; }
  int GetAttackJueJi() const { return m_nAttackJueJi; }
  int GetMagicAttack() const { return m_nAttackJueJi; }
  int GetDefence() const { return m_nDefence; }
  void SetDefence(int defence) { m_nDefence = defence; }
  int GetDefenceJueJi() const { return m_nDefenceJueJi; }
  int GetMagicDefence() const { return m_nDefenceJueJi; }
  int GetKnowing() const { return m_nKnowing; }
  void SetKnowing(int knowing) { m_nKnowing = knowing; }
  int GetRenXing() const { return m_nRenXing; }
  void SetRenXing(int renXing) { m_nRenXing = renXing; }
  int GetTortoise() const { return m_nRenXing; }
  int GetHitRate() const { return m_nHitRate; }
  void SetHitRate(int rate) { m_nHitRate = rate; }
  int GetHideRate() const { return m_nHideRate; }
  void SetHideRate(int rate) { m_nHideRate = rate; }
  float GetDamageAreaPara() const { return m_fDamageArea; }
  int GetBreakArmor() const { return m_nBreakArmor; }
  int GetDefenceArmor() const { return m_nDefenceArmor; }
  int GetAntiFire() const { return m_nAnti[eFireSlot]; }
  int GetAntiWater() const { return m_nAnti[eWaterSlot]; }
  int GetAntiWind() const { return m_nAnti[eWindSlot]; }
  int GetAntiThunder() const { return m_nAnti[eThunderSlot]; }
  int GetAntiLight() const { return m_nAnti[eLightSlot]; }
  int GetAntiDark() const { return m_nAnti[eDarkSlot]; }
  int GetFireAttack() const { return m_nElemAttack[eFireSlot]; }
  int GetWaterAttack() const { return m_nElemAttack[eWaterSlot]; }
  int GetWindAttack() const { return m_nElemAttack[eWindSlot]; }
  int GetThunderAttack() const { return m_nElemAttack[eThunderSlot]; }
  int GetLightAttack() const { return m_nElemAttack[eLightSlot]; }
  int GetDarkAttack() const { return m_nElemAttack[eDarkSlot]; }
  int GetElementStrike() const { return m_nElementStrike; }
  int GetElementDefence() const { return m_nElementDefence; }
  int GetElementAttack() const { return m_nElementAttack; }
  uint8_t GetElementAttacktype() const { return m_nElementAttackType; }

  // Values of the server record that nothing in field combat reads.
  int32_t m_nAttrA = 0;
  int32_t m_nAttrB = 0;
  int32_t m_nAttrC;
  float m_fFactorD;
  float m_fDamageArea;
  int32_t m_nBreakArmor;
  int32_t m_nDefenceArmor;
  float m_fFactorE;
  std::map<uint32_t, uint8_t> m_EnmityMap;
  int32_t m_nBeforeHP = 0;  // HP before the last ChangePlayerHP
  uint32_t m_nObjID = 0;    // the owning unit's tag
  int32_t m_nHP;
  int32_t m_nMaxHP;
  int32_t m_nAttack;
  int32_t m_nAttackJueJi;
  int32_t m_nDefence;
  int32_t m_nDefenceJueJi;
  int32_t m_nKnowing;
  int32_t m_nRenXing;
  int32_t m_nHitRate;
  int32_t m_nHideRate;
  int32_t m_nFurther[13];
  // Resistances and element attacks in the table's order: fire, water,
  // wind, thunder, light, dark.
  enum ESlot { eFireSlot, eWaterSlot, eWindSlot, eThunderSlot, eLightSlot, eDarkSlot, eSlotCount };
  int32_t m_nAnti[eSlotCount];
  int32_t m_nElemAttack[eSlotCount];
  int32_t m_nElementStrike;
  int32_t m_nElementDefence;
  int32_t m_nElementAttack;
  uint8_t m_nElementAttackType;

 private:
  int32_t m_nSpare = 0;
};
