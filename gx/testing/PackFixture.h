/*
 * Builds compressed and base64-encoded strings in memory for tests. The zlib and gzip helpers
 * share one deflate routine and differ in the window setting they pass; the base64 encoder stands
 * apart and can be applied to their output.
 */
#pragma once

#include <zlib.h>

#include <string>

namespace gx::test {

// windowBits 15 gives a zlib stream, 31 a gzip stream.
inline std::string deflateText(const std::string& data, int windowBits) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  // deflateBound must follow deflateInit2, as the bound depends on the stream's settings; with
  // that much room a single Z_FINISH call can complete the stream.
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = data.size();
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = out.size();
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

inline std::string zlibOf(const std::string& data) { return deflateText(data, 15); }
inline std::string gzipOf(const std::string& data) { return deflateText(data, 31); }

// Standard base64 with "=" padding.
inline std::string base64Of(const std::string& data) {
  static const char alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < data.size(); i += 3) {
    // Missing bytes of a last short group count as zero bits: "M" gives 0x4D0000, indices 19 and
    // 16, hence "TQ==".
    unsigned value = static_cast<unsigned char>(data[i]) << 16;
    if (i + 1 < data.size()) value |= static_cast<unsigned char>(data[i + 1]) << 8;
    if (i + 2 < data.size()) value |= static_cast<unsigned char>(data[i + 2]);
    out += alphabet[(value >> 18) & 63];
    out += alphabet[(value >> 12) & 63];
    out += i + 1 < data.size() ? alphabet[(value >> 6) & 63] : '=';
    out += i + 2 < data.size() ? alphabet[value & 63] : '=';
  }
  return out;
}

}  // namespace gx::test
