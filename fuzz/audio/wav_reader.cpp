// The plain WAV reader on arbitrary file images, and the reason a sound file
// is refused.
#include "../FuzzFrame.h"
#include "../gx/FuzzFile.h"
#include "audio/AuAudioFileReader.h"
#include "audio/AuSoundRefusal.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  gxaudio::AuPlainPcmMemoryData(data, size);
  gxaudio::AuSoundRefusal(writeFuzzFile(".wav", data, size));
  return 0;
}
