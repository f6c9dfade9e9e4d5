/*
 * Makes location managers through a replaceable maker, falling back to the base class.
 */
#include "account_kit/VelnorPlatformLocation.h"

#include <utility>

namespace {

VelnorPlatformLocation::Maker& installedLocationMaker() {
  // A function-local static is ready at first use, whatever order static objects are initialised
  // in.
  static VelnorPlatformLocation::Maker maker;
  return maker;
}

}  // namespace

std::unique_ptr<VelnorPlatformLocation> VelnorPlatformLocation::make() {
  // An empty maker tests false, which is how setMaker(nullptr) restores the default.
  if (const Maker& maker = installedLocationMaker()) return maker();
  return std::make_unique<VelnorPlatformLocation>();
}

void VelnorPlatformLocation::setMaker(Maker maker) { installedLocationMaker() = std::move(maker); }
