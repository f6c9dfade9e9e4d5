#pragma once

#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"

#include <string>

// A picture under a ".png" name in both forms the client may read for it: the
// PNG and the PVR file beside it (RGBA8888).
inline void WritePicture(const TempFolder& bundle, const std::string& pngName, unsigned width, unsigned height,
                         const gx::test::Bytes& rgba) {
  const gx::test::Bytes png = gx::test::pngFile(width, height, rgba);
  bundle.write(pngName, std::string(png.begin(), png.end()));
  gx::test::Bytes pvr = gx::test::pvrFile(0x12, width, height, rgba, 0xFF000000u);
  gx::test::putLittle32(pvr, 24, 32);
  gx::test::putLittle32(pvr, 28, 0x000000FFu);
  gx::test::putLittle32(pvr, 32, 0x0000FF00u);
  gx::test::putLittle32(pvr, 36, 0x00FF0000u);
  bundle.write(pngName.substr(0, pngName.size() - 4) + ".pvr", std::string(pvr.begin(), pvr.end()));
}

// The tips' pictures and bitmap fonts written into a bundle folder: each
// picture a 16 × 16 square, each font one page of 8 × 12 glyphs for every
// printable ASCII character.
inline void WriteTipPicture(const TempFolder& bundle, const std::string& name) {
  WritePicture(bundle, "Images/god_res/other/" + name, 16, 16, gx::test::Bytes(16 * 16 * 4, 255));
}

inline void WriteTipFont(const TempFolder& bundle, const std::string& name) {
  const std::string folder = "Images/ui_datafiles/fonts/";
  WritePicture(bundle, folder + "tip_digits.png", 128, 128, gx::test::Bytes(128 * 128 * 4, 255));
  std::string text =
      "common lineHeight=12 base=10 scaleW=128 scaleH=128 pages=1 packed=0\n"
      "page id=0 file=\"tip_digits.png\"\n";
  for (int c = 32; c < 127; ++c) {
    const int cell = c - 32;
    text += "char id=" + std::to_string(c) + " x=" + std::to_string(cell % 16 * 8) + " y=" +
            std::to_string(cell / 16 * 12) + " width=8 height=12 xoffset=0 yoffset=0 xadvance=8 page=0\n";
  }
  bundle.write(folder + name, text);
}

// Every picture and font the battle tips use.
inline void WriteTipResources(const TempFolder& bundle) {
  for (const char* picture : {"Go.png", "gombo.png", "jisha.png", "baoji.png", "shanbi.png"})
    WriteTipPicture(bundle, picture);
  for (const char* font : {"ui_fight_fu_lianji.fnt", "zhandouSJ.fnt", "Orlyx_ArialBlack_Red.fnt", "ui_fight_fu.fnt",
                           "ui_fight_fu_1.fnt", "ui_fight_fu_2.fnt"})
    WriteTipFont(bundle, font);
}
