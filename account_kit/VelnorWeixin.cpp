/*
 * Sends content to WeChat through the installed vendor kits and passes the outcome to a delegate.
 * Each send method stores its receiver, runs validate, and then hands the content to the kits,
 * whose callback ends in report. Everything but plain text is packed into one message structure
 * and goes through send. The object holds a single delegate, so a result goes to the receiver
 * stored at the moment it arrives.
 */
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
  // Must precede validate, which reports through the delegate when WeChat is not ready; otherwise
  // that failure would reach the receiver of an earlier send.
  delegate = receiver;
  if (!validate()) return;
  // The callback captures this, so the object must outlive the pending request; the shared
  // instance lasts until program exit.
  VelnorVendorKits::shared().weixinSendText(text, toFriendCircle, [this](int errorCode) {
    report(errorCode == 0, resultCode(errorCode));
  });
}

void VelnorWeixin::send(const SVelnorWeixinMessage& message, bool toFriendCircle,
                        VelnorWeixinDelegate* receiver) {
  delegate = receiver;
  if (!validate()) return;
  VelnorVendorKits::shared().weixinSendMessage(message, toFriendCircle, [this](int errorCode) {
    // Error code 0 gives success true, any other code gives false; the code itself passes through
    // resultCode before the delegate sees it.
    report(errorCode == 0, resultCode(errorCode));
  });
}

void VelnorWeixin::velnorSDK_Init(const std::string& appId) {
  // Reaches only the kits installed at this moment, so setShared has to run before it; kits
  // installed later have not received the app id.
  VelnorVendorKits::shared().weixinRegisterApp(appId);
}

bool VelnorWeixin::velnorSDK_HandleOpenURL(const std::string& url) {
  return VelnorVendorKits::shared().weixinHandleOpenURL(url);
}

void VelnorWeixin::velnorSDK_SendAppContent(const std::string& title, const std::string& desc,
                                            const std::string& image, const std::string& url,
                                            bool toFriendCircle, VelnorWeixinDelegate* receiver) {
  SVelnorWeixinMessage message;
  // Needed because a new message starts out as kNews.
  message.kind = SVelnorWeixinMessage::kApp;
  message.title = title;
  message.description = desc;
  message.thumbImage = image;
  message.url = url;
  // The app's file is kAppFileBytes zero bytes, filler rather than content from the caller.
  message.data.assign(kAppFileBytes, '\0');
  send(message, toFriendCircle, receiver);
}

void VelnorWeixin::velnorSDK_SendImageContent(const std::string& thumbImage, const std::string& imageData,
                                              bool toFriendCircle, VelnorWeixinDelegate* receiver) {
  // The values are matched by position: kind, title, description, thumbImage, url, dataUrl, data,
  // extInfo. Nearly all are strings, so reordering the structure's fields would still compile but
  // put values in the wrong place here and in the sends below.
  send({SVelnorWeixinMessage::kImage, "", "", thumbImage, "", "", imageData, ""}, toFriendCircle, receiver);
}

void VelnorWeixin::velnorSDK_SendNewsContent(const std::string& title, const std::string& desc,
                                             const std::string& thumbImage, const std::string& url,
                                             bool toFriendCircle, VelnorWeixinDelegate* receiver) {
  send({SVelnorWeixinMessage::kNews, title, desc, thumbImage, url, "", "", ""}, toFriendCircle, receiver);
}

void VelnorWeixin::velnorSDK_SendMusicContent(const std::string& title, const std::string& desc,
                                              const std::string& thumbImage, const std::string& musicUrl,
                                              const std::string& musicDataUrl, bool toFriendCircle,
                                              VelnorWeixinDelegate* receiver) {
  // The page address goes to url and the sound's own address to dataUrl; swapping them would
  // compile unnoticed.
  send({SVelnorWeixinMessage::kMusic, title, desc, thumbImage, musicUrl, musicDataUrl, "", ""},
       toFriendCircle, receiver);
}

void VelnorWeixin::velnorSDK_SendVideoContent(const std::string& title, const std::string& desc,
                                              const std::string& thumbImage, const std::string& videoUrl,
                                              bool toFriendCircle, VelnorWeixinDelegate* receiver) {
  send({SVelnorWeixinMessage::kVideo, title, desc, thumbImage, videoUrl, "", "", ""}, toFriendCircle,
       receiver);
}

void VelnorWeixin::velnorSDK_SendNonGifContent(const std::string& thumbImage, const std::string& fileData,
                                               bool toFriendCircle, VelnorWeixinDelegate* receiver) {
  send({SVelnorWeixinMessage::kEmoticon, "", "", thumbImage, "", "", fileData, ""}, toFriendCircle, receiver);
}

// Returns true only when WeChat can take a message. On false the user has been alerted and the
// delegate told, so callers just return and must not report again.
bool VelnorWeixin::validate() {
  const VelnorVendorKits::EWeixin state = VelnorVendorKits::shared().weixinState();
  if (state == VelnorVendorKits::kWeixinReady) return true;
  // Any state that is neither ready nor missing is treated as a version that is too old.
  const bool missing = state == VelnorVendorKits::kWeixinMissing;
  VelnorPresenter::shared().showAlert(
      "", missing ? "请您先安装微信" : "您当前微信版本不支持分享功能，请先升级微信",
      {"取消", missing ? "安装" : "升级微信"}, [](int index) {
        const std::string url = VelnorVendorKits::shared().weixinInstallUrl();
        // Index 1 is the second button, install or upgrade. The address is looked up when the
        // button is chosen, and an empty one, the default kits' answer, opens nothing.
        if (index == 1 && !url.empty()) VelnorPresenter::shared().openUrl(url);
      });
  // Reports failure whichever button is chosen. The 2 is given directly as a result code, without
  // passing through resultCode.
  report(false, 2);
  return false;
}

void VelnorWeixin::report(bool success, int resultCode) {
  // A null receiver is allowed; the outcome is then dropped.
  if (delegate) delegate->velnorSDK_weixinShareFinish(success, resultCode);
}
