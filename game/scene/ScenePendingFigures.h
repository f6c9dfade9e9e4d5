#pragma once

#include "game/protocol/FieldSyncRecords.h"

#include <cstdint>
#include <vector>

// Players and monsters the server announced while no map was built, in
// arrival order; the next map's build creates them.
std::vector<SRefreshNewPlayer>& GetPendingNewPlayers();
std::vector<SRefreshNewNpcObj>& GetPendingNewNpcs();

// The tag of a figure the client makes itself (mission monsters, summons,
// opponents): each call returns a new one, far above the server's object ids.
uint32_t NextClientObjectID();
