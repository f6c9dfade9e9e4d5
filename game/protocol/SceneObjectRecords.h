#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/protocol/CreateInfoRecords.h"

// The life of the objects in the current map scene, and entering a room.
constexpr uint16_t NMSG_C_GS_SCENE_GoMap = 30141;
constexpr uint16_t NMSG_C_GS_SCENE_EnterRoomReturn = 30159;
constexpr uint16_t NMSG_C_GS_SCENE_ClientSceneLoadOK = 30923;
constexpr uint16_t NMSG_GS_C_SCENE_EnterRoom = 35158;
constexpr uint16_t NMSG_GS_C_SCENE_ActiveObj = 35171;
constexpr uint16_t NMSG_GS_C_SCENE_UpdateObjProp = 35172;
constexpr uint16_t NMSG_GS_C_SCENE_DisableActiveObj = 35173;
constexpr uint16_t NMSG_GS_C_SCENE_DestroyObj = 35174;
constexpr uint16_t NMSG_GS_C_SCENE_ReceiveCommand = 35177;
// A property update the client reads and drops.
constexpr uint16_t NMSG_GS_C_SCENE_UpdateObjPropIgnored = 35178;

// Creates or activates one scene object; holds the create-info of its kind.
struct SGS2CC_GSActiveObj {
  SGS2CC_GSActiveObj() = default;
  SGS2CC_GSActiveObj(const SGS2CC_GSActiveObj& other);
  SGS2CC_GSActiveObj& operator=(const SGS2CC_GSActiveObj& other);
  SGS2CC_GSActiveObj(SGS2CC_GSActiveObj&&) noexcept = default;
  SGS2CC_GSActiveObj& operator=(SGS2CC_GSActiveObj&&) noexcept = default;
  virtual ~SGS2CC_GSActiveObj() { ReleaseCreateInfo(); }

  void Serialize(CSerializer& ar);
  // Makes the create-info class of `objKind`, holds it and takes the kind.
  SGSCreateInfoBase* NewCreateInfo(unsigned short objKind);
  void ReleaseCreateInfo() { m_pCreateInfo.reset(); }

  SGSCreateInfoBase* GetCreateInfo() const { return m_pCreateInfo.get(); }
  SGSCreateInfoBattleUnit* GetInfoBattleUnit() const;
  SGSCreateInfoNpc* GetInfoNpc() const;
  SGSCreateInfoSoldier* GetInfoSoldier() const;

  uint8_t m_Leading = 2;
  uint32_t m_ObjID = 0xFFFFFFFF;     // the id the new figure takes
  uint32_t m_SecondID = 0xFFFFFFFF;  // for an NPC: the tag of the placed NPC it activates
  unsigned short m_ObjKind = 0xFFFF;
  uint8_t m_Trailing = 0;            // travels only with a create-info

 private:
  std::unique_ptr<SGSCreateInfoBase> m_pCreateInfo;
};

struct SGS2CC_GSDisableActiveObj {
  void Serialize(CSerializer& ar);
  uint32_t m_ObjID = 0xFFFFFFFF;
};

struct SGS2CC_GSDestroyObj {
  void Serialize(CSerializer& ar);
  uint32_t m_ObjID = 0xFFFFFFFF;
  uint8_t m_Byte = 0;
};

// 48 property flags, one block of six bytes.
struct SObjUpdatePropArrayFlag {
  static constexpr uint32_t kBytes = 6;
  void Serialize(CSerializer& ar);
  void Clear() { m_Flags.fill(0); }
  std::array<uint8_t, kBytes> m_Flags{};
};

// A property update of one object; the client does not interpret it.
struct SObjUpdatePropMsgInfo {
  static constexpr uint16_t kMaxPropLength = 1024;
  SObjUpdatePropMsgInfo() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint32_t m_ObjID;
  SObjUpdatePropArrayFlag m_PropFlags;
  CMemoryBuffer m_PropData;
};

// A command addressed to one object; its data is tagged archive data that the
// object reads by the command code.
struct SReceiveCommandMsgInfo {
  static constexpr uint16_t kMaxCommandLength = 512;
  SReceiveCommandMsgInfo() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint32_t m_ObjID;
  uint8_t m_CmdCode;
  CMemoryBuffer m_CmdData;
};

// The server moves the client into a room; the client keeps the last one.
struct SGS2CC_EnterRoom {
  void Serialize(CSerializer& ar);
  uint8_t m_RoomKind = 0;
  SCENE_ID m_SceneID;  // its map id selects the tile map
  uint32_t m_SecondID = 0xFFFFFFFF;
  float m_BirthX = 0;
  float m_BirthY = 0;
  float m_fValue3 = 0;
};

struct SCC2GS_EnterRoomReturn {
  void Serialize(CSerializer& ar);
  uint8_t m_Result = 0;
  uint8_t m_RoomKind = 0;  // of the entered room
  SCENE_ID m_SceneID;
};

struct S_C_GS_ClientSceneLoadOK {
  void Serialize(CSerializer& ar);
  SCENE_ID m_SceneID;
  uint8_t m_Phase = 0;  // 0 or 1
};

struct S_C_GS_GoMap {
  void Serialize(CSerializer& ar);
  SCENE_ID m_SceneID;
};
