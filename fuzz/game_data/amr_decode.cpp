// Received voice clips: AMR (or 3GP-wrapped) bytes decoded to PCM and WAV;
// recordings with a CAF or WAV header encoded to AMR.
#include "../FuzzFrame.h"
#include "game/data/VoiceClipConversion.h"
#include "game/data/VoiceConverter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  const std::vector<uint8_t> bytes(data, data + size);
  VoiceConverter::amrToPcm(bytes);
  DecodeAmrToWave(bytes);
  if (size <= 4096) VoiceConverter::wavToAmr(bytes, 1, 16);
  return 0;
}
