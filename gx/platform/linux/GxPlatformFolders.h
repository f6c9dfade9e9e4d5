#pragma once

#include <string>

namespace gx {

// The resource root given to the client: this platform's application bundle.
// Empty until the client sets it; resource lookups then find nothing.
const std::string& gxBundleFolder();
void gxSetBundleFolder(const std::string& folder);

// The application's own writable folder, ending in "/", created (mode 0700) when
// first asked for: the folder given to gxSetDataFolder, else "orlyx/" under
// $XDG_DATA_HOME (default ~/.local/share). It is not a cache folder, so cache
// cleaners leave the settings and the downloaded packages alone.
std::string gxDataFolder();
void gxSetDataFolder(const std::string& folder);

}  // namespace gx
