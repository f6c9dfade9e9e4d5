#pragma once

#include <string>
#include <string_view>

// The full path of a fighter's card-head file in
// "Images/god_res/Person/CardHead/" with the extension (".plist", ".png");
// "" with one log line when the name from the battle record is not a plain
// file name (ResourceName.h).
std::string CardHeadPath(std::string_view name, std::string_view extension);
