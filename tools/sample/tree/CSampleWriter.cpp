#include "tools/sample/tree/CSampleWriter.h"

#include "game/data/TextConvert.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

std::string CSampleWriter::Prepare(const std::string& name) {
  const std::filesystem::path full = m_strFolder + name;
  std::error_code error;
  std::filesystem::create_directories(full.parent_path(), error);
  return full.string();
}

void CSampleWriter::Write(const std::string& name, const std::string& bytes) {
  const std::string path = Prepare(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "sample tree: cannot write %s\n", path.c_str());
    m_bOk = false;
  }
}

namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

}  // namespace

std::string PropertyList(std::initializer_list<std::pair<const char*, std::string>> entries) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : entries)
    text += "\t<key>" + Escaped(key) + "</key>\n\t<string>" + Escaped(value) + "</string>\n";
  return text + "</dict>\n</plist>\n";
}

std::string Gbk(const std::string& utf8) { return UTF8ToGB18030(utf8); }
