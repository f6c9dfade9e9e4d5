#pragma once

#include "account_kit/VelnorVendorKits.h"

// Receiver of the Game Center sign-in's result.
class VelnorGCHelperDelegate {
 public:
  virtual ~VelnorGCHelperDelegate() = default;
  virtual void velnorSDK_GameCenterLoginBack(bool /*success*/, const SVelnorLocalPlayer& /*player*/) {}
};

// Signs the local player in to Game Center.
class VelnorGCHelper {
 public:
  static VelnorGCHelper& sharedVelnorGCHelper();

  // Asks Game Center to authenticate the local player; the delegate hears
  // the result (also a failure where Game Center is not available).
  void velnorSDK_GCLogin(VelnorGCHelperDelegate* receiver);
  bool velnorSDK_IsGameCenterAvailable();

  VelnorGCHelperDelegate* delegate = nullptr;

 private:
  VelnorGCHelper() = default;
};
