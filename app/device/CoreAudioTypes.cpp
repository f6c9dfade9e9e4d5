/*
 * Turns a non-zero status into a CAXException through XThrowIfError, and a status into readable
 * text through FormatError.
 */
#include "app/device/CoreAudioTypes.h"

#include <cctype>
#include <cstdio>
#include <cstring>

CAXException::CAXException(const char* operation, OSStatus error) : mError(error) {
  std::snprintf(mOperation, sizeof mOperation, "%s", operation ? operation : "");
}

// In the C locale 0x6E6F6476 gives 'nodv' with its quotes, -50 gives -50 because its bytes are not
// printable, and -200000 gives 0xfffcf2c0. The longest result takes 11 of the 16 bytes.
char* CAXException::FormatError(char* str, OSStatus error) {
  const uint32_t code = uint32_t(error);
  const char chars[4] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
  if (std::isprint(static_cast<unsigned char>(chars[0])) && std::isprint(static_cast<unsigned char>(chars[1])) &&
      std::isprint(static_cast<unsigned char>(chars[2])) && std::isprint(static_cast<unsigned char>(chars[3]))) {
    std::snprintf(str, 16, "'%c%c%c%c'", chars[0], chars[1], chars[2], chars[3]);
  } else if (error > -200000 && error < 200000) {
    std::snprintf(str, 16, "%d", int(error));
  } else {
    std::snprintf(str, 16, "0x%x", unsigned(code));
  }
  return str;
}

void XThrowIfError(OSStatus error, const char* operation) {
  if (error != 0) throw CAXException(operation, error);
}
