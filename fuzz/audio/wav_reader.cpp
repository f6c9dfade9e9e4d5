// The plain WAV reader on arbitrary file images.
#include "audio/AuAudioFileReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gxaudio::AuPlainPcmMemoryData(data, size);
  return 0;
}
