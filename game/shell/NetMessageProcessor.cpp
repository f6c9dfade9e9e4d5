/*
 * Turns a message id into a call. Login-server ids index a table of member functions, which
 * RegisterLoginServerHandlers must fill before replies can reach their dialogs; game-server and
 * centre-server ids go to the game layer. A login handler first deserializes its record and gives
 * up when that fails, then passes it to whichever dialog is currently set. The dialog pointers may
 * be null at any time, so handlers test them before use. CNetPoll ignores the returned result, so
 * a failed message does not stop the ones queued behind it.
 */
#include "game/shell/NetMessageProcessor.h"

#include "game/dialogs/login/CSmUIListCharacterDlg.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/ui/GameLayerOps.h"
#include "gx/platform/GxLog.h"

CNetMessageProcessor g_NetMessageProcessor;

namespace {

// The caller passes its own __LINE__, since one written here would be the same for every handler.
template <class T>
bool ReadReply(T& record, const uint8_t* payload, uint32_t length, const char* label, unsigned long line) {
  return ReadFromSerializeBufferEx(record, payload, length, label, "NetMessageProcessor", line);
}

}  // namespace

// Filling every slot means DoProcess never calls an unset member pointer, even before
// registration.
CNetMessageProcessor::CNetMessageProcessor() { m_LoginHandlers.fill(&CNetMessageProcessor::_OnUnknownMessage); }

bool CNetMessageProcessor::DoProcess(uint16_t id, const uint8_t* payload, uint32_t length,
                                     const NFX30::MPackHeader& header) {
  // The range check keeps the index inside the table: with a first id of 61001, message 61011 uses
  // slot 10.
  if (MsgIdInRange(id, NMSG_LS_C_FIRST, NMSG_LS_C_LAST)) {
    return (this->*m_LoginHandlers[id - NMSG_LS_C_FIRST])(payload, length);
  }
  // Without a game layer the message is dropped without a log line.
  if (MsgIdInRange(id, NMSG_GS_C_FIRST, NMSG_GS_C_LAST) || MsgIdInRange(id, NMSG_CS_C_FIRST, NMSG_CS_C_LAST)) {
    return m_pGame != nullptr && m_pGame->DispatchNetMessage(id, payload, length, header);
  }
  gx::GxLog("DoProcess <%d>", id);
  return false;
}

bool CNetMessageProcessor::RegisterCenterServerHandler(uint16_t id, LoginHandler handler) {
  // The same range check guards the write, and refusing null keeps every slot callable.
  if (!MsgIdInRange(id, NMSG_LS_C_FIRST, NMSG_LS_C_LAST) || handler == nullptr) {
    gx::GxLog("RegisterCenterServerHandler <%d>", id);
    return false;
  }
  m_LoginHandlers[id - NMSG_LS_C_FIRST] = handler;
  return true;
}

void CNetMessageProcessor::RegisterLoginServerHandlers() {
  // Must precede the registrations, as it wipes every slot.
  m_LoginHandlers.fill(&CNetMessageProcessor::_OnUnknownMessage);
  RegisterCenterServerHandler(NMSG_LS_C_AutoRegisterReturn, &CNetMessageProcessor::OnAutoRegisterReturn);
  RegisterCenterServerHandler(NMSG_LS_C_CheckCodeReturn, &CNetMessageProcessor::OnCheckCodeReturn);
  RegisterCenterServerHandler(NMSG_LS_C_LoginInfoReturn, &CNetMessageProcessor::OnLoginInfoReturn);
  RegisterCenterServerHandler(NMSG_LS_C_CharacterList, &CNetMessageProcessor::OnCharacterInfoReturn);
  RegisterCenterServerHandler(NMSG_LS_C_EnterGameReturn, &CNetMessageProcessor::OnEnterGameReturn);
  RegisterCenterServerHandler(NMSG_LS_C_CreateCharacterReturn, &CNetMessageProcessor::OnCreateCharacterReturn);
  // 61008 to 61011: login-server notices the client takes and ignores.
  RegisterCenterServerHandler(61011, &CNetMessageProcessor::OnIgnoredLoginMessage);
  RegisterCenterServerHandler(NMSG_LS_C_DeleteCharacterReturn, &CNetMessageProcessor::OnDeleteCharacterReturn);
  for (uint16_t id : {61008, 61009, 61010}) {
    RegisterCenterServerHandler(id, &CNetMessageProcessor::OnIgnoredLoginMessage);
  }
}

