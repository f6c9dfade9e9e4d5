/*
 * Moves through the archive the messages that create, update, command and remove scene objects,
 * and those for entering rooms. An activation record has a body that depends on its object kind:
 * the kind is read first, NewCreateInfo builds the matching class, and that object reads its own
 * part. The typed getters later recover the class by dynamic cast.
 */
#include "game/protocol/SceneObjectRecords.h"

#include "game/protocol/WireFields.h"

// The create-info has a single owner, so a copy clones it instead of sharing it; a source without
// one gives null.
SGS2CC_GSActiveObj::SGS2CC_GSActiveObj(const SGS2CC_GSActiveObj& other)
    : m_Leading(other.m_Leading),
      m_ObjID(other.m_ObjID),
      m_SecondID(other.m_SecondID),
      m_ObjKind(other.m_ObjKind),
      m_Trailing(other.m_Trailing),
      m_pCreateInfo(other.m_pCreateInfo ? other.m_pCreateInfo->Clone() : nullptr) {}

SGS2CC_GSActiveObj& SGS2CC_GSActiveObj::operator=(const SGS2CC_GSActiveObj& other) {
  // The copy is built as a temporary and then moved in, so an exception while cloning leaves this
  // record unchanged.
  if (this != &other) {
    *this = SGS2CC_GSActiveObj(other);
  }
  return *this;
}

// Replaces and destroys the create-info held before, so pointers taken earlier from the getters
// become invalid. The returned pointer stays owned by this record.
SGSCreateInfoBase* SGS2CC_GSActiveObj::NewCreateInfo(unsigned short objKind) {
  switch (objKind) {
    case eObjKind_Player:
    case eObjKind_PlayerEx:
      m_pCreateInfo = std::make_unique<SGSCreateInfoSoldier>(objKind);
      break;
    case eObjKind_Npc:
      m_pCreateInfo = std::make_unique<SGSCreateInfoNpc>(objKind);
      break;
    case eObjKind_TalismanPackage:
      m_pCreateInfo = std::make_unique<SGSCreateInfoTalismanPackage>(objKind);
      break;
    case eObjKind_NpcBattlePet:
      m_pCreateInfo = std::make_unique<SGSCreateInfoNpcBattlePet>(objKind);
      break;
    case eObjKind_Pet:
      m_pCreateInfo = std::make_unique<SGSCreateInfoPet>(objKind);
      break;
    // Any kind not listed above gets the death-package class, so the result is not null even for
    // an unknown kind.
    default:
      m_pCreateInfo = std::make_unique<SGSCreateInfoDeathPackage>(objKind);
      break;
  }
  m_ObjKind = objKind;
  return m_pCreateInfo.get();
}

SGSCreateInfoBattleUnit* SGS2CC_GSActiveObj::GetInfoBattleUnit() const {
  // Null when no create-info is held or when it is of another class, so the result needs a check.
  return dynamic_cast<SGSCreateInfoBattleUnit*>(m_pCreateInfo.get());
}

SGSCreateInfoNpc* SGS2CC_GSActiveObj::GetInfoNpc() const {
  return dynamic_cast<SGSCreateInfoNpc*>(m_pCreateInfo.get());
}

SGSCreateInfoSoldier* SGS2CC_GSActiveObj::GetInfoSoldier() const {
  return dynamic_cast<SGSCreateInfoSoldier*>(m_pCreateInfo.get());
}

void SGS2CC_GSActiveObj::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Leading, m_ObjID, m_SecondID, m_ObjKind);
  if (ar.IsLoading()) {
    // After a failed header the kind cannot be relied on, so nothing is built from it and the held
    // create-info stays.
    if (ar.IsFailed()) {
      return;
    }
    NewCreateInfo(m_ObjKind);
  }
  // A read that gets here has a create-info; a write without one ends the message at m_ObjKind.
  if (m_pCreateInfo) {
    m_pCreateInfo->Serialize(ar);
    SerializeFields(ar, m_Trailing);
  }
}

void SGS2CC_GSDisableActiveObj::Serialize(CSerializer& ar) { SerializeFields(ar, m_ObjID); }

void SGS2CC_GSDestroyObj::Serialize(CSerializer& ar) { SerializeFields(ar, m_ObjID, m_Byte); }

void SObjUpdatePropArrayFlag::Serialize(CSerializer& ar) {
  if (ar.IsStoring()) {
    ar.WriteBlock(m_Flags.data(), kBytes);
  } else {
    ar.ReadBlock(m_Flags.data(), kBytes);
  }
}

void SObjUpdatePropMsgInfo::Clear() {
  m_ObjID = 0xFFFFFFFF;
  m_PropFlags.Clear();
  m_PropData.Clear();
}

void SObjUpdatePropMsgInfo::Serialize(CSerializer& ar) {
  // Reset before reading, so fields that a failing read does not reach hold no values of the
  // previous update.
  if (ar.IsLoading()) {
    Clear();
  }
  SerializeFields(ar, m_ObjID, m_PropFlags);
  SerializeBufferTail(ar, m_PropData, kMaxPropLength, "<%d>");
}

void SReceiveCommandMsgInfo::Clear() {
  m_ObjID = 0xFFFFFFFF;
  m_CmdCode = 255;
  m_CmdData.Clear();
}

void SReceiveCommandMsgInfo::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) {
    Clear();
  }
  SerializeFields(ar, m_ObjID, m_CmdCode);
  SerializeBufferTail(ar, m_CmdData, kMaxCommandLength, "<%d>");
}

void SGS2CC_EnterRoom::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_RoomKind, m_SceneID, m_SecondID, m_BirthX, m_BirthY, m_fValue3);
}

void SCC2GS_EnterRoomReturn::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result, m_RoomKind, m_SceneID); }

void S_C_GS_ClientSceneLoadOK::Serialize(CSerializer& ar) { SerializeFields(ar, m_SceneID, m_Phase); }

void S_C_GS_GoMap::Serialize(CSerializer& ar) { SerializeFields(ar, m_SceneID); }
