#pragma once

#include <optional>
#include <string>

#include "account_kit/VelnorJson.h"

// The kit's own files: read whole, written whole through a temporary file in
// the same folder and a rename, readable and writable by the owner only (0600).
class VelnorPrivateFile {
 public:
  // The file's bytes; nothing when it cannot be read, with the reason in *why
  // ("missing" when there is no such file).
  static std::optional<std::string> read(const std::string& path, std::string* why);
  // The file's JSON object; null when the file is missing, or (with one log
  // line naming the file and why) when it cannot be read or holds no object.
  static VelnorInfo readJsonObject(const std::string& path);
  // False (with one log line naming the file) when it cannot be written.
  static bool write(const std::string& path, const std::string& bytes);
  static bool writeJson(const std::string& path, const rapidjson::Value& value);
};
