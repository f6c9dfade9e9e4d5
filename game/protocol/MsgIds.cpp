#include "game/protocol/MsgIds.h"

namespace {
constexpr bool InRange(uint16_t id, uint16_t first, uint16_t last) { return id >= first && id <= last; }
}  // namespace

bool IsValidNMsg_C_GS(uint16_t id) { return InRange(id, NMSG_C_GS_FIRST, NMSG_C_GS_LAST); }
bool IsValidNMsg_GS_C(uint16_t id) { return InRange(id, NMSG_GS_C_FIRST, NMSG_GS_C_LAST); }
bool IsValidNMsg_C_CS(uint16_t id) { return InRange(id, NMSG_C_CS_FIRST, NMSG_C_CS_LAST); }
bool IsValidNMsg_CS_C(uint16_t id) { return InRange(id, NMSG_CS_C_FIRST, NMSG_CS_C_LAST); }
bool IsValidNMsg_C_LS(uint16_t id) { return InRange(id, NMSG_C_LS_FIRST, NMSG_C_LS_LAST); }
bool IsValidNMsg_LS_C(uint16_t id) { return InRange(id, NMSG_LS_C_FIRST, NMSG_LS_C_LAST); }
