/*
 * Answers, for each direction and server, whether an id lies in its range. Both ends count: 32300
 * passes the first check, 32301 fails. Passing does not prove that a message with that id exists.
 */
#include "game/protocol/MsgIds.h"

bool IsValidNMsg_C_GS(uint16_t id) { return MsgIdInRange(id, NMSG_C_GS_FIRST, NMSG_C_GS_LAST); }
bool IsValidNMsg_GS_C(uint16_t id) { return MsgIdInRange(id, NMSG_GS_C_FIRST, NMSG_GS_C_LAST); }
bool IsValidNMsg_C_CS(uint16_t id) { return MsgIdInRange(id, NMSG_C_CS_FIRST, NMSG_C_CS_LAST); }
bool IsValidNMsg_CS_C(uint16_t id) { return MsgIdInRange(id, NMSG_CS_C_FIRST, NMSG_CS_C_LAST); }
bool IsValidNMsg_C_LS(uint16_t id) { return MsgIdInRange(id, NMSG_C_LS_FIRST, NMSG_C_LS_LAST); }
bool IsValidNMsg_LS_C(uint16_t id) { return MsgIdInRange(id, NMSG_LS_C_FIRST, NMSG_LS_C_LAST); }
