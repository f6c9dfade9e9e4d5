#pragma once

#include "game/net/RecordBytes.h"
#include "game/net/SendFrontEnds.h"
#include "game/protocol/MsgIds.h"
#include "gx/platform/GxLog.h"

// The send templates check the id's range (logging and sending nothing when it
// is outside), serialise the record and hand it to the connection's front end.
// False when the id is refused or the connection cannot be reached. The flag
// has no effect.

template <class T>
bool SendMsgClientToGameServer(unsigned short id, T& record, bool /*flag*/) {
  if (!IsValidNMsg_C_GS(id)) {
    gx::GxLog("SendMsgClientToGameServer bad MsgID<%d>", id);
    return false;
  }
  CMemoryBuffer buffer = WriteRecord(record);
  return _SendMsgClientToGameServer(id, buffer);
}

template <class T>
bool SendMsgClientToCenterServer(ENUM_NMSG_C_CS_TYPE id, T& record, bool /*flag*/) {
  if (!IsValidNMsg_C_CS(id)) {
    gx::GxLog("SendMsgClientToCenterServer MsgID<%d>", id);
    return false;
  }
  CMemoryBuffer buffer = WriteRecord(record);
  return _SendMsgClientToGameServer(id, buffer);
}

template <class T>
bool SendMsgClientToLoginServer(ENUM_NMSG_C_LS_TYPE id, T& record, bool /*flag*/) {
  if (!IsValidNMsg_C_LS(id)) {
    gx::GxLog("SendMsgClientToLoginServer bad MsgID<%d>", id);
    return false;
  }
  CMemoryBuffer buffer = WriteRecord(record);
  return _SendMsgClientToLoginServer(id, buffer);
}
