#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/net/ArchiveNet.h"
#include "game/protocol/CharacterInfo.h"
#include "game/protocol/MsgIds.h"

// The conversation with the login server: registering, logging in, listing,
// creating and deleting characters, and choosing the one that enters the game.
constexpr ENUM_NMSG_C_LS_TYPE NMSG_C_LS_ListCharacter{60003};
constexpr ENUM_NMSG_C_LS_TYPE NMSG_C_LS_EnterGame{60004};
constexpr ENUM_NMSG_C_LS_TYPE NMSG_C_LS_CreateCharacter{60005};
constexpr ENUM_NMSG_C_LS_TYPE NMSG_C_LS_DeleteCharacter{60006};
constexpr ENUM_NMSG_C_LS_TYPE NMSG_C_LS_CheckCode{60008};
constexpr ENUM_NMSG_C_LS_TYPE NMSG_C_LS_AutoRegister{60015};
constexpr ENUM_NMSG_C_LS_TYPE NMSG_C_LS_KitSignIn{60016};  // an SSimpleComMsg: account name and token
constexpr uint16_t NMSG_LS_C_LoginInfoReturn = 61002;
constexpr uint16_t NMSG_LS_C_CharacterList = 61003;
constexpr uint16_t NMSG_LS_C_EnterGameReturn = 61004;
constexpr uint16_t NMSG_LS_C_CreateCharacterReturn = 61005;
constexpr uint16_t NMSG_LS_C_DeleteCharacterReturn = 61006;
constexpr uint16_t NMSG_LS_C_CheckCodeReturn = 61007;
constexpr uint16_t NMSG_LS_C_AutoRegisterReturn = 61015;

// Number of character entries in the list reply.
constexpr size_t kCharacterListSize = 5;

// A 16-byte identifier in the layout of a GUID.
struct _GUID_EX {
  void Clear() { *this = _GUID_EX(); }
  void Serialize(CSerializer& ar);

  uint32_t m_Part1 = 0;
  unsigned short m_Part2 = 0;
  unsigned short m_Part3 = 0;
  std::array<uint8_t, 8> m_Part4{};
};

// Asks for the character list; no fields.
struct SActListCharacter {
  void Serialize(CSerializer&) {}
};

struct S_C_LS_EnterGame {
  void Serialize(CSerializer& ar);
  uint8_t m_Slot = 255;
  uint32_t m_CharacterID = 0xFFFFFFFF;
};

struct S_C_LS_CreateCharacter {
  void Serialize(CSerializer& ar);
  uint8_t m_Look = 0;         // 0 to 2, kept by the creation dialog
  std::string m_strName;      // GB18030
  std::string m_strText;
  uint8_t m_Flag = 1;
  uint8_t m_ChoiceA = 2;
  uint8_t m_ChoiceB = 1;      // 2 for class 2, else 1
  uint8_t m_Class = 1;        // 1 to 3
  std::array<uint32_t, 5> m_Values{};
  uint32_t m_Value = 0;
  STime_Date m_Date{3001, 1, 1};
};

struct S_C_LS_DeleteCharacter {
  void Serialize(CSerializer& ar);
  uint8_t m_Slot = 0;
  std::string m_strText;
};

// Registers an account; the name and password travel only with mode 1.
struct SLoginAutoRegister {
  void Serialize(CSerializer& ar);
  uint8_t m_Mode = 0;
  int m_RequestNumber = 0;
  uint32_t m_Value = 0xFFFFFFFF;
  std::string m_strUserName;
  std::string m_strPassword;
};

struct SActLoginInfoReturn {
  void Serialize(CSerializer& ar);
  bool IsLoggedIn() const { return m_Result == 1; }
  unsigned short m_Result = 0;
  std::array<uint32_t, 8> m_Values{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0};
  char m_Mark = '1';
  int m_Value = 0;
};

// Always five entries; an empty entry carries its slot byte alone.
struct SActCharacterInfoR {
  void Serialize(CSerializer& ar);
  unsigned short m_Result = 0;  // 0: no list could be produced
  std::array<SActCharacterInfo, kCharacterListSize> m_Characters;
};

// Names the game server to connect to.
struct SG2CEnterGameR {
  void Serialize(CSerializer& ar);
  // The address in dotted form; its least significant byte comes first.
  std::string GetServerAddress() const;

  unsigned short m_Result = 0xFFFF;  // 1: the game server may be entered
  _GUID_EX m_Guid;
  uint32_t m_ServerAddress = 0;
  unsigned short m_ServerPort = 0;
  uint32_t m_ValueA = 0;
  uint32_t m_ValueB = 0;
  std::string m_strText;
};

struct S_LS_C_CreateCharacter_Return {
  void Serialize(CSerializer& ar);
  unsigned short m_Result = 0;  // 1: created
  uint8_t m_SlotOrReason = 0;   // the new slot; on failure 0 is a taken or forbidden name
  uint32_t m_Value = 0xFFFFFFFF;
  SActCharacterInfo m_Character;
};

struct S_LS_C_DeleteCharacter_Return {
  void Serialize(CSerializer& ar);
  unsigned short m_Result = 0;
  uint8_t m_Slot = 0;  // only 0 to 2 are acted on
};

// Asks to log in by check code; no fields.
struct SLoginCheckCodeRequest {
  void Serialize(CSerializer&) {}
};

// Answers the check-code request; no fields.
struct SLoginCheckCodeReturn {
  void Serialize(CSerializer&) {}
};

struct SLoginAutoRegisterRt {
  void Serialize(CSerializer& ar);
  uint8_t m_Mode = 0;    // 0 an account made by the server, 1 the chosen name
  uint8_t m_Result = 0;  // 0: registered
  int m_RequestNumber = 0;
  uint32_t m_Value = 0xFFFFFFFF;
  std::string m_strUserName;
  std::string m_strPassword;
};
