/*
 * Runs the Weibo editing page from layout to result. sendAction checks the length, locks the page
 * and hands the post to the platform's wrapper with this page as delegate. The wrapper's callbacks
 * unlock the page through requestEnded and pass the result to the page's own delegate for that
 * platform. A finished share also closes the page, while a finished login leaves it open.
 */
#include "account_kit/screens/VelnorShareController.h"

#include "account_kit/VelnorQQwb.h"
#include "account_kit/VelnorSinawb.h"
#include "account_kit/screens/VelnorNavigationController.h"

namespace {

// Sizes of the picture and the tip as the page's layout gives them.
constexpr float kImageWidth = 100;
constexpr float kImageHeight = 100;
constexpr float kTipWidth = 260;
constexpr float kTipHeight = 20;
constexpr float kLeft = 30;
constexpr float kSendWidth = 100;
constexpr float kSendHeight = 35;

}  // namespace

bool VelnorShareController::present(const std::string& text, const std::string& image, bool showImage,
                                    const std::string& background, VelnorQQWeiboDelegate* delegate) {
  auto page = std::make_shared<VelnorShareController>();
  page->content = text;
  page->image = image;
  page->isShowImage = showImage;
  page->backgroud = background;
  page->platform = kTencentWeibo;
  // Kept as a raw pointer: the page does not own it, so it has to live as long as the page may
  // report.
  page->qqWeiboDelegate = delegate;
  return VelnorNavigationController::present(std::make_shared<VelnorNavigationController>(page), true);
}

std::string VelnorShareController::title() const {
  if (platform == kSinaWeibo) return "新浪微博分享";
  if (platform == kTencentWeibo) return "腾讯微博分享";
  return "分享";
}

void VelnorShareController::viewWillAppear() {
  VelnorBaseController::viewWillAppear();
  layout();
}

void VelnorShareController::layout() {
  const float width = viewWidth();
  const bool wide = width > 320;
  imageViewHidden = image.empty() || !isShowImage;
  // Each frame below starts from the bottom of the one above, so the order of these assignments
  // matters. Wide with a picture: picture 5 to 105, tip 105 to 125, text 130 to 210, button at
  // 218. Narrow without one: tip 20 to 40, text 50 to 170, button at 183.
  imageViewFrame = {kLeft, wide ? 5.0f : 10.0f, imageViewHidden ? 0 : kImageWidth,
                    imageViewHidden ? 0 : kImageHeight};
  // On a wide view the tip sits right under a picture, and the text closer.
  const bool close = wide && !imageViewHidden;
  tipLabelFrame = {kLeft, imageViewFrame.bottom() + (close ? 0 : 10), kTipWidth, kTipHeight};
  contentTVFrame = {kLeft, tipLabelFrame.bottom() + (close ? 5 : 10), width - 2 * kLeft, wide ? 80.0f : 120.0f};
  sendButtonFrame = {(width - kSendWidth) / 2, contentTVFrame.bottom() + (close ? 8 : 13), kSendWidth,
                     kSendHeight};
}

size_t VelnorShareController::characters(const std::string& utf8) {
  size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
  // points: "分享" is six bytes but gives 2.
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

void VelnorShareController::sendAction() {
  // Exactly 140 characters still pass; 141 raise the alert, before anything is locked.
  if (characters(content) > kMaxCharacters) {
    showAlert(kTooLong);
    return;
  }
  // Locked until requestEnded, so the post can't be edited or sent twice while the wrapper works.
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
  // Only the delegate of the chosen platform hears of the cancellation, as a failure with code 1.
  if (platform == kSinaWeibo && sinaWeiboDelegate) sinaWeiboDelegate->velnorSDK_SinaShareFinish(false, 1);
  if (platform == kTencentWeibo && qqWeiboDelegate) qqWeiboDelegate->velnorSDK_TXShareFinish(false, 1);
  showMenu();
}
