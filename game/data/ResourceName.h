#pragma once

#include <string>
#include <string_view>

// Index files and data tables arrive in downloaded packages and name files in
// a resource folder. Only plain names are opened: names that cannot leave the
// folder. A plain name is not empty, not "." or "..", and holds no slash, no
// backslash and no control byte (below 0x20); any other byte is allowed, so
// GBK and UTF-8 names, spaces and brackets open.
bool IsPlainFileName(std::string_view name);

// A relative path of plain names separated by '/' (no empty part, none
// absolute, none leaving the folder it is taken in).
bool IsPlainRelativePath(std::string_view path);

// The full path (through the file utilities) of a plain name in the folder;
// "" with one log line naming the folder and the name for any other name.
std::string ResourcePathInFolder(std::string_view folder, std::string_view name);

// The name as it may be written to the log: at most 64 bytes, every byte that
// is not printable ASCII as '?'.
std::string LoggableName(std::string_view name);
