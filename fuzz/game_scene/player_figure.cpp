// The server's words about another player: the record a player figure is
// built from, then the commands addressed to the figure, from whatever bytes
// arrive. The first byte is the command code; the rest is read both as the
// record and as the command's data.
#include "../FuzzFrame.h"

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/scene/figures/CSmPlayer.h"
#include "gx/platform/linux/GxGLSurface.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);  // llvmpipe draws in this thread
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  FuzzFrame frame;
  CSmPlayer* player = CSmPlayer::create();
  SGS2CC_GSActiveObj record;
  CMemoryBuffer recordBytes(data + 1, size - 1);
  CSerializer recordReader;
  recordReader.BeginReading(recordBytes, true);
  record.Serialize(recordReader);
  if (!recordReader.IsFailed()) player->BuildFromActiveObj(record);
  CMemoryBuffer commandBytes(data + 1, size - 1);
  CSerializer commandReader;
  commandReader.BeginReading(commandBytes, true);
  player->ProcessCommand(data[0], commandReader);
  for (int frame = 0; frame < 3; ++frame) player->UpdatePerson(0.1f);
  return 0;
}
