// Reads arbitrary bytes as one of the battle records; the first byte picks
// the record. The course of a battle must write bytes that read back into the
// same bytes; records holding companions or items (written in another form
// than they are read) are read and written. Fighters and courses also go
// through a playback manager, which builds and plays their event list.
#include <cstddef>
#include <cstdint>

#include "fuzz/game_protocol/RecordRoundTrip.h"
#include "game/battle/playback/BattleCourseRecords.h"
#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/battle/playback/SBattlePresentMng.h"

namespace {

// A byte with the length of the fighters record, the fighters, then the course.
void Play(const uint8_t* data, size_t size) {
  if (size < 1 || data[0] > size - 1) {
    return;
  }
  const size_t fighters = data[0];
  SBattlePresentMng mng;
  mng.ReceiveBattleBegin(data + 1, fighters);
  if (mng.ReceiveBattleInTotal(data + 1 + fighters, size - 1 - fighters)) {
    for (int frame = 0; frame < 4 && mng.IsPlaying(); ++frame) {
      mng.Update(1.0f);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) {
    return 0;
  }
  const uint8_t pick = data[0];
  ++data;
  --size;
  switch (pick % 7) {
    case 0:
      Check<SGodBattle_BattleInTotal>(data, size);
      break;
    case 1:
      ReadThenWrite<SGodBattleNew_Begin>(data, size);
      break;
    case 2:
      ReadThenWrite<SGodBattleNew_Prepare>(data, size);
      break;
    case 3:
      ReadThenWrite<SGodBattle_Result>(data, size);
      break;
    case 4:
      ReadThenWrite<SBattleRandAward_GS_C>(data, size);
      break;
    case 5:
      Check<SBattleRandAward_C_GS>(data, size);
      break;
    default:
      Play(data, size);
      break;
  }
  return 0;
}
