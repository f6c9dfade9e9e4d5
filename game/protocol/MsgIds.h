#pragma once

#include <cstdint>

// Message id ranges (inclusive): the range tells the direction and the server.
// Centre-server messages travel on the game-server connection both ways.
constexpr uint16_t NMSG_C_GS_FIRST = 30001, NMSG_C_GS_LAST = 32300;
constexpr uint16_t NMSG_GS_C_FIRST = 35001, NMSG_GS_C_LAST = 38000;
constexpr uint16_t NMSG_C_CS_FIRST = 40001, NMSG_C_CS_LAST = 40331;
constexpr uint16_t NMSG_CS_C_FIRST = 45001, NMSG_CS_C_LAST = 45303;
constexpr uint16_t NMSG_C_LS_FIRST = 60001, NMSG_C_LS_LAST = 60100;
constexpr uint16_t NMSG_LS_C_FIRST = 61001, NMSG_LS_C_LAST = 61100;

// Whether the id lies in [first, last].
constexpr bool MsgIdInRange(uint16_t id, uint16_t first, uint16_t last) { return id >= first && id <= last; }

// Ids of requests to the centre server and to the login server, as the send
// templates take them: ENUM_NMSG_C_CS_TYPE{40102}.
enum ENUM_NMSG_C_CS_TYPE : uint16_t {};
enum ENUM_NMSG_C_LS_TYPE : uint16_t {};

bool IsValidNMsg_C_GS(uint16_t id);
bool IsValidNMsg_GS_C(uint16_t id);
bool IsValidNMsg_C_CS(uint16_t id);
bool IsValidNMsg_CS_C(uint16_t id);
bool IsValidNMsg_C_LS(uint16_t id);
bool IsValidNMsg_LS_C(uint16_t id);
