#pragma once

#include <string>

// The host game's receiver of the kit's callbacks, on the main thread. Every
// operation is optional: the defaults do nothing.
class VelnorSdkDelegate {
 public:
  virtual ~VelnorSdkDelegate() = default;
  virtual void velnorSDK_InitFinish(bool /*success*/) {}
  // A login finished. `from` is the screen that reported it, or null.
  virtual void velnorSDK_LoginBack(bool /*success*/, const std::string& /*passId*/,
                                   const std::string& /*accountName*/,
                                   const std::string& /*token*/, void* /*from*/) {}
  virtual void velnorSDK_PayFinish() {}
  virtual void velnorSDK_OpenUrlFinish() {}
  // A kit screen was left with its back or close button.
  virtual void velnorSDK_BackGame(bool /*value*/) {}
  virtual void velnorSDK_PlayLogoAnimationFinish() {}
  // The version check found nothing to do, or the player declined an update.
  virtual void velnorSDK_UpdateFinish() {}
};
