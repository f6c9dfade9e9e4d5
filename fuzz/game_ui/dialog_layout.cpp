// Layout files from downloaded packages, built into dialogs: every window
// kind with whatever rectangles, pictures, frames, animations and fonts the
// file names, against a small imageset of real pictures.
#include "../FuzzFonts.h"
#include "../FuzzFrame.h"

#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmUIXMLBase.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/platform/linux/GxPlatformFolders.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Builds a dialog from the input bytes, stored as a layout file in a temporary bundle folder.
// Set-up runs once and in a fixed order: the imageset files are written and the bundle folder is
// set before the images are loaded, since loading reads them from there. Each input then
// overwrites the one layout file, and a new dialog is built from it, searched, shown and resized.
std::string g_Folder;

// The name is appended to g_Folder as it is, so the folder must be set first and end in a slash. A
// file that cannot be opened is skipped silently.
void WriteFile(const std::string& name, const void* data, size_t size) {
  const std::filesystem::path path = g_Folder + name;
  std::filesystem::create_directories(path.parent_path());
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
}

void WriteText(const std::string& name, const std::string& text) { WriteFile(name, text.data(), text.size()); }

// A 1 × 1 red PNG: the texture of every image of the imageset.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
    0x0C, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xC9,
    0xFE, 0x92, 0xEF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);  // llvmpipe draws in this thread
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  g_Folder = "/tmp/orlyx-fuzz-ui-" + std::to_string(getpid()) + "/";
  // The error_code overload keeps a failed removal from throwing out of the exit handler, which
  // would terminate the process.
  std::atexit([] {
    std::error_code error;
    std::filesystem::remove_all(g_Folder, error);
  });
  WriteFile("Images/ui_datafiles/imagesets/p.png", kPng, sizeof kPng);
  std::string imageset = "<Imageset Name=\"T\" Imagefile=\"p.png\">";
  for (const char* name : {"a", "a_bg", "a_top", "a_left", "a_right", "a_bottom", "a_topleft", "a_topright",
                           "a_bottomleft", "a_bottomright", "a_mid", "a_Normal_left", "a_Normal_mid",
                           "a_Normal_right", "a_Pushed_left", "a_Pushed_mid", "a_Pushed_right", "f1", "f2", "f3",
                           "z"}) {
    // Only z gets a width and height of 0, so a layout can also name an empty picture.
    const bool zero = name[0] == 'z';
    imageset += std::string("<Image Name=\"") + name + "\" XPos=\"0\" YPos=\"0\" Width=\"" + (zero ? "0" : "1") +
                "\" Height=\"" + (zero ? "0" : "1") + "\"/>";
  }
  WriteText("Images/ui_datafiles/imagesets/t.imageset", imageset + "</Imageset>");
  WriteText("Images/ui_datafiles/imagesets/imagesets.xml",
            "<plist version=\"1.0\"><dict><key>ImageSetsNumber</key><string>1</string>"
            "<key>ImageSet0</key><string>t.imageset</string></dict></plist>");
  gx::gxSetBundleFolder(g_Folder);
  if (!GetImagesetMng()->LoadImagesets()) std::abort();
  SetUpFontsOutsideTheLeakCheck();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  // Opening the file for writing truncates it, so a short input keeps no tail of a longer one.
  WriteFile("Images/ui_datafiles/layouts/fuzz.layout", data, size);
  CSmUIXMLBase* dialog = CSmUIXMLBase::create();
  dialog->BuildByXml("fuzz.layout");
  // No build result is checked, so the lookup, show and resize also run when the layout could not
  // be read.
  dialog->GetNodeByPath("a/b/bt_ok");
  dialog->setVisible(true);
  dialog->SetWndSize(gx::GxSize(50, 40));
  return 0;
}
