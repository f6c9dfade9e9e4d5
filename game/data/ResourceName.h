#pragma once

#include <string>
#include <string_view>

// Index files and data tables arrive in downloaded packages and name files in
// a resource folder. Only plain names are opened: letters, digits, '_', '-'
// and '.', without ".." (so no separator and no way out of the folder).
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
