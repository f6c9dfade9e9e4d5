/*
 * Holds two replaceable factories, one per registration screen. A set call swaps the stored maker
 * and the matching make call consults it at each opening; while it is null, the make call builds
 * the kit's own controller from the same arguments.
 */
#include "account_kit/screens/VelnorRegistrationScreens.h"

#include "account_kit/screens/VelnorRegist2Controller.h"
#include "account_kit/screens/VelnorRegistController.h"

namespace {

VelnorRegistrationScreens::Maker& regist2Maker() {
  // Allocated once and never deleted, so the maker outlives static destruction.
  static auto* maker = new VelnorRegistrationScreens::Maker;
  return *maker;
}

VelnorRegistrationScreens::Maker& registMaker() {
  static auto* maker = new VelnorRegistrationScreens::Maker;
  return *maker;
}

}  // namespace

void VelnorRegistrationScreens::setRegist2Maker(Maker maker) { regist2Maker() = std::move(maker); }

void VelnorRegistrationScreens::setRegistMaker(Maker maker) { registMaker() = std::move(maker); }

std::shared_ptr<VelnorBaseController> VelnorRegistrationScreens::makeRegist2(
    const SVelnorRegistration& args) {
  if (regist2Maker()) return regist2Maker()(args);
  return std::make_shared<VelnorRegist2Controller>(args);
}

std::shared_ptr<VelnorBaseController> VelnorRegistrationScreens::makeRegist(
    const SVelnorRegistration& args) {
  if (registMaker()) return registMaker()(args);
  return std::make_shared<VelnorRegistController>(args);
}
