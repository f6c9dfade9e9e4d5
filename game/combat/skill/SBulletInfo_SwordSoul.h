#pragma once

#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/protocol/SkillDataRecords.h"
#include "gx/base/GxGeometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CSmBullet;

// The projectile figure a bullet moves, retained while a record names it, so
// that a figure the scene has dropped is never reached through a freed node.
class CBulletFigureRef {
 public:
  CBulletFigureRef() = default;
  explicit CBulletFigureRef(CSmBullet* figure);
  CBulletFigureRef(const CBulletFigureRef& other) : CBulletFigureRef(other.m_pFigure) {}
  CBulletFigureRef& operator=(const CBulletFigureRef& other);
  ~CBulletFigureRef();

  CSmBullet* get() const { return m_pFigure; }
  explicit operator bool() const { return m_pFigure != nullptr; }
  // Takes the figure off the map and lets it go.
  void Remove();

 private:
  CSmBullet* m_pFigure = nullptr;
};

// The units a bullet has hit, each once; copying a set over another keeps
// the room the other had, so that reused bullet records allocate nothing.
class CBulletHitUnits {
 public:
  std::size_t size() const { return m_Ids.size(); }
  std::size_t count(uint32_t id) const { return std::find(m_Ids.begin(), m_Ids.end(), id) != m_Ids.end() ? 1 : 0; }
  void insert(uint32_t id) {
    if (!count(id)) m_Ids.push_back(id);
  }
  void reserve(std::size_t count) { m_Ids.reserve(count); }

 private:
  std::vector<uint32_t> m_Ids;
};

// One skill bullet: who hits whom with which skill, and when. The skill is
// carried as its record (id, level, stage), never as a pointer into a skill
// manager, and the units are found by id at each use, so that a unit that
// leaves or a skill list that is replaced while the bullet flies leaves
// nothing dangling.
struct SBulletInfo_SwordSoul {
  uint32_t m_AttackerID = UINT32_MAX;
  uint32_t m_TargetID = UINT32_MAX;  // UINT32_MAX for a bullet without a single target
  uint32_t m_SkillID = UINT32_MAX;   // UINT32_MAX: no skill
  uint16_t m_SkillLevel = 0;
  uint8_t m_SkillStage = 1;
  float m_fElapsed = 0;
  uint8_t m_bCritical = 0;
  uint8_t m_bAltEffects = 0;
  float m_fHitValue = 0;
  uint8_t m_HitsLeft = 0;
  CBulletHitUnits m_HitUnits;
  gx::GxPoint m_StartPos{0, 0};
  gx::GxPoint m_Dir{0, 0};
  float m_fDistance = 0;
  float m_fFlightTime = 0;  // 0 or less: hits at the next update
  CBulletFigureRef m_pFigure;

  // Takes the skill's id, level and stage.
  void SetSkill(const CGLSkillData_SwardSoul& skill);
  bool HasSkill() const { return m_SkillID != UINT32_MAX; }
  // The carried skill as a skill object of its own; none without skill or
  // when the template table lacks its row.
  std::optional<CGLSkillData_SwardSoul> MakeSkill() const;
};
