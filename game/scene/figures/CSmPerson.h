#pragma once

#include "gx/base/GxColor.h"
#include "gx/base/GxGeometry.h"
#include "gx/scene/GxLayer.h"

#include <cstdint>
#include <string>

class CAtAttackPlayer;
class CPersonChatBubble;
class CSmBattleUnit;
class CSerializer;
class CSmLabel;
struct SGS2CC_GSActiveObj;
struct SSkillTemplate;

// Kinds of figure on a map.
enum enum_person_type : int32_t {
  PERSON_TYPE_NONE = 0,
  PERSON_TYPE_PLAYER = 1,
  PERSON_TYPE_GOOD_NPC = 3,
  PERSON_TYPE_MONSTER = 4,
  PERSON_TYPE_NPC_SUMMON = 5,
};

// The base of every figure that stands on a map. It holds the figure's
// identity (its object id is the node tag), its logic position in map units
// (128 screen points each), its facing (0 left, 1 right), its current action,
// the labels over its head and the movement fields the battle unit drives.
// One action animation player draws it. Move and hit points come from the
// battle unit.
class CSmPerson : public gx::GxLayer {
 public:
  // The server's command code that moves a figure to a map position.
  static constexpr uint8_t kMoveCommand = 7;
  static constexpr int kNameLabelTag = 100001;
  static constexpr int kShadowTag = 100002;
  static constexpr int kTitleLabelTag = 100004;
  // No action has been asked for yet.
  static constexpr int kNoAction = 26;
  static constexpr const char* kNodeName = "CSmPerson";

  // Action types played once (4, 5, 8 to 25); the others loop.
  static bool IsOnceAct(int type);
  // The plain hit actions 5, 9, 10, 11 and 22 to 25.
  static bool IsNormalHitAct(int type);

  CSmPerson();
  ~CSmPerson() override;

  // The figure as a battle unit, or null: the type test that the frame's
  // searches make of many figures, without a dynamic cast.
  virtual CSmBattleUnit* AsBattleUnit() { return nullptr; }

  // Makes the action player with the figure set (players by profession,
  // other figures by shape id) and starts idling. True.
  bool BuildPerson();
  // Asks for an action in the current direction; false (the figure hidden)
  // when it cannot be played, or when the shadow image cannot be loaded.
  bool ChangeAction(int type, bool loop);

  // Head texts (UTF-8); they reach the labels as text only.
  void SetName(const std::string& name);
  void SetMonicker(const std::string& monicker);
  void SetAlias(const std::string& alias) { m_strAlias = alias; }
  void SetNameColor(const gx::_gxColor3B& color);
  const gx::_gxColor3B& GetNameColor() const { return m_tNameColor; }
  // Creates the missing head labels and places name, title and bubble.
  void LayoutHeadLabels();
  void UpDataVipState(bool vip);
  void RefreshVipIcon(bool vip);

  gx::GxPoint GetMapPos() const { return m_tMapPos; }
  // Places the figure at a map position, kept inside the scene's player move
  // rectangle when clamp is asked and the figure's moves are limited.
  void SetMapPos(const gx::GxPoint& pos, bool clamp);
  void SetPlayerYPosOffset(float offset);
  float GetPlayerYPosOffset() const { return m_fPlayerYPosOffset; }
  // Half the figure's bounding-box width, in map units.
  float GetHalfBoundWidth() const;

  // A floating number (or the dodge mark for a value of 0 or less) over the
  // figure; nothing without a scene or its blood tip.
  void ShowDamageTip(bool secondStyle, int value, bool critical, CSmPerson* attacker);
  // The hit effect of a skill (effect 56 without one) on the figure.
  void PlayHitEffect(const SSkillTemplate* skill, int direction);
  void ShowHitFlash();
  void FlashSelected();
  void ShowChatText(const std::string& text);
  // Hands the figure to the scene, which takes it off the map.
  void RemoveFromScene();

