#pragma once

#include <cstdint>

// Where the game-server dispatcher sends a message id.
enum class EGameMessageRoute {
  eTeam,   // 35050-35099, 45250-45260
  eMail,   // 35101-35105, 35109-35112, 45052-45057
  eSkill,  // 35501-35511
  eCase,   // an id of the dispatch table
  eNone,   // accepted, nothing done
};

EGameMessageRoute GetGameMessageRoute(uint16_t id);
// The number of ids with a case of their own.
int GetGameMessageCaseCount();
