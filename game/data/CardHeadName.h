#pragma once

#include <string>
#include <string_view>

// Card heads of fighters live in "Images/god_res/Person/CardHead/". A name
// from a battle record names a file there only when it is plain: letters,
// digits and '_', nothing else.
bool IsCardHeadName(std::string_view name);

// The full path of the card head's file with the extension (".plist",
// ".png"); "" with one log line for a name that is not plain.
std::string CardHeadPath(std::string_view name, std::string_view extension);
