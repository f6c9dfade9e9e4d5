#include "account_kit/screens/VelnorRegistrationScreens.h"

#include "account_kit/VelnorLoger.h"
#include "account_kit/screens/VelnorBaseController.h"

namespace {

VelnorRegistrationScreens::Maker& regist2Maker() {
  static auto* maker = new VelnorRegistrationScreens::Maker;
  return *maker;
}

VelnorRegistrationScreens::Maker& registMaker() {
  static auto* maker = new VelnorRegistrationScreens::Maker;
  return *maker;
}

std::shared_ptr<VelnorBaseController> make(const VelnorRegistrationScreens::Maker& maker,
                                           const char* screen, const SVelnorRegistration& args) {
  if (maker) return maker(args);
  VelnorLoger::log("%s is not available", screen);
  return nullptr;
}

}  // namespace

void VelnorRegistrationScreens::setRegist2Maker(Maker maker) { regist2Maker() = std::move(maker); }

void VelnorRegistrationScreens::setRegistMaker(Maker maker) { registMaker() = std::move(maker); }

std::shared_ptr<VelnorBaseController> VelnorRegistrationScreens::makeRegist2(
    const SVelnorRegistration& args) {
  return make(regist2Maker(), "VelnorRegist2Controller", args);
}

std::shared_ptr<VelnorBaseController> VelnorRegistrationScreens::makeRegist(
    const SVelnorRegistration& args) {
  return make(registMaker(), "VelnorRegistController", args);
}
