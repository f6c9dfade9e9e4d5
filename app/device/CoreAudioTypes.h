#pragma once

#include <cstdint>

using OSStatus = int32_t;

inline constexpr uint32_t kAudioFormatLinearPCM = 0x6C70636D;  // 'lpcm'
inline constexpr uint32_t kLinearPCMFormatFlagIsSignedInteger = 1u << 2;
inline constexpr uint32_t kLinearPCMFormatFlagIsPacked = 1u << 3;

// A description of an audio stream; zeroed on construction.
struct CAStreamBasicDescription {
  double mSampleRate = 0;
  uint32_t mFormatID = 0;
  uint32_t mFormatFlags = 0;
  uint32_t mBytesPerPacket = 0;
  uint32_t mFramesPerPacket = 0;
  uint32_t mBytesPerFrame = 0;
  uint32_t mChannelsPerFrame = 0;
  uint32_t mBitsPerChannel = 0;
  uint32_t mReserved = 0;
};

// A failed audio call: the operation's text and its status.
class CAXException {
 public:
  CAXException(const char* operation, OSStatus error);

  // The status as four quoted characters when all are printable, else in
  // decimal within ±199999, else in hexadecimal. str needs 16 bytes.
  static char* FormatError(char* str, OSStatus error);

  char mOperation[256];
  OSStatus mError;
};

// Throws a CAXException for a non-zero status.
void XThrowIfError(OSStatus error, const char* operation);
