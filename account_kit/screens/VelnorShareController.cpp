#include "account_kit/screens/VelnorShareController.h"

#include "account_kit/VelnorQQwb.h"
#include "account_kit/VelnorSinawb.h"
#include "account_kit/screens/VelnorNavigationController.h"

bool VelnorShareController::present(const std::string& text, const std::string& image, bool showImage,
                                    const std::string& background, VelnorQQWeiboDelegate* delegate) {
  auto page = std::make_shared<VelnorShareController>();
  page->content = text;
  page->image = image;
  page->isShowImage = showImage;
  page->backgroud = background;
  page->platform = kTencentWeibo;
  page->qqWeiboDelegate = delegate;
  return VelnorNavigationController::present(std::make_shared<VelnorNavigationController>(page), true);
}

std::string VelnorShareController::title() const {
  if (platform == kSinaWeibo) return "新浪微博分享";
  if (platform == kTencentWeibo) return "腾讯微博分享";
  return "分享";
}

size_t VelnorShareController::characters(const std::string& utf8) {
  size_t count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

void VelnorShareController::sendAction() {
  if (characters(content) > kMaxCharacters) {
    showAlert(kTooLong);
    return;
  }
  spinnerRunning = true;
  sendEnabled = false;
  contentEditable = false;
  showLoading();
  if (platform == kSinaWeibo)
    VelnorSinawb::sharedVelnorSinawb().velnorSDK_SinaWeiboShare(content, image, false, false, "", this);
  else
    VelnorQQwb::sharedVelnorQQwb().velnorSDK_TXWeiboShare(content, image, false, false, "", this);
}

void VelnorShareController::requestEnded() {
  sendEnabled = true;
  contentEditable = true;
  spinnerRunning = false;
  hiddenLoading();
}

void VelnorShareController::close() {
  if (navigationController()) navigationController()->dismissViewControllerAnimated(true);
}

void VelnorShareController::velnorSDK_SinaLoginFinish(bool success, int resultCode) {
  requestEnded();
  if (sinaWeiboDelegate) sinaWeiboDelegate->velnorSDK_SinaLoginFinish(success, resultCode);
}

void VelnorShareController::velnorSDK_SinaShareFinish(bool success, int resultCode) {
  requestEnded();
  close();
  if (sinaWeiboDelegate) sinaWeiboDelegate->velnorSDK_SinaShareFinish(success, resultCode);
}

void VelnorShareController::velnorSDK_TXLoginFinish(bool success, int resultCode) {
  requestEnded();
  if (qqWeiboDelegate) qqWeiboDelegate->velnorSDK_TXLoginFinish(success, resultCode);
}

void VelnorShareController::velnorSDK_TXShareFinish(bool success, int resultCode) {
  requestEnded();
  close();
  if (qqWeiboDelegate) qqWeiboDelegate->velnorSDK_TXShareFinish(success, resultCode);
}

void VelnorShareController::cancelAction() { close(); }

void VelnorShareController::backAction() {
  close();
  if (platform == kSinaWeibo && sinaWeiboDelegate) sinaWeiboDelegate->velnorSDK_SinaShareFinish(false, 1);
  if (platform == kTencentWeibo && qqWeiboDelegate) qqWeiboDelegate->velnorSDK_TXShareFinish(false, 1);
  showMenu();
}
