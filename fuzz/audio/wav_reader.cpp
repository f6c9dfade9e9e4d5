// The plain WAV reader on arbitrary file images.
#include "../FuzzFrame.h"
#include "audio/AuAudioFileReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  gxaudio::AuPlainPcmMemoryData(data, size);
  return 0;
}
