/*
 * Puts text and pictures on disk below one folder and builds the small text and byte formats they
 * need. Each write first goes through Prepare, which turns a name into a full path and makes its
 * folders. A failed write clears m_bOk but does not stop the caller, so a whole tree can be
 * written and Ok() asked once at the end. Nothing here sets the flag back to true.
 */
#include "tools/sample/tree/CSampleWriter.h"

#include "game/data/TextConvert.h"
#include "gx/platform/linux/GxPngWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The header of a PVR version 2 file of one RGBA8888 level of that many
// bytes, which follow it.
std::string PvrHeader(int width, int height, size_t bytes) {
  // Thirteen fields of 4 bytes: the eleven values of the loop, the tag and the surface count, 44 +
  // 4 + 4 = 52. Height comes before width, and the masks place red in the lowest byte, which
  // matches pixels stored as R, G, B, A.
  constexpr uint32_t kHeaderSize = 52;
  constexpr uint32_t kRgba8888 = 0x12;
  std::string header;
  for (uint32_t value : {kHeaderSize, static_cast<uint32_t>(height), static_cast<uint32_t>(width), 0u, kRgba8888,
                         static_cast<uint32_t>(bytes), 32u, 0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0xFF000000u})
    PutLittle32(header, value);
  header += "PVR!";
  PutLittle32(header, 1);  // one surface
  return header;
}

}  // namespace

std::string CSampleWriter::Prepare(const std::string& name) {
  // Folder and name are joined without a separator, so one of them has to bring the slash.
  const std::filesystem::path full = m_strFolder + name;
  std::error_code error;
  // An error here is not reported; it shows when the file itself cannot be opened.
  std::filesystem::create_directories(full.parent_path(), error);
  return full.string();
}

void CSampleWriter::Write(const std::string& name, const std::string& bytes) { Write(name, bytes, {}); }

void CSampleWriter::Write(const std::string& name, std::string_view head, std::string_view body) {
  const std::string path = Prepare(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(head.data(), static_cast<std::streamsize>(head.size()));
  out.write(body.data(), static_cast<std::streamsize>(body.size()));
  out.close();
  // Tested after close, which flushes, so a failure to open, write or flush is caught by this one
  // check.
  if (!out) {
    std::fprintf(stderr, "sample tree: cannot write %s\n", path.c_str());
    m_bOk = false;
  }
}

void CSampleWriter::WritePicture(const std::string& pngName, int width, int height,
                                 const std::vector<uint8_t>& rgba) {
  const std::string png = Prepare(pngName);
  if (!gx::GxPngWriter::write(png, width, height, rgba)) {
    std::fprintf(stderr, "sample tree: cannot write %s\n", png.c_str());
    m_bOk = false;
  }
  std::string pvr = pngName;
  // Swaps the last four characters, so the name must end in a four-character extension such as
  // ".png".
  pvr.replace(pvr.size() - 4, 4, ".pvr");
  // The pixels go out as they are, without a copy of the whole file.
  Write(pvr, PvrHeader(width, height, rgba.size()),
        std::string_view(reinterpret_cast<const char*>(rgba.data()), rgba.size()));
}

// A single pass over the input, so the ampersand of an entity just written is not escaped again.
std::string XmlText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

void PutLittle32(std::string& out, uint32_t value) {
  // The cast keeps the low 8 bits of each shift: 0x12345678 goes out as 78 56 34 12 on any host.
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift);
}

std::string PropertyList(std::initializer_list<std::pair<const char*, std::string>> entries) {
  // Naming the vector type selects the other overload; passing the list on as it is would call
  // this one again.
  return PropertyList(std::vector<std::pair<const char*, std::string>>(entries));
}

std::string PropertyList(const std::vector<std::pair<const char*, std::string>>& entries) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [key, value] : entries)
    text += "\t<key>" + XmlText(key) + "</key>\n\t<string>" + XmlText(value) + "</string>\n";
  return text + "</dict>\n</plist>\n";
}

std::string Gbk(const std::string& utf8) { return UTF8ToGB18030(utf8); }
