#pragma once

#include "game/data/CAtIndexMng.h"
#include "game/scene/animation/AttackDefinition.h"

#include <map>
#include <string>

// Every attack definition of the attack index, by id, with the index of the
// sprite sheets and armature exports their actions name. One global object,
// filled once at start-up; main thread only.
class CAtAttackMng {
 public:
  CAtAttackMng() = default;
  CAtAttackMng(const CAtAttackMng&) = delete;
  CAtAttackMng& operator=(const CAtAttackMng&) = delete;

  // Reads "AttackIndex.hash" and "PlistIndex.hash" of the attack folder and
  // every definition file the attack index names. False when either index
  // cannot be read. A definition whose file is missing, short or lying is
  // kept with the defaults (and logged).
  bool Load();
  // The definition of that id, or null; valid for the store's life.
  const SAtAttack* GetAttack(int id) const;
  // The action type of exactly that name, or -1.
  int GetActType(const char* name) const;
  // Sprite-sheet and armature-export ids to file names.
  const CAtIndexMng* GetActionPlistIndexMng() const { return &m_PlistIndex; }

 private:
  std::map<int, SAtAttack> m_Attacks;
  CAtIndexMng m_AttackIndex;
  CAtIndexMng m_PlistIndex;
  std::map<std::string, int> m_ActionTypes;
};

// The global attack store, never null.
CAtAttackMng* GetAtAttackMng();
