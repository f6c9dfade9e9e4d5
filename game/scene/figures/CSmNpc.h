#pragma once

#include "game/scene/figures/CSmBattleUnit.h"

#include <cstdint>
#include <string>

struct SMapObject;
struct SRoleAttrData;

// A fighting figure that is not a player: a friendly NPC (person type 3),
// which talks, carries a task sign and may be a transfer point, or a monster
// (type 4), which searches for the own player, chases it and makes contact.
// Summoned figures derive from it. Ids of the monster refresh data and of the
// attribute table tie it to the tables; the figure keeps no pointer to any
// other figure and asks the one scene (GetScene) for the own player.
class CSmNpc : public CSmBattleUnit {
 public:
  // Search states: waiting, found the own player, chasing it, in contact.
  enum ESearchState : int32_t { eSearchWait = 0, eSearchFound = 1, eSearchChase = 2, eSearchContact = 3 };
  static constexpr int32_t kExitTransferPoint = 3;
  static constexpr int kWorkNameTag = 100001;
  static constexpr int kHeadSignTag = 100003;
  static constexpr float kNpcSpeed = 1.0f;
  // Buffers worn for good when attribute columns 13, 14 and 15 hold 1.
  static constexpr uint32_t kPermanentBuffers[3] = {609000, 608800, 608900};

  // A new friendly NPC, autoreleased.
  static CSmNpc* create();
  CSmNpc();

  // The figure of a map's "Npc" or "Monster" object (x already in the middle
  // of its tile), added to the layer at z and placed; the scene's map build
  // calls it.
  static void BuildFromMapObject(const SMapObject& object, gx::GxNode* layer, int z);

  // Builds the figure once its ids and talk data are set: the attribute
  // row's figure replaces the shape, a talking figure gets its bubble, and it
  // walks at the NPC speed. True.
  bool BuildNpc();
  // Once it stands on the map: the home point is its place, a figure that is
  // no friendly NPC or has no idle action does not idle, and the attribute
  // row's permanent buffers go on.
  void FinishBuild();

  // The yellow function title over the name; an empty text changes nothing.
  void SetWorkName(const std::string& name);
  const std::string& GetWorkName() const { return m_strWorkName; }
  // Task sign over the head: 1 a task to accept, 2 one to hand in, else none.
  void SetHeadSign(int kind);

  void SetRefreshExcelID(uint32_t id) { m_nRefreshExcelID = id; }
  uint32_t GetRefreshExcelID() const override { return m_nRefreshExcelID; }
  void SetAttrExcelID(uint32_t id) { m_nAttrExcelID = id; }
  uint32_t GetAttrExcelID() const { return m_nAttrExcelID; }
  void SetTalkDefault(const std::string& text) { m_strTalkDefault = text; }
  const std::string& GetTalkDefault() const { return m_strTalkDefault; }
  // Negative lengths are ignored.
  void SetSearchLength(int32_t length);
  void SetChaseLength(int32_t length);
  int32_t GetSearchLength() const { return m_nSearchLength; }
  int32_t GetChaseLength() const { return m_nChaseLength; }
  bool IsSearch() const { return m_nSearchLength != 0; }
  bool IsChase() const { return m_nChaseLength != 0; }
  int32_t GetSearchState() const { return m_nSearchState; }
  gx::GxPoint GetHomePoint() const { return m_tHomePoint; }
  void SetHavePettyAct(bool petty) { m_bPettyAct = petty; }
  bool HasPettyAct() const { return m_bPettyAct; }
  void SetTransPoint(int32_t kind) { m_nTransPoint = kind; }
  int32_t IsTransPoint() const { return m_nTransPoint; }
  // Seconds between idle talk texts (0: none); the timer restarts.
  void SetTalkTime(int32_t seconds);
  void SetTalkContent1(const std::string& text) { m_strTalk1 = text; }
  void SetTalkContent2(const std::string& text) { m_strTalk2 = text; }

  // The half-second tick: move end, transfer point, search, idle talk.
  void CheckMoveEnd(float dt) override;
  // The battle unit's filling; 1.
  int InitFromActiveObj(const SGS2CC_GSActiveObj& obj) override;
  // -849 ends the skill's sub-state, -749 falls back to the normal attack.
  void OnUseSkillFaild(int code) override;
  void SetSeachEnemyLeftTime(float seconds) override { m_fSearchEnemyLeft = seconds; }
  SMonsterAttr* GetMonsterAttr() override { return &m_MonsterAttr; }

  // The fighting attributes of a temporary fighter record; an AI control
  // when the figure needs one and has none. True.
  virtual bool InitFromTempObjData(const SRoleAttrData& data);
  // Attributes 1 to 22, the HP and the before-HP times the factor.
  void ScaleAttributes(float factor);
  // The AI machine's state, when the figure has AI.
  void ChangeAIState(int state);
  bool IsAIWaitDie() const;

 private:
  // The search square, chase and contact of one half-second tick.
  void UpdateSearch();
  void UpdateIdleTalk();
  // The own player's node lies in the square of half side r around p.
  static bool IsSelfInSquare(const CSmPerson* self, const gx::GxPoint& p, float r);
  void ChaseSelf(const CSmPerson* self);
  void OnContact();

  uint32_t m_nRefreshExcelID = UINT32_MAX;
  uint32_t m_nAttrExcelID = UINT32_MAX;
  std::string m_strTalkDefault;
  std::string m_strWorkName;
  int32_t m_nSearchLength = 0;
  int32_t m_nChaseLength = 0;
  int32_t m_nSearchState = eSearchWait;
  gx::GxPoint m_tHomePoint;
  // Kept for the figures derived from this one; not read here.
  [[maybe_unused]] int32_t m_nReserved1 = -1;
  [[maybe_unused]] int32_t m_nIdlePick;
  bool m_bPettyAct = true;
  int32_t m_nTransPoint = 0;
  [[maybe_unused]] int32_t m_nReserved2 = -1;
  float m_fSearchEnemyLeft = 0;
  int32_t m_nTalkTime = 0;
  std::string m_strTalk1;
  std::string m_strTalk2;
  float m_fTalkTimer = 0;
};
