#pragma once

// Resource fixtures of dialog tests, written into a test's resource folder:
// pictures in both of the client's forms, the test imageset "T" and layouts (game/ui/tests/LayoutXml.h), the text
// table, named frame effects and the conversion table.

#include <string>
#include <utility>
#include <vector>

#include "game/ui/tests/LayoutXml.h"
#include "gx/testing/TempFolder.h"

namespace dialogkit {

using dialog_test::SWnd;

// An RGBA picture (rows top first) under a ".png" name, as PNG and in the
// ".pvr" form that the client's file utilities read for that name.
void WritePicture(const TempFolder& folder, const std::string& pngName, unsigned width, unsigned height,
                  const std::vector<unsigned char>& rgba);
// The imageset "T" with its list.
void WriteImageset(const TempFolder& folder);
// A layout of these top windows under "Images/ui_datafiles/layouts/".
void WriteLayout(const TempFolder& folder, const std::string& name, const std::vector<SWnd>& tops);
// "Text.txt" of the data tables from (id, UTF-8 text) rows, stored in GBK,
// and loaded into the text table.
void WriteTextTable(const TempFolder& folder, const std::vector<std::pair<int, std::string>>& rows);
// A sprite sheet "<path><base>.plist" with its picture: frames of size × size
// points in one colour, named by the pattern from the base and the number.
void WriteSheet(const TempFolder& folder, const std::string& path, const std::string& base, int frames, int size,
                const char* pattern);
// A named frame effect: "Images/god_res/Effect/<name>.plist", frames
// "<name>_0000.png" on.
void WriteFrameEffect(const TempFolder& folder, const std::string& name, int frames, int size = 16);
// "Images/ConverTable.tx_" from (resource path, preload mode) rows.
void WriteConverTable(const TempFolder& folder, const std::vector<std::pair<std::string, int>>& rows);

}  // namespace dialogkit
