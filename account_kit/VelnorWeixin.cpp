#include "account_kit/VelnorWeixin.h"

#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorShareDelegates.h"
#include "account_kit/VelnorVendorKits.h"

VelnorWeixin& VelnorWeixin::sharedVelnorWeixin() {
  static VelnorWeixin weixin;
  return weixin;
}

void VelnorWeixin::velnorSDK_SendTextContent(const std::string& text, bool toFriendCircle,
                                             VelnorWeixinDelegate* receiver) {
  delegate = receiver;
  if (!validate()) return;
  VelnorVendorKits::shared().weixinSendText(text, toFriendCircle, [this](int errorCode) {
    report(errorCode == 0, errorCode == 0 ? 0 : errorCode == -2 ? 1 : 2);
  });
}

bool VelnorWeixin::validate() {
  const VelnorVendorKits::EWeixin state = VelnorVendorKits::shared().weixinState();
  if (state == VelnorVendorKits::kWeixinReady) return true;
  const bool missing = state == VelnorVendorKits::kWeixinMissing;
  VelnorPresenter::shared().showAlert(
      "", missing ? "请您先安装微信" : "您当前微信版本不支持分享功能，请先升级微信",
      {"取消", missing ? "安装" : "升级微信"}, [](int index) {
        const std::string url = VelnorVendorKits::shared().weixinInstallUrl();
        if (index == 1 && !url.empty()) VelnorPresenter::shared().openUrl(url);
      });
  report(false, 2);
  return false;
}

void VelnorWeixin::report(bool success, int resultCode) {
  if (delegate) delegate->velnorSDK_weixinShareFinish(success, resultCode);
}
