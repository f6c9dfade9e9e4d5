#include "game/data/CardHeadName.h"

#include "game/data/ResourceName.h"
#include "gx/platform/GxLog.h"

#include <algorithm>

namespace {

constexpr char kCardHeadFolder[] = "Images/god_res/Person/CardHead/";

}  // namespace

bool IsCardHeadName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string CardHeadPath(std::string_view name, std::string_view extension) {
  if (!IsCardHeadName(name)) {
    gx::GxLog("%s: card head \"%s\" is not a plain name, not opened", kCardHeadFolder, LoggableName(name).c_str());
    return {};
  }
  return ResourcePathInFolder(kCardHeadFolder, std::string(name) + std::string(extension));
}
