#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/protocol/SceneId.h"
#include "game/protocol/SkillDataRecords.h"
#include "game/protocol/WireFields.h"

// Object kinds of a created scene object; each selects its create-info class.
// Any kind not listed here is read as a death package.
enum ECreateObjKind : unsigned short {
  eObjKind_Player = 1100,
  eObjKind_Npc = 1111,
  eObjKind_PlayerEx = 1112,
  eObjKind_TalismanPackage = 1114,
  eObjKind_NpcBattlePet = 1115,
  eObjKind_Pet = 1116,
};

// Sixteen flags that never travel; they stay clear.
struct SCreateInfoSerializeFlagInfo : SSerializeFlagBits<2> {};

// What the server sends to create one scene object. A derived record is its
// base record on the wire followed by its own fields.
struct SGSCreateInfoBase {
  explicit SGSCreateInfoBase(unsigned short objKind) : m_ObjKind(objKind) { Clear(); }
  virtual ~SGSCreateInfoBase() = default;
  virtual void Serialize(CSerializer& ar);
  // A copy of the whole record, of its own class.
  virtual std::unique_ptr<SGSCreateInfoBase> Clone() const;
  void Clear();

  unsigned short m_ObjKind;  // travels in the enclosing message
  SCENE_ID m_SceneID;        // not on the wire
  float m_PosX;
  float m_PosY;
  uint32_t m_Value;
  float m_fFactor;
  SCreateInfoSerializeFlagInfo m_Flag;
};

struct SGSCreateInfoBattleUnit : SGSCreateInfoBase {
  explicit SGSCreateInfoBattleUnit(unsigned short objKind) : SGSCreateInfoBase(objKind) { Clear(); }
  void Serialize(CSerializer& ar) override;
  std::unique_ptr<SGSCreateInfoBase> Clone() const override;
  void Clear();

  std::array<int, 10> m_BattleValues;  // battle values 1 to 10
  float m_fFactor1;
  float m_fFactor2;
  int m_BattleValue11;
  int m_BattleValue12;
  float m_fFactor3;
  std::vector<SSkillDataInfo_SwardSoul> m_Skills;  // count as an `int`

  // Kept beside the wire fields at their constructor defaults.
  std::array<uint32_t, 4> m_KeptA{};
  uint8_t m_KeptByteA = 1;
  std::array<uint32_t, 2> m_KeptB{};
  uint8_t m_KeptByteB = 0;
  std::array<uint32_t, 6> m_KeptC{};
  uint8_t m_KeptByteC = 0;
  uint32_t m_KeptD = 0xFFFFFFFF;
};

struct SGSCreateInfoNpc : SGSCreateInfoBattleUnit {
  explicit SGSCreateInfoNpc(unsigned short objKind) : SGSCreateInfoBattleUnit(objKind) {}
  void Serialize(CSerializer& ar) override;
  std::unique_ptr<SGSCreateInfoBase> Clone() const override;

  uint32_t m_AttrExcelID = 0xFFFFFFFF;  // row of the NPC attribute table
};

struct SGSCreateInfoNpcBattlePet : SGSCreateInfoNpc {
  explicit SGSCreateInfoNpcBattlePet(unsigned short objKind) : SGSCreateInfoNpc(objKind) {}
  void Serialize(CSerializer& ar) override;
  std::unique_ptr<SGSCreateInfoBase> Clone() const override;

  uint32_t m_PetValue = 0;
};

struct SGSCreateInfoPet : SGSCreateInfoBattleUnit {
  explicit SGSCreateInfoPet(unsigned short objKind) : SGSCreateInfoBattleUnit(objKind) {}
  void Serialize(CSerializer& ar) override;
  std::unique_ptr<SGSCreateInfoBase> Clone() const override;

  uint32_t m_PetValue1 = 0;
  uint32_t m_PetValue2 = 0;
  std::string m_strText1;
  std::string m_strText2;
  uint8_t m_Byte1 = 0;
  uint32_t m_PetValue3 = 0;
  std::array<uint8_t, 3> m_Bytes{};  // bytes 2 to 4
};

// A player's figure.
struct SGSCreateInfoSoldier : SGSCreateInfoBattleUnit {
  explicit SGSCreateInfoSoldier(unsigned short objKind) : SGSCreateInfoBattleUnit(objKind) {}
  void Serialize(CSerializer& ar) override;
  std::unique_ptr<SGSCreateInfoBase> Clone() const override;

  uint32_t m_GID = 0xFFFFFFFF;
  std::string m_strName;
  uint8_t m_Byte1 = 0;
  uint8_t m_Profession = 0;
  uint8_t m_Byte3 = 0;
  std::string m_strSecondText;
  uint8_t m_Sex = 1;
  int m_FashionDressID = 0;
  uint32_t m_BigHeroAttrID = 0xFFFFFFFF;  // monster attribute row of the big-hero skill
  unsigned short m_BigHeroSkillLevel = 0;
};

struct SGSCreateInfoTalismanPackage : SGSCreateInfoBattleUnit {
  explicit SGSCreateInfoTalismanPackage(unsigned short objKind) : SGSCreateInfoBattleUnit(objKind) { Clear(); }
  void Serialize(CSerializer& ar) override;
  std::unique_ptr<SGSCreateInfoBase> Clone() const override;
  void Clear();

  uint8_t m_Byte;
  std::array<uint32_t, 3> m_IDs;
};

struct SGSCreateInfoDeathPackage : SGSCreateInfoBase {
  explicit SGSCreateInfoDeathPackage(unsigned short objKind) : SGSCreateInfoBase(objKind) { Clear(); }
  void Serialize(CSerializer& ar) override;
  std::unique_ptr<SGSCreateInfoBase> Clone() const override;
  void Clear();

  bool m_bFlag1;
  std::vector<uint32_t> m_IDs;  // count as a `ushort`
  bool m_bFlag2;
  uint32_t m_Value2;
  std::string m_strText;
};
