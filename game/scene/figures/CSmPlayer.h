#pragma once

#include "game/protocol/DeadWarRecords.h"
#include "game/scene/figures/CSmBattleUnit.h"

#include <cstdint>
#include <map>
#include <string>

struct SActBuddyInfo;

// The figure of a player character: the own player, other players on the
// map, companions placed as fighters and the figures dialogs show. It adds
// sex, profession, global id, fashion dress, big-hero skill and the corpse
// mark to the battle unit, the attributes of a companion record and the
// state of a dead-war run (group, rolled opponents, attribute bonus).
class CSmPlayer : public CSmBattleUnit {
 public:
  // A player's walking speed.
  static constexpr float kPlayerSpeed = 2.2f;
  static constexpr int kFashionEffect = 175;
  // The record's command codes for a new big-hero skill and a new dress.
  static constexpr uint8_t kBigHeroCommand = 40;
  static constexpr uint8_t kDressCommand = 39;

  // A new player figure (person type 1), autoreleased.
  static CSmPlayer* create();
  CSmPlayer();

  // Another player seen on the map, from the server's record; false (the
  // name unset) when the record has no player part or the figure cannot be
  // built.
  bool BuildFromActiveObj(const SGS2CC_GSActiveObj& obj);
  // A figure for dialogs and local scenes; the name is GBK.
  bool BuildPlayer(int sex, int profession, const std::string& nameGbk, int dressId, bool showEffect);
  // A copy of another person's look; false for null.
  bool BuildFromPerson(CSmPerson* person);
  // Puts on a dress (0: the profession's default); with the effect the dress
  // change shines over the figure. False when the default dress is missing.
  bool ChangeFashionDress(int dressId, bool showEffect);
  // The dress change's shine over the figure, once more.
  void ShowDressEffect();
  // The companion record's attributes become the fighting attributes; true.
  virtual bool InitFromBuddyInfo(const SActBuddyInfo& info);
  // Gives the figure an automatic fighter (rate 1.0) when it has none.
  void CreateAIControl();

  bool IsCorpse() const override { return m_bCorpse; }
  // Profession 1 fights from afar.
  bool IsFarHit() const override { return m_nProfession == 1; }
  // Codes 40 (big-hero skill) and 39 (dress), then the unit's codes.
  void ProcessCommand(uint8_t code, CSerializer& ar) override;
  int GetSex() const override { return m_nSex; }
  int GetProfession() const override { return m_nProfession; }
  // The unit's filling; the own player then takes its first companion's
  // attributes. 1.
  int InitFromActiveObj(const SGS2CC_GSActiveObj& obj) override;
  virtual int GetEquipLevel() const { return m_nSex == 2 ? 2 : 1; }

  void SetGID(uint32_t gid) { m_nGID = gid; }
  uint32_t GetGID() const { return m_nGID; }
  void SetCorpse(bool corpse) { m_bCorpse = corpse; }
  int32_t GetFashionDressID() const { return m_nFashionDressID; }
  void SetBigHeroSkillID(int32_t id) { m_nBigHeroSkillID = id; }
  int32_t GetBigHeroSkillID() const { return m_nBigHeroSkillID; }
  void SetBigHeroSkillLevel(int32_t level) { m_nBigHeroSkillLevel = level; }
  int32_t GetBigHeroSkillLevel() const { return m_nBigHeroSkillLevel; }

  // The dead war: the server's run record, the chosen group (0-2), the
  // opponents rolled for each group, the group's picture, the monsters'
  // factor and the attribute bonus (taken off again before a new one).
  void SetDeadWarSelGroup(const S_GS_C_DeadWar_SelGroup& record) { m_DeadWarSelGroup = record; }
  S_GS_C_DeadWar_SelGroup GetDeadWarSelGroup() const { return m_DeadWarSelGroup; }
  void SetDeadWarGroup(int group);
  int GetDeadWarRollA() const;
  int GetDeadWarRollB() const;
  // The gate kind (value B) rolled for a group, -1 for no group.
  int GetDeadWarGateKind(int group) const;
  void RollDeadWarConfig();
  static std::string GetDeadWarGroupImage(int group);
  float GetDeadWarFactor() const;
  void ApplyDeadWarBonus();
  // The bonus last applied: key 0 HP, 1 attack, 2 defence.
  const std::map<int, int>& GetDeadWarBonus() const { return m_DeadWarBonus; }

 private:
  uint8_t m_nSex = 0;
  uint8_t m_nProfession = 0;
  uint32_t m_nGID = UINT32_MAX;
  bool m_bCorpse = false;
  int32_t m_nFashionDressID = 0;
  int32_t m_nBigHeroSkillID = -1;
  int32_t m_nBigHeroSkillLevel = 1;
  std::map<int, int> m_DeadWarBonus{{0, 0}, {1, 0}, {2, 0}};
  bool m_bDeadWarBonusApplied = false;
  int32_t m_nDeadWarGroup = -1;
  int32_t m_nRollA[3] = {};
  int32_t m_nRollB[3] = {};
  S_GS_C_DeadWar_SelGroup m_DeadWarSelGroup;
};
