#pragma once

// The kit's debug log: written through the engine's log only while the kit's
// debug flag (VelnorSdkConfig::debug) is on. Callers never pass passwords,
// tokens, keys or decrypted replies.
class VelnorLoger {
 public:
  static void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // The kit's other log entry, which writes nothing.
  static void show(const char* /*format*/, ...) {}
};
