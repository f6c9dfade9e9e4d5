#pragma once

#include <string>
#include <string_view>

// The local path of a file that a remote list names, inside the download
// folder. The name must be a plain file name: 1 to 255 letters, digits, ".",
// "_" and "-", with no ".." and not "." alone, so it can neither climb out of
// the folder nor name a subfolder. False, with a log line naming the file and
// why, for any other name; `path` is then left as it was.
bool MakeDownloadPath(const std::string& folder, std::string_view name, std::string& path);
