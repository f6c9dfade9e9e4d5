// Reads arbitrary bytes as one of the login-server records, the first
// game-server requests, the player and companion records or the formula
// parameters; the first byte picks the record.
// Records whose writer and reader agree must write bytes that read back into
// the same bytes; a player or companion record that reads whole is merged
// into a stored one.
#include <cstddef>
#include <cstdint>

#include "fuzz/game_protocol/RecordRoundTrip.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SwardPointRecords.h"

namespace {

// Records that carry a character entry (its reader expects a block the writer
// leaves out) are read and written without a round trip.

void MergeBuddy(const uint8_t* data, size_t size) {
  SActBuddyInfo received;
  if (!ReadRecord(data, size, received)) {
    return;
  }
  SActBuddyInfo stored;
  stored.UpdateFrom(received);
}

void MergePlayer(const uint8_t* data, size_t size) {
  SActPlayerInfo received;
  if (!ReadRecord(data, size, received)) {
    return;
  }
  SActPlayerInfo stored;
  stored.UpdateFrom(received);
  WriteRecord(stored);
}

constexpr RecordChecker kCheckers[] = {
    Check<S_C_LS_EnterGame>,
    Check<S_C_LS_CreateCharacter>,
    Check<S_C_LS_DeleteCharacter>,
    Check<SLoginAutoRegister>,
    Check<SActLoginInfoReturn>,
    ReadThenWrite<SActCharacterInfoR>,
    Check<SG2CEnterGameR>,
    ReadThenWrite<S_LS_C_CreateCharacter_Return>,
    Check<S_LS_C_DeleteCharacter_Return>,
    Check<SLoginAutoRegisterRt>,
    Check<S_C_GS_ClientInfo>,
    Check<S_C_GS_EnterGame>,
    Check<SCC2GS_ApplyPlayerInfo>,
    Check<SActiveSwardPointInfo>,
    Check<SGodRoleAttrFoster>,
    ReadThenWrite<SActCharacterInfo>,
    MergePlayer,
    Check<SActBuddyInfo>,
    MergeBuddy,
    Check<SLootResultCmd>,
    Check<SFormulaPara_Orlyx>,
    Check<SPayWo_FirstWoInfo>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RunPickedChecker(kCheckers, data, size);
  return 0;
}
