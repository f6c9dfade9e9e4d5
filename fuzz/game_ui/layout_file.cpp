// Layout files from downloaded packages, read into window trees.
#include "../FuzzFrame.h"
#include "../gx/FuzzFile.h"

#include "game/ui/CSmGUIParser.h"

#include <cstddef>
#include <cstdint>

namespace {

// Walks the tree as the window builder does.
size_t CountWindows(const SmGUIWndBase& window) {
  size_t count = 1;
  for (const SmGUIWndBase& child : window.m_ChildList) count += CountWindows(child);
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  const std::string& path = writeFuzzFile(".layout", data, size);
  if (CSmGUIParser* reader = CSmGUIParser::formatWithGUIFile(path.c_str())) {
    const SmGUIWndBase copy = reader->GetRootWnd();
    if (CountWindows(copy) == 0) __builtin_trap();
  }
  return 0;
}
