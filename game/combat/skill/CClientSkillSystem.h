#pragma once

#include "game/battle/skill/CGLSkillDataMng_SwardSoul.h"

#include <cstdint>

class CSmPerson;
struct SActPlayerInfo;

// The own player's skills as the game server tells them (messages 35501 to
// 35511), its learn, practice and put-on requests (30602, 30604, 30606), and
// the answers the skill dialog and the battle HUD ask for. Nothing changes
// locally until the server answers a request.
class CClientSkillSystem {
 public:
  // The own player's skill manager, under both its names.
  CGLSkillDataMng_SwardSoul& GetSkillMng_SwardSoul() { return m_SkillMng; }
  CGLSkillDataMng_SwardSoul& GetCurrentSkillMng() { return m_SkillMng; }

  // A skill message's payload; the result goes back to the dispatcher (1
  // for a learnt skill and for put-on slots read, else 0). A record that
  // cannot be read whole changes nothing.
  int HandleSkillMessage(uint16_t id, const uint8_t* payload, uint32_t length);

  bool HasSkill(uint32_t id) const { return m_SkillMng.GetSkillData(id) != nullptr; }
  bool IsSkillPutOn(uint32_t id) const { return m_SkillMng.GetSkill_Puton().IsSkillPuton(id); }
  // The template's level is reached and the silver reaches its cost (the
  // silver row of level 1 at the template's cost index; a missing cost fails).
  bool CanLearnSkill(uint32_t id) const;
  bool CanLearnSkillLevel(uint32_t id) const;
  bool CanPracticeSkill(uint32_t id) const { return CanLearnSkill(id); }
  // The own player's profession 1, 2 or 3; 0 for any other value.
  int GetPlayerProfession() const;

  // Nothing goes out for id -1, a learnt skill (learning), a skill not learnt
  // (practice, put-on), no free slot (put-on) or a skill in no slot (take-off).
  void RequestLearnSkill(uint32_t id);
  void RequestPracticeSkill(uint32_t id);
  void RequestPutOnSkill(uint32_t id);
  void RequestTakeOffSkill(uint32_t id);

  // The profession's combo skills that the manager lacks, at level 1; the
  // own player's manager unless another is given.
  void AddProfessionSkills(int profession);
  static void AddProfessionSkills(int profession, CGLSkillDataMng_SwardSoul& mng);
  static bool IsComboSkill(int profession, uint32_t id);

  // The own player's put-on slot of the skill starts its cool-down sweep.
  void StartSkillButtonCoolDown(const CSmPerson* person, uint32_t id);

 private:
  // The own player's record; null without a game layer.
  static const SActPlayerInfo* PlayerInfo();
  void OnLearnResult(uint8_t result, uint32_t id);

  CGLSkillDataMng_SwardSoul m_SkillMng;
};

// The one skill system, built on first use.
CClientSkillSystem& GetClientSkillSystem();
