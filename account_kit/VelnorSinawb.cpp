#include "account_kit/VelnorSinawb.h"

#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorShareDelegates.h"
#include "account_kit/VelnorVendorKits.h"

VelnorSinawb& VelnorSinawb::sharedVelnorSinawb() {
  static VelnorSinawb sinawb;
  return sinawb;
}

void VelnorSinawb::velnorSDK_SinaWeiboShare(const std::string& text, const std::string& image,
                                            bool, bool, const std::string&,
                                            VelnorSinaWeiboDelegate* receiver) {
  delegate = receiver;
  const auto answer = [this](int status) {
    VelnorLoger::log("响应状态: %d", status);
    if (delegate) delegate->velnorSDK_SinaShareFinish(status == 0, status);
  };
  if (!VelnorVendorKits::shared().sinaWeiboPost(text, image, answer)) {
    VelnorLoger::log("Sina Weibo is not available on this platform");
    answer(kKitMissing);
  }
}
