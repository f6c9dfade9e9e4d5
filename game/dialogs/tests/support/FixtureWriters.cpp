/*
 * Writes the resource files that dialog tests load, each into the test's own folder under the path
 * the client looks for. The pictures go through WritePicture, which stores the same pixels twice,
 * as PNG and as PVR; the sheets and frame effects build on it and add a plist. The tables share
 * one line format. WriteTextTable also loads what it wrote, so it changes the shared text table as
 * well as the folder.
 */
#include "game/dialogs/tests/support/FixtureWriters.h"

#include <cstdio>

#include "game/data/CTextTable.h"
#include "game/data/TextConvert.h"
#include "gx/testing/ImageFixtures.h"

namespace dialogkit {

namespace {

// Ends every row with CR LF, the last one too; no rows give an empty file.
std::string TableLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A PVR version 2 file of uncompressed RGBA 8888.
gx::test::Bytes PvrFile(unsigned width, unsigned height, const gx::test::Bytes& rgba) {
  // The masks below put red in the lowest byte, so a little-endian pixel lies in the file as R, G,
  // B, A and the PNG's pixels serve unchanged.
  gx::test::Bytes file = gx::test::pvrFile(0x12, width, height, rgba, 0xFF000000u);
  gx::test::putLittle32(file, 24, 32);  // bits per pixel, then the red, green and blue masks
  gx::test::putLittle32(file, 28, 0x000000FFu);
  gx::test::putLittle32(file, 32, 0x0000FF00u);
  gx::test::putLittle32(file, 36, 0x00FF0000u);
  return file;
}

}  // namespace

void WritePicture(const TempFolder& folder, const std::string& pngName, unsigned width, unsigned height,
                  const std::vector<unsigned char>& rgba) {
  const gx::test::Bytes png = gx::test::pngFile(width, height, rgba);
  folder.write(pngName, std::string(png.begin(), png.end()));
  const gx::test::Bytes pvr = PvrFile(width, height, rgba);
  // Swaps the last four characters, so "a/t.png" gives "a/t.pvr"; the name has to end in a
  // three-letter extension.
  folder.write(pngName.substr(0, pngName.size() - 4) + ".pvr", std::string(pvr.begin(), pvr.end()));
}

void WriteImageset(const TempFolder& folder) {
  dialog_test::WriteTestImageset(folder);
  WritePicture(folder, "Images/ui_datafiles/imagesets/t.png", 128, 128, dialog_test::TestImagesetPixels());
}

void WriteLayout(const TempFolder& folder, const std::string& name, const std::vector<SWnd>& tops) {
  folder.write("Images/ui_datafiles/layouts/" + name, dialog_test::LayoutXml(tops));
}

void WriteTextTable(const TempFolder& folder, const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<std::string> lines;
  // A row is the id, a tab and the text: (7, "x") becomes "7", tab, "x".
  for (const auto& [id, text] : rows) lines.push_back(std::to_string(id) + "\t" + UTF8ToGB18030(text));
  folder.write("Images/god_res/dataTable/Text.tx_", TableLines(lines));
  GetTextTable().LoadTableFile("Images/god_res/dataTable/Text.txt");
}

void WriteSheet(const TempFolder& folder, const std::string& path, const std::string& base, int frames, int size,
                const char* pattern) {
  // The frames lie side by side in one row: 4 frames of size 16 make a 64 × 16 picture.
  const unsigned width = static_cast<unsigned>(size * frames);
  gx::test::Bytes rgba;
  for (unsigned i = 0; i < width * static_cast<unsigned>(size); ++i) rgba.insert(rgba.end(), {250, 200, 40, 255});
  WritePicture(folder, path + base + ".png", width, static_cast<unsigned>(size), rgba);
  const std::string box = "{" + std::to_string(size) + "," + std::to_string(size) + "}";
  std::string plist = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
  char frame[300];
  for (int i = 0; i < frames; ++i) {
    // The pattern must take a string and then an int, in that order; a name over 299 characters is
    // cut to fit the buffer.
    std::snprintf(frame, sizeof frame, pattern, base.c_str(), i);
    // Frame i starts at x = size * i, so with size 16 frame 2 has the rectangle {{32,0},{16,16}}.
    // Offset zero and a source size equal to the box mean that nothing was trimmed.
    plist += std::string("<key>") + frame + "</key><dict><key>frame</key><string>{{" + std::to_string(size * i) +
             ",0}," + box + "}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>" + box +
             "</string><key>rotated</key><false/></dict>";
  }
  plist += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
  folder.write(path + base + ".plist", plist);
}

void WriteFrameEffect(const TempFolder& folder, const std::string& name, int frames, int size) {
  WriteSheet(folder, "Images/god_res/Effect/", name, frames, size, "%s_%04d.png");
}

void WriteConverTable(const TempFolder& folder, const std::vector<std::pair<std::string, int>>& rows) {
  std::vector<std::string> lines;
  // The two tabs leave an empty column between path and mode, so the mode stands in the third
  // column.
  for (const auto& [path, mode] : rows) lines.push_back(path + "\t\t" + std::to_string(mode));
  folder.write("Images/ConverTable.tx_", TableLines(lines));
}

}  // namespace dialogkit
