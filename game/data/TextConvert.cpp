/*
 * Moves text between encodings through iconv, and beside that checks UTF-8 and reads hexadecimal
 * digits. The named conversions go through two helpers, one for narrow and one for wide results,
 * which hand CodeConvert a stack buffer and build the string from its zero-terminated bytes. A
 * failed conversion comes back as an empty string, so the result alone does not tell it from empty
 * input. No state is kept between calls.
 */
#include "game/data/TextConvert.h"

#include "gx/platform/GxLog.h"

#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace {

// A result holds at most 9,999 bytes.
constexpr size_t kConvertBufferSize = 10000;

std::string ConvertToNarrow(const char* fromCode, const char* toCode, const void* input,
                            size_t length) {
  char buffer[kConvertBufferSize];
  if (CodeConvert(fromCode, toCode, static_cast<const char*>(input), length, buffer, sizeof buffer) != 0) {
    return {};
  }
  return buffer;
}

std::wstring ConvertToWide(const char* fromCode, const char* toCode, const std::string& input) {
  // Like a narrow result, at most 9,999 bytes; the result ends at the first
  // zero wide character or at the end of the buffer.
  char buffer[kConvertBufferSize];
  if (CodeConvert(fromCode, toCode, input.data(), input.size(), buffer, sizeof buffer) != 0) {
    return {};
  }
  std::wstring result;
  for (size_t at = 0; at + sizeof(wchar_t) <= sizeof buffer; at += sizeof(wchar_t)) {
    wchar_t unitPair;
    // The char buffer need not be aligned for wchar_t, so the bytes are copied out rather than
    // read through a cast pointer.
    std::memcpy(&unitPair, buffer + at, sizeof unitPair);
    if (unitPair == 0) break;
    result += unitPair;
  }
  return result;
}

}  // namespace

int CodeConvert(const char* fromCode, const char* toCode, const char* input, size_t inputLength,
                char* output, size_t outputSize) {
  const iconv_t converter = iconv_open(toCode, fromCode);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    gx::GxLog("iconv_open error!");
    return -1;
  }
  // Bytes that iconv does not write stay zero; they end the result and pad an odd last UCS-2 unit
  // to a whole wide character.
  std::memset(output, 0, outputSize);
  char* in = const_cast<char*>(input);
  size_t inLeft = inputLength;
  char* out = output;
  size_t outLeft = outputSize > 0 ? outputSize - 1 : 0;
  size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  // A call without input lets iconv write what a stateful target encoding needs to return to its
  // initial state; this can also fail for lack of room.
  if (result != static_cast<size_t>(-1)) result = iconv(converter, nullptr, nullptr, &out, &outLeft);
  iconv_close(converter);
  if (result == static_cast<size_t>(-1)) {
    gx::GxLog("iconv error!");
    return -1;
  }
  return 0;
}

std::string GB18030ToUTF8(const std::string& text) {
  return ConvertToNarrow("GB18030", "UTF-8", text.data(), text.size());
}

std::string UTF8ToGB18030(const std::string& text) {
  return ConvertToNarrow("UTF-8", "GB18030", text.data(), text.size());
}

bool IsUTF8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    uint32_t point = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      point = lead & 0x07u;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      point = lead & 0x0Fu;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      point = lead & 0x1Fu;
    } else if (lead >= 0x80) {
      return false;  // a continuation byte, an overlong lead or none at all
    }
    if (text.size() - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) return false;
      // Each continuation byte adds six bits: E4 BD A0 gives 0x4, then 0x13D, then 0x4F60.
      point = point << 6 | (next & 0x3Fu);
    }
    // Two-byte overlong forms fell out with the leads C0 and C1; E0 80 AF gets here and gives
    // 0x2F, below the 0x800 where three-byte forms begin.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    if (overlong || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

std::wstring UTF8ToUCS2LE(const std::string& text) { return ConvertToWide("UTF-8", "UCS-2LE", text); }

std::string UCS2LEToGB2312(const std::wstring& text) {
  return ConvertToNarrow("UCS-2LE", "GB2312", text.data(), text.size() * sizeof(wchar_t));
}

std::wstring GB2312ToUCS2LE(const std::string& text) { return ConvertToWide("GB2312", "UCS-2LE", text); }

int HexStringToInt(const std::string& text) {
  uint32_t value = 0;
  uint32_t weight = 1;
  for (auto at = text.rbegin(); at != text.rend(); ++at) {
    const char c = *at;
    uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    value += digit * weight;
    // After eight digits the weight wraps to 0, so digits further left no longer change the value.
    weight *= 16;
  }
  return static_cast<int>(value);
}
