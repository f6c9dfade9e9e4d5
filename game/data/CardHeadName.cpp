/*
 * Builds the path of a card-head image or list, checking the name before it is joined to the
 * folder; a refused name yields an empty path.
 */
#include "game/data/CardHeadName.h"

#include "game/data/ResourceName.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr char kCardHeadFolder[] = "Images/god_res/Person/CardHead/";

}  // namespace

std::string CardHeadPath(std::string_view name, std::string_view extension) {
  if (!IsPlainFileName(name)) {
    gx::GxLog("%s: card head \"%s\" is not a plain name, not opened", kCardHeadFolder, LoggableName(name).c_str());
    return {};
  }
  return ResourcePathInFolder(kCardHeadFolder, std::string(name) + std::string(extension));
}
