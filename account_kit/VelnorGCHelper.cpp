/*
 * Passes a Game Center sign-in to VelnorVendorKits and reports its outcome to the single stored
 * delegate, so a second sign-in also redirects a result still on its way to the newer receiver.
 */
#include "account_kit/VelnorGCHelper.h"

#include "account_kit/VelnorLoger.h"

VelnorGCHelper& VelnorGCHelper::sharedVelnorGCHelper() {
  static VelnorGCHelper helper;
  return helper;
}

void VelnorGCHelper::velnorSDK_GCLogin(VelnorGCHelperDelegate* receiver) {
  delegate = receiver;
  VelnorVendorKits::shared().authenticateGameCenter(
      [this](const std::string& error, const SVelnorLocalPlayer& player) {
        if (!error.empty()) {
          VelnorLoger::log("登录失败：%s", error.c_str());
        } else {
          VelnorLoger::log("登录成功：alias=%s, authenticated=%d,isFriend=%d, playerId=%s, underage=%d",
                           player.alias.c_str(), player.authenticated, player.isFriend,
                           player.playerID.c_str(), player.underage);
        }
        // Reads delegate when the result arrives, not when the sign-in started, so setting it to
        // null silences a pending result.
        if (delegate) delegate->velnorSDK_GameCenterLoginBack(error.empty(), player);
      });
}

bool VelnorGCHelper::velnorSDK_IsGameCenterAvailable() {
  return VelnorVendorKits::shared().gameCenterAvailable();
}