// Handlers are not given the id, so the log line cannot name it.
bool CNetMessageProcessor::_OnUnknownMessage(const uint8_t*, uint32_t) {
  gx::GxLog("_OnUnknownMessage ");
  return false;
}

bool CNetMessageProcessor::OnAutoRegisterReturn(const uint8_t* payload, uint32_t length) {
  SLoginAutoRegisterRt reply;
  // Unlike the other login replies, this one is also dropped while the login dialog is hidden.
  if (!ReadReply(reply, payload, length, "sAutoRegisterRt", __LINE__) || m_pLogin == nullptr || !m_pLogin->isVisible()) {
    return false;
  }
  m_pLogin->OnAutoRegisterReturn(reply);
  return true;
}

// The reply is only checked for being readable; no dialog is told.
bool CNetMessageProcessor::OnCheckCodeReturn(const uint8_t* payload, uint32_t length) {
  SLoginCheckCodeReturn reply;
  return ReadReply(reply, payload, length, "sInfoReturn", __LINE__);
}

bool CNetMessageProcessor::OnLoginInfoReturn(const uint8_t* payload, uint32_t length) {
  SActLoginInfoReturn reply;
  if (!ReadReply(reply, payload, length, "sInfoReturn", __LINE__) || m_pLogin == nullptr) {
    return false;
  }
  m_pLogin->OnLoginReturn(reply);
  return true;
}

bool CNetMessageProcessor::OnCharacterInfoReturn(const uint8_t* payload, uint32_t length) {
  SActCharacterInfoR list;
  if (!ReadReply(list, payload, length, "sCharacterInfoR", __LINE__) || m_pLogin == nullptr) {
    return false;
  }
  // After a cut, CNetPoll puts the login dialog in reconnect mode, and the list then goes back to
  // it instead of opening the character list.
  if (m_pLogin->IsReConn()) {
    m_pLogin->OnReConnCharacterList(list);
  } else if (m_pListCharacter != nullptr) {
    m_pListCharacter->OnCharacterList(list);
    m_pListCharacter->setVisible(true);
    m_pLogin->ShowDlg(false);
  }
  return true;
}

bool CNetMessageProcessor::OnEnterGameReturn(const uint8_t* payload, uint32_t length) {
  SG2CEnterGameR reply;
  if (!ReadReply(reply, payload, length, "enterGameR", __LINE__)) {
    return false;
  }
  // True means the record was read, even when no dialog was there to take it.
  if (m_pLogin != nullptr) {
    m_pLogin->OnEnterGameReturn(reply);
  }
  return true;
}

bool CNetMessageProcessor::OnCreateCharacterReturn(const uint8_t* payload, uint32_t length) {
  S_LS_C_CreateCharacter_Return reply;
  if (!ReadReply(reply, payload, length, "createCharacterR", __LINE__)) {
    return false;
  }
  if (m_pListCharacter != nullptr) {
    m_pListCharacter->OnCreateCharacterReply(reply);
  }
  return true;
}

bool CNetMessageProcessor::OnDeleteCharacterReturn(const uint8_t* payload, uint32_t length) {
  S_LS_C_DeleteCharacter_Return reply;
  if (!ReadReply(reply, payload, length, "sDeleteCharacterR", __LINE__)) {
    return false;
  }
  // Only slots below 3 are passed on; a reply with slot 3 still counts as handled.
  if (reply.m_Slot < 3 && m_pListCharacter != nullptr) {
    m_pListCharacter->OnDeleteCharacterReply(reply.m_Slot);
  }
  return true;
}

// Returning true without reading the payload keeps these ids from being logged as unknown.
bool CNetMessageProcessor::OnIgnoredLoginMessage(const uint8_t*, uint32_t) { return true; }
