#pragma once

// Battles written by hand for the playback tests and benchmarks: skill
// presentation rows of every kind the timeline tells apart, and builders of
// actions, bouts and fighter lists.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/battle/playback/BattleCourseRecords.h"
#include "game/battle/playback/BattleLineUpRecords.h"

namespace battlefixture {

// Presentation ids of the rows below.
enum : uint32_t {
  kLunge = 100,            // kind 0, plain
  kLungeProjectile = 101,  // kind 0, projectile
  kCharge = 200,           // kind 5
  kLineSkill = 300,        // kind 4
  kChantCaption = 400,     // kind 6, normal caption
  kBigArea = 401,          // kind 6, big-skill show, area of 0.5 s
  kAreaDefault = 402,      // kind 6, area without a duration
  kNoRow = 999,
};

// "SkillPresent.txt": id, kind, target show, caption kind, area mode, area duration.
inline std::string SkillPresentText() {
  return "100\t0\t0\t0\t0\t0\r\n"
         "101\t0\t1\t0\t0\t0\r\n"
         "200\t5\t0\t0\t0\t0\tStrikeA\tStrikeB\r\n"
         "300\t4\t0\t0\t0\t0\r\n"
         "400\t6\t0\t1\t0\t0\r\n"
         "401\t6\t2\t2\t1\t0.5\r\n"
         "402\t6\t2\t0\t0\t0\r\n";
}

inline SComFlagInfo Flags(uint16_t bitCount, std::initializer_list<uint16_t> bits) {
  SComFlagInfo flags;
  flags.Init(bitCount);
  for (uint16_t bit : bits) flags.m_Words[bit / 32] |= 1u << (bit % 32);
  return flags;
}

inline SGodBattle_BeHitSyncInfo Target(uint8_t slot, int32_t damage, std::initializer_list<uint16_t> bits = {}) {
  SGodBattle_BeHitSyncInfo target;
  target.m_Slot = slot;
  target.m_Damage = damage;
  target.m_Flags = Flags(5, bits);
  return target;
}

inline SGodBattle_HitOnce_New Action(uint8_t side, uint8_t slot, uint32_t presentID,
                                     std::vector<SGodBattle_BeHitSyncInfo> targets,
                                     std::initializer_list<uint16_t> attackBits = {}) {
  SGodBattle_HitOnce_New action;
  action.m_AttackerSide = side;
  action.m_Attack.m_Slot = slot;
  action.m_Attack.m_PresentID = presentID;
  action.m_Attack.m_Flags = Flags(3, attackBits);
  action.m_Targets = std::move(targets);
  return action;
}

// One bout whose rounds each hold the given actions.
inline SGodBattle_BoutData Bout(std::vector<std::vector<SGodBattle_HitOnce_New>> rounds,
                                std::vector<uint8_t> side0Leavers = {}, std::vector<uint8_t> side1Leavers = {}) {
  SGodBattle_BoutData bout;
  uint8_t number = 1;
  for (auto& actions : rounds) bout.m_Rounds[number++].m_Actions = std::move(actions);
  bout.m_Kick.m_Side0Leavers = std::move(side0Leavers);
  bout.m_Kick.m_Side1Leavers = std::move(side1Leavers);
  return bout;
}

inline SActBuddyInfo Fighter(int32_t hp, const std::string& cardHead = "hero_1", uint8_t element = 1) {
  SActBuddyInfo buddy;
  buddy.m_UpdateType = 1;
  buddy.m_ExcelID = 1;
  buddy.m_strTexts = {cardHead, "name", ""};
  buddy.m_Attr.m_Attr[0] = hp;
  buddy.m_Byte1 = element;
  buddy.m_Byte2 = 7;
  return buddy;
}

inline SGodBattleNew_Begin LineUp(size_t side0, size_t side1, int32_t hp = 1000) {
  SGodBattleNew_Begin begin;
  begin.m_Side0.assign(side0, Fighter(hp));
  begin.m_Side1.assign(side1, Fighter(hp));
  return begin;
}

// A battle of `rounds` rounds in one bout; in each round every fighter of
// both sides acts once with a presentation that cycles through the rows,
// hitting up to three fighters of the other side.
inline SGodBattle_BattleInTotal LongBattle(int rounds, int fightersPerSide) {
  static constexpr uint32_t kRows[] = {kLunge, kLungeProjectile, kCharge, kLineSkill, kChantCaption, kBigArea};
  SGodBattle_BattleInTotal battle;
  SGodBattle_BoutData& bout = battle.m_Bouts[1];
  int n = 0;
  for (int r = 1; r <= rounds; ++r) {
    auto& actions = bout.m_Rounds[static_cast<uint8_t>(r)].m_Actions;
    for (int slot = 0; slot < fightersPerSide * 2; ++slot, ++n) {
      std::vector<SGodBattle_BeHitSyncInfo> targets;
      for (int t = 0; t < 3; ++t) {
        targets.push_back(Target(static_cast<uint8_t>((slot + t) % fightersPerSide), 100 + n,
                                 {static_cast<uint16_t>((n + t) % 5)}));
      }
      actions.push_back(Action(static_cast<uint8_t>(slot % 2), static_cast<uint8_t>(slot / 2),
                               kRows[n % 6], std::move(targets), {static_cast<uint16_t>(n % 2)}));
    }
  }
  return battle;
}

}  // namespace battlefixture
