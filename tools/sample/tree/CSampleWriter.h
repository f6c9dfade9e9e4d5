#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writes files under one folder, parents created, and remembers whether any
// write failed (each failure is reported on stderr with the file's path).
class CSampleWriter {
 public:
  explicit CSampleWriter(std::string folder) : m_strFolder(std::move(folder)) {}

  // name is relative to the folder.
  void Write(const std::string& name, const std::string& bytes);
  // The full path of a name; its parent folders are created.
  std::string Prepare(const std::string& name);
  // An RGBA picture (rows top first) under a ".png" name: as PNG, and in the
  // form the client reads for that name (the ".pvr" file beside it).
  void WritePicture(const std::string& pngName, int width, int height, const std::vector<uint8_t>& rgba);
  // Marks a failure that happened outside Write (reported by the caller).
  void Fail() { m_bOk = false; }
  bool Ok() const { return m_bOk; }

 private:
  // A file of the head's bytes, then the body's.
  void Write(const std::string& name, std::string_view head, std::string_view body);

  std::string m_strFolder;
  bool m_bOk = true;
};

// The text in the tables' encoding (GBK); the generator's sources are UTF-8.
std::string Gbk(const std::string& utf8);

// An XML property list of string values, in the order given.
std::string PropertyList(std::initializer_list<std::pair<const char*, std::string>> entries);
std::string PropertyList(const std::vector<std::pair<const char*, std::string>>& entries);

// Appends the value as 4 little-endian bytes.
void PutLittle32(std::string& out, uint32_t value);

// The text with the characters XML reserves written as entities.
std::string XmlText(const std::string& text);
