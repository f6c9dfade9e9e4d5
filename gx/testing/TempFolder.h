#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gx/testing/FileBytes.h"

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orlyx-test-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
    m_path += '/';
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, ending in "/".
  const std::string& path() const { return m_path; }
  std::string file(const std::string& name) const { return m_path + name; }

  // Writes name (relative, parents created) and returns its full path.
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path full = m_path + name;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
    return full.string();
  }

  std::string read(const std::string& name) const {
    return FileBytes(m_path + name);
  }

 private:
  std::string m_path;
};
