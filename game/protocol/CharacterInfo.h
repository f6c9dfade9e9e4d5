#pragma once

#include <cstdint>
#include <string>

#include "game/net/ArchiveNet.h"
#include "game/protocol/CreditBoardInfo.h"
#include "game/protocol/SceneId.h"

// Money and points of a character; the third value stays on the client.
struct SCurrency {
  void Clear() { *this = SCurrency(); }
  void Serialize(CSerializer& ar);
  long long GetMoney() const { return m_llMoney; }
  long long GetPoint() const { return m_llPoint; }

  long long m_llMoney = 0;  // silver
  long long m_llPoint = 0;  // ingots
  uint32_t m_Extra = 0;     // not on the wire
};

// A calendar date kept beside the character.
struct STime_Date {
  uint16_t m_Year = 0;
  uint8_t m_Month = 0;
  uint8_t m_Day = 0;
};

// Client-side character settings kept beside the character.
struct SCharCfg {
  uint32_t m_Value = 0;
};

// One character as the login server lists it and the game server embeds it in
// the player record. An entry whose slot byte is 5 or more is empty and
// carries nothing after that byte. Reading expects a trailing sword-point
// block that is read and dropped; writing never sends it.
struct SActCharacterInfo {
  SActCharacterInfo() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  bool IsValid() const { return m_Slot < 5; }
  uint32_t GetGlobalID() const { return m_GlobalID; }
  int GetClientShowLevel() const { return m_Level == 0 ? 1 : m_Level; }
  bool IsNewCreate() const { return m_Level == 0 && m_CreateMark == 0; }

  uint8_t m_Slot;
  uint8_t m_Value1;
  uint32_t m_GlobalID;
  uint32_t m_CharacterID;  // sent back to enter the game; precedes the scene id in updates
  float m_fPosX;
  float m_fPosY;
  std::string m_strName;   // GB18030
  std::string m_strText2;
  uint8_t m_Byte1;
  uint8_t m_Sex;
  uint8_t m_ZhiYe;         // profession 1 to 4; also picks the list model
  uint8_t m_State;
  unsigned short m_Level;
  uint32_t m_Value3;
  SCurrency m_Currency;
  long long m_llExp;
  long long m_llMaxExp;    // experience needed for the next level
  int m_XiuZhen;
  bool m_bFlag;
  int m_Vigor;
  int m_MaxVigor;
  long long m_llZhanHun;
  int m_Value7;
  uint8_t m_Byte5;
  int m_Values8To10[3];
  int m_Value11;
  int m_ModelValue;
  SCreditBoardInfo m_CreditBoard;

  // Kept beside the wire fields and filled by other updates.
  uint32_t m_FurtherID1;
  uint32_t m_FurtherID2;
  SCENE_ID m_SceneID;
  SCENE_ID m_LastSceneID;
  STime_Date m_Date;
  SCurrency m_Currency2;
  SCurrency m_Currency3;
  SCurrency m_Currency4;
  SCharCfg m_Cfg;
  uint8_t m_CreateMark;
  uint16_t m_Value16;
  int m_Value60A;
  int m_Value60B;
  int m_Value1000;
};
