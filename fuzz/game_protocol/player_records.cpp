// Reads arbitrary bytes as one of the login-server records, the first
// game-server requests, the player and companion records or the formula
// parameters; the first byte picks the record.
// Records whose writer and reader agree must write bytes that read back into
// the same bytes; a player or companion record that reads whole is merged
// into a stored one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SwardPointRecords.h"

namespace {

template <class T>
bool Read(const uint8_t* data, size_t size, T& record) {
  CMemoryBuffer buffer(data, size);
  CSerializer ar;
  ar.BeginReading(buffer, true);
  record.Serialize(ar);
  return !ar.IsFailed();
}

template <class T>
void RoundTrip(const uint8_t* data, size_t size) {
  T record;
  if (!Read(data, size, record)) {
    return;
  }
  CMemoryBuffer once = WriteRecord(record);
  T back;
  if (!Read(once.GetData(), once.GetLength(), back)) {
    std::abort();
  }
  CMemoryBuffer twice = WriteRecord(back);
  if (once.GetLength() != twice.GetLength() ||
      (once.GetLength() > 0 && std::memcmp(once.GetData(), twice.GetData(), once.GetLength()) != 0)) {
    std::abort();
  }
}

// Records that carry a character entry: the reader expects a block the writer
// leaves out, so they are read (and written) without a round trip.
template <class T>
void ReadOnly(const uint8_t* data, size_t size) {
  T record;
  if (Read(data, size, record)) {
    WriteRecord(record);
  }
}

void MergeBuddy(const uint8_t* data, size_t size) {
  SActBuddyInfo received;
  if (!Read(data, size, received)) {
    return;
  }
  SActBuddyInfo stored;
  std::vector<SBuddyLvUpShowInfo> levelUps;
  stored.UpdateFrom(received, &levelUps);
}

void MergePlayer(const uint8_t* data, size_t size) {
  SActPlayerInfo received;
  if (!Read(data, size, received)) {
    return;
  }
  SActPlayerInfo stored;
  stored.UpdateFrom(received);
  WriteRecord(stored);
}

using Checker = void (*)(const uint8_t*, size_t);

constexpr Checker kCheckers[] = {
    RoundTrip<S_C_LS_EnterGame>,
    RoundTrip<S_C_LS_CreateCharacter>,
    RoundTrip<S_C_LS_DeleteCharacter>,
    RoundTrip<SLoginAutoRegister>,
    RoundTrip<SActLoginInfoReturn>,
    ReadOnly<SActCharacterInfoR>,
    RoundTrip<SG2CEnterGameR>,
    ReadOnly<S_LS_C_CreateCharacter_Return>,
    RoundTrip<S_LS_C_DeleteCharacter_Return>,
    RoundTrip<SLoginAutoRegisterRt>,
    RoundTrip<S_C_GS_ClientInfo>,
    RoundTrip<S_C_GS_EnterGame>,
    RoundTrip<SCC2GS_ApplyPlayerInfo>,
    RoundTrip<SActiveSwardPointInfo>,
    RoundTrip<SGodRoleAttrFoster>,
    ReadOnly<SActCharacterInfo>,
    MergePlayer,
    RoundTrip<SActBuddyInfo>,
    MergeBuddy,
    RoundTrip<SLootResultCmd>,
    RoundTrip<SFormulaPara_Orlyx>,
    RoundTrip<SPayWo_FirstWoInfo>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  constexpr size_t kCount = sizeof(kCheckers) / sizeof(kCheckers[0]);
  kCheckers[data[0] % kCount](data + 1, size - 1);
  return 0;
}