  uint32_t GetCRID() const { return static_cast<uint32_t>(getTag()); }
  enum_person_type GetPersonType() const { return m_nPersonType; }
  void SetPersonType(enum_person_type type) { m_nPersonType = type; }
  bool IsPlayer() const { return m_nPersonType == PERSON_TYPE_PLAYER; }
  bool IsGoodNpc() const { return m_nPersonType == PERSON_TYPE_GOOD_NPC; }
  bool IsMonster() const { return m_nPersonType == PERSON_TYPE_MONSTER; }
  bool IsNpcSummon() const { return m_nPersonType == PERSON_TYPE_NPC_SUMMON; }
  bool IsNpc() const { return IsGoodNpc() || IsMonster(); }
  void SetHeightOffset(int32_t offset) { m_nHeightOffset = offset; }
  int32_t GetHeightOffset() const { return m_nHeightOffset; }
  void SetAttackSpeed(float speed) { m_fAttackSpeed = speed; }
  float GetAttackSpeed() const { return m_fAttackSpeed; }
  void SetChatState(bool talks) { m_bChatState = talks; }
  void SetLimitMove(bool limit) { m_bLimitMove = limit; }
  CAtAttackPlayer* GetAtAttackPlayer() const { return m_pAttackPlayer; }
  int GetCurActType() const { return m_nCurActType; }
  gx::GxPoint GetHeadPoint() const { return m_tHeadPoint; }
  void SetShapeID(int32_t id) { m_nShapeID = id; }
  int32_t GetShapeID() const { return m_nShapeID; }
  uint16_t GetLevel() const { return m_nLevel; }
  void SetEnableMove(bool enable) { m_bEnableMove = enable; }
  bool IsEnableMove() const { return m_bEnableMove; }
  // Values below 0.1 map units a second are ignored.
  void SetSpeed(float speed);
  float GetSpeed() const { return m_fSpeed; }
  void SetPersonDir(int32_t dir) { m_nDirection = dir; }
  int32_t GetPersonDir() const { return m_nDirection; }
  // The facing as an angle: pi/2 facing right (1), 3 pi/2 otherwise.
  float GetDir() const;
  void SetGodCamp(uint8_t camp) { m_nCamp = camp; }
  int GetMoveEndCount() const { return m_nMoveEndCount; }

  virtual bool IsCorpse() const { return false; }
  virtual uint32_t GetRefreshExcelID() const { return 0xFFFFFFFF; }
  virtual bool IsFarHit() const { return false; }
  virtual void MoveToPos(const gx::GxPoint& pos) = 0;
  // Code 7 reads a map position and moves there; others do nothing.
  virtual void ProcessCommand(uint8_t code, CSerializer& ar);
  virtual void UpdatePerson(float) {}
  // One half-second tick of the move-end countdown.
  virtual void CheckMoveEnd(float dt);
  virtual const std::string& GetName() const { return m_strName; }
  virtual const std::string& GetMonicker() const { return m_strMonicker; }
  virtual const std::string& GetAlias() const { return m_strAlias; }
  virtual int GetSex() const { return 2; }
  virtual int GetProfession() const { return 1; }
  virtual int GetHP() const = 0;
  virtual void SetHp(int hp) = 0;
  virtual int GetMaxHP() const = 0;
  virtual void SetMaxHP(int hp) = 0;
  virtual uint8_t GetGodCamp() const { return m_nCamp; }
  virtual int InitFromActiveObj(const SGS2CC_GSActiveObj&) { return 0; }

  // Drops the action player.
  void cleanup() override;
  // Keeps room in the child list for twice the most children any figure has
  // held: hit and buffer effects come and go on the figures of a fight, and
  // a list that first grew at a figure's busiest moment would grow in that
  // frame. Figures meet the same fight, so that the busiest of them gives
  // every one its room early.
  using gx::GxLayer::addChild;
  void addChild(gx::GxNode* child, int zOrder, int tag) override;

 protected:
  enum_person_type m_nPersonType = PERSON_TYPE_NONE;
  int32_t m_nHeightOffset = 0;
  float m_fReservedFactor = 1.0f;  // 1.2 for player figures
  float m_fAttackSpeed = 1.0f;
  CSmLabel* m_pNameLabel = nullptr;
  CSmLabel* m_pTitleLabel = nullptr;
  CPersonChatBubble* m_pChatDlg = nullptr;  // its node retained while the figure lives
  bool m_bChatState = false;
  gx::GxNode* m_pVipIcon = nullptr;
  bool m_bVipState = false;
  gx::GxPoint m_tHeadPoint;
  bool m_bLimitMove = true;
  CAtAttackPlayer* m_pAttackPlayer = nullptr;
  int32_t m_nCurActType = 0;
  bool m_bShadow = true;
  std::string m_strName;
  std::string m_strMonicker;
  std::string m_strAlias;
  gx::_gxColor3B m_tNameColor{255, 255, 255};
  gx::_gxColor3B m_tTitleColor{0, 0, 255};
  int32_t m_nMoveEndCount = -1;  // half-second ticks until the move ends; -1 none
  gx::GxPoint m_tMoveDir;        // unit vector of the move, in map units
  float m_fPlayerYPosOffset = 0;
  int32_t m_nShapeID = 3;
  uint16_t m_nLevel = 0;
  bool m_bEnableMove = true;
  bool m_bMoving = false;
  gx::GxPoint m_tMoveTarget;
  gx::GxPoint m_tMapPos;
  float m_fSpeed = 0;
  int32_t m_nDirection = 1;
  uint8_t m_nCamp = 0;

 private:
  CSmLabel* MakeHeadLabel(const std::string& text, const gx::_gxColor3B& color, int tag);
};
